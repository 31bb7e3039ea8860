/*
 * Drives a live main window with simulated mouse moves, keys and menu actions and compares three
 * things: the dots stored in the glyph, the dots painted on the grid and the undo history.
 * ToolsTest gives its tests a window with a font already loaded, so a test that wants another size
 * or range replaces that font and answers the message this raises. Tests that depend on keyboard
 * focus activate the window first. The later tests follow edits on into the glyph table and the
 * sample text, which must repaint from the same font. Two tests need no window, as they call
 * static text functions directly.
 */
#include "CellCursor.h"
#include "DotDisplay.h"
#include "EditorSettings.h"
#include "GlyphTable.h"
#include "HelpDialog.h"
#include "MainFixture.h"
#include "SampleText.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTextBrowser>
#include <cstring>
#include <gtest/gtest.h>

using Dots = std::vector<std::pair<int, int>>;

class ToolsTest : public MainTest {
protected:
    // A fatal failure in here makes googletest skip the test body, so the tests can use the
    // document without checking again that a font is there.
    void SetUp() override
    {
        MainTest::SetUp();
        newFont();
        ASSERT_TRUE(main->Document->FontLoaded());
    }

    // Shortcuts and the keyboard focus need the active window, which a
    // closed dialog does not give back offscreen.
    void activate()
    {
        // Activation is asynchronous, so the helper waits for it. A failed ASSERT leaves only this
        // helper and not the calling test, so callers that rely on focus assert hasFocus
        // themselves.
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    }

    // A drag with the tool from one cell to another, through a cell between.
    void drag(QString tool, QPoint from, QPoint to)
    {
        // The halfway cell comes from integer division: a drag from (4, 7) to (2, 1) passes (3,
        // 4). For neighbouring or equal cells it may coincide with an end, which sends one more
        // move to a cell already reached.
        main->selectTool(tool);
        press(from.x(), from.y());
        moveTo((from.x() + to.x()) / 2, (from.y() + to.y()) / 2);
        moveTo(to.x(), to.y());
        release();
    }

    // The lit cells the grid shows, row by row.
    Dots shownLitCells() const
    {
        // The order matters, because Dots are compared as vectors. Rows run outside and columns
        // inside, so expected lists must be sorted by row first and then by column.
        Dots lit;
        for (int row = 1; row <= main->Document->FontHeight(); ++row)
            for (int col = 1; col <= main->Document->FontWidth(); ++col)
                if (MainTest::shownLit(col, row))
                    lit.emplace_back(col, row);
        return lit;
    }

    QAction *editItem(const QString &caption) const
    {
        // The caption is compared whole, including any "&" that marks its shortcut letter. The
        // first match wins, and a null result means the Edit menu has no such item.
        for (QAction *action : main->Edit1->actions())
            if (action->text() == caption)
                return action;
        return nullptr;
    }
};

