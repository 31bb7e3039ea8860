#include "CArrayFormat.h"

#include "GlyphBits.h"
#include "SourceText.h"

namespace {

struct TCLayout {
    bool Columns = false;
    TBitPacking Packing;
    int BytesPerGlyph = 0;
    int BytesPerLine = 0; // a row, or a page of columns
};

enum class TByteLayout { Rows, Columns };
const TFormatOption layoutOption =
    TFormatOption::choice(QStringLiteral("layout"), QStringLiteral("Byte layout"),
                          {QStringLiteral("rows"), QStringLiteral("columns")});
enum class TBitOrderChoice { Auto, Msb, Lsb };
const TFormatOption bitOrderOption =
    TFormatOption::choice(QStringLiteral("bit-order"), QStringLiteral("Bit order"),
                          {QStringLiteral("auto"), QStringLiteral("msb"), QStringLiteral("lsb")});
const TFormatOption invertOption =
    TFormatOption::flag(QStringLiteral("invert"), QStringLiteral("Invert (lit = 0)"));
const TFormatOption progmemOption =
    TFormatOption::flag(QStringLiteral("progmem"), QStringLiteral("PROGMEM (AVR)"));
const TFormatOption arrayName = nameOption(QStringLiteral("Array name"), TLanguage::C);

TCLayout layoutOf(const TFontWrite &job)
{
    TCLayout layout;
    const TFont &font = job.Font;
    layout.Columns = job.Options.choice<TByteLayout>(layoutOption) == TByteLayout::Columns;
    const auto order = job.Options.choice<TBitOrderChoice>(bitOrderOption);
    // The usual orders: rows as on a bitmap, pages as the controllers address them.
    const bool lsb =
        order == TBitOrderChoice::Auto ? layout.Columns : order == TBitOrderChoice::Lsb;
    layout.Packing.Order = lsb ? TBitOrder::LsbFirst : TBitOrder::MsbFirst;
    layout.Packing.Invert = job.Options.flag(invertOption);
    layout.BytesPerGlyph =
        layout.Columns ? columnPagesSize(font) : boxBitsSize(cellBox(font), layout.Packing);
    layout.BytesPerLine = layout.Columns ? font.Width : (font.Width + 7) / 8;
    return layout;
}

QByteArray layoutComment(const TCLayout &layout)
{
    const bool msb = layout.Packing.Order == TBitOrder::MsbFirst;
    QByteArray text = layout.Columns
                          ? QByteArray("// Layout: 8-dot pages top to bottom, one byte per column "
                                       "from the left; the page's top dot is bit ") +
                                (msb ? "7" : "0") + ".\n"
                          : QByteArray("// Layout: rows top to bottom, the leftmost dot of each "
                                       "byte is bit ") +
                                (msb ? "7" : "0") + ", unused bits 0.\n";
    if (layout.Packing.Invert)
        text += "// Inverted: lit dots are 0 bits.\n";
    return text;
}

void appendDefine(QByteArray &out, const QByteArray &name, const char *suffix, int value)
{
    out += "#define " + name + suffix + ' ' + QByteArray::number(value) + '\n';
}

bool writeCArray(const TFontWrite &request, QByteArray &out, QString &error)
{
    QString identifier;
    if (!identifierOption(request, arrayName, TLanguage::C, identifier, error))
        return false;
    const QByteArray name = identifier.toLatin1();
    const TFont &font = request.Font;
    const TCLayout layout = layoutOf(request);
    const TNumberStyle style = numberStyle(request);
    const bool progmem = request.Options.flag(progmemOption);
    const QByteArray storage = progmem ? " PROGMEM = {\n" : " = {\n";

    // Per glyph: the picture, and per line its numbers (10 characters each at most).
    out.reserve(qsizetype(request.Codes.size()) *
                    (qsizetype(font.Height) * (font.Width + 8) + layout.BytesPerGlyph * 12 + 40) +
                1024);
    out += "// " + name + ": " + QByteArray::number(font.Width) + " x " +
           QByteArray::number(font.Height) + " dots, codes " +
           codeSelectionText(request.Codes).toLatin1() + ", " +
           QByteArray::number(layout.BytesPerGlyph) + " bytes per glyph.\n";
    out += layoutComment(layout);
    out += headerOpening(name, "_FONT_H") + "#include <stdint.h>\n";
    if (progmem)
        out += progmemPreamble();
    out += '\n';
    appendDefine(out, name, "_WIDTH", font.Width);
    appendDefine(out, name, "_HEIGHT", font.Height);
    appendDefine(out, name, "_FIRST", request.Codes.front());
    appendDefine(out, name, "_LAST", request.Codes.back());
    appendDefine(out, name, "_BYTES_PER_GLYPH", layout.BytesPerGlyph);
    out += '\n';
    appendCellMetrics(out, name, request, storage);
    if (!isOneRange(request.Codes)) {
        out += "// The codes of the glyphs, in the order of the array.\n";
        out += staticDeclaration("uint8_t", name + "_CODES[]") + storage + "    ";
        for (const int code : request.Codes)
            out += QByteArray::number(code) + ", ";
        out.chop(1);
        out += "\n};\n\n";
    }
    out += staticDeclaration("uint8_t", name + "[]") + storage;
    QByteArray bytes;
    for (const int code : request.Codes) {
        out += "    // " + codeLabel(code) + '\n';
        appendGlyphPicture(out, font, code, "    // ");
        bytes.clear();
        if (layout.Columns)
            appendColumnPages(font, code, layout.Packing, bytes);
        else
            appendBoxBits(font, code, cellBox(font), layout.Packing, bytes);
        for (qsizetype at = 0; at < bytes.size(); at += layout.BytesPerLine) {
            out += "    ";
            appendNumbers(out, QByteArrayView(bytes).sliced(at, layout.BytesPerLine), style);
            out.chop(1);
            out += '\n';
        }
    }
    out += "};\n\n#endif\n";
    return true;
}

} // namespace

TFontFormat cArrayFormat()
{
    TFontFormat format;
    format.Name = QStringLiteral("c");
    format.Description = QStringLiteral("C array");
    format.Extensions = {QStringLiteral("c"), QStringLiteral("h")};
    format.WriteOptions = {layoutOption, bitOrderOption, NumberStyleOption,
                           invertOption, progmemOption,  arrayName};
    format.Write = writeCArray;
    return format;
}
