#pragma once

#include <QApplication>

// The application object: its title captions message boxes, and an error
// that escapes an event handler is shown in an error box instead of ending
// the program.
class TApplication : public QApplication {
public:
    TApplication(int &argc, char **argv, const QString &title);

    bool notify(QObject *receiver, QEvent *event) override;
};

// The title that message boxes without a caption of their own carry.
QString applicationTitle();

// Shows an error message in an error box with one OK button.
void showErrorMessage(const QString &text);
