#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>

// A file written to a temporary beside its target, which replaces the
// target only once everything is written: a failed write never destroys
// the previous file of that name.
class TSafeFile {
public:
    explicit TSafeFile(const QString &FileName);

    // False when the file cannot be created.
    bool open();
    // Writes everything and replaces the target; a short write raises
    // EInOutError ("Disk full") and keeps the previous file.
    void writeAndCommit(const QByteArray &content);

private:
    QSaveFile FFile;
};

// open() and writeAndCommit() in one call.
bool writeFileSafely(const QString &FileName, const QByteArray &content);
