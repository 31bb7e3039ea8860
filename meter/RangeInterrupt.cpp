#include "RangeInterrupt.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

TRangeInterrupt::TRangeInterrupt(QWidget *window) : FWindow(window)
{
    QCoreApplication::instance()->installEventFilter(this);
}

TRangeInterrupt::~TRangeInterrupt()
{
    QCoreApplication::instance()->removeEventFilter(this);
    for (auto &[receiver, event] : FHeldInput)
        if (receiver)
            QCoreApplication::postEvent(receiver, event.release());
}

bool TRangeInterrupt::StopRequested()
{
    QCoreApplication::processEvents();
    return FStop;
}

bool TRangeInterrupt::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Close && watched == FWindow) {
        FStop = true;
        return false;
    }
    if (!event->isInputEvent())
        return false;
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
        FStop = true;
    else
        FHeldInput.emplace_back(watched, event->clone());
    return true;
}
