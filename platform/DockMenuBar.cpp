#include "DockMenuBar.h"

#include <QApplication>
#include <QMenu>
#include <QToolButton>

TDockMenuBar::TDockMenuBar(const QString &title, QWidget *parent) : QToolBar(title, parent)
{
    setObjectName(title);
    setAllowedAreas(Qt::AllToolBarAreas);
    setMovable(true);
}

void TDockMenuBar::RebuildButtons()
{
    // Deleting a widget's action deletes the widget too.
    qDeleteAll(FButtonActions);
    FButtonActions.clear();
    FButtons.clear();
    for (QMenu *menu : FMenus) {
        auto *button = new QToolButton(this);
        button->setText(menu->title());
        button->setMenu(menu);
        button->setPopupMode(QToolButton::InstantPopup);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setAutoRaise(true);
        // Hide the drop-down arrow: the buttons read as menu titles.
        button->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; }"));
        FButtonActions << addWidget(button);
        FButtons << button;
    }
}

QToolButton *TDockMenuBar::buttonFor(const QMenu *menu) const
{
    const qsizetype index = FMenus.indexOf(const_cast<QMenu *>(menu));
    return index >= 0 && index < FButtons.size() ? FButtons[index] : nullptr;
}

void TDockMenuBar::setOpenAnimation(TAnimation animation)
{
    FOpenAnimation = animation;
    applyAnimation();
}

void TDockMenuBar::setCloseAnimation(TAnimation animation)
{
    FCloseAnimation = animation;
    applyAnimation();
}

void TDockMenuBar::applyAnimation()
{
    const bool animated =
        FOpenAnimation != TAnimation::anNone || FCloseAnimation != TAnimation::anNone;
    // Menu effects also need the general switch, which a desktop theme may
    // leave off.
    if (animated)
        QApplication::setEffectEnabled(Qt::UI_General, true);
    QApplication::setEffectEnabled(Qt::UI_AnimateMenu, animated);
}
