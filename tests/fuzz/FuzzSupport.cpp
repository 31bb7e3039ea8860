#include "FuzzTargets.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

void fuzzCheck(bool holds, const char *promise)
{
    if (holds)
        return;
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
}

QString fuzzFilePath(const QString &name)
{
    // A folder of our own: the writers look at the files beside their target.
    // In memory where the machine has it: a file system on disk flushes each
    // rewritten file and slows the runs down tenfold.
    static QTemporaryDir folder(QDir(QStringLiteral("/dev/shm")).exists()
                                    ? QStringLiteral("/dev/shm/dotsmith-fuzz-XXXXXX")
                                    : QDir::tempPath() + QStringLiteral("/dotsmith-fuzz-XXXXXX"));
    fuzzCheck(folder.isValid(), "a folder for the input files");
    return folder.filePath(name);
}

QString writeFuzzInput(const std::uint8_t *data, std::size_t size)
{
    const QString name = fuzzFilePath(QStringLiteral("input"));
    QFile file(name);
    fuzzCheck(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "the input file is written");
    fuzzCheck(file.write(reinterpret_cast<const char *>(data), qint64(size)) == qint64(size),
              "the input file is written");
    return name;
}
