#pragma once

#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <QWidget>

// Shows window and runs the program. With "--grab FILE" the program saves
// the shown window as a picture and ends by itself, for tests and
// screenshots.
inline int runExample(QApplication &application, QWidget &window)
{
    window.show();
    const QStringList arguments = application.arguments();
    const qsizetype grab = arguments.indexOf(QStringLiteral("--grab"));
    if (grab > 0 && grab + 1 < arguments.size()) {
        const QString fileName = arguments.at(grab + 1);
        // A moment for the first paints: the display takes its size in its paint.
        QTimer::singleShot(300, &window, [&window, fileName] {
            const bool saved = window.grab().save(fileName);
            QApplication::exit(saved ? 0 : 1);
        });
    }
    return application.exec();
}
