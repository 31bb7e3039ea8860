#include "SafeWrite.h"

#include "Errors.h"
#include "VectoredIo.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace {

// A writer takes milliseconds; a temporary this old was left by one that died.
constexpr qint64 LeftoverAgeSeconds = 60;

// Our writers mark their temporaries before writing a byte: a user's own
// file named like one ("font.fnt.backup") is never taken for a leftover.
constexpr char TemporaryMark[] = "user.dotsmith.temporary";

bool isOurLeftover(int fd)
{
    return ::fgetxattr(fd, TemporaryMark, nullptr, 0) >= 0;
}

// QSaveFile names a temporary after its target: a dot and six letters or
// digits.
bool isTemporaryOf(const QString &name, const QString &targetName)
{
    constexpr qsizetype suffixLength = 6;
    if (name.size() != targetName.size() + 1 + suffixLength || !name.startsWith(targetName) ||
        name[targetName.size()] != QLatin1Char('.'))
        return false;
    return std::all_of(name.cend() - suffixLength, name.cend(), [](QChar c) {
        return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
               (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
               (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
    });
}

// Removes the temporaries that writers of this file left when they were
// killed: named as QSaveFile names them, and carrying our mark. A live
// writer holds a file lock on its temporary, so it keeps it. Plain name
// and time comparisons: a conversion's whole run is a few milliseconds.
void removeLeftoverTemporaries(const QString &target)
{
    const QFileInfo targetInfo(target);
    const QString targetName = targetInfo.fileName();
    const QDir folder = targetInfo.absoluteDir();
    const QStringList names =
        folder.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot);
    const time_t oldest = ::time(nullptr) - LeftoverAgeSeconds;
    for (const QString &entry : names) {
        if (!isTemporaryOf(entry, targetName))
            continue;
        const QByteArray name = QFile::encodeName(folder.absoluteFilePath(entry));
        const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat info {};
        if (::fstat(fd, &info) == 0 && info.st_mtime <= oldest && isOurLeftover(fd) &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(name.constData());
        ::close(fd);
    }
}

} // namespace

TSafeFile::TSafeFile(const QString &FileName) : FFile(FileName) {}

bool TSafeFile::open()
{
    const QString name = FFile.fileName();
    struct stat old {};
    const bool exists = ::stat(QFile::encodeName(name).constData(), &old) == 0;
    // A device or a pipe is written through; replacing it would remove it.
    if (exists && (S_ISCHR(old.st_mode) || S_ISFIFO(old.st_mode)))
        return FInPlace.open(name);
    // A write-protected file cannot be truncated, so it is not replaced either.
    const QFileInfo target(name);
    if (exists && (!S_ISREG(old.st_mode) || !target.isWritable()))
        return false;
    if (!FFile.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        // No temporary can be made beside the file: the only way left is
        // to write it in place.
        return exists && FInPlace.open(name);
    }
    // Marks the temporary as ours, and as a live writer's, for
    // removeLeftoverTemporaries(). A folder without extended attributes
    // keeps its leftovers rather than risk a user's file.
    ::flock(FFile.handle(), LOCK_EX | LOCK_NB);
    ::fsetxattr(FFile.handle(), TemporaryMark, "1", 1, 0);
    // The file that replaces another keeps its owner and mode, as far as
    // this user may give them (root saving over another user's file).
    if (exists) {
        if (old.st_uid != ::geteuid() || old.st_gid != ::getegid())
            ::fchown(FFile.handle(), old.st_uid, old.st_gid);
        ::fchmod(FFile.handle(), old.st_mode & 07777);
    }
    return true;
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
    if (FInPlace.isOpen()) {
        if (!FInPlace.write(pieces))
            throw EInOutError::diskFull();
        return;
    }
    // The mark stays until the temporary has become the file, which then
    // loses it.
    if (!writeAll(pieces) || !FFile.commit()) {
        FFile.cancelWriting();
        throw EInOutError::diskFull();
    }
    ::removexattr(QFile::encodeName(FFile.fileName()).constData(), TemporaryMark);
    removeLeftoverTemporaries(FFile.fileName());
}

bool writeFileSafely(const QString &FileName, std::span<const QByteArrayView> pieces)
{
    TSafeFile file(FileName);
    if (!file.open())
        return false;
    file.writeAndCommit(pieces);
    return true;
}
