#include "Application.h"
#include "ChildProcess.h"
#include "DialogFixture.h"
#include "FontSource.h"
#include "SaveSource.h"
#include "SelSize.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {

QByteArray fileBytes(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

class SourceFormTest : public DialogTest {
protected:
    void openSourceForm()
    {
        main->SaveasSource1Click();
        ASSERT_NE(SourceForm, nullptr);
        form = SourceForm;
    }

    void fill(const QString &unit, const QString &array, const QString &first, const QString &last)
    {
        form->UnitEdit->setText(unit);
        form->ArrayEdit->setText(array);
        form->FirstEdit->setText(first);
        form->LastEdit->setText(last);
    }

    QPointer<TSourceForm> form;
};

TEST_F(SourceFormTest, ANewFontOffersItsTitleWholeRangeAndTitleDotPas)
{
    QTimer::singleShot(0, [] { SizeForm->OKBtnClick(); });
    main->NewFont();
    ASSERT_TRUE(main->Document->FontLoaded());
    openSourceForm();

    EXPECT_EQ(form->windowTitle(), QStringLiteral("Save as Source code"));
    EXPECT_EQ(form->UnitEdit->text(), QStringLiteral("Untitled"));
    EXPECT_EQ(form->ArrayEdit->text(), QStringLiteral("CharUntitled"));
    EXPECT_EQ(form->FirstEdit->text(), QStringLiteral("0"));
    EXPECT_EQ(form->LastEdit->text(), QStringLiteral("255"));

    script.cancelFile();
    form->Save_Btn->click();
    ASSERT_EQ(script.fileDialogs.size(), 1u);
    const TFileDialogOptions &dialog = script.fileDialogs.front();
    EXPECT_EQ(dialog.title, QStringLiteral("Save as Source"));
    EXPECT_EQ(dialog.fileName, QStringLiteral("Untitled.pas"));
    EXPECT_EQ(dialog.filter,
              QStringLiteral("Pascal source files|*.PAS|Text files|*.TXT|All files|*.*"));
    EXPECT_TRUE(dialog.overwritePrompt);
    EXPECT_TRUE(script.messages.empty()) << "a cancelled file dialog ends the click silently";
}

// The compiler looks a unit up by its name, so the file is named after the
// unit, not after the font.
TEST_F(SourceFormTest, FileDialogOffersTheUnitNameDotPas)
{
    openFont(QStringLiteral("my-font.fnt"), 5, 7, 65, 70);
    openSourceForm();
    form->UnitEdit->setText(QStringLiteral("DotFont"));
    form->ArrayEdit->setText(QStringLiteral("CharDotFont"));
    script.cancelFile();
    form->Save_Btn->click();
    ASSERT_EQ(script.fileDialogs.size(), 1u);
    EXPECT_EQ(script.fileDialogs.front().fileName, QStringLiteral("DotFont.pas"));
}

// Each row fails one check; the message is the first failing check's only,
// the focus moves to its box and an emptied range box gets its value back.
TEST_F(SourceFormTest, SaveChecksTheBoxesInOrder)
{
    openFont(QStringLiteral("big.font.fnt"), 5, 7, 32, 127);
    const struct {
        const char *unit, *array, *first, *last;
        const char *message;
        QLineEdit *TSourceForm::*focus;
        const char *firstAfter, *lastAfter;
    } cases[] = {
        // clang-format off
        {"", "", "", "", "No unit name specified!", &TSourceForm::UnitEdit, "", ""},
        {"U", "", "", "", "The array constant also needs a name!", &TSourceForm::ArrayEdit, "", ""},
        {"my font-2", "A", "", "", "Unit name \"my font-2\" is not a Pascal identifier: use letters, digits and underscores, not starting with a digit, and no reserved word!", &TSourceForm::UnitEdit, "", ""},
        {"U", "2A", "", "", "Font array name \"2A\" is not a Pascal identifier: use letters, digits and underscores, not starting with a digit, and no reserved word!", &TSourceForm::ArrayEdit, "", ""},
        {"U", "end", "", "", "Font array name \"end\" is not a Pascal identifier: use letters, digits and underscores, not starting with a digit, and no reserved word!", &TSourceForm::ArrayEdit, "", ""},
        {"U", "A", "", "", "You need a value for First font!", &TSourceForm::FirstEdit, "32", ""},
        {"U", "A", "40", "", "You need a value for Last font!", &TSourceForm::LastEdit, "40", "127"},
        {"U", "A", "256", "300", "Font range must lie within 0 to 255!", &TSourceForm::FirstEdit, "256", "300"},
        {"U", "A", "0", "256", "Font range must lie within 0 to 255!", &TSourceForm::LastEdit, "0", "256"},
        {"U", "A", "66", "65", "First font must be lower than last!", &TSourceForm::FirstEdit, "66", "65"},
        // clang-format on
    };
    for (const auto &c : cases) {
        openSourceForm();
        EXPECT_EQ(form->UnitEdit->text(), QStringLiteral("big"));
        fill(QString::fromLatin1(c.unit), QString::fromLatin1(c.array),
             QString::fromLatin1(c.first), QString::fromLatin1(c.last));
        script.clear();
        form->Save_Btn->click();
        EXPECT_EQ(script.messageTexts(), QStringList{QString::fromLatin1(c.message)}) << c.message;
        EXPECT_EQ(script.messages.front().type, TMsgDlgType::mtError);
        EXPECT_EQ(form->focusWidget(), form.data()->*c.focus) << c.message;
        EXPECT_EQ(form->FirstEdit->text(), QString::fromLatin1(c.firstAfter)) << c.message;
        EXPECT_EQ(form->LastEdit->text(), QString::fromLatin1(c.lastAfter)) << c.message;
        EXPECT_TRUE(script.fileDialogs.empty()) << c.message;
        EXPECT_TRUE(form->isVisible());
        form->EXIT_Btn->click();
        flushDeletes();
        EXPECT_TRUE(form.isNull());
    }
}

// The numbers are kept before the order check, so the refused 66 and 65
// are what emptied boxes come back with.
TEST_F(SourceFormTest, RefusedRangeBecomesTheFallback)
{
    openFont(QStringLiteral("f.fnt"), 5, 7, 0, 255);
    openSourceForm();
    fill(QStringLiteral("U"), QStringLiteral("A"), QStringLiteral("66"), QStringLiteral("65"));
    form->Save_Btn->click();
    form->FirstEdit->clear();
    form->Save_Btn->click();
    EXPECT_EQ(form->FirstEdit->text(), QStringLiteral("66"));
    form->LastEdit->clear();
    form->Save_Btn->click();
    EXPECT_EQ(form->LastEdit->text(), QStringLiteral("65"));
    EXPECT_EQ(script.messageTexts(),
              (QStringList{QStringLiteral("First font must be lower than last!"),
                           QStringLiteral("You need a value for First font!"),
                           QStringLiteral("You need a value for Last font!")}));
}

TEST_F(SourceFormTest, ALetterInARangeBoxIsRefusedAtOnce)
{
    openFont(QStringLiteral("f.fnt"), 5, 7, 32, 127);
    openSourceForm();
    for (QLineEdit *box : {form->FirstEdit, form->LastEdit}) {
        const QString stored = box->text();
        script.clear();
        box->setFocus();
        box->end(false);
        QTest::keyClicks(box, QStringLiteral("x"));
        EXPECT_EQ(script.messageTexts(), QStringList{QStringLiteral("Only digits allowed!")});
        EXPECT_EQ(box->text(), stored);
        EXPECT_EQ(form->focusWidget(), box);
        // Emptying the box while typing is no error.
        script.clear();
        box->clear();
        EXPECT_TRUE(script.messages.empty());
    }
}

// The dialog writes exactly what the source writer writes for the same
// font, names and range, and stays open for the next export.
TEST_F(SourceFormTest, ExportMatchesTheSourceWriterByteForByte)
{
    openFont(QStringLiteral("f.fnt"), 3, 4, 0, 255);
    openSourceForm();
    const struct {
        int first, last;
    } ranges[] = {{65, 65}, {0, 255}, {250, 255}};
    for (const auto &r : ranges) {
        const QString target = path(QStringLiteral("out%1.pas").arg(r.first));
        fill(QStringLiteral("myFont"), QStringLiteral("Glyphs"), QString::number(r.first),
             QString::number(r.last));
        script.clear();
        script.answerFile(target);
        form->Save_Btn->click();

        ASSERT_EQ(script.messageTexts(), QStringList{QStringLiteral("Source creation sucessfu!")});
        EXPECT_EQ(script.messages.front().type, TMsgDlgType::mtInformation);
        EXPECT_EQ(script.messages.front().caption, applicationTitle());
        const std::string expected =
            FontSourceText(main->Document->font(), r.first, r.last, "myFont", "Glyphs", nullptr);
        EXPECT_EQ(fileBytes(target), QByteArray::fromStdString(expected)) << r.first;
        EXPECT_EQ(form->fileName(), target);
        EXPECT_EQ(form->SaveProgress->minimum(), r.first);
        EXPECT_EQ(form->SaveProgress->value(), r.last);
    }
    EXPECT_TRUE(form->isVisible());
}

TEST_F(SourceFormTest, AFileThatCannotBeCreatedIsReported)
{
    openFont(QStringLiteral("f.fnt"), 5, 7, 32, 127);
    openSourceForm();
    script.answerFile(path(QStringLiteral("missing/folder/f.pas")));
    form->Save_Btn->click();
    EXPECT_EQ(script.messageTexts(), QStringList{QStringLiteral("Failed to save font as source!")});
    EXPECT_EQ(script.messages.front().type, TMsgDlgType::mtError);
    EXPECT_EQ(form->SaveProgress->value(), 32) << "the bar is untouched";
    EXPECT_TRUE(form->isVisible());
}

// A write that fails once the file exists is no "Failed to save" case: the
// error reaches the application's handler and the dialog stays open.
TEST_F(SourceFormTest, AWriteErrorGoesToTheApplicationsErrorBox)
{
    openFont(QStringLiteral("f.fnt"), 5, 7, 0, 255);
    openSourceForm();
    const QString target = path(QStringLiteral("f.pas"));
    const int status = runInChild([&] {
        // The kernel refuses writes past this size, as a full disk would.
        const rlimit limit{1024, 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
        signal(SIGXFSZ, SIG_IGN);
        script.answerFile(target);
        // A real click, so the error travels the way a user's click does.
        QTest::mouseClick(form->Save_Btn, Qt::LeftButton);
        const bool reported = script.messageTexts() == QStringList{QStringLiteral("Disk full")} &&
                              script.messages.front().type == TMsgDlgType::mtError;
        return reported && form->isVisible() && !QFile::exists(target) ? 0 : 1;
    });
    EXPECT_EQ(status, 0);
}

TEST_F(SourceFormTest, BlocksTheMainWindowUntilExit)
{
    openFont(QStringLiteral("f.fnt"), 5, 7, 32, 127);
    openSourceForm();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), form.data());
    EXPECT_EQ(form->windowModality(), Qt::ApplicationModal);

    form->EXIT_Btn->click();
    flushDeletes();
    EXPECT_TRUE(form.isNull());
    EXPECT_EQ(SourceForm, nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(main->isEnabled());
}

TEST_F(SourceFormTest, NothingOpensWithoutAFont)
{
    main->SaveasSource1Click();
    EXPECT_EQ(SourceForm, nullptr);
}
