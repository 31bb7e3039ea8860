#include "Application.h"
#include "DotDisplay.h"
#include "Errors.h"
#include "GlyphTable.h"
#include "ImportDialog.h"
#include "MainFixture.h"
#include "Preview.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QToolButton>
#include <gtest/gtest.h>
#include <tuple>

namespace {

QByteArray fileBytes(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QString removeQuestion = QStringLiteral("Do You want to remove current font?");
const QString captionPrefix = QStringLiteral("Dotsmith v1.0 Test-Release - ");

} // namespace

// Every test runs in its own current folder, where New's font is saved.
class FileCommandTest : public MainTest {
protected:
    void SetUp() override
    {
        MainTest::SetUp();
        previousDir = QDir::currentPath();
        QDir::setCurrent(dir());
    }
    void TearDown() override
    {
        QDir::setCurrent(previousDir);
        MainTest::TearDown();
    }

    QString caption() const { return main->windowTitle(); }

    QString previousDir;
};

TEST_F(FileCommandTest, NewWithTheDefaultsSavesUntitledIntoTheCurrentFolder)
{
    newFont();
    ASSERT_TRUE(main->Document->FontLoaded());
    EXPECT_EQ(caption(), captionPrefix + "Untitled");
    EXPECT_EQ(main->ShowChar->Caption(), "032: ");
    EXPECT_EQ(main->SBarPanels[0]->text(), "W =   5, H =   7");
    EXPECT_EQ(main->Document->FileName(), "Untitled.fnt");
    EXPECT_EQ(main->currentChar(), 32);
    EXPECT_TRUE(main->Copy1->isEnabled());
    EXPECT_TRUE(main->Copy2->isEnabled());
    EXPECT_FALSE(main->Paste1->isEnabled());
    EXPECT_TRUE(main->WorkImage->isVisible());
    EXPECT_TRUE(script.messages.empty());

    main->Document->editGlyph(32, QStringLiteral("Set"),
                              [](TGlyph glyph) { glyph[0] = GlyphPixelOn; });
    main->SaveBtn->click();
    EXPECT_TRUE(script.fileDialogs.empty());
    const QByteArray bytes = fileBytes(path("Untitled.fnt"));
    ASSERT_EQ(bytes.size(), 16 + 256 * 35);
    EXPECT_EQ(bytes.left(16).toHex(), "050000000700000000000000ff000000");
    EXPECT_EQ(bytes[16 + 32 * 35], char(GlyphPixelOn));
    EXPECT_EQ(bytes.count(char(GlyphPixelOff)), 256 * 35 - 1);
}

TEST_F(FileCommandTest, SaveOfANewFontNeverSilentlyReplacesAnExistingUntitled)
{
    QFile other(path("Untitled.fnt"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("someone else's file");
    other.close();

    newFont();
    script.cancelFile();
    main->Save1Click();
    ASSERT_EQ(script.fileDialogs.size(), 1u);
    EXPECT_EQ(script.fileDialogs[0].title, "Save Font");
    EXPECT_TRUE(script.fileDialogs[0].overwritePrompt);
    EXPECT_EQ(fileBytes(path("Untitled.fnt")), "someone else's file");

    // Once saved under a name of its own, Save asks no more.
    script.answerFile(path("mine.fnt"));
    main->Save1Click();
    main->Document->editGlyph(65, QStringLiteral("Set"),
                              [](TGlyph glyph) { glyph[0] = GlyphPixelOn; });
    main->Save1Click();
    EXPECT_EQ(script.fileDialogs.size(), 2u);
    EXPECT_EQ(fileBytes(path("mine.fnt"))[16 + 65 * 35], char(GlyphPixelOn));
    EXPECT_EQ(fileBytes(path("Untitled.fnt")), "someone else's file");
}

// Without changes New and Open ask whether the font may go; with changes
// they ask what closing asks. Keeping the font changes nothing.
TEST_F(FileCommandTest, AnsweringNoChangesNothing)
{
    const struct {
        bool modified;
        TModalResult keep;
        QString question;
        TMsgDlgType type;
        TMsgDlgButtons buttons;
    } cases[] = {
        {false, mrNo, removeQuestion, TMsgDlgType::mtCustom, TMsgDlgButtons(mbYes | mbNo)},
        {true, mrCancel, QStringLiteral("Save changes to Untitled?"), TMsgDlgType::mtConfirmation,
         TMsgDlgButtons(mbSave | mbDiscard | mbCancel)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.modified);
        if (main->Document->FontLoaded())
            script.answerMessage(mrYes);
        newFont("5", "7", "65", "90");
        main->makeCurrent(70);
        main->Document->editGlyph(70, QStringLiteral("Set"),
                                  [](TGlyph glyph) { glyph[3] = GlyphPixelOn; });
        if (!c.modified)
            main->Document->markSaved();
        main->Copy1Click();
        const auto glyphBefore = glyph(70);
        script.clear();

        script.answerMessage(c.keep);
        main->New1->trigger();
        EXPECT_EQ(SizeForm, nullptr);
        script.answerMessage(c.keep);
        main->OpenBtn->click();
        EXPECT_TRUE(script.fileDialogs.empty());

        ASSERT_EQ(script.messages.size(), 2u);
        for (const auto &m : script.messages) {
            EXPECT_EQ(m.text, c.question);
            EXPECT_EQ(m.caption, applicationTitle());
            EXPECT_EQ(m.type, c.type);
            EXPECT_EQ(m.buttons, c.buttons);
        }
        EXPECT_TRUE(main->Document->FontLoaded());
        EXPECT_EQ(main->currentChar(), 70);
        EXPECT_EQ(glyph(70), glyphBefore);
        EXPECT_EQ(main->Document->StartChar(), 65);
        EXPECT_TRUE(main->Paste1->isEnabled());
        EXPECT_EQ(main->Document->isModified(), c.modified);
        EXPECT_EQ(caption(), captionPrefix + "Untitled");
    }
}

TEST_F(FileCommandTest, InvalidDialogValuesLeaveNoFont)
{
    const struct {
        const char *width, *height, *first, *last;
        QStringList messages;
    } cases[] = {
        {"7a", "7", "0", "255", {"Only digits allowed!"}},
        {"5", "0", "0", "255", {}},
        {"51", "7", "0", "255", {}},
        {"5", "51", "0", "255", {}},
        {"5", "7", "256", "256", {}},
        {"5", "7", "0", "300", {}},
    };
    for (const auto &c : cases) {
        newFont();
        ASSERT_TRUE(main->Document->FontLoaded());
        main->Copy1Click();
        script.clear();
        script.answerMessage(mrYes);
        newFont(c.width, c.height, c.first, c.last);
        EXPECT_FALSE(main->Document->FontLoaded())
            << c.width << "x" << c.height << " " << c.first << ".." << c.last;
        EXPECT_EQ(script.messageTexts(), QStringList{removeQuestion} + c.messages);
        EXPECT_FALSE(main->WorkImage->isVisible());
        EXPECT_FALSE(main->Editor->hasCopy());
        EXPECT_FALSE(main->Copy1->isEnabled());
        EXPECT_FALSE(main->Paste1->isEnabled());
        // Without a font the commands that need one do nothing.
        main->Save1Click();
        main->SaveAs1Click();
        main->Fill1Click();
        main->Paste1Click();
        EXPECT_TRUE(script.fileDialogs.empty());
    }
    EXPECT_TRUE(QDir(dir()).entryList(QDir::Files).isEmpty());
}

TEST_F(FileCommandTest, NewThatCannotAllocateReportsItAndClearsThePreviewMark)
{
    newFont();
    main->CharacterPreview1->trigger();
    script.answerMessage(mrYes);
    const std::size_t limit = glyphSetMemoryLimit();
    setGlyphSetMemoryLimit(1000);
    newFont();
    setGlyphSetMemoryLimit(limit);
    EXPECT_EQ(script.messageTexts(),
              (QStringList{removeQuestion, "Failed to allocate memory for font!"}));
    EXPECT_EQ(script.messages[1].type, TMsgDlgType::mtError);
    EXPECT_FALSE(main->Document->FontLoaded());
    EXPECT_FALSE(main->CharacterPreview1->isChecked());
    EXPECT_EQ(main->previewWindow(), nullptr);
    EXPECT_FALSE(main->Document->font().Glyphs.isAllocated());
}

TEST_F(FileCommandTest, CopyThenNewEmptiesThePasteBuffer)
{
    newFont();
    main->Copy1Click();
    ASSERT_TRUE(main->Paste2->isEnabled());
    script.answerMessage(mrYes);
    newFont();
    EXPECT_TRUE(main->Document->FontLoaded());
    EXPECT_TRUE(main->Copy2->isEnabled());
    EXPECT_FALSE(main->Paste1->isEnabled());
    EXPECT_FALSE(main->Paste2->isEnabled());
    EXPECT_FALSE(main->Editor->hasCopy());
}

TEST_F(FileCommandTest, OpenStartsAtTheRangeOrAt32)
{
    const struct {
        const char *name;
        int first, last;
        int current;
        const char *title;
        const char *indicator;
    } cases[] = {
        {"big.font.fnt", 65, 90, 65, "big", "065:A"},
        {"whole.fnt", 0, 255, 32, "whole", "032: "},
        {"noextension", 100, 20, 100, "noextension", "100:d"},
    };
    for (const auto &c : cases) {
        if (main->Document->FontLoaded())
            script.answerMessage(mrYes);
        openFont(QString::fromLatin1(c.name), 6, 9, c.first, c.last);
        EXPECT_EQ(main->currentChar(), c.current) << c.name;
        EXPECT_EQ(caption(), captionPrefix + c.title);
        EXPECT_EQ(main->ShowChar->Caption(), c.indicator);
        EXPECT_EQ(main->SBarPanels[0]->text(), "W =   6, H =   9");
        EXPECT_EQ(main->Document->FileName(), path(c.name));
        EXPECT_TRUE(main->Copy1->isEnabled());
        EXPECT_EQ((std::array{main->Document->StartChar(), main->Document->EndChar()}),
                  (std::array{c.first, c.last}));
        EXPECT_EQ(main->Editor->grid().Cols, 6);
        expectGridShowsGlyph();
        EXPECT_TRUE(main->WorkImage->isVisible());
    }
}

TEST_F(FileCommandTest, OpenDialogAsksForFontFiles)
{
    script.cancelFile();
    main->Load1->trigger();
    ASSERT_EQ(script.fileDialogs.size(), 1u);
    EXPECT_EQ(script.fileDialogs[0].title, "Open Font file");
    EXPECT_EQ(script.fileDialogs[0].filter, "Font files|*.FNT;*.BDF|All files|*.*");
}

TEST_F(FileCommandTest, CancelledOpenAtStartLeavesAnEmptyTitle)
{
    main->CharacterPreview1->setChecked(true);
    script.cancelFile();
    main->Load1Click();
    EXPECT_EQ(caption(), captionPrefix);
    EXPECT_EQ(main->Document->FileName(), "None");
    EXPECT_FALSE(main->CharacterPreview1->isChecked());
    EXPECT_FALSE(main->Document->FontLoaded());
}

TEST_F(FileCommandTest, UnreadableFilesLeaveNoFontAndThePreviousTitle)
{
    openFont(QStringLiteral("first.fnt"), 5, 7, 0, 255);
    QFile bad(path("bad.fnt"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // Width 0: an invalid header.
    bad.write(QByteArray::fromHex("000000000700000000000000ff000000") + QByteArray(100, 1));
    bad.close();

    // Valid files of a size the editor does not take: a grid of square
    // cells fitted to the height would need an image of gigabytes.
    const std::tuple<const char *, int, int> tooLarge[] = {{"wide.fnt", 51, 1},
                                                           {"tall.fnt", 1, 51}};
    for (const auto &[name, width, height] : tooLarge) {
        TFont font{width, height, 0, 255, {}};
        ASSERT_TRUE(AllocGlyphSet(font.Glyphs, width, height));
        ASSERT_TRUE(WriteFontFile(path(name), font));
    }

    // A file that cannot be read keeps the font that was there; one that is
    // there but refused says why, one that cannot be opened ends quietly.
    const std::pair<const char *, const char *> files[] = {
        {"bad.fnt", "not a font file (invalid header)"},
        {"missing.fnt", nullptr},
        {"wide.fnt", "the font is 51 x 1 dots; at most 50 x 50 can be edited"},
        {"tall.fnt", "the font is 1 x 51 dots; at most 50 x 50 can be edited"},
    };
    for (const auto &[name, why] : files) {
        SCOPED_TRACE(name);
        script.answerMessage(mrYes);
        script.answerFile(path(name));
        if (why)
            script.answerMessage(mrOk);
        main->Load1Click();
        EXPECT_TRUE(main->Document->FontLoaded());
        EXPECT_EQ(main->Document->FileName(), path("first.fnt"));
        EXPECT_EQ(caption(), captionPrefix + "first");
        QStringList asked{removeQuestion};
        if (why)
            asked << path(name) + QStringLiteral(": ") + QLatin1String(why);
        EXPECT_EQ(script.messageTexts().join(u'|').toStdString(), asked.join(u'|').toStdString());
        EXPECT_TRUE(main->Copy1->isEnabled());
        script.clear();
    }
}

TEST_F(FileCommandTest, AShortFileRaisesTheReadErrorAndKeepsTheFont)
{
    openFont(QStringLiteral("first.fnt"), 5, 7, 0, 255);
    QFile shortFile(path("short.fnt"));
    ASSERT_TRUE(shortFile.open(QIODevice::WriteOnly));
    shortFile.write(QByteArray::fromHex("050000000700000000000000ff000000") +
                    QByteArray(100 * 35, 1));
    shortFile.close();
    script.answerMessage(mrYes);
    script.answerFile(path("short.fnt"));
    EXPECT_THROW(main->Load1Click(), EInOutError);
    EXPECT_TRUE(main->Document->FontLoaded());
    EXPECT_EQ(main->Document->FontHeight(), 7);
    EXPECT_EQ(caption(), captionPrefix + "first");
    main->Fill1Click();
    main->NextCharBtnClick();
}

TEST_F(FileCommandTest, SaveAsIntoAMissingFolderKeepsTheOldName)
{
    newFont();
    script.answerFile(path("missing/folder/font.fnt"));
    main->SaveAs1->trigger();
    EXPECT_EQ(script.messageTexts(), QStringList{"Failed to save font!"});
    EXPECT_EQ(script.messages[0].type, TMsgDlgType::mtError);
    EXPECT_EQ(main->Document->FileName(), "Untitled.fnt");
    EXPECT_EQ(caption(), captionPrefix + "Untitled");
    EXPECT_FALSE(QFile::exists(path("missing")));

    main->Save1Click();
    EXPECT_EQ(fileBytes(path("Untitled.fnt")).size(), 16 + 256 * 35);
    EXPECT_EQ(script.messages.size(), 1u);
}

TEST_F(FileCommandTest, SaveAsWritesExactlyTheChosenName)
{
    newFont("3", "2", "10", "12");
    main->Fill1Click();
    script.answerFile(path("plain"));
    main->SaveAs1Click();
    EXPECT_EQ(script.fileDialogs[0].fileName, "");
    EXPECT_EQ(script.fileDialogs[0].filter, "Font files|*.FNT|BDF fonts|*.BDF|All files|*.*");
    EXPECT_EQ(main->Document->FileName(), path("plain"));
    EXPECT_EQ(caption(), captionPrefix + "plain");
    EXPECT_EQ(QDir(dir()).entryList(QDir::Files), QStringList{"plain"});
    const QByteArray bytes = fileBytes(path("plain"));
    ASSERT_EQ(bytes.size(), 16 + 256 * 6);
    EXPECT_EQ(bytes.left(16).toHex(), "03000000020000000a0000000c000000");
    EXPECT_EQ(bytes.mid(16 + 10 * 6, 6), QByteArray(6, char(GlyphPixelOn)));

    // Save goes on writing to the new name; Open reads it back whole.
    main->Clear1Click();
    main->Save1Click();
    EXPECT_EQ(fileBytes(path("plain")).mid(16).count(char(GlyphPixelOn)), 0);
    main->Fill1Click();
    main->Save1Click();
    script.answerMessage(mrYes);
    script.answerFile(path("plain"));
    main->Load1Click();
    EXPECT_EQ((std::array{main->Document->FontWidth(), main->Document->FontHeight(),
                          main->Document->StartChar(), main->Document->EndChar()}),
              (std::array{3, 2, 10, 12}));
    EXPECT_EQ(main->currentChar(), 10);
    EXPECT_EQ(litDots().size(), 6u);
}

// Whatever the question was answered, the font with unsaved changes stays
// until another font is really there: its glyphs, its Undo and its mark.
TEST_F(FileCommandTest, TheFontStaysUntilAnotherIsThere)
{
    const QString saveQuestion = QStringLiteral("Save changes to Untitled?");
    const struct {
        const char *name;
        std::function<void()> command;
        QStringList asked;
    } cases[] = {
        {"New, Cancel",
         [&] {
             script.answerMessage(mrCancel);
             main->New1->trigger();
             EXPECT_EQ(SizeForm, nullptr);
         },
         {saveQuestion}},
        {"Open, Discard, no file chosen",
         [&] {
             script.answerMessage(mrDiscard);
             script.cancelFile();
             main->Load1->trigger();
         },
         {saveQuestion}},
        {"Open, Discard, a file that cannot be read",
         [&] {
             script.answerMessage(mrDiscard);
             script.answerFile(path("missing.fnt"));
             main->Load1->trigger();
         },
         {saveQuestion}},
        {"Import, Cancel",
         [&] {
             QTimer::singleShot(0, [] {
                 auto *dialog = qobject_cast<TImportDialog *>(QApplication::activeModalWidget());
                 ASSERT_NE(dialog, nullptr);
                 dialog->Buttons->button(QDialogButtonBox::Cancel)->click();
             });
             main->Import1->trigger();
         },
         {}},
    };
    newFont();
    main->makeCurrent(65);
    setLit({{2, 3}});
    const std::vector<std::uint8_t> drawn = glyph(65);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        script.clear();
        c.command();
        EXPECT_EQ(script.messageTexts(), c.asked);
        ASSERT_TRUE(main->Document->FontLoaded());
        EXPECT_EQ(main->currentChar(), 65);
        EXPECT_EQ(glyph(65), drawn);
        expectGridShowsGlyph();
        EXPECT_EQ(main->SBarPanels[1]->text(), QStringLiteral("Modified"));
        EXPECT_EQ(main->Undo1->text(), QStringLiteral("Undo Set"));
        EXPECT_EQ(caption(), captionPrefix + "Untitled");
    }
    main->Undo1->trigger();
    EXPECT_TRUE(litDots().empty());
}

TEST_F(FileCommandTest, ANewFontWithout32StartsAtItsFirstCode)
{
    newFont("5", "7", "0", "7");
    EXPECT_EQ(main->currentChar(), 0);
    EXPECT_EQ(main->GlyphTable->currentCode(), 0);
    press(1, 1);
    release();
    EXPECT_EQ(dot(0, 1, 1), GlyphPixelOn);
    EXPECT_EQ(dot(32, 1, 1), GlyphPixelOff);
    // Page Up and Down, and the table, keep to the range.
    main->PrevCharBtnClick();
    EXPECT_EQ(main->currentChar(), 0);
    QTest::mouseClick(main->GlyphTable, Qt::LeftButton, {},
                      main->GlyphTable->cellRect(32).center());
    EXPECT_EQ(main->currentChar(), 0);
    for (int i = 0; i < 10; ++i)
        main->NextCharBtnClick();
    EXPECT_EQ(main->currentChar(), 7);
}
