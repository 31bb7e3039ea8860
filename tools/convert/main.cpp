#include "CommandLine.h"
#include "ConvertOptions.h"
#include "FontExport.h"
#include "FontFile.h"
#include "PictureModuleLoader.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

// Converts a font into any format of the table, with no display and no
// widgets: for build scripts and CI.
namespace {

constexpr int usageError = 2;
constexpr int conversionError = 1;

int fail(const QString &message, int status)
{
    std::fprintf(stderr, "dotsmith-convert: %s\n", qPrintable(message));
    return status;
}

bool writeStandardOutput(const QByteArray &bytes)
{
    return std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout) ==
               std::size_t(bytes.size()) &&
           std::fflush(stdout) == 0;
}

} // namespace

int main(int argc, char **argv)
{
    // No application object: nothing here needs an event loop, and making
    // one costs more than a whole conversion's work.
    QCoreApplication::setApplicationName(QStringLiteral("dotsmith-convert"));
    setPictureCodecLoader(loadPictureModule);
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    TConvertOptions options;
    QString error;
    const bool parsed = options.parse(arguments, error);
    QString source;
    const TFontFormat *reader = parsed ? fontFormatForInput(options.input(), source) : nullptr;

    if (!parsed)
        return fail(error, usageError);
    if (options.helpWanted()) {
        std::fputs(qPrintable(options.helpText()), stdout);
        return 0;
    }
    if (options.versionWanted()) {
        std::fputs(qPrintable(versionText(QCoreApplication::applicationName())), stdout);
        return 0;
    }
    const TFontFormat *writer = options.outputFormat(error);
    if (!writer)
        return fail(error, usageError);
    if (!reader)
        return fail(QStringLiteral("%1: not a font format that can be read (by its extension)")
                        .arg(options.input()),
                    usageError);
    TFormatValues readValues;
    TFormatValues writeValues;
    if (!options.formatValues(*reader, *writer, readValues, writeValues, error))
        return fail(error, usageError);

    // The selection also tells a reader that takes one which of a large
    // source's glyphs to take.
    if (reader->readOption(TConvertOptions::CodesName) && !options.codes().isEmpty())
        readValues.insert(TConvertOptions::CodesName, options.codes());
    TFont font;
    const TFontReadResult read = readFontAs(*reader, source, readValues, font);
    for (const QString &warning : read.Warnings)
        std::fprintf(stderr, "dotsmith-convert: %s: %s\n", qPrintable(options.input()),
                     qPrintable(warning));
    if (!read.ok())
        return fail(read.Reason.isEmpty()
                        ? QStringLiteral("%1: cannot be read").arg(options.input())
                        : read.Reason,
                    conversionError);
    const bool isFile = source == options.input();
    const QString title = isFile ? FileNameStem(source) : QFileInfo(source).fileName();
    QByteArray bytes;
    switch (exportFont(*writer, font, options.codes(), writeValues, title, bytes, error)) {
    case TExportFault::Codes:
        return fail(QStringLiteral("--codes %1: %2").arg(options.codes(), error), usageError);
    case TExportFault::Format:
        return fail(error, conversionError);
    case TExportFault::None:
        break;
    }
    if (options.toStandardOutput()) {
        if (!writeStandardOutput(bytes))
            return fail(QStringLiteral("standard output: the write failed"), conversionError);
    } else if (!saveExport(options.output(), bytes, error)) {
        return fail(error, conversionError);
    }
    return 0;
}
