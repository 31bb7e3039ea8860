#include "Application.h"

#include "Errors.h"
#include "Prompts.h"

TApplication::TApplication(int &argc, char **argv, const QString &title) : QApplication(argc, argv)
{
    setApplicationName(title);
    setApplicationDisplayName(title);
}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const ERuntimeError &e) {
        showErrorMessage(e.message());
    } catch (const std::exception &e) {
        showErrorMessage(QString::fromLocal8Bit(e.what()));
    }
    return false;
}

QString applicationTitle() { return QGuiApplication::applicationDisplayName(); }

void showErrorMessage(const QString &text)
{
    prompts().messageBox(text, applicationTitle(), TMsgDlgType::mtError, mbOK);
}