TEST_F(ToolsTest, ShapeToolsDrawFromThePressedCellToTheReleasedOneAsOneStep)
{
    struct Case {
        const char *name;
        QString tool;
        QPoint from, to;
        Dots lit;
    };
    // A line takes the same cells in both directions. From (1, 1) to (5, 3) the row rises by half
    // a cell per column, and the halves go to the larger row: column 2 at 1.5 gives row 2, column
    // 4 at 2.5 gives row 3. The steep line steps by rows instead, with column 2 + (row - 1) / 3
    // rounded: 2, 2, 3, 3, 3, 4, 4. Rectangles are given with swapped corners and in one-row and
    // one-cell form, where outline and filling are the same.
    const Case cases[] = {
        {"line", QStringLiteral("Line"), {1, 1}, {5, 3}, {{1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 3}}},
        {"reversed line",
         QStringLiteral("Line"),
         {5, 3},
         {1, 1},
         {{1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 3}}},
        {"steep line",
         QStringLiteral("Line"),
         {4, 7},
         {2, 1},
         {{2, 1}, {2, 2}, {3, 3}, {3, 4}, {3, 5}, {4, 6}, {4, 7}}},
        {"one-cell line", QStringLiteral("Line"), {2, 2}, {2, 2}, {{2, 2}}},
        {"rectangle",
         QStringLiteral("Rectangle"),
         {2, 2},
         {4, 5},
         {{2, 2}, {3, 2}, {4, 2}, {2, 3}, {4, 3}, {2, 4}, {4, 4}, {2, 5}, {3, 5}, {4, 5}}},
        {"reversed rectangle",
         QStringLiteral("Rectangle"),
         {4, 5},
         {2, 2},
         {{2, 2}, {3, 2}, {4, 2}, {2, 3}, {4, 3}, {2, 4}, {4, 4}, {2, 5}, {3, 5}, {4, 5}}},
        {"one-row rectangle",
         QStringLiteral("Rectangle"),
         {4, 7},
         {2, 7},
         {{2, 7}, {3, 7}, {4, 7}}},
        {"filled rectangle",
         QStringLiteral("Filled Rectangle"),
         {3, 2},
         {2, 3},
         {{2, 2}, {3, 2}, {2, 3}, {3, 3}}},
        {"one-cell filled rectangle", QStringLiteral("Filled Rectangle"), {5, 7}, {5, 7}, {{5, 7}}},
    };
    for (const Case &c : cases) {
        setLit({});
        // Taken after the glyph is cleared, so that whatever clearing does to the history stays
        // out of the count.
        const int steps = main->Document->history()->index();
        drag(c.tool, c.from, c.to);
        EXPECT_EQ(litDots(), c.lit) << c.name;
        EXPECT_EQ(shownLitCells(), c.lit) << c.name;
        // The drag sends a press, two moves and a release, yet the history may grow by one entry
        // only. The undo that follows must then bring back the blank glyph in one go.
        EXPECT_EQ(main->Document->history()->index(), steps + 1) << c.name;
        main->Undo1Click();
        EXPECT_EQ(litDots(), Dots()) << c.name;
    }
}

TEST_F(ToolsTest, AShapeShowsWhileHeldAndTakesTheValueOfItsFirstCell)
{
    setLit({{1, 1}, {3, 1}, {5, 1}});
    main->selectTool(QStringLiteral("Line"));
    press(1, 1); // lit: the line switches dots off
    // The line now covers columns 1 to 4. It started on a lit dot and so clears, which hides dots
    // 1 and 3 and leaves only 5 on the grid.
    moveTo(4, 1);
    EXPECT_EQ(shownLitCells(), Dots({{5, 1}})) << "the outline shows before release";
    EXPECT_EQ(litDots(), Dots({{1, 1}, {3, 1}, {5, 1}})) << "the glyph waits for the release";
    moveTo(2, 1); // shrinking the line gives its cells back
    EXPECT_EQ(shownLitCells(), Dots({{3, 1}, {5, 1}}));
    release();
    // Only the line as it stood at the release counts. It covered columns 1 and 2, so dot 3
    // survives although the drag had passed over it.
    EXPECT_EQ(litDots(), Dots({{3, 1}, {5, 1}}));
    EXPECT_EQ(main->Document->history()->undoText(), QStringLiteral("Line"));
}

TEST_F(ToolsTest, AShapeInterruptedByAnotherButtonIsDropped)
{
    main->selectTool(QStringLiteral("Filled Rectangle"));
    const int steps = main->Document->history()->index();
    press(1, 1);
    moveTo(3, 3);
    // The second button cancels the shape while it is still held. The grid goes back to the glyph
    // at once, and the release that follows must neither draw nor add a history entry.
    press(3, 3, Qt::RightButton);
    EXPECT_EQ(shownLitCells(), Dots());
    release();
    EXPECT_EQ(litDots(), Dots());
    EXPECT_EQ(main->Document->history()->index(), steps);
}

