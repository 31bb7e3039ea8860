#include "FontFormat.h"

#include "BdfFormat.h"
#include "BuiltInFormat.h"
#include "CArrayFormat.h"
#include "CSourceReader.h"
#include "CgramFormat.h"
#include "FntFormat.h"
#include "GfxFormat.h"
#include "LvglFormat.h"
#include "PascalFormat.h"
#include "PictureSheetFormat.h"
#include "PngFormat.h"
#include "PsfReader.h"
#include "ReadFailure.h"
#include "TrueTypeReader.h"
#include "U8g2Format.h"
#include "U8x8Format.h"

#include <QFileInfo>
#include <QRegularExpression>

TFormatOption TFormatOption::choice(const QString &name, const QString &label,
                                    const QStringList &choices, const QString &defaultChoice)
{
    TFormatOption option{name, label, TOptionKind::Choice, choices, defaultChoice};
    if (option.Default.isEmpty() && !choices.isEmpty())
        option.Default = choices.first();
    return option;
}

TFormatOption TFormatOption::flag(const QString &name, const QString &label)
{
    return {name, label, TOptionKind::Flag, {FlagOff, FlagOn}, FlagOff};
}

TFormatOption TFormatOption::number(const QString &name, const QString &label, int minimum,
                                    int maximum, const QString &defaultText)
{
    return {name, label, TOptionKind::Number, {}, defaultText, minimum, maximum};
}

TFormatOption TFormatOption::size(const QString &name, const QString &label, int maximum,
                                  const QString &defaultText)
{
    return {name, label, TOptionKind::Size, {}, defaultText, 1, maximum};
}

TFormatOption TFormatOption::text(const QString &name, const QString &label,
                                  std::function<bool(const QString &, QString &)> check)
{
    return {name, label, TOptionKind::Text, {}, {}, 0, 0, std::move(check)};
}

