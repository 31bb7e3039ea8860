#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// What a finished program gave: exit code (-1 when it crashed or hung),
// standard output and standard error apart.
struct TProgramRun {
    int ExitCode = -1;
    QByteArray Output;
    QByteArray Errors;
    // Both streams, for a failure message.
    std::string log() const { return (Output + Errors).toStdString(); }
};

// Runs program in folder and waits up to two minutes for it.
TProgramRun
runProgram(const QString &program, const QStringList &arguments, const QString &folder,
           const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());

// This process's environment as a build script without a desktop has it:
// no display and no Qt platform named.
QProcessEnvironment environmentWithoutDisplay();