TEST_F(ToolsTest, GlyphCommandsTurnTheGlyphAsOneUndoableStep)
{
    struct Case {
        QAction *item;
        Dots lit; // of the L below after the command, on a 5 x 7 glyph
    };
    // An L with a dot beside its foot, away from every edge.
    const Dots fixture{{4, 1}, {2, 2}, {2, 3}, {2, 4}, {3, 4}};
    // On 5 x 7 a horizontal flip takes column c to 6 - c, a vertical flip takes row r to 8 - r,
    // and the half turn does both. The single dot at (4, 1) thus goes to (2, 1), (4, 7) and (2,
    // 7). The shape has no symmetry, so mixing up two commands gives a different picture.
    const Case cases[] = {
        {main->FlipHorizontal1, {{2, 1}, {4, 2}, {4, 3}, {3, 4}, {4, 4}}},
        {main->FlipVertical1, {{2, 4}, {3, 4}, {2, 5}, {2, 6}, {4, 7}}},
        {main->Rotate1801, {{3, 4}, {4, 4}, {4, 5}, {4, 6}, {2, 7}}},
    };
    for (const Case &c : cases) {
        setLit(fixture);
        ASSERT_TRUE(c.item->isEnabled()) << c.item->text().toStdString();
        c.item->trigger();
        EXPECT_EQ(litDots(), c.lit) << c.item->text().toStdString();
        expectGridShowsGlyph();
        // The undo entry carries the text of the menu item itself, so a renamed command has to
        // change in both places.
        EXPECT_EQ(main->Document->history()->undoText(), c.item->text());
        main->Undo1Click();
        EXPECT_EQ(litDots(), fixture) << c.item->text().toStdString();
    }
    // The popup menu and the Edit menu hold the same QAction, so its enabled state and its handler
    // cannot differ between them.
    EXPECT_TRUE(main->EditPMenu->actions().contains(main->Rotate1801));
    EXPECT_EQ(editItem(main->Rotate1801->text()), main->Rotate1801);
}

TEST_F(ToolsTest, QuarterTurnsNeedASquareGlyph)
{
    // A quarter turn would make a 5 x 7 glyph 7 x 5, which does not fit the font, so both commands
    // are disabled.
    EXPECT_FALSE(main->RotateLeft1->isEnabled());
    EXPECT_FALSE(main->RotateRight1->isEnabled());
    const std::vector<std::uint8_t> before = glyph(32);
    // QAction ignores trigger while it is disabled, so the glyph bytes must stay as they were.
    main->RotateLeft1->trigger();
    EXPECT_EQ(glyph(32), before);

    // The answer has to be in place before newFont runs, since replacing the loaded font asks
    // first.
    script.answerMessage(mrYes);
    newFont(QStringLiteral("3"), QStringLiteral("3"));
    ASSERT_TRUE(main->RotateLeft1->isEnabled());
    setLit({{1, 1}, {1, 2}, {1, 3}, {2, 3}});
    main->RotateLeft1->trigger();
    // Turning left on 3 x 3 takes (c, r) to (r, 4 - c): (1, 1) goes to (1, 3), (1, 2) to (2, 3),
    // (1, 3) to (3, 3) and (2, 3) to (3, 2). The right turn reverses this exactly.
    EXPECT_EQ(litDots(), Dots({{3, 2}, {1, 3}, {2, 3}, {3, 3}}));
    main->RotateRight1->trigger();
    EXPECT_EQ(litDots(), Dots({{1, 1}, {1, 2}, {1, 3}, {2, 3}}));
    main->Undo1Click();
    // The two turns are separate steps: one undo takes back the right turn only and shows the
    // left-turned glyph again.
    EXPECT_EQ(litDots(), Dots({{3, 2}, {1, 3}, {2, 3}, {3, 3}}));
}

TEST_F(ToolsTest, PageKeysStepThroughTheRangeAndStopAtItsEnds)
{
    script.answerMessage(mrYes);
    newFont(QStringLiteral("5"), QStringLiteral("7"), QStringLiteral("65"), QStringLiteral("67"));
    // The range has just three codes, 65 to 67. Starting in the middle, one step reaches the upper
    // end and the next one has to be refused.
    main->makeCurrent(66);
    activate();
    const auto key = [this](Qt::Key k) { QTest::keyClick(main.get(), k); };
    key(Qt::Key_PageDown);
    EXPECT_EQ(main->currentChar(), 67);
    key(Qt::Key_PageDown);
    EXPECT_EQ(main->currentChar(), 67) << "no wrap past the last code";
    key(Qt::Key_PageUp);
    key(Qt::Key_PageUp);
    EXPECT_EQ(main->currentChar(), 65);
    key(Qt::Key_PageUp);
    EXPECT_EQ(main->currentChar(), 65) << "no wrap before the first code";
    // The table marks the same character as the window, also after a step that was refused.
    EXPECT_EQ(main->GlyphTable->currentCode(), 65);
}

