#pragma once

#include <QList>
#include <QToolBar>

class QMenu;
class QToolButton;

// How a menu bar's drop-down menus open and close.
enum class TAnimation { anNone, anVSlide, anHSlide, anUnfold, anSmart, anRandom };

// A menu bar that is a movable tool bar, so it docks on any side of the
// main window: one button per top-level menu, each dropping down its menu.
class TDockMenuBar : public QToolBar {
    Q_OBJECT
public:
    explicit TDockMenuBar(const QString &title, QWidget *parent = nullptr);

    // The menus the bar shows; RebuildButtons makes their buttons.
    void setMenus(const QList<QMenu *> &menus) { FMenus = menus; }
    void RebuildButtons();
    QToolButton *buttonFor(const QMenu *menu) const;

    // Qt animates menus application-wide: any animation other than anNone
    // switches the menu effect on.
    TAnimation OpenAnimation() const { return FOpenAnimation; }
    TAnimation CloseAnimation() const { return FCloseAnimation; }
    void setOpenAnimation(TAnimation animation);
    void setCloseAnimation(TAnimation animation);

private:
    void applyAnimation();

    QList<QMenu *> FMenus;
    QList<QAction *> FButtonActions;
    QList<QToolButton *> FButtons;
    TAnimation FOpenAnimation = TAnimation::anSmart;
    TAnimation FCloseAnimation = TAnimation::anSmart;
};
