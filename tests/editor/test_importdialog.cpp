#include "DialogFixture.h"
#include "ImportDialog.h"
#include "SheetLayout.h"

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QFile>
#include <QFontComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <csignal>

namespace {

class ImportDialogTest : public DialogTest {
protected:
    // Runs the window's events until the dialog's read is done.
    static void settle(const TImportDialog &dialog)
    {
        const QDeadlineTimer deadline(20000);
        QTimer wake;
        wake.start(10);
        while (dialog.isReading() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        EXPECT_FALSE(dialog.isReading());
    }

    static void chooseBuiltIn(TImportDialog &dialog, const QString &name)
    {
        dialog.SourceKindBox->setCurrentIndex(TImportDialog::FromBuiltInSet);
        dialog.BuiltInBox->setCurrentText(name);
        settle(dialog);
    }

    // Types into a box of the dialog and waits for what it reads.
    static void typeInto(QLineEdit *edit, const QString &text)
    {
        edit->setText(text);
        emit edit->editingFinished();
        settle(*qobject_cast<TImportDialog *>(edit->window()));
    }

    static void setOption(TImportDialog &dialog, const QString &name, const QString &value)
    {
        dialog.setOption(name, value);
        settle(dialog);
    }

    // The colour at the middle of a dot of a code's cell, where the sheet's
    // recorded layout puts it.
    static QRgb previewDot(const TImportDialog &dialog, int code, int col, int row)
    {
        const QImage &preview = dialog.previewImage();
        TSheetLayout layout;
        QString why;
        if (!parseSheetLayoutText(preview.text(SheetLayoutKey), layout, why)) {
            ADD_FAILURE() << "no layout in the preview: " << why.toStdString();
            return 0;
        }
        return preview.pixel(layout.dotPixel(code, col, row)) & 0xFFFFFF;
    }

    // A file the fake converter reads by its first word.
    QString fakeSource(const QString &name, const QByteArray &behaviour)
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(behaviour);
        return file.fileName();
    }

    // The process id the hanging fake wrote for source, 0 until it has.
    static pid_t fakePid(const QString &source)
    {
        QFile file(source + QStringLiteral(".pid"));
        return file.open(QIODevice::ReadOnly) ? pid_t(file.readAll().toInt()) : 0;
    }

