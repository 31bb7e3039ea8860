#include "PascalFormat.h"

#include "CodeSelection.h"
#include "FontSource.h"
#include "SourceText.h"

namespace {

const TFormatOption unitName = nameOption(QStringLiteral("Unit name"), TLanguage::Pascal);
const TFormatOption arrayName = TFormatOption::text(
    QStringLiteral("array"), QStringLiteral("Array name (empty: Char and the unit name)"),
    identifierCheck(TLanguage::Pascal));

bool writePascal(const TFontWrite &request, QByteArray &out, QString &error)
{
    const std::vector<int> &codes = request.Codes;
    if (!isOneRange(codes)) {
        error = QStringLiteral("A Pascal unit holds one range of codes such as 32-126");
        return false;
    }
    QString unit;
    if (!identifierOption(request, unitName, TLanguage::Pascal, unit, error))
        return false;
    QString array;
    if (!identifierOption(request, arrayName, TLanguage::Pascal, array, error,
                          QStringLiteral("Char") + unit))
        return false;
    const std::string text = FontSourceText(request.Font, codes.front(), codes.back(),
                                            unit.toStdString(), array.toStdString(), nullptr);
    out = QByteArray::fromStdString(text);
    return true;
}

} // namespace

TFontFormat pascalFormat()
{
    TFontFormat format;
    format.Name = QStringLiteral("pascal");
    format.Description = QStringLiteral("Pascal unit");
    format.Extensions = {QStringLiteral("pas")};
    format.WriteOptions = {unitName, arrayName};
    format.Write = writePascal;
    return format;
}
