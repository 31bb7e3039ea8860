# The two widgets as an installed CMake package: find_package(DotsmithWidgets)
# gives Dotsmith::DotDisplay and Dotsmith::AnalogMeter. They are static
# libraries, so every library they link goes into the export set with them.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(DOTSMITH_INCLUDE_DIR ${CMAKE_INSTALL_INCLUDEDIR}/dotsmith)
set(DOTSMITH_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/DotsmithWidgets)

set_target_properties(display PROPERTIES EXPORT_NAME DotDisplay)
set_target_properties(analogmeter PROPERTIES EXPORT_NAME AnalogMeter)

install(TARGETS platformbase platformcore platform charsets fontdatacore display analogmeter
    EXPORT DotsmithWidgetsTargets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}/dotsmith
    INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} ${DOTSMITH_INCLUDE_DIR}/widgets)

# The widgets' headers and the ones they include, all under dotsmith/: a
# program writes #include <dotsmith/DotDisplay.h>. The widgets' own names
# also work alone (#include <DotDisplay.h>) through forwarding headers in a
# folder of their own, so that generic names such as Errors.h stay
# reachable only as dotsmith/Errors.h.
install(FILES
    display/DotDisplay.h
    meter/AnalogMeter.h
    fontdata/FontFile.h
    fontdata/FontMetrics.h
    fontdata/GlyphSet.h
    platform/Errors.h
    platform/Events.h
    platform/GraphicObjects.h
    platform/TColor.h
    DESTINATION ${DOTSMITH_INCLUDE_DIR})

install(FILES cmake/widgets/DotDisplay.h cmake/widgets/AnalogMeter.h
    DESTINATION ${DOTSMITH_INCLUDE_DIR}/widgets)

install(EXPORT DotsmithWidgetsTargets NAMESPACE Dotsmith:: DESTINATION ${DOTSMITH_CMAKE_DIR})
configure_package_config_file(cmake/DotsmithWidgetsConfig.cmake.in
    ${CMAKE_CURRENT_BINARY_DIR}/DotsmithWidgetsConfig.cmake
    INSTALL_DESTINATION ${DOTSMITH_CMAKE_DIR})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/DotsmithWidgetsConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
install(FILES
    ${CMAKE_CURRENT_BINARY_DIR}/DotsmithWidgetsConfig.cmake
    ${CMAKE_CURRENT_BINARY_DIR}/DotsmithWidgetsConfigVersion.cmake
    DESTINATION ${DOTSMITH_CMAKE_DIR})
