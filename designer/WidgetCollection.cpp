#include "WidgetCollection.h"

#include "AnalogMeter.h"
#include "DotDisplay.h"
#include "WidgetPlugin.h"

TWidgetCollection::TWidgetCollection(QObject *parent) : QObject(parent)
{
    FWidgets = {
        new TWidgetPlugin(
            QStringLiteral("TDotDisplay"), QStringLiteral("DotDisplay.h"),
            QStringLiteral("Dot-matrix character display"),
            [](QWidget *p) { return new TDotDisplay(p); }, this),
        new TWidgetPlugin(
            QStringLiteral("TAnalogMeter"), QStringLiteral("AnalogMeter.h"),
            QStringLiteral("Needle gauge over a background picture"),
            [](QWidget *p) { return new TAnalogMeter(p); }, this),
    };
}