TEST_F(ToolsTest, TheCellCursorMovesWithTheArrowsAndSpaceSwitchesItsDot)
{
    press(2, 3);
    release(); // the click switched (2, 3) on and put the cursor there
    activate();
    // The arrow keys and Space are sent to the grid, so it must hold the focus. The cursor starts
    // where the last click landed.
    main->WorkImage->setFocus();
    ASSERT_TRUE(main->WorkImage->hasFocus());
    EXPECT_EQ(main->Editor->cursorCell(), QPoint(2, 3));
    const auto key = [this](Qt::Key k) { QTest::keyClick(main->WorkImage, k); };
    key(Qt::Key_Right);
    key(Qt::Key_Down);
    key(Qt::Key_Space);
    EXPECT_EQ(litDots(), Dots({{2, 3}, {3, 4}}));
    EXPECT_TRUE(shownLit(3, 4));
    EXPECT_EQ(main->Document->history()->undoText(), QStringLiteral("Switch Dot"));
    // The frame lies around the cell it names.
    const QRect frame = main->Editor->cellCursor()->geometry();
    // Two neighbouring centres are tested: the frame must enclose the cursor's cell (3, 4) without
    // reaching over the cell to its left.
    EXPECT_TRUE(frame.contains(cellCentre(3, 4)));
    EXPECT_FALSE(frame.contains(cellCentre(2, 4)));
    EXPECT_TRUE(main->Editor->cellCursor()->isVisible());
    // The cursor stops at the glyph's edges.
    for (int i = 0; i < 9; ++i) {
        key(Qt::Key_Left);
        key(Qt::Key_Up);
    }
    EXPECT_EQ(main->Editor->cursorCell(), QPoint(1, 1));
    // The first Space lights (1, 1) and the second clears it, so the glyph looks untouched. The
    // undo below takes back the second alone, which leaves (1, 1) lit.
    key(Qt::Key_Space);
    key(Qt::Key_Space);
    EXPECT_EQ(litDots(), Dots({{2, 3}, {3, 4}}));
    main->Undo1Click();
    EXPECT_EQ(litDots(), Dots({{1, 1}, {2, 3}, {3, 4}})) << "each Space is one step";
}

TEST_F(ToolsTest, TheStatusBarShowsTheCellUnderThePointer)
{
    // The panel is written with the event loop's next pass, like a paint.
    moveTo(3, 5);
    QCoreApplication::processEvents();
    // The panel counts from 0 while the tests count cells from 1, so column 3, row 5 reads "2, 4".
    EXPECT_EQ(main->SBarPanels[2]->text(), QStringLiteral("2, 4"));
    // This overload takes a point in pixels. Five pixels past the grid's right edge there is no
    // cell, and the panel must go empty instead of keeping the last one.
    moveTo(QPoint(main->Editor->grid().TotalWidth + 5, 1));
    QCoreApplication::processEvents();
    EXPECT_EQ(main->SBarPanels[2]->text(), QString());
}

TEST_F(ToolsTest, ATableClickChoosesACharacterOfTheRangeOnly)
{
    script.answerMessage(mrYes);
    newFont(QStringLiteral("5"), QStringLiteral("7"), QStringLiteral("65"), QStringLiteral("90"));
    TGlyphTable *table = main->GlyphTable;
    ASSERT_TRUE(table->isVisible());
    QTest::mouseClick(table, Qt::LeftButton, {}, table->cellRect(70).center());
    EXPECT_EQ(main->currentChar(), 70);
    EXPECT_EQ(main->ShowChar->Caption(), QStringLiteral("070:F"));
    EXPECT_EQ(table->currentCode(), 70);
    // 64 and 91 lie directly beside the range 65 to 90, while 0 and 255 are the first and last
    // codes of the table. The table has cells for them all, but a click there must leave the
    // current character alone.
    for (int outside : {64, 91, 0, 255}) {
        QTest::mouseClick(table, Qt::LeftButton, {}, table->cellRect(outside).center());
        EXPECT_EQ(main->currentChar(), 70) << outside;
    }
}

