#pragma once

#include "FontFile.h"

#include <QByteArray>
#include <QHash>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

// The format table: every file format of fonts, the same for the dialogs,
// the converter and the tests.
//
// Adding a format is one file pair under formats/ and one line in
// fontFormats(). Declare each option once, as a constant of the format's
// file, and ask the typed values for it by that constant:
//
//   const TFormatOption invert = TFormatOption::flag("invert", "Invert (lit = 0)");
//   const TFormatOption layout =
//       TFormatOption::choice("layout", "Byte layout", {"rows", "columns"});
//   enum class TLayout { Rows, Columns }; // in the order of the choices
//
//   bool writeMine(const TFontWrite &job, QByteArray &out, QString &error)
//   {
//       const bool inverted = job.Options.flag(invert);
//       const auto order = job.Options.choice<TLayout>(layout);
//       ...
//   }
//
// Option values arrive as text typed by a user (a dialog's box, a command
// line flag, a stored setting). writeFontAs and readFontAs check that text
// once against the options, fill in defaults and refuse a bad value naming
// the option; a format's Write and Read only ever see checked, typed values.

enum class TOptionKind {
    Choice, // one of Choices; read as its index, or an enum in that order
    Flag,   // on or off: a check box in a dialog, a bare --flag on a command line
    Number, // a whole number Minimum..Maximum; empty text: automatic
    Size,   // "W x H", each side Minimum..Maximum; empty text: automatic when no default
    Text,   // free text such as a name; empty: automatic
};

struct TFormatOption {
    QString Name;  // as on the command line: "layout"
    QString Label; // as in a dialog: "Byte layout"
    TOptionKind Kind = TOptionKind::Text;
    QStringList Choices; // Choice and Flag ("no", "yes"): every text accepted, in any case
    QString Default;     // as typed; empty for an automatic Number or Text
    int Minimum = 0;
    int Maximum = 0;
    // Text: refuses a typed text other than empty, with the reason.
    std::function<bool(const QString &text, QString &why)> Check;

    static TFormatOption choice(const QString &name, const QString &label,
                                const QStringList &choices, const QString &defaultChoice = {});
    static TFormatOption flag(const QString &name, const QString &label);
    static TFormatOption number(const QString &name, const QString &label, int minimum, int maximum,
                                const QString &defaultText = {});
    static TFormatOption size(const QString &name, const QString &label, int maximum,
                              const QString &defaultText);
    static TFormatOption text(const QString &name, const QString &label,
                              std::function<bool(const QString &, QString &)> check = {});

    // The texts of a flag: stored settings and tests give these. Inline, so
    // that options made while other files start up find them made.
    static inline const QString FlagOn = QStringLiteral("yes");
    static inline const QString FlagOff = QStringLiteral("no");
};

// Option values as typed, by option name; a missing one takes the default.
using TFormatValues = QHash<QString, QString>;

// Option values checked against a format's options, read by the option.
class TOptionValues {
public:
    bool flag(const TFormatOption &option) const;
    // The index of the choice in option.Choices.
    int choice(const TFormatOption &option) const;
    template <typename TEnum> TEnum choice(const TFormatOption &option) const
    {
        return static_cast<TEnum>(choice(option));
    }
    QString choiceText(const TFormatOption &option) const;
    // Empty when left automatic.
    std::optional<int> number(const TFormatOption &option) const;
    QSize size(const TFormatOption &option) const;
    QString text(const TFormatOption &option) const;

    // The text's value for one option; false with the reason ("is not one
    // of rows, columns") when the option refuses it.
    bool set(const TFormatOption &option, const QString &typed, QString &why);

private:
    struct TValue {
        QString Text;
        int Number = 0;
        bool Automatic = true;
        QSize Size;
    };
    const TValue &valueOf(const TFormatOption &option) const;

    QHash<QString, TValue> FValues;
};

// A refused option value: which option, the text given and why.
struct TOptionRefusal {
    const TFormatOption *Option = nullptr;
    QString Value;
    QString Why;

    // "Byte layout "diagonal" is not one of rows, columns"
    QString message() const;
};

// Every option of options from the text given (missing ones by default);
// false with the first refusal. Names that are not options are passed over.
bool checkOptionValues(const std::vector<TFormatOption> &options, const TFormatValues &given,
                       TOptionValues &values, TOptionRefusal &refusal);

// What an export writes: the selected codes of a font in one format, the
// option values as typed.
struct TExportRequest {
    const TFont &Font;
    std::vector<int> Codes; // in ascending order, each within 0..255
    TFormatValues Values;
    QString Title; // the font's title: default names are made from it
};

// What a format's Write is given: the request with its values checked.
struct TFontWrite {
    const TFont &Font;
    const std::vector<int> &Codes; // ascending, within 0..255, never empty
    const QString &Title;
    const TOptionValues &Options;
};

// What a format produces, so that a dialog knows how to show it.
enum class TFormatOutput { Text, Picture, Binary };

// A file format of fonts. A format can write, read, or both; each way has
// its own options.
struct TFontFormat {
    QString Name;           // "c", "bdf", "fnt"
    QString Description;    // "C array"
    QStringList Extensions; // without the dot, first is the default
    TFormatOutput Output = TFormatOutput::Text;
    std::vector<TFormatOption> WriteOptions;
    std::vector<TFormatOption> ReadOptions;
    // Bytes of the file; false with a message for the user in error.
    std::function<bool(const TFontWrite &job, QByteArray &out, QString &error)> Write;
    // The font a source holds (a file name, or what follows "NAME:"); the
    // result says why a read failed.
    std::function<TFontReadResult(const QString &source, const TOptionValues &options, TFont &font)>
        Read;

    const TFormatOption *writeOption(const QString &name) const;
    const TFormatOption *readOption(const QString &name) const;
};

// The front doors: check what every format needs (glyphs, a selection,
// option values) and run the format's Write or Read. A refused option
// value is reported naming the option (readFontAs: as InvalidOption).
bool writeFontAs(const TFontFormat &format, const TExportRequest &request, QByteArray &out,
                 QString &error);
TFontReadResult readFontAs(const TFontFormat &format, const QString &source,
                           const TFormatValues &values, TFont &font);

// Every format, export and import alike.
const std::vector<TFontFormat> &fontFormats();
const TFontFormat *findFontFormat(const QString &name);
// The format a file name's extension names (".psf.gz" included), or null.
const TFontFormat *fontFormatForFile(const QString &fileName);
// The format that reads an input, and what its Read is given: "NAME:rest"
// names a row with a Read directly ("builtin:mat5x7" gives the "builtin"
// row and "mat5x7"); any other input is a file, read by its extension.
const TFontFormat *fontFormatForInput(const QString &input, QString &source);

// File dialog filters in the "Label|*.a;*.b|...|All files|*.*" form the
// prompts take: every file the table reads (all of them first, then each
// format), or the files of one format.
QString readableFilesFilter();
QString formatFilesFilter(const TFontFormat &format);
