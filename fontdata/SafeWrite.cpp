#include "SafeWrite.h"

#include "Errors.h"

#include <QFileInfo>

TSafeFile::TSafeFile(const QString &FileName) : FFile(FileName) {}

bool TSafeFile::open()
{
    // A write-protected file cannot be truncated, so it is not replaced either.
    const QFileInfo target(FFile.fileName());
    if (target.exists() && (!target.isFile() || !target.isWritable()))
        return false;
    return FFile.open(QIODevice::WriteOnly);
}

void TSafeFile::writeAndCommit(const QByteArray &content)
{
    if (FFile.write(content) != content.size() || !FFile.commit()) {
        FFile.cancelWriting();
        throw EInOutError::diskFull();
    }
}

bool writeFileSafely(const QString &FileName, const QByteArray &content)
{
    TSafeFile file(FileName);
    if (!file.open())
        return false;
    file.writeAndCommit(content);
    return true;
}
