#include "CodeExport.h"

#include <QStringList>
#include <utility>
#include <vector>

namespace {

// A C++ string expression for any text: printable ASCII as it is, every
// other byte of its UTF-8 form as an octal escape, which cannot run on
// into the next character the way a hex escape does.
QString stringExpression(const QString &text)
{
    QString literal;
    for (const char c : text.toUtf8()) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '\\' || byte == '"')
            literal += QLatin1Char('\\');
        if (byte >= 0x20 && byte < 0x7F)
            literal += QLatin1Char(c);
        else
            literal += QStringLiteral("\\%1").arg(byte, 3, 8, QLatin1Char('0'));
    }
    return QStringLiteral("QString::fromUtf8(\"%1\")").arg(literal);
}

QString doubleLiteral(double value)
{
    return QString::number(value, 'g', 17);
}

// Each assignment recomputes the scale, which fails while the limits are
// equal; a new meter starts at MinValue 0 and MaxValue 100.
std::vector<std::pair<const char *, int>> limitAssignments(int minValue, int maxValue)
{
    if (maxValue != 0)
        return {{"setMaxValue", maxValue}, {"setMinValue", minValue}};
    if (minValue != 100)
        return {{"setMinValue", minValue}, {"setMaxValue", maxValue}};
    return {{"setMaxValue", 101}, {"setMinValue", minValue}, {"setMaxValue", maxValue}};
}

} // namespace

QString meterSetupCode(const TMeterSetup &setup)
{
    QStringList lines{QStringLiteral("// Sets TAnalogMeter *meter as configured in Meterbench.")};
    const auto call = [&lines](const char *setter, const QString &argument) {
        lines << QStringLiteral("meter->%1(%2);").arg(QLatin1String(setter), argument);
    };
    if (!setup.BackGroundFile.isEmpty())
        call("setBackGroundFile", stringExpression(setup.BackGroundFile));
    if (!setup.MaskFile.isEmpty())
        call("setMaskFile", stringExpression(setup.MaskFile));
    call("setNeedleColor",
         QStringLiteral("0x") +
             QString::number(setup.NeedleColor, 16).toUpper().rightJustified(6, QLatin1Char('0')));
    call("setNeedleLength", QString::number(setup.NeedleLength));
    call("setNeedleWidth", QString::number(setup.NeedleWidth));
    for (const auto &[setter, value] : limitAssignments(setup.MinValue, setup.MaxValue))
        call(setter, QString::number(value));
    call("setMaxAngle", doubleLiteral(setup.MaxAngle));
    call("setMinAngle", doubleLiteral(setup.MinAngle));
    lines << QStringLiteral("meter->Origo = QPoint(%1, %2);")
                 .arg(setup.Origo.x())
                 .arg(setup.Origo.y());
    lines << QStringLiteral("meter->update(); // the pivot shows at the next redraw");
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
