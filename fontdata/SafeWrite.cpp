#include "SafeWrite.h"

#include "Errors.h"

#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <sys/uio.h>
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
    for (const QByteArrayView &piece : pieces)
        if (!piece.isEmpty())
            iov.push_back({const_cast<char *>(piece.data()), std::size_t(piece.size())});
    const int fd = FFile.handle();
    std::size_t next = 0;
    while (next < iov.size()) {
        const int count = int(std::min<std::size_t>(iov.size() - next, IOV_MAX));
        const ssize_t written = ::writev(fd, iov.data() + next, count);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        // Step past what was written, also inside a piece written in part.
        std::size_t left = std::size_t(written);
        while (left > 0 && left >= iov[next].iov_len)
            left -= iov[next++].iov_len;
        if (left > 0) {
            iov[next].iov_base = static_cast<char *>(iov[next].iov_base) + left;
            iov[next].iov_len -= left;
        }
    }
    return true;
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
