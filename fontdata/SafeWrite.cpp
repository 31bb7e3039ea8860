#include "SafeWrite.h"

#include "Errors.h"
#include "VectoredIo.h"

#include <QFileInfo>
#include <vector>

TSafeFile::TSafeFile(const QString &FileName) : FFile(FileName) {}

bool TSafeFile::open()
{
    // A write-protected file cannot be truncated, so it is not replaced either.
    const QFileInfo target(FFile.fileName());
    if (target.exists() && (!target.isFile() || !target.isWritable()))
        return false;
    return FFile.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool TSafeFile::writeAll(std::span<const QByteArrayView> pieces)
{
    std::vector<iovec> iov;
    iov.reserve(pieces.size());
    std::size_t size = 0;
    for (const QByteArrayView &piece : pieces) {
        iov.push_back({const_cast<char *>(piece.data()), std::size_t(piece.size())});
        size += std::size_t(piece.size());
    }
    return transferVectored(FFile.handle(), std::move(iov), ::writev) == size;
}

void TSafeFile::writeAndCommit(std::span<const QByteArrayView> pieces)
{
    if (!writeAll(pieces) || !FFile.commit()) {
        FFile.cancelWriting();
        throw EInOutError::diskFull();
    }
}

bool writeFileSafely(const QString &FileName, std::span<const QByteArrayView> pieces)
{
    TSafeFile file(FileName);
    if (!file.open())
        return false;
    file.writeAndCommit(pieces);
    return true;
}