// The cells whose pixels differ between two pictures of the table.
std::vector<int> changedCells(const TGlyphTable &table, const QImage &before)
{
    std::vector<int> codes;
    // The earlier picture must be held as a QImage by value. QImage shares its pixels until one
    // side is written, so the held copy keeps the old ones when the table paints again.
    const QImage &after = table.image();
    for (int code = 0; code < 256; ++code) {
        // One pixel is left out on each side, so that a change on the border between two cells is
        // not counted for the neighbour.
        const QRect cell = table.cellRect(code).adjusted(1, 1, -1, -1);
        // Each row of the cell is compared as raw bytes, four to a pixel, which needs a 32-bit
        // image format. The first differing row is enough: the break keeps a code from being
        // listed twice.
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            if (std::memcmp(before.constScanLine(y) + cell.left() * 4,
                            after.constScanLine(y) + cell.left() * 4,
                            std::size_t(cell.width()) * 4)) {
                codes.push_back(code);
                break;
            }
    }
    return codes;
}

TEST_F(ToolsTest, AnEditRedrawsExactlyItsGlyphsCellOfTheTable)
{
    const QImage before = main->GlyphTable->image();
    main->Fill1Click();
    // The current character is 32 here, and filling it may not touch the picture of any other
    // cell.
    EXPECT_EQ(changedCells(*main->GlyphTable, before), std::vector<int>{32});
    // The current character's frame moves with it: two cells change.
    const QImage filled = main->GlyphTable->image();
    main->NextCharBtnClick();
    EXPECT_EQ(changedCells(*main->GlyphTable, filled), (std::vector<int>{32, 33}));
    // A filled glyph is dark in its cell.
    const QRect cell = main->GlyphTable->cellRect(32);
    EXPECT_EQ(main->GlyphTable->image().pixelColor(cell.center()), QColor(Qt::black));
}

TEST_F(ToolsTest, TheSampleTextFollowsAnEditAtOnce)
{
    // The dock has to be visible, because a hidden sample text does not follow edits.
    main->SampleTextDock->show();
    TSampleText *sample = main->SampleText;
    sample->TextEdit->setText(QStringLiteral(" !"));
    // QLineEdit emits textEdited for typing but not for setText, so the signal is sent by hand to
    // make the panel take the new text.
    sample->TextEdit->textEdited(sample->TextEdit->text());
    TDotDisplay *display = sample->Display;
    display->setPixelOn(clBlack);
    display->setPixelOff(clWhite);
    display->setBackGround(clWhite);
    // The first cell shows the space, the second "!".
    const auto cellLit = [&](int character) {
        const QImage image = display->renderImage();
        // Here dot is the distance from one dot to the next, gap included. A character is five of
        // these less the last gap, plus the space to the next character, and the picture starts
        // one pixel inside the border.
        const int dot = int(display->PixelSize()) + 2 + display->PixelSpacing();
        const int charWidth = 5 * dot - display->PixelSpacing() + display->CharSpacing();
        const int origin = display->BorderSpace() + 1;
        Dots lit;
        for (int row = 1; row <= 7; ++row)
            for (int col = 1; col <= 5; ++col) {
                // The probe sits one pixel in from the dot's top left corner, so it hits the dot
                // and not the gap before it.
                const QPoint p(origin + character * charWidth + (col - 1) * dot + 1,
                               origin + (row - 1) * dot + 1);
                if (image.pixelColor(p) == QColor(Qt::black))
                    lit.emplace_back(col, row);
            }
        return lit;
    };
    EXPECT_EQ(cellLit(0), Dots());
    EXPECT_EQ(cellLit(1), Dots());
    // This edits the current character 32, so only the first position, the space, may change.
    // After the step to 33 the click must show in the second position alone.
    setLit({{1, 1}, {5, 7}});
    EXPECT_EQ(cellLit(0), Dots({{1, 1}, {5, 7}}));
    EXPECT_EQ(cellLit(1), Dots());
    main->NextCharBtnClick();
    press(3, 2);
    release();
    EXPECT_EQ(cellLit(1), Dots({{3, 2}}));
}

// While its dock is hidden the sample text takes no edit; shown, it shows
// the glyphs as they are.
TEST_F(ToolsTest, AHiddenSampleTextWaitsUntilItIsShown)
{
    ASSERT_FALSE(main->SampleTextDock->isVisible());
    TDotDisplay *display = main->SampleText->Display;
    main->SampleText->TextEdit->setText(QStringLiteral(" "));
    const QImage before = display->renderImage();
    // One whole-glyph command and one mouse edit are made while the dock is hidden, and neither
    // may reach the panel.
    main->Fill1Click();
    press(2, 2);
    release();
    EXPECT_EQ(display->renderImage(), before);
    main->SampleTextDock->show();
    const QImage shown = display->renderImage();
    EXPECT_NE(shown, before);
    // Shown again the panel is what a fresh look at the font gives.
    display->setCustomFont(main->Document->font());
    EXPECT_EQ(display->renderImage(), shown);
}

