#include "WidgetPlugin.h"

#include <QIcon>

TWidgetPlugin::TWidgetPlugin(const QString &className, const QString &includeFile,
                             const QString &toolTip, TFactory factory, QObject *parent)
    : QObject(parent), FClassName(className), FIncludeFile(includeFile), FToolTip(toolTip),
      FFactory(std::move(factory))
{
}

QString TWidgetPlugin::group() const
{
    return QStringLiteral("Dotsmith");
}

QIcon TWidgetPlugin::icon() const
{
    return QIcon();
}

QString TWidgetPlugin::domXml() const
{
    // New instances are named after the class: TDotDisplay -> dotDisplay.
    QString objectName = FClassName.mid(1);
    objectName[0] = objectName[0].toLower();
    return QStringLiteral("<ui language=\"c++\"><widget class=\"%1\" name=\"%2\"/></ui>")
        .arg(FClassName, objectName);
}