    // Whether the process ends within a few seconds, as a stopped child must.
    static bool ends(pid_t pid)
    {
        const QDeadlineTimer deadline(5000);
        while (!deadline.hasExpired()) {
            if (::kill(pid, 0) != 0)
                return true;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return false;
    }

    const TConverterRun fake{QStringLiteral(FAKE_CONVERTER)};
};

constexpr QRgb lit = 0x202020, unlit = 0xDDDDDD;

} // namespace

TEST_F(ImportDialogTest, BuiltInSetBecomesANewFontShownInThePreview)
{
    TImportDialog dialog(main.get(), nullptr);
    EXPECT_FALSE(dialog.CurrentFontBtn->isEnabled());
    chooseBuiltIn(dialog, QStringLiteral("Hitachi"));
    // '!' is the second cell: its middle column is lit at the top, the
    // space before it is not.
    EXPECT_EQ(previewDot(dialog, 33, 2, 0), lit);
    EXPECT_EQ(previewDot(dialog, 33, 0, 0), unlit);
    EXPECT_EQ(previewDot(dialog, 32, 2, 0), unlit);

    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(script.messages.empty());
    EXPECT_EQ(dialog.newFontTitle(), QStringLiteral("Hitachi"));
    const TFont font = dialog.takeNewFont();
    EXPECT_EQ(font.Width, 5);
    EXPECT_EQ(font.Height, 7);
    EXPECT_EQ(font.First, 32);
    EXPECT_EQ(font.Last, 223);
}

TEST_F(ImportDialogTest, PreviewFollowsTheCodesForTheCurrentFont)
{
    openFont(QStringLiteral("cur.fnt"), 8, 8, 32, 126);
    TImportDialog dialog(main.get(), &main->Document->font());
    chooseBuiltIn(dialog, QStringLiteral("mat5x7"));
    dialog.CurrentFontBtn->setChecked(true);
    typeInto(dialog.CodesEdit, QStringLiteral("73")); // 'I': middle column lit
    EXPECT_EQ(previewDot(dialog, 73, 2, 3), lit);
    typeInto(dialog.CodesEdit, QStringLiteral("32"));
    EXPECT_EQ(previewDot(dialog, 32, 2, 3), unlit);
    typeInto(dialog.CodesEdit, QStringLiteral("65-66"));
    ASSERT_EQ(dialog.placedGlyphs().Glyphs.size(), 2u);
    EXPECT_EQ(dialog.placedGlyphs().Glyphs[1].first, 66);
    EXPECT_EQ(dialog.placedGlyphs().Glyphs[1].second.size(), 64u);

    // A code the source does not have is refused at OK.
    typeInto(dialog.CodesEdit, QStringLiteral("200"));
    script.answerMessage(mrOk);
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(script.messages.size(), 1u);
    EXPECT_TRUE(script.messages[0].text.contains(QLatin1String("200")));
}

TEST_F(ImportDialogTest, BaselineRowIsARowOfTheCell)
{
    openFont(QStringLiteral("cur.fnt"), 8, 8, 32, 126);
    TImportDialog dialog(main.get(), &main->Document->font());
    const std::pair<const char *, bool> rows[] = {
        {"0", true},
        {"8", true},
        {"9", false},
        {"-1", false},
        {"-2147483648", false},
        {"99999999999", false},
    };
    for (const auto &[text, acceptable] : rows) {
        dialog.CellBaselineEdit->setText(QString::fromLatin1(text));
        EXPECT_EQ(dialog.CellBaselineEdit->hasAcceptableInput(), acceptable) << text;
    }
}

// A picture sheet: the cells found are framed on the picture, their glyphs
// in the preview; the options move the cells.
TEST_F(ImportDialogTest, PictureSheetShowsTheCellsItFound)
{
    // Two 2 x 2 cells after a 1-pixel margin: a lit top-left dot, then a
    // lit bottom-right one.
    QImage picture(5, 3, QImage::Format_RGB32);
    picture.fill(Qt::white);
    picture.setPixel(1, 1, qRgb(0, 0, 0));
    picture.setPixel(4, 2, qRgb(0, 0, 0));
    const QString file = path(QStringLiteral("cells.picture"));
    ASSERT_TRUE(picture.save(file, "BMP"));
    TImportDialog dialog(main.get(), nullptr);
    dialog.SourceKindBox->setCurrentIndex(TImportDialog::FromPicture);
    typeInto(dialog.FileEdit, file);
    EXPECT_TRUE(dialog.StatusLabel->text().contains(QLatin1String("give the cell size")));
    setOption(dialog, QStringLiteral("cell"), QStringLiteral("2x2"));
    setOption(dialog, QStringLiteral("offset"), QStringLiteral("1,1"));
    setOption(dialog, QStringLiteral("first"), QStringLiteral("65"));
    ASSERT_FALSE(dialog.cellsImage().isNull()) << dialog.StatusLabel->text().toStdString();
    EXPECT_FALSE(dialog.CellsLabel->parentWidget()->isHidden());
    // The 5 x 3 picture at 8 times its size: frames one pixel outside each cell.
    const QImage &cells = dialog.cellsImage();
    ASSERT_EQ(cells.size(), QSize(40, 24));
    EXPECT_EQ(cells.pixel(7, 7) & 0xFFFFFF, 0xE00000u);
    EXPECT_EQ(cells.pixel(23, 7) & 0xFFFFFF, 0xE00000u);
    EXPECT_EQ(cells.pixel(12, 12) & 0xFFFFFF, 0x000000u);
    EXPECT_EQ(cells.pixel(20, 12) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(previewDot(dialog, 65, 0, 0), lit);
    EXPECT_EQ(previewDot(dialog, 65, 1, 1), unlit);
    EXPECT_EQ(previewDot(dialog, 66, 1, 1), lit);
    dialog.accept();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    const TFont font = dialog.takeNewFont();
    EXPECT_EQ(font.First, 65);
    EXPECT_EQ(font.Last, 66);
}

TEST_F(ImportDialogTest, RefusalsNameTheReason)
{
    TImportDialog dialog(main.get(), nullptr);
    const QString missing = path(QStringLiteral("missing.psf"));
    typeInto(dialog.FileEdit, missing);
    EXPECT_TRUE(dialog.StatusLabel->text().startsWith(missing));
    EXPECT_TRUE(dialog.previewImage().isNull());
    script.answerMessage(mrOk);
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(script.messages.size(), 1u);
    EXPECT_TRUE(script.messages[0].text.startsWith(missing));

    // Rendered into a cell larger than the editor edits.
    typeInto(dialog.FileEdit,
             QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"));
    setOption(dialog, QStringLiteral("cell"), QStringLiteral("60x20"));
    script.answerMessage(mrOk);
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(script.messages.size(), 2u);
    EXPECT_EQ(script.messages[1].text,
              QStringLiteral("The font is 60 x 20 dots; at most 50 x 50 can be edited."));

    // The converter reads a TrueType file for the dialog and tells its refusal.
    QFile whole(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    QFile cut(path(QStringLiteral("cut.ttf")));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write(whole.read(300));
    cut.close();
    typeInto(dialog.FileEdit, cut.fileName());
    EXPECT_EQ(dialog.StatusLabel->text(),
              cut.fileName() +
                  QStringLiteral(": not a TrueType or OpenType font (FreeType error 2)"));
}

// File, Import over the open font: the chosen codes change in one step
// that Undo takes back.
TEST_F(ImportDialogTest, ImportFromTheMenuIsOneUndoableStep)
{
    openFont(QStringLiteral("cur.fnt"), 5, 7, 32, 126);
    const std::vector<std::uint8_t> before(main->Document->glyph(65),
                                           main->Document->glyph(65) + 35);
    QTimer::singleShot(0, [this] {
        auto *dialog = qobject_cast<TImportDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        chooseBuiltIn(*dialog, QStringLiteral("Hitachi"));
        dialog->CurrentFontBtn->setChecked(true);
        typeInto(dialog->CodesEdit, QStringLiteral("65-72"));
        dialog->Buttons->button(QDialogButtonBox::Ok)->click();
    });
    main->Import1Click();
    TFont hitachi;
    ASSERT_TRUE(readFontSource(QStringLiteral("builtin:Hitachi"), {}, hitachi).ok());
    for (int code = 64; code <= 73; ++code)
        EXPECT_EQ(std::equal(main->Document->glyph(code), main->Document->glyph(code) + 35,
                             hitachi.Glyphs[std::size_t(code)]),
                  code >= 65 && code <= 72)
            << code;
    main->Document->undo();
    EXPECT_TRUE(std::equal(before.begin(), before.end(), main->Document->glyph(65)));
}

// The next import starts where the last one ended: the source, its reading
// options, and Browse in its folder, offering every readable file first.
TEST_F(ImportDialogTest, TheLastSourceAndOptionsComeBack)
{
    const QString dejaVuMono =
        QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf");
    {
        TImportDialog dialog(main.get(), nullptr);
        dialog.SourceKindBox->setCurrentIndex(TImportDialog::FromFile);
        typeInto(dialog.FileEdit, dejaVuMono);
        setOption(dialog, QStringLiteral("cell"), QStringLiteral("6x8"));
        dialog.accept();
        ASSERT_EQ(dialog.result(), QDialog::Accepted)
            << script.messageTexts().join(' ').toStdString();
    }
    TImportDialog dialog(main.get(), nullptr);
    EXPECT_EQ(dialog.SourceKindBox->currentIndex(), TImportDialog::FromFile);
    EXPECT_EQ(dialog.FileEdit->text(), dejaVuMono);
    auto *cell = qobject_cast<QLineEdit *>(dialog.optionBox(QStringLiteral("cell")));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->text(), QStringLiteral("6x8"));

    script.cancelFile();
    dialog.BrowseBtn->click();
    ASSERT_EQ(script.fileDialogs.size(), 1u);
    EXPECT_TRUE(script.fileDialogs[0].filter.startsWith(QStringLiteral("All font files|")));
    EXPECT_EQ(script.fileDialogs[0].fileName, dejaVuMono);
}

// A C source holding several fonts lists them; the chosen one is read.
TEST_F(ImportDialogTest, FontsOfACSourceAreListedToChooseFrom)
{
    const QString source = path(QStringLiteral("fonts.c"));
    QFile file(source);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("const uint8_t one[] U8X8_FONT_SECTION(\"one\") = {65, 65, 1, 1, 1,0,0,0,0,0,0,0};\n"
               "const uint8_t two[] U8X8_FONT_SECTION(\"two\") = {66, 67, 1, 1,"
               " 0,0,0,0,0,0,0,0, 0,0,0,0,0,0,0,0};\n");
    file.close();
    TImportDialog dialog(main.get(), nullptr);
    typeInto(dialog.FileEdit, source);
    auto *fonts = qobject_cast<QComboBox *>(dialog.optionBox(QStringLiteral("array")));
    ASSERT_TRUE(fonts);
    EXPECT_EQ(fonts->count(), 2);
    EXPECT_EQ(fonts->itemText(1), QStringLiteral("two"));
    EXPECT_EQ(previewDot(dialog, 65, 0, 0), lit);
    fonts->setCurrentIndex(1);
    settle(dialog);
    EXPECT_EQ(previewDot(dialog, 66, 0, 0), unlit);
}

// An installed family comes through the converter as the same font, dots
// and metrics, as reading it here gives.
TEST_F(ImportDialogTest, TheConverterHandsOverTheWholeFont)
{
    const QString family = QStringLiteral("DejaVu Sans Mono");
    TImportDialog dialog(main.get(), nullptr);
    dialog.SourceKindBox->setCurrentIndex(TImportDialog::FromFamily);
    dialog.FamilyBox->setCurrentFont(QFont(family));
    settle(dialog);
    ASSERT_EQ(dialog.FamilyBox->currentFont().family(), family);
    dialog.accept();
    ASSERT_EQ(dialog.result(), QDialog::Accepted) << script.messageTexts().join(' ').toStdString();
    const TFont viaConverter = dialog.takeNewFont();
    TFont here;
    ASSERT_TRUE(readFontSource(FamilySourcePrefix + family, {}, here).ok());
    EXPECT_EQ(viaConverter.Width, here.Width);
    EXPECT_EQ(viaConverter.Height, here.Height);
    EXPECT_EQ(viaConverter.First, here.First);
    EXPECT_EQ(viaConverter.Last, here.Last);
    // A BDF property is one line: the notice's line breaks become spaces.
    TFontMetrics expected = here.Metrics;
    expected.Notice = expected.Notice.simplified();
    TFontMetrics handedOver = viaConverter.Metrics;
    handedOver.Notice = handedOver.Notice.simplified();
    EXPECT_TRUE(handedOver == expected);
    for (int code = here.First; code <= here.Last; ++code)
        EXPECT_TRUE(std::equal(here.Glyphs[code], here.Glyphs[code] + here.glyphSize(),
                               viaConverter.Glyphs[code]))
            << code;
}

// A TrueType source is read by the converter in a child process: a child
// that crashes or hangs is a refusal with the reason, and the open font
// stays as it was.
TEST_F(ImportDialogTest, AConverterThatCrashesOrHangsIsRefusedAndTheFontStays)
{
    openFont(QStringLiteral("cur.fnt"), 5, 7, 32, 126);
    const std::vector<std::uint8_t> before(main->Document->glyph(65),
                                           main->Document->glyph(65) + 35);
    const struct {
        const char *behaviour;
        int timeLimitMs;
        const char *why;
    } cases[] = {
        {"crash", 30000, "the converter crashed reading it"},
        {"hang", 300, "the converter did not finish reading it within 0.3 s"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.behaviour);
        script.clear();
        const QString source = fakeSource(QStringLiteral("%1.ttf").arg(c.behaviour), c.behaviour);
        QString status;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<TImportDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->setConverter({fake.Program, c.timeLimitMs});
            dialog->SourceKindBox->setCurrentIndex(TImportDialog::FromFile);
            typeInto(dialog->FileEdit, source);
            status = dialog->StatusLabel->text();
            script.answerMessage(mrOk);
            dialog->Buttons->button(QDialogButtonBox::Ok)->click();
            dialog->Buttons->button(QDialogButtonBox::Cancel)->click();
        });
        main->Import1Click();
        EXPECT_TRUE(status.startsWith(source + QStringLiteral(": ")) &&
                    status.contains(QLatin1String(c.why)))
            << status.toStdString();
        ASSERT_EQ(script.messages.size(), 1u);
        EXPECT_EQ(script.messages[0].text, status);
        ASSERT_TRUE(main->Document->FontLoaded());
        EXPECT_EQ(main->Document->FileName(), path(QStringLiteral("cur.fnt")));
        EXPECT_TRUE(std::equal(before.begin(), before.end(), main->Document->glyph(65)));
    }
    EXPECT_TRUE(ends(fakePid(path(QStringLiteral("hang.ttf")))));
}

// A slow read leaves the window answering and shows a busy bar whose
// button stops the reader.
TEST_F(ImportDialogTest, ASlowReadKeepsTheWindowAnsweringAndCanBeStopped)
{
    const QString source = fakeSource(QStringLiteral("slow.ttf"), "hang");
    TImportDialog dialog(main.get(), nullptr);
    dialog.setConverter(fake);
    dialog.show();
    dialog.FileEdit->setText(source);
    emit dialog.FileEdit->editingFinished();
    ASSERT_TRUE(dialog.isReading());
    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&ticks] { ++ticks; });
    tick.start(10);
    const QDeadlineTimer deadline(10000);
    while ((fakePid(source) == 0 || dialog.StopReadingBtn->isHidden()) && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const pid_t pid = fakePid(source);
    ASSERT_NE(pid, 0);
    EXPECT_GT(ticks, 2);
    EXPECT_TRUE(dialog.ReadingBar->isVisible());
    EXPECT_TRUE(dialog.isReading());

    dialog.StopReadingBtn->click();
    EXPECT_FALSE(dialog.isReading());
    EXPECT_TRUE(dialog.StopReadingBtn->isHidden());
    EXPECT_EQ(dialog.StatusLabel->text(), QStringLiteral("Reading stopped."));
    EXPECT_TRUE(ends(pid));
}

