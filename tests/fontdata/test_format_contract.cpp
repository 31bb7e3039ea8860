#include "ExportFixture.h"

#include <QSet>

// What every row of the format table promises, whatever the format: its
// defaults are values it takes, and a value it refuses is refused at the
// front door, naming the option, before the format runs.
namespace {

// A text the option cannot take; empty when every text is taken.
QString refusedValue(const TFormatOption &option)
{
    switch (option.Kind) {
    case TOptionKind::Choice:
    case TOptionKind::Flag:
        return QStringLiteral("no-such-choice");
    case TOptionKind::Number:
        return QString::number(option.Maximum + 1);
    case TOptionKind::Size:
        return QStringLiteral("0x0");
    case TOptionKind::Text:
        return option.Check ? QStringLiteral("9 bad name") : QString();
    }
    return QString();
}

std::string where(const TFontFormat &format, const TFormatOption &option)
{
    return (format.Name + QLatin1Char(' ') + option.Name).toStdString();
}

} // namespace

TEST(FormatContractTest, EveryDefaultIsAValueTheOptionTakes)
{
    for (const TFontFormat &format : fontFormats())
        for (const auto *options : {&format.ReadOptions, &format.WriteOptions}) {
            for (const TFormatOption &option : *options)
                if (option.Kind == TOptionKind::Choice || option.Kind == TOptionKind::Flag) {
                    EXPECT_TRUE(option.Choices.contains(option.Default)) << where(format, option);
                    // Choices shared between files are there whatever the order of start-up.
                    EXPECT_FALSE(option.Choices.contains(QString())) << where(format, option);
                }
            TOptionValues values;
            TOptionRefusal refusal;
            EXPECT_TRUE(checkOptionValues(*options, {}, values, refusal))
                << format.Name.toStdString() << ": " << refusal.message().toStdString();
        }
}

TEST(FormatContractTest, ChoicesAreTakenInAnyCaseAsTheirOwnSpelling)
{
    for (const TFontFormat &format : fontFormats())
        for (const auto *options : {&format.ReadOptions, &format.WriteOptions})
            for (const TFormatOption &option : *options) {
                if (option.Kind != TOptionKind::Choice && option.Kind != TOptionKind::Flag)
                    continue;
                QSet<QString> folded;
                for (int i = 0; i < option.Choices.size(); ++i) {
                    const QString &choice = option.Choices[i];
                    folded.insert(choice.toCaseFolded());
                    TOptionValues values;
                    QString why;
                    ASSERT_TRUE(values.set(option, choice.toUpper(), why))
                        << where(format, option) << ": " << why.toStdString();
                    EXPECT_EQ(values.choice(option), i) << where(format, option);
                    EXPECT_EQ(values.choiceText(option), choice) << where(format, option);
                }
                EXPECT_EQ(folded.size(), option.Choices.size())
                    << where(format, option) << ": two choices differ only in case";
            }
}

TEST(FormatContractTest, WritersRefuseABadValueNamingTheOption)
{
    const TFont font = fixtureFont(5, 7);
    for (const TFontFormat &format : fontFormats())
        for (const TFormatOption &option : format.WriteOptions) {
            const QString bad = refusedValue(option);
            if (bad.isEmpty())
                continue;
            const QString error = exportError(format.Name, font, {65}, {{option.Name, bad}});
            EXPECT_TRUE(error.contains(option.Label) && error.contains(bad))
                << where(format, option) << ": " << error.toStdString();
        }
}

TEST(FormatContractTest, ReadersRefuseABadValueAsAnOptionNamingIt)
{
    for (const TFontFormat &format : fontFormats())
        for (const TFormatOption &option : format.ReadOptions) {
            const QString bad = refusedValue(option);
            if (bad.isEmpty())
                continue;
            TFont font;
            // The source is never opened: the value is refused first.
            const TFontReadResult result = readFontAs(format, QStringLiteral("/nonexistent/source"),
                                                      {{option.Name, bad}}, font);
            EXPECT_EQ(result.Status, TFontReadStatus::InvalidOption) << where(format, option);
            EXPECT_TRUE(result.Reason.contains(option.Label)) << result.Reason.toStdString();
        }
}
