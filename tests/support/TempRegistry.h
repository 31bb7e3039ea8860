#pragma once

#include "TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// Points both registry hives at folders of a fresh temporary folder: the
// user's hive under "user", the machine's under "machine".
class TempRegistryTest : public TempDirTest {
protected:
    void SetUp() override
    {
        qputenv("XDG_CONFIG_HOME", path(QStringLiteral("user")).toLocal8Bit());
        qputenv("XDG_CONFIG_DIRS",
                (path(QStringLiteral("machine")) + QStringLiteral(":/nonexistent")).toLocal8Bit());
    }

    QString userHivePath() const
    {
        return path(QStringLiteral("user/dotsmith-registry/HKEY_CURRENT_USER.reg"));
    }
    QString machineHivePath() const
    {
        return path(QStringLiteral("machine/dotsmith-registry/HKEY_LOCAL_MACHINE.reg"));
    }

    static QByteArray fileBytes(const QString &fileName)
    {
        QFile file(fileName);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void writeFile(const QString &fileName, const QByteArray &bytes)
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(fileName).absolutePath()));
        QFile file(fileName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
};