// A newer source replaces a slow read, OK pressed meanwhile takes effect
// once the newer read is done, and a dialog closed while reading stops it.
TEST_F(ImportDialogTest, ANewerSourceReplacesASlowReadAndOkWaitsForIt)
{
    const auto startSlowRead = [this](TImportDialog &dialog, const QString &name) {
        const QString source = fakeSource(name, "hang");
        dialog.setConverter(fake);
        dialog.SourceKindBox->setCurrentIndex(TImportDialog::FromFile);
        dialog.FileEdit->setText(source);
        emit dialog.FileEdit->editingFinished();
        const QDeadlineTimer deadline(10000);
        while (fakePid(source) == 0 && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return fakePid(source);
    };
    {
        TImportDialog dialog(main.get(), nullptr);
        const pid_t replaced = startSlowRead(dialog, QStringLiteral("replaced.ttf"));
        ASSERT_NE(replaced, 0);
        dialog.SourceKindBox->setCurrentIndex(TImportDialog::FromBuiltInSet);
        dialog.BuiltInBox->setCurrentText(QStringLiteral("Hitachi"));
        ASSERT_TRUE(dialog.isReading());
        dialog.accept();
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        settle(dialog);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.takeNewFont().Last, 223);
        EXPECT_TRUE(ends(replaced));
    }
    pid_t closed = 0;
    {
        TImportDialog dialog(main.get(), nullptr);
        closed = startSlowRead(dialog, QStringLiteral("closed.ttf"));
        ASSERT_NE(closed, 0);
    }
    EXPECT_TRUE(ends(closed));
}
