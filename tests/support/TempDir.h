#pragma once

#include <QTemporaryDir>
#include <gtest/gtest.h>

// A fresh folder per test, removed afterwards.
class TempDirTest : public ::testing::Test {
protected:
    QString path(const QString &name) const { return FDir.filePath(name); }
    QString dir() const { return FDir.path(); }

private:
    QTemporaryDir FDir;
};
