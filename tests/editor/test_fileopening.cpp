#include "DialogFixture.h"
#include "FileDrop.h"
#include "FontFormat.h"
#include "ImportDialog.h"
#include "RecentFiles.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

const QString captionPrefix = QStringLiteral("Dotsmith v1.0 Test-Release - ");
const QString removeQuestion = QStringLiteral("Do You want to remove current font?");
const QString saveQuestion = QStringLiteral("Save changes to first?");

QStringList menuTexts(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions())
        if (!action->isSeparator())
            texts << action->text();
    return texts;
}

QAction *menuAction(const QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

TFont blankFont(int width, int height, int first, int last)
{
    TFont font;
    font.Width = width;
    font.Height = height;
    font.First = first;
    font.Last = last;
    EXPECT_TRUE(AllocGlyphSet(font.Glyphs, width, height));
    return font;
}

} // namespace

// File, Open Recent and a file dropped on the window, with the fonts in a
// temporary folder and the settings in a temporary registry.
class FileOpeningTest : public DialogTest {
protected:
    QString caption() const { return main->windowTitle(); }
    QStringList recent() const { return main->RecentFiles->files(); }
    QString fontFile(const QString &name)
    {
        TFont font = blankFont(5, 7, 0, 255);
        EXPECT_TRUE(WriteFontFile(path(name), font));
        return path(name);
    }