// At dots of 1 x 1 the character panel shows the font at 1:1 without gaps;
// a character the font lacks is an empty box there too, and counted.
TEST_F(ToolsTest, TheSampleTextsCharacterPanelGoesDownToOnePixelDots)
{
    main->SampleTextDock->show();
    TSampleText *sample = main->SampleText;
    TDotDisplay *display = sample->Display;
    // The first entry gives one-pixel dots and takes all gaps down to 0, so that a pixel offset in
    // the picture equals a dot number.
    sample->PixelSizeBox->setCurrentIndex(0);
    EXPECT_EQ(display->PixelSize(), pix1x1);
    EXPECT_EQ(display->PixelSpacing(), 0);
    EXPECT_EQ(display->CharSpacing(), 0);
    EXPECT_EQ(display->LineSpacing(), 0);

    // U+0416 lies above code 255 and cannot be in the font, while the space can. The label
    // therefore counts one missing character out of two.
    sample->TextEdit->setText(QString::fromUtf8("\u0416 "));
    EXPECT_EQ(sample->MeasureLabel->text(), QStringLiteral("1 character not in the font"));
    const QImage image = display->renderImage();
    const int origin = display->BorderSpace() + 1;
    const auto lit = [&](int x, int y) {
        return image.pixelColor(origin + x, origin + y) == toQColor(display->PixelOn());
    };
    // The box is the outline of a 5 x 7 cell: rows 0 and 6 are lit across, columns 0 and 4 are lit
    // down, and its middle (2, 3) stays empty. With no gaps, x = 5 is already the first column of
    // the space.
    for (int x = 0; x < 5; ++x)
        EXPECT_TRUE(lit(x, 0) && lit(x, 6)) << x;
    for (int y = 0; y < 7; ++y)
        EXPECT_TRUE(lit(0, y) && lit(4, y)) << y;
    EXPECT_FALSE(lit(2, 3));
    EXPECT_FALSE(lit(5, 0)) << "the space beside the box";

    // Going back to a larger dot must bring the gaps back too, not leave them at 0.
    sample->PixelSizeBox->setCurrentIndex(1);
    EXPECT_EQ(display->PixelSize(), pix2x2);
    EXPECT_EQ(display->PixelSpacing(), 1);
    EXPECT_EQ(display->CharSpacing(), 2);
    EXPECT_EQ(display->LineSpacing(), 2);
}

