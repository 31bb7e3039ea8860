#pragma once

#include <QObject>
#include <QPointer>
#include <memory>
#include <utility>
#include <vector>

class QWidget;

// Lets the user stop a long loop on the user-interface thread. While it
// exists, Escape or closing window asks the loop to stop; every other piece
// of user input is held back and delivered when it goes, so the window
// takes no input during the loop, as before.
class TRangeInterrupt : public QObject {
public:
    explicit TRangeInterrupt(QWidget *window);
    ~TRangeInterrupt() override;

    // Looks at what arrived since the last call; true once the user asked
    // to stop.
    bool StopRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *FWindow;
    bool FStop = false;
    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> FHeldInput;
};