    // What a file manager sends; accepted tells whether the window took the drag.
    bool drop(const QList<QUrl> &urls)
    {
        QMimeData data;
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(main.get(), &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent dropped(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(main.get(), &dropped);
        QCoreApplication::processEvents();
        return dropped.isAccepted();
    }
};

TEST_F(FileOpeningTest, OpenedAndSavedFontsComeFirstEightAtMostAndStay)
{
    for (int i = 1; i <= 9; ++i) {
        if (i > 1)
            script.answerMessage(mrYes);
        openFont(QStringLiteral("font%1.fnt").arg(i), 5, 7, 0, 255);
    }
    script.answerMessage(mrYes);
    openFont(QStringLiteral("font4.fnt"), 5, 7, 0, 255);
    const QStringList expected{path("font4.fnt"), path("font9.fnt"), path("font8.fnt"),
                               path("font7.fnt"), path("font6.fnt"), path("font5.fnt"),
                               path("font3.fnt"), path("font2.fnt")};
    EXPECT_EQ(recent(), expected);

    script.answerFile(path("saved as.fnt"));
    ASSERT_TRUE(main->saveFontAs());
    EXPECT_EQ(recent().first(), path("saved as.fnt"));
    EXPECT_EQ(recent().size(), TRecentFiles::MaxFiles);
    const QStringList texts = menuTexts(main->OpenRecent1);
    EXPECT_EQ(texts.first(), QStringLiteral("&1 ") + path("saved as.fnt"));
    EXPECT_EQ(texts.last(), QStringLiteral("Clear Menu"));

    // The next run offers the same list.
    const QStringList stored = recent();
    main = std::make_unique<TMainForm>();
    EXPECT_EQ(recent(), stored);
    EXPECT_EQ(menuTexts(main->OpenRecent1).size(), TRecentFiles::MaxFiles + 1);
}

TEST_F(FileOpeningTest, AnEntryOpensItsFontAndAMissingOneIsTakenOffWithAMessage)
{
    const QString kept = fontFile(QStringLiteral("a&b.fnt"));
    const QString gone = fontFile(QStringLiteral("gone.fnt"));
    main->openFontFile(kept);
    script.answerMessage(mrYes);
    main->openFontFile(gone);
    ASSERT_EQ(recent(), (QStringList{gone, kept}));
    EXPECT_EQ(menuTexts(main->OpenRecent1).value(1), QStringLiteral("&2 ") + path("a&&b.fnt"));

    script.clear();
    script.answerMessage(mrYes);
    main->OpenRecent1->actions().at(1)->trigger();
    EXPECT_EQ(caption(), captionPrefix + "a&b");
    EXPECT_EQ(script.messageTexts(), QStringList{removeQuestion});
    EXPECT_EQ(recent(), (QStringList{kept, gone}));

    ASSERT_TRUE(QFile::remove(gone));
    script.clear();
    script.answerMessage(mrOk);
    main->OpenRecent1->actions().at(1)->trigger();
    EXPECT_EQ(script.messageTexts(),
              QStringList{gone + QStringLiteral(" no longer exists; it is taken off the list.")});
    EXPECT_EQ(recent(), QStringList{kept});
    EXPECT_EQ(caption(), captionPrefix + "a&b");
}

TEST_F(FileOpeningTest, ClearMenuEmptiesTheStoredList)
{
    main->openFontFile(fontFile(QStringLiteral("a.fnt")));
    menuAction(main->OpenRecent1, QStringLiteral("Clear Menu"))->trigger();
    EXPECT_TRUE(recent().isEmpty());
    EXPECT_FALSE(menuAction(main->OpenRecent1, QStringLiteral("Clear Menu"))->isEnabled());
    main = std::make_unique<TMainForm>();
    EXPECT_TRUE(recent().isEmpty());
}

TEST_F(FileOpeningTest, ADroppedFontOpensAfterTheQuestionAboutUnsavedChanges)
{
    EXPECT_TRUE(drop({QUrl::fromLocalFile(fontFile(QStringLiteral("first.fnt")))}));
    EXPECT_EQ(caption(), captionPrefix + "first");
    EXPECT_TRUE(script.messageTexts().isEmpty());
    main->Document->editGlyph(65, QStringLiteral("Set"), [](std::uint8_t *glyph) { glyph[0] = 0; });

    const QUrl second = QUrl::fromLocalFile(fontFile(QStringLiteral("second.fnt")));
    script.answerMessage(mrCancel);
    EXPECT_TRUE(drop({second}));
    EXPECT_EQ(script.messageTexts(), QStringList{saveQuestion});
    EXPECT_EQ(caption(), captionPrefix + "first");
    EXPECT_TRUE(main->Document->isModified());

    script.answerMessage(mrDiscard);
    EXPECT_TRUE(drop({second}));
    EXPECT_EQ(caption(), captionPrefix + "second");
    EXPECT_FALSE(main->Document->isModified());
    EXPECT_EQ(recent().first(), path("second.fnt"));
}

TEST_F(FileOpeningTest, OnlyOneLocalFileIsTaken)
{
    const QUrl font = QUrl::fromLocalFile(fontFile(QStringLiteral("a.fnt")));
    const QList<QList<QUrl>> refused{
        {}, {font, font}, {QUrl(QStringLiteral("https://a.org/a.fnt"))}};
    for (const QList<QUrl> &urls : refused)
        EXPECT_FALSE(drop(urls)) << urls.size();
    EXPECT_FALSE(main->Document->FontLoaded());
}

// Writes the letters A and B of a 6 x 8 font in format to fileName.
static void writeLetters(const QString &format, const QString &fileName)
{
    TFont source = blankFont(6, 8, 65, 66);
    SetGlyphPixel(source.Glyphs[65], 2, 3, 6, GlyphPixelOn);
    QByteArray bytes;
    QString error;
    const TExportRequest request{source, {65, 66}, {}, QStringLiteral("letters")};
    ASSERT_TRUE(writeFontAs(*findFontFormat(format), request, bytes, error)) << qPrintable(error);
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST_F(FileOpeningTest, AnotherFontFormatComesInThroughTheImport)
{
    writeLetters(QStringLiteral("u8g2"), path("letters.c"));
    QString shownFile;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<TImportDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shownFile = dialog->FileEdit->text();
        dialog->Buttons->button(QDialogButtonBox::Ok)->click();
    });
    main->openFontFile(path("letters.c"));
    EXPECT_EQ(shownFile, path("letters.c"));
    ASSERT_TRUE(main->Document->FontLoaded());
    EXPECT_EQ(caption(), captionPrefix + "letters");
    EXPECT_EQ(recent(), QStringList{path("letters.c")});
}

// A BDF file is a document like an FNT file: it opens without the import.
TEST_F(FileOpeningTest, ABdfFileOpensAsTheFontItself)
{
    writeLetters(QStringLiteral("bdf"), path("letters.bdf"));
    main->openFontFile(path("letters.bdf"));
    ASSERT_TRUE(main->Document->FontLoaded());
    EXPECT_EQ(main->Document->FontWidth(), 6);
    EXPECT_EQ(main->Document->FileName(), path("letters.bdf"));
    EXPECT_EQ(recent(), QStringList{path("letters.bdf")});
}
