#include "ModalWindow.h"

#include "DialogPlacement.h"

#include <QWidget>

void openModalWindow(QWidget *window)
{
    window->setWindowModality(Qt::ApplicationModal);
    centreOnScreen(window);
    window->show();
}

void releaseModalWindow(QWidget *window)
{
    window->hide();
    if (QWidget *owner = window->parentWidget()) {
        owner->setEnabled(true);
        owner->show();
        owner->raise();
        owner->activateWindow();
    }
    window->deleteLater();
}
