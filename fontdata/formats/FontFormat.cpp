#include "FontFormat.h"

#include "BdfReader.h"
#include "FntFormat.h"
#include "PsfReader.h"
#include "TrueTypeReader.h"

#include <QFileInfo>

QString TFontFormat::value(const TFormatValues &values, const QString &name) const
{
    const auto given = values.constFind(name);
    if (given != values.constEnd())
        return *given;
    for (const TFormatOption &option : Options)
        if (option.Name == name)
            return option.Default;
    return QString();
}

QString TFontFormat::fileFilter() const
{
    QStringList patterns;
    for (const QString &extension : Extensions)
        patterns << QStringLiteral("*.") + extension;
    return QStringLiteral("%1 (%2)").arg(Description, patterns.join(QLatin1Char(' ')));
}

const std::vector<TFontFormat> &fontFormats()
{
    static const std::vector<TFontFormat> formats{fntFormat(), bdfFormat(), psfFormat(),
                                                  trueTypeFormat()};
    return formats;
}

const TFontFormat *findFontFormat(const QString &name)
{
    for (const TFontFormat &format : fontFormats())
        if (format.Name.compare(name, Qt::CaseInsensitive) == 0)
            return &format;
    return nullptr;
}

const TFontFormat *fontFormatForFile(const QString &fileName)
{
    const QString name = QFileInfo(fileName).fileName().toLower();
    // The longest extension that fits wins: ".psf.gz" before ".gz".
    const TFontFormat *best = nullptr;
    qsizetype bestLength = 0;
    for (const TFontFormat &format : fontFormats())
        for (const QString &extension : format.Extensions)
            if (name.endsWith(QLatin1Char('.') + extension.toLower()) &&
                extension.size() > bestLength) {
                best = &format;
                bestLength = extension.size();
            }
    return best;
}
