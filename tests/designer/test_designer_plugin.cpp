#include "AnalogMeter.h"
#include "DotDisplay.h"

#include <QFile>
#include <QMetaProperty>
#include <QUiLoader>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

namespace {

// The form is loaded the way a program loads .ui files at run time, with
// the widgets made by the Designer plugin from the build tree.
std::unique_ptr<QWidget> loadForm()
{
    QUiLoader loader;
    loader.clearPluginPaths();
    loader.addPluginPath(QStringLiteral(DESIGNER_PLUGIN_DIR));
    QFile file(QStringLiteral(UI_FILE));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    std::unique_ptr<QWidget> form(loader.load(&file));
    EXPECT_TRUE(form) << loader.errorString().toStdString();
    return form;
}

TEST(DesignerPlugin, OffersBothWidgets)
{
    QUiLoader loader;
    loader.clearPluginPaths();
    loader.addPluginPath(QStringLiteral(DESIGNER_PLUGIN_DIR));
    const QStringList available = loader.availableWidgets();
    EXPECT_TRUE(available.contains("TDotDisplay"));
    EXPECT_TRUE(available.contains("TAnalogMeter"));
}

// The widgets come from the plugin's own copy of the libraries, so they
// are read through Qt's properties, as Designer reads them, not cast.
TEST(DesignerPlugin, UiFileSetsEveryPropertyOfBothWidgets)
{
    const std::unique_ptr<QWidget> form = loadForm();
    ASSERT_TRUE(form);
    const struct {
        const char *object, *className;
        std::vector<std::pair<const char *, const char *>> properties;
    } widgets[] = {
        {"dotDisplay",
         "TDotDisplay",
         {{"Caption", "HELLO"},
          {"DotMatrix", "mat7x9"},
          {"PixelSize", "pix3x3"},
          {"PixelSpacing", "0"},
          {"PixelShape", "spRound"},
          {"CharSpacing", "3"},
          {"LineSpacing", "4"},
          {"BorderSpace", "6"},
          {"TextLines", "2"},
          {"NoOfChars", "5"},
          {"BackGround", "65280"},
          {"BorderStyle", "frSingle"},
          {"BorderColor", "255"},
          {"PixelOn", "16711680"},
          {"PixelOff", "8421504"}}},
        {"analogMeter",
         "TAnalogMeter",
         {{"ShowHint", "true"},
          {"MaxValue", "0"},
          {"MinValue", "-100"},
          {"NeedleLength", "80"},
          {"NeedleColor", "16711680"},
          {"NeedleWidth", "4"},
          {"MinAngle", "225"},
          {"MaxAngle", "-45"},
          {"Value", "-25"},
          {"Antialiased", "true"}}},
    };
    for (const auto &widget : widgets) {
        SCOPED_TRACE(widget.object);
        const QWidget *loaded = form->findChild<QWidget *>(widget.object);
        ASSERT_NE(loaded, nullptr);
        EXPECT_STREQ(loaded->metaObject()->className(), widget.className);
        for (const auto &[name, expected] : widget.properties)
            EXPECT_EQ(loaded->property(name).toString(), expected) << name;
    }
    const QWidget *meter = form->findChild<QWidget *>("analogMeter");
    EXPECT_EQ(meter->size(), QSize(200, 120));
    // MaxValue 0 came first and met the new meter's MinValue 0: that write
    // logged the division error instead of raising it through the loader.
}

TEST(DesignerPlugin, EveryPublishedPropertyIsAQtProperty)
{
    const struct {
        const QMetaObject *metaObject;
        QStringList names;
    } widgets[] = {
        {&TDotDisplay::staticMetaObject,
         {"Caption", "DotMatrix", "PixelSize", "PixelSpacing", "PixelShape", "CharSpacing",
          "LineSpacing", "BorderSpace", "TextLines", "NoOfChars", "BackGround", "BorderStyle",
          "BorderColor", "PixelOn", "PixelOff", "filename"}},
        {&TAnalogMeter::staticMetaObject,
         {"ShowHint", "Pen", "Brush", "MaxValue", "MinValue", "NeedleLength", "NeedleColor",
          "NeedleWidth", "MinAngle", "MaxAngle", "Value", "BackGroundFile", "MaskFile",
          "Antialiased"}},
    };
    for (const auto &widget : widgets)
        for (const QString &name : widget.names) {
            SCOPED_TRACE(name.toStdString());
            const int index = widget.metaObject->indexOfProperty(name.toLatin1());
            ASSERT_GE(index, 0);
            EXPECT_TRUE(widget.metaObject->property(index).isWritable());
        }
    const QMetaProperty dotMatrix = TDotDisplay::staticMetaObject.property(
        TDotDisplay::staticMetaObject.indexOfProperty("DotMatrix"));
    EXPECT_TRUE(dotMatrix.isEnumType()) << "set by name in .ui files";
}

} // namespace
