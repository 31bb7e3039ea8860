#include "ConverterRead.h"

#include "ReadFailure.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace {

const QString converterName = QStringLiteral("dotsmith-convert");
const QString messagePrefix = converterName + QStringLiteral(": ");
const QString handOverFormat = QStringLiteral("bdf");
// How often a running child is checked for cancellation.
constexpr int pollMs = 50;

// The values as the converter's flags: a switch by its name when on (in any
// case, as the options take it), anything else as "--name=value", which
// keeps an empty value and one starting with a dash as they are.
QStringList optionArguments(const TFontFormat &format, const TFormatValues &values)
{
    QStringList arguments;
    for (auto value = values.cbegin(); value != values.cend(); ++value) {
        const TFormatOption *option = format.readOption(value.key());
        if (option && option->Kind == TOptionKind::Flag) {
            if (value.value().compare(TFormatOption::FlagOn, Qt::CaseInsensitive) == 0)
                arguments << QStringLiteral("--") + value.key();
        } else {
            arguments << QStringLiteral("--%1=%2").arg(value.key(), value.value());
        }
    }
    return arguments;
}

// The converter's messages, one a line, without its name.
QStringList converterMessages(QProcess &process)
{
    QStringList messages;
    const QString text = QString::fromLocal8Bit(process.readAllStandardError());
    for (QString line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (line.startsWith(messagePrefix))
            line.remove(0, messagePrefix.size());
        messages << line;
    }
    return messages;
}

TFontReadResult childFailure(const QString &source, const QString &why)
{
    return readFailure(TFontReadStatus::InvalidHeader, source, why);
}

} // namespace

QString bundledConverter()
{
    const QString here = QCoreApplication::applicationDirPath();
    const QString besideProgram = QDir(here).filePath(converterName);
    const QString inBuildTree = QDir::cleanPath(
        QDir(here).filePath(QStringLiteral("../../tools/convert/") + converterName));
    for (const QString &candidate : {besideProgram, inBuildTree})
        if (QFileInfo(candidate).isExecutable())
            return candidate;
    return besideProgram;
}

namespace {

// The format of a source the converter reads; null for the others.
const TFontFormat *converterFormat(const QString &source)
{
    QString name;
    const TFontFormat *format = fontFormatForInput(source, name);
    const bool drawn =
        format && (format->Name == QLatin1String("ttf") || format->Name == QLatin1String("family"));
    return drawn ? format : nullptr;
}

} // namespace

bool readsThroughConverter(const QString &source)
{
    return converterFormat(source) != nullptr;
}

TFontReadResult readThroughConverter(const TConverterRun &run, const QString &source,
                                     const TFormatValues &values, const std::atomic_bool &cancelled,
                                     TFont &font)
{
    const TFontFormat *format = converterFormat(source);
    if (!format)
        return childFailure(source, QStringLiteral("not a font the converter draws"));
    QTemporaryDir folder;
    if (!folder.isValid())
        return childFailure(
            source,
            QStringLiteral("no temporary folder for the converter: %1").arg(folder.errorString()));
    const QString output = folder.filePath(QStringLiteral("font.") + handOverFormat);
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(run.Program, optionArguments(*format, values) +
                                   QStringList{QStringLiteral("--format"), handOverFormat,
                                               QStringLiteral("--"), source, output});
    if (!process.waitForStarted())
        return childFailure(source, QStringLiteral("the converter %1 cannot be started (%2)")
                                        .arg(run.Program, process.errorString()));
    const QDeadlineTimer deadline(run.TimeLimitMs);
    while (process.state() != QProcess::NotRunning) {
        if (cancelled || deadline.hasExpired()) {
            process.kill();
            process.waitForFinished();
            return cancelled ? childFailure(source, QStringLiteral("reading cancelled"))
                             : childFailure(source, QStringLiteral("the converter did not finish "
                                                                   "reading it within %1 s")
                                                        .arg(run.TimeLimitMs / 1000.0));
        }
        process.waitForFinished(pollMs);
    }
    const QStringList messages = converterMessages(process);
    if (process.exitStatus() == QProcess::CrashExit)
        return childFailure(source, QStringLiteral("the converter crashed reading it; the file "
                                                   "may be damaged"));
    if (process.exitCode() != 0) {
        // The converter's reason leads with the source's name already.
        TFontReadResult refused = childFailure(source, QStringLiteral("the converter refused it"));
        if (!messages.isEmpty())
            refused.Reason = messages.last();
        return refused;
    }
    TFontReadResult read = readFontAs(*findFontFormat(handOverFormat), output, {}, font);
    if (!read.ok())
        return childFailure(
            source, QStringLiteral("the converter's result cannot be read (%1)").arg(read.Reason));
    read.Warnings = messages;
    return read;
}
