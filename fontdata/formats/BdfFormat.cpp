#include "BdfFormat.h"

#include "BdfNames.h"
#include "BdfReader.h"
#include "CodePages.h"
#include "GlyphBits.h"
#include "GlyphSlots.h"

#include <algorithm>

namespace {

// At 72 dots per inch a point is a dot, so the sizes read plainly.
constexpr int resolution = 72;

// A name field of the font's XLFD name: printable ASCII without the
// characters that name syntax and quoted strings reserve.
bool isFamilyCharacter(QChar c)
{
    return c.unicode() > 32 && c.unicode() < 127 && c != QLatin1Char('-') &&
           c != QLatin1Char('"') && c != QLatin1Char('*') && c != QLatin1Char('?') &&
           c != QLatin1Char(',');
}

bool isFamilyName(const QString &name, QString &why)
{
    for (const QChar c : name)
        if (!isFamilyCharacter(c)) {
            why = QStringLiteral("holds '%1': use printable ASCII without spaces, - \" * ? or ,")
                      .arg(c);
            return false;
        }
    return true;
}

const TFormatOption familyOption = TFormatOption::text(
    QStringLiteral("name"), QStringLiteral("Family name (empty: the font's family or title)"),
    isFamilyName);

QString xlfdField(const QString &text)
{
    QString field;
    for (const QChar c : text)
        field += isFamilyCharacter(c) ? c : QLatin1Char('_');
    return field.isEmpty() ? QStringLiteral("dotsmith") : field;
}

// The family as given, else the font's own, else its title.
QString familyName(const TFontWrite &request)
{
    const QString given = request.Options.text(familyOption);
    if (!given.isEmpty())
        return given;
    return request.Font.Metrics.Family.isEmpty() ? xlfdField(request.Title)
                                                 : request.Font.Metrics.Family;
}

// A string property: one line, quotes doubled.
QByteArray quoted(const QString &text)
{
    QString line = text;
    line.replace(QLatin1Char('\n'), QLatin1Char(' ')).remove(QLatin1Char('\r'));
    return '"' + line.toUtf8().replace("\"", "\"\"") + '"';
}

QByteArray number(int value)
{
    return QByteArray::number(value);
}

void appendHexRows(QByteArray &out, const QByteArray &bytes, int bytesPerRow)
{
    constexpr char digits[] = "0123456789ABCDEF";
    for (qsizetype at = 0; at < bytes.size(); at += bytesPerRow) {
        for (qsizetype i = at; i < at + bytesPerRow; ++i) {
            const auto byte = std::uint8_t(bytes[i]);
            out.append(digits[byte >> 4]);
            out.append(digits[byte & 15]);
        }
        out.append('\n');
    }
}

// A glyph as BDF places it: its ink's box, offsets from the origin and the
// baseline.
struct TBdfBox {
    int Width = 0, Height = 0, X = 0, Y = 0;
};

TBdfBox bdfBox(const TFont &font, const TInkBox &ink)
{
    if (ink.isEmpty())
        return {};
    return {ink.Width, ink.Height, ink.Left - font.Metrics.Origin,
            font.baselineRow() - (ink.bottom() - 1)};
}

TBdfBox unite(const TBdfBox &a, const TBdfBox &b)
{
    if (b.Width == 0)
        return a;
    const int left = std::min(a.X, b.X), bottom = std::min(a.Y, b.Y);
    const int right = std::max(a.X + a.Width, b.X + b.Width);
    const int top = std::max(a.Y + a.Height, b.Y + b.Height);
    return {right - left, top - bottom, left, bottom};
}

QByteArray boxText(const TBdfBox &box)
{
    return number(box.Width) + ' ' + number(box.Height) + ' ' + number(box.X) + ' ' + number(box.Y);
}

// The character of every selected glyph BDF can name: Latin-1 codes as they
// are, any other font by Unicode. Empty glyphs that stand for no character
// are left out.
struct TBdfGlyphs {
    bool Unicode = false;
    std::vector<int> Codes;
    std::vector<std::int32_t> Encodings;
};

TBdfGlyphs bdfGlyphs(const TFontWrite &request)
{
    const TFont &font = request.Font;
    TBdfGlyphs glyphs;
    glyphs.Unicode = font.Metrics.CodePage != latin1CodePage().name();
    for (const int code : request.Codes)
        glyphs.Unicode = glyphs.Unicode || codePointOf(font, code) > 255;
    for (const int code : request.Codes) {
        const std::int32_t codePoint = codePointOf(font, code);
        if (!glyphs.Unicode) {
            glyphs.Codes.push_back(code);
            glyphs.Encodings.push_back(code);
        } else if (codePoint >= 0 || !inkBox(font, code).isEmpty()) {
            glyphs.Codes.push_back(code);
            glyphs.Encodings.push_back(codePoint >= 0 ? codePoint : -1);
        }
    }
    return glyphs;
}

bool writeBdf(const TFontWrite &request, QByteArray &out, QString &)
{
    const QString family = familyName(request);
    const TFont &font = request.Font;
    const TBdfGlyphs glyphs = bdfGlyphs(request);
    const int ascent = font.baselineRow() + 1;
    const int descent = font.Height - ascent;
    const QByteArray h = number(font.Height);
    const QByteArray res = number(resolution);

    // The bounding box holds every glyph and the cell, so the cell's size
    // comes back when the file is read.
    TBdfBox fontBox{font.Width, font.Height, -font.Metrics.Origin, -descent};
    std::vector<TInkBox> inks;
    int advanceSum = 0;
    for (const int code : glyphs.Codes) {
        inks.push_back(inkBox(font, code));
        fontBox = unite(fontBox, bdfBox(font, inks.back()));
        advanceSum += font.advance(code);
    }
    const bool proportional = std::any_of(glyphs.Codes.begin(), glyphs.Codes.end(), [&](int code) {
        return font.advance(code) != font.Width;
    });
    const QByteArray spacing = proportional ? "P" : "C";
    const QByteArray averageWidth =
        number(glyphs.Codes.empty() ? 0 : advanceSum * 10 / int(glyphs.Codes.size()));
    const QByteArray registry = glyphs.Unicode ? "ISO10646" : "ISO8859";
    const QByteArray xlfd = "-Dotsmith-" + xlfdField(family).toLatin1() + "-Medium-R-Normal--" + h +
                            '-' + number(font.Height * 10) + '-' + res + '-' + res + '-' + spacing +
                            '-' + averageWidth + '-' + registry + "-1";
    std::vector<QByteArray> properties = {
        "FOUNDRY \"Dotsmith\"",
        "FAMILY_NAME " + quoted(family),
        "WEIGHT_NAME \"Medium\"",
        "SLANT \"R\"",
        "SETWIDTH_NAME \"Normal\"",
        "ADD_STYLE_NAME \"\"",
        "PIXEL_SIZE " + h,
        "POINT_SIZE " + number(font.Height * 10),
        "RESOLUTION_X " + res,
        "RESOLUTION_Y " + res,
        "SPACING \"" + spacing + '"',
        "AVERAGE_WIDTH " + averageWidth,
        "CHARSET_REGISTRY \"" + registry + '"',
        "CHARSET_ENCODING \"1\"",
        "FONT_ASCENT " + number(ascent),
        "FONT_DESCENT " + number(descent),
    };
    if (!glyphs.Encodings.empty() && glyphs.Encodings.front() >= 0)
        properties.push_back("DEFAULT_CHAR " + number(glyphs.Encodings.front()));
    if (glyphs.Unicode)
        properties.push_back(QByteArray(CodePageProperty) + ' ' + quoted(font.Metrics.CodePage));
    if (!font.Metrics.Notice.isEmpty())
        properties.push_back("COPYRIGHT " + quoted(font.Metrics.Notice));

    out.reserve(qsizetype(glyphs.Codes.size()) *
                    (font.Height * (2 * ((font.Width + 7) / 8) + 1) + 100) +
                1024);
    out += "STARTFONT 2.1\nFONT " + xlfd + "\nSIZE " + h + ' ' + res + ' ' + res +
           "\nFONTBOUNDINGBOX " + boxText(fontBox) + "\nSTARTPROPERTIES " +
           number(int(properties.size())) + '\n';
    for (const QByteArray &property : properties)
        out += property + '\n';
    out += "ENDPROPERTIES\nCHARS " + number(int(glyphs.Codes.size())) + '\n';
    QByteArray bytes;
    for (std::size_t i = 0; i < glyphs.Codes.size(); ++i) {
        const int code = glyphs.Codes[i];
        const int advance = font.advance(code);
        const TBdfBox box = bdfBox(font, inks[i]);
        out += "STARTCHAR " + glyphNameOfCode(code) + "\nENCODING " + number(glyphs.Encodings[i]) +
               "\nSWIDTH " + number(advance * 1000 / font.Height) + " 0\nDWIDTH " +
               number(advance) + " 0\nBBX " + boxText(box) + "\nBITMAP\n";
        bytes.clear();
        appendBoxBits(font, code, inks[i], {}, bytes);
        appendHexRows(out, bytes, (box.Width + 7) / 8);
        out += "ENDCHAR\n";
    }
    out += "ENDFONT\n";
    return true;
}

} // namespace

TFontFormat bdfFormat()
{
    TFontFormat format;
    format.Name = QStringLiteral("bdf");
    format.Description = QStringLiteral("BDF font");
    format.Extensions = {QStringLiteral("bdf")};
    format.WriteOptions = {familyOption};
    format.ReadOptions = bdfReadOptions();
    format.Write = writeBdf;
    format.Read = readBdfFile;
    return format;
}