namespace {

// Choices are told apart without regard to case: "CP437" is cp437.
int choiceIndex(const QStringList &choices, const QString &typed)
{
    for (int i = 0; i < choices.size(); ++i)
        if (choices[i].compare(typed, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace

bool TOptionValues::set(const TFormatOption &option, const QString &typed, QString &why)
{
    TValue value;
    value.Text = typed.trimmed();
    switch (option.Kind) {
    case TOptionKind::Choice:
    case TOptionKind::Flag:
        value.Number = choiceIndex(option.Choices, value.Text);
        if (value.Number < 0) {
            why = QStringLiteral("is not one of %1").arg(option.Choices.join(QStringLiteral(", ")));
            return false;
        }
        // "CP437" is read, shown and stored as cp437.
        value.Text = option.Choices[value.Number];
        break;
    case TOptionKind::Number:
        if (!value.Text.isEmpty()) {
            bool ok = false;
            value.Number = value.Text.toInt(&ok);
            if (!ok || value.Number < option.Minimum || value.Number > option.Maximum) {
                why = QStringLiteral("is not a whole number of %1..%2")
                          .arg(option.Minimum)
                          .arg(option.Maximum);
                return false;
            }
            value.Automatic = false;
        }
        break;
    case TOptionKind::Size: {
        if (value.Text.isEmpty() && option.Default.isEmpty())
            break;
        value.Automatic = false;
        static const QRegularExpression pattern(
            QStringLiteral("^(\\d{1,6})\\s*[xX]\\s*(\\d{1,6})$"));
        const QRegularExpressionMatch match = pattern.match(value.Text);
        value.Size = QSize(match.captured(1).toInt(), match.captured(2).toInt());
        if (!match.hasMatch() || value.Size.width() < option.Minimum ||
            value.Size.height() < option.Minimum || value.Size.width() > option.Maximum ||
            value.Size.height() > option.Maximum) {
            why = QStringLiteral("is not W x H (as in 8x16), each side %1..%2")
                      .arg(option.Minimum)
                      .arg(option.Maximum);
            return false;
        }
        break;
    }
    case TOptionKind::Text:
        value.Text = typed;
        if (!typed.isEmpty() && option.Check && !option.Check(typed, why))
            return false;
        break;
    }
    FValues.insert(option.Name, value);
    return true;
}

const TOptionValues::TValue &TOptionValues::valueOf(const TFormatOption &option) const
{
    const auto found = FValues.constFind(option.Name);
    Q_ASSERT_X(found != FValues.constEnd(), "TOptionValues", "an option of another format");
    static const TValue missing;
    return found == FValues.constEnd() ? missing : *found;
}

bool TOptionValues::flag(const TFormatOption &option) const
{
    return valueOf(option).Text == TFormatOption::FlagOn;
}

int TOptionValues::choice(const TFormatOption &option) const
{
    return std::max(0, valueOf(option).Number);
}

QString TOptionValues::choiceText(const TFormatOption &option) const
{
    return valueOf(option).Text;
}

std::optional<int> TOptionValues::number(const TFormatOption &option) const
{
    const TValue &value = valueOf(option);
    return value.Automatic ? std::nullopt : std::optional<int>(value.Number);
}

QSize TOptionValues::size(const TFormatOption &option) const
{
    return valueOf(option).Size;
}

QString TOptionValues::text(const TFormatOption &option) const
{
    return valueOf(option).Text;
}

QString TOptionRefusal::message() const
{
    // A value as long as a page would bury the reason.
    constexpr int shownLength = 64;
    const QString shown =
        Value.size() <= shownLength ? Value : Value.left(shownLength) + QChar(0x2026);
    return QStringLiteral("%1 \"%2\" %3").arg(Option ? Option->Label : QString(), shown, Why);
}

bool checkOptionValues(const std::vector<TFormatOption> &options, const TFormatValues &given,
                       TOptionValues &values, TOptionRefusal &refusal)
{
    for (const TFormatOption &option : options) {
        const QString typed = given.value(option.Name, option.Default);
        QString why;
        if (!values.set(option, typed, why)) {
            refusal = {&option, typed, why};
            return false;
        }
    }
    return true;
}

namespace {

const TFormatOption *optionNamed(const std::vector<TFormatOption> &options, const QString &name)
{
    for (const TFormatOption &option : options)
        if (option.Name == name)
            return &option;
    return nullptr;
}

} // namespace

const TFormatOption *TFontFormat::writeOption(const QString &name) const
{
    return optionNamed(WriteOptions, name);
}

const TFormatOption *TFontFormat::readOption(const QString &name) const
{
    return optionNamed(ReadOptions, name);
}

bool writeFontAs(const TFontFormat &format, const TExportRequest &request, QByteArray &out,
                 QString &error)
{
    if (!format.Write) {
        error = QStringLiteral("The %1 format is read only").arg(format.Name);
        return false;
    }
    if (!request.Font.Glyphs.isAllocated()) {
        error = QStringLiteral("There is no font to write");
        return false;
    }
    if (request.Codes.empty()) {
        error = QStringLiteral("No codes are selected");
        return false;
    }
    TOptionValues options;
    TOptionRefusal refusal;
    if (!checkOptionValues(format.WriteOptions, request.Values, options, refusal)) {
        error = refusal.message();
        return false;
    }
    out.clear();
    return format.Write({request.Font, request.Codes, request.Title, options}, out, error);
}

TFontReadResult readFontAs(const TFontFormat &format, const QString &source,
                           const TFormatValues &values, TFont &font)
{
    if (!format.Read)
        return readFailure(TFontReadStatus::CannotOpen, source,
                           QStringLiteral("the %1 format cannot be read").arg(format.Name));
    TOptionValues options;
    TOptionRefusal refusal;
    if (!checkOptionValues(format.ReadOptions, values, options, refusal))
        return readFailure(TFontReadStatus::InvalidOption, source, refusal.message());
    return format.Read(source, options, font);
}

const std::vector<TFontFormat> &fontFormats()
{
    static const std::vector<TFontFormat> formats{
        fntFormat(),     pascalFormat(),  cArrayFormat(), cgramFormat(),
        gfxFormat(),     bdfFormat(),     u8g2Format(),   u8x8Format(),
        lvglFormat(),    pngFormat(),     psfFormat(),    trueTypeFormat(),
        cSourceFormat(), builtInFormat(), familyFormat(), pictureSheetFormat()};
    return formats;
}

const TFontFormat *findFontFormat(const QString &name)
{
    for (const TFontFormat &format : fontFormats())
        if (format.Name.compare(name, Qt::CaseInsensitive) == 0)
            return &format;
    return nullptr;
}

namespace {

const TFontFormat *formatForFile(const QString &fileName, bool reading)
{
    const QString name = QFileInfo(fileName).fileName().toLower();
    // The longest extension that fits wins: ".psf.gz" before ".gz".
    const TFontFormat *best = nullptr;
    qsizetype bestLength = 0;
    for (const TFontFormat &format : fontFormats()) {
        if (reading && !format.Read)
            continue;
        for (const QString &extension : format.Extensions)
            if (name.endsWith(QLatin1Char('.') + extension.toLower()) &&
                extension.size() > bestLength) {
                best = &format;
                bestLength = extension.size();
            }
    }
    return best;
}

} // namespace

const TFontFormat *fontFormatForFile(const QString &fileName)
{
    return formatForFile(fileName, false);
}

const TFontFormat *fontFormatForInput(const QString &input, QString &source)
{
    const qsizetype colon = input.indexOf(QLatin1Char(':'));
    if (colon > 0) {
        const TFontFormat *named = findFontFormat(input.left(colon));
        if (named && named->Read) {
            source = input.mid(colon + 1);
            return named;
        }
    }
    source = input;
    // A C file is read by the C-source reader, whichever format wrote it.
    // A picture is written as a glyph sheet by one row and read by another.
    return formatForFile(input, true);
}

namespace {

QString patterns(const QStringList &extensions)
{
    QStringList patterns;
    for (const QString &extension : extensions)
        patterns << QStringLiteral("*.") + extension;
    return patterns.join(QLatin1Char(';'));
}

const QString allFiles = QStringLiteral("All files|*.*");

} // namespace

QString readableFilesFilter()
{
    QStringList all;
    QStringList each;
    for (const TFontFormat &format : fontFormats())
        if (format.Read && !format.Extensions.isEmpty()) {
            all += format.Extensions;
            each << format.Description + QLatin1Char('|') + patterns(format.Extensions);
        }
    return QStringLiteral("All font files|%1|%2|%3")
        .arg(patterns(all), each.join(QLatin1Char('|')), allFiles);
}

QString formatFilesFilter(const TFontFormat &format)
{
    return QStringLiteral("%1|%2|%3")
        .arg(format.Description, patterns(format.Extensions), allFiles);
}