TEST_F(ToolsTest, WindowShortcutsWorkWhileTheSampleTextHasTheFocus)
{
    main->SampleTextDock->show();
    activate();
    main->SampleText->TextEdit->setFocus();
    ASSERT_TRUE(main->SampleText->TextEdit->hasFocus());
    QSignalSpy exports(main->Export1, &QAction::triggered);
    QTest::keyClick(main->SampleText->TextEdit, Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(exports.count(), 1);
    // Other visible windows are closed before the next keys are sent, as they could hold the
    // focus.
    for (QWidget *dialog : QApplication::topLevelWidgets())
        if (dialog != main.get() && dialog->isVisible() && dialog->isWindow())
            dialog->close();
    // The box keeps the keys it edits with.
    main->SampleText->TextEdit->setText(QStringLiteral("ab"));
    QSignalSpy copies(main->Copy1, &QAction::triggered);
    // Ctrl+C needs a selection to copy. QLineEdit claims that key for itself, so the window's Copy
    // action must not fire.
    main->SampleText->TextEdit->selectAll();
    QTest::keyClick(main->SampleText->TextEdit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(copies.count(), 0);
}

TEST_F(ToolsTest, HelpContentsShowsUsingDotsmith)
{
    main->Contents1->trigger();
    auto *help = main->findChild<THelpDialog *>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    const QString text = help->Text->toPlainText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Using Dotsmith")));
    EXPECT_TRUE(text.contains(QStringLiteral("Page Up")));
    EXPECT_FALSE(text.contains(QStringLiteral("Using Meterbench")));
    main->Contents1->trigger();
    // The second trigger shows the existing dialog again: there is still one such child of the
    // window, not two.
    EXPECT_EQ(main->findChildren<THelpDialog *>().size(), 1);
}

TEST(HelpDialog, MarkdownSectionRunsToTheNextHeadingOfItsLevel)
{
    const QString text = QStringLiteral("# T\n## A\none\n### a\ntwo\n## B\nthree\n");
    // The deeper heading "### a" belongs to section A, and "## B" ends it because it has the same
    // level. The last section runs to the end of the text, and an unknown heading gives an empty
    // string.
    EXPECT_EQ(THelpDialog::markdownSection(text, QStringLiteral("A")),
              QStringLiteral("## A\none\n### a\ntwo\n"));
    EXPECT_EQ(THelpDialog::markdownSection(text, QStringLiteral("B")),
              QStringLiteral("## B\nthree\n"));
    EXPECT_EQ(THelpDialog::markdownSection(text, QStringLiteral("C")), QString());
}

TEST(SampleText, DefaultTextIsTheGreetingOrTheRangesFirstCharacters)
{
    // The greeting is used where the range holds all its characters. Otherwise the text counts up
    // from the first code, ended by the range (ten digits) or by the limit in the last argument
    // (four letters). Code 0 is left out, so 0 to 3 gives three characters.
    EXPECT_EQ(TSampleText::defaultText(0, 255, 32), QStringLiteral("Hello, World!"));
    EXPECT_EQ(TSampleText::defaultText(32, 126, 32), QStringLiteral("Hello, World!"));
    EXPECT_EQ(TSampleText::defaultText(48, 57, 32), QStringLiteral("0123456789"));
    EXPECT_EQ(TSampleText::defaultText(65, 90, 4), QStringLiteral("ABCD"));
    EXPECT_EQ(TSampleText::defaultText(0, 3, 32), QStringLiteral("\x01\x02\x03"));
}

TEST_F(ToolsTest, DockVisibilityIsRememberedAcrossWindows)
{
    // Stores the defaults first, so that the read at the end finds settings to compare with.
    WriteRegistry(TEditorSettings());
    EXPECT_TRUE(main->GlyphTableDock->isVisible());
    EXPECT_FALSE(main->SampleTextDock->isVisible());
    main->GlyphTable1->trigger();
    main->SampleText1->trigger();
    EXPECT_FALSE(main->GlyphTableDock->isVisible());
    EXPECT_TRUE(main->SampleTextDock->isVisible());
    // The old window is destroyed before the new one is built, so what the new one knows of its
    // docks can only come from what was stored.
    main.reset();
    main = std::make_unique<TMainForm>();
    main->show();
    EXPECT_FALSE(main->GlyphTableDock->isVisible());
    EXPECT_TRUE(main->SampleTextDock->isVisible());
    EXPECT_FALSE(main->GlyphTable1->isChecked());
    TEditorSettings settings;
    EXPECT_TRUE(ReadRegistry(settings));
    EXPECT_EQ(settings, TEditorSettings()) << "the nine values stay as they were";
}

TEST_F(ToolsTest, TheTableDrawsTheSmallestAndLargestGlyphsInsideTheirCells)
{
    for (const auto &[width, height] :
         {std::pair("1", "1"), std::pair("50", "50"), std::pair("50", "1"), std::pair("1", "50")}) {
        // Each pass replaces a loaded font, so each one needs its own answer.
        script.answerMessage(mrYes);
        newFont(width, height);
        main->Fill1Click();
        const TGlyphTable &table = *main->GlyphTable;
        const auto inkIn = [&](int code) {
            // Three pixels are cut off on every side to keep the cell's border out of the count.
            // What remains counts as ink when its grey value is below 64.
            const QRect cell = table.cellRect(code).adjusted(3, 3, -3, -3);
            int ink = 0;
            for (int y = cell.top(); y <= cell.bottom(); ++y)
                for (int x = cell.left(); x <= cell.right(); ++x)
                    ink += qGray(table.image().pixel(x, y)) < 0x40;
            return ink;
        };
        EXPECT_GT(inkIn(32), 0) << width << "x" << height;
        // Code 33 is blank, so dark pixels in its cell would mean that the filled glyph of 32 had
        // spilled over the edge.
        EXPECT_EQ(inkIn(33), 0) << width << "x" << height;
    }
}
