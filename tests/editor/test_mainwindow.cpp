/*
 * Checks the main window as a whole: its state at start, stored settings, menus and bars, the
 * place of the grid, and stepping or choosing characters. The window starts without a font, so a
 * test that needs one loads it through newFont or openFont. Layout tests resize the work area or
 * move a bar, let the event loop run, and then compare the image with positions worked out
 * separately. Several tests write a glyph byte or a grid measure directly, past the usual edit
 * path, so that only a real redraw or a new calculation can make the result come out right.
 */
#include "DockMenuBar.h"
#include "DotDisplay.h"
#include "EditorSettings.h"
#include "FontSel.h"
#include "MainFixture.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Where the grid must stand in a work area of the given size.
QRect expectedImage(const QSize &area, const TGridMetrics &g)
{
    // Both halves are rounded down separately, so odd sizes must be calculated in just this way.
    // For an area of 661 x 389 and a grid of 271 x 379 this gives x = 328 + 2 - 135 = 195 and y =
    // 192 + 2 - 189 = 5.
    return QRect((area.width() - 4) / 2 + 2 - g.TotalWidth / 2,
                 (area.height() - 4) / 2 + 2 - g.TotalHeight / 2, g.TotalWidth, g.TotalHeight);
}

} // namespace

class MainWindowTest : public MainTest {
protected:
    void resizeWorkArea(const QSize &area)
    {
        // The work area cannot be sized directly, so the window gets the wanted size plus whatever
        // the bars and edges take up now. The assertion catches the case where the layout did not
        // yield exactly that area.
        main->resize(area + (main->size() - main->WorkArea->size()));
        QCoreApplication::processEvents();
        ASSERT_EQ(main->WorkArea->size(), area);
    }
};

TEST_F(MainWindowTest, StartsEmptyWithCaptionIndicatorAndStatus)
{
    EXPECT_EQ(main->windowTitle(), "Dotsmith v1.0 Test-Release - None");
    EXPECT_EQ(main->ShowChar->Caption(), "032: ");
    EXPECT_EQ(main->SBarPanels[0]->text(), "W =   5, H =   7");
    EXPECT_EQ(main->SBarPanels[1]->text(), "");
    EXPECT_EQ(main->size(), QSize(687, 515));
    EXPECT_FALSE(main->Document->FontLoaded());
    EXPECT_EQ(main->currentChar(), 32);
    // Size and range already hold defaults while no font is loaded: 5 x 7 and codes 0 to 255.
    // FontLoaded is what tells this state from a real font.
    EXPECT_EQ((std::array{main->Document->FontWidth(), main->Document->FontHeight(),
                          main->Document->StartChar(), main->Document->EndChar()}),
              (std::array{5, 7, 0, 255}));
    // Without a font there is nothing to copy or paste into, so both pairs, in the menu bar and in
    // the popup, start disabled.
    for (QAction *item : {main->Copy1, main->Copy2, main->Paste1, main->Paste2})
        EXPECT_FALSE(item->isEnabled()) << item->text().toStdString();
    EXPECT_FALSE(main->CharacterPreview1->isChecked());
    // No settings stored yet: the defaults, and animated menus.
    EXPECT_EQ(main->Settings, TEditorSettings());
    EXPECT_EQ(main->MainMenu98->OpenAnimation(), TAnimation::anSmart);
    EXPECT_TRUE(QApplication::isEffectEnabled(Qt::UI_AnimateMenu));
    // The image is visible and blank.
    EXPECT_TRUE(main->WorkImage->isVisible());
    EXPECT_EQ(main->WorkImage->Canvas().pixel(10, 10),
              main->palette().color(QPalette::Button).rgb());
}

TEST_F(MainWindowTest, StoredSettingsAreReadAtStart)
{
    // Settings are read when a window is built. The one from the set-up has to go, and the values
    // must be stored before its successor is made.
    main.reset();
    TEditorSettings stored;
    stored.AnimatedMenus = false;
    stored.MouseInvert = true;
    stored.EditorFontOnColor = clRed;
    WriteRegistry(stored);
    main = std::make_unique<TMainForm>();
    EXPECT_EQ(main->Settings, stored);
    EXPECT_EQ(main->MainMenu98->OpenAnimation(), TAnimation::anNone);
    EXPECT_EQ(main->MainMenu98->CloseAnimation(), TAnimation::anNone);
    // This is a switch for the whole application and not for one window, so the new window has to
    // turn it off itself.
    EXPECT_FALSE(QApplication::isEffectEnabled(Qt::UI_AnimateMenu));
}

TEST_F(MainWindowTest, MenusCarryTheirCaptionsAndShortcuts)
{
    // The table holds pointers to members, which are applied to the current window in the loop. An
    // empty shortcut is checked as well: such an item must have none.
    const struct {
        QAction *TMainForm::*item;
        const char *caption;
        QKeySequence shortcut;
    } items[] = {
        {&TMainForm::New1, "&New", QKeySequence("Ctrl+N")},
        {&TMainForm::Load1, "&Open", QKeySequence("Ctrl+O")},
        {&TMainForm::Save1, "&Save", QKeySequence("Ctrl+S")},
        {&TMainForm::SaveAs1, "Save &As...", QKeySequence("F12")},
        {&TMainForm::SaveasSource1, "Save as S&ource", {}},
        {&TMainForm::Exit1, "E&xit", {}},
        {&TMainForm::Copy1, "&Copy", QKeySequence("Ctrl+C")},
        {&TMainForm::Paste1, "&Paste", QKeySequence("Ctrl+V")},
        {&TMainForm::CharacterPreview1, "C&haracter Preview", QKeySequence("Ctrl+G")},
        {&TMainForm::Preferences1, "P&references", {}},
        {&TMainForm::Contents1, "&Contents", {}},
        {&TMainForm::About1, "&About", {}},
        {&TMainForm::Copy2, "Copy", {}},
        {&TMainForm::Paste2, "Paste", {}},
        {&TMainForm::Clear1, "Clear", {}},
        {&TMainForm::Fill1, "Fill", {}},
        {&TMainForm::Invert1, "Invert", {}},
        {&TMainForm::ZoomIn1, "Zoom &In", QKeySequence("Ctrl++")},
        {&TMainForm::ZoomOut1, "Zoom &Out", QKeySequence("Ctrl+-")},
        {&TMainForm::ZoomFit1, "&Fit", QKeySequence("Ctrl+0")},
    };
    for (const auto &i : items) {
        const QAction *action = (*main).*i.item;
        EXPECT_EQ(action->text(), i.caption);
        EXPECT_EQ(action->shortcut(), i.shortcut) << i.caption;
    }
    QStringList titles;
    // The menus are walked in the order of the bar, so the list below fixes their order as well as
    // their titles.
    for (const QMenu *menu : main->MainMenu1)
        titles << menu->title();
    EXPECT_EQ(titles, (QStringList{"&File", "&Edit", "&View", "&Help"}));
    EXPECT_EQ(main->MainMenu98->buttonFor(main->Edit1)->text(), "&Edit");
    EXPECT_TRUE(main->CharacterPreview1->isCheckable());
    EXPECT_TRUE(main->CharacterPreview1->actionGroup()->isExclusive());
}

TEST_F(MainWindowTest, BarsAreDockableOnEverySideWithHintedButtons)
{
    EXPECT_EQ(main->MainMenu98->windowTitle(), "Main Menu");
    EXPECT_EQ(main->Toolbar971->windowTitle(), "Tools");
    // The cast gives both entries the same type, which the braced list needs to deduce its element
    // type.
    for (QToolBar *bar : {static_cast<QToolBar *>(main->MainMenu98), main->Toolbar971}) {
        EXPECT_EQ(bar->allowedAreas(), Qt::AllToolBarAreas);
        EXPECT_TRUE(bar->isMovable());
        EXPECT_EQ(main->toolBarArea(bar), Qt::TopToolBarArea);
    }
    const std::pair<QWidget *, const char *> hints[] = {
        {main->NewBtn, "New Font"},
        {main->OpenBtn, "Open Font file"},
        {main->SaveBtn, "Save current font"},
        {main->PrevCharBtn, "Previous font"},
        {main->ShowChar, "Click to select character"},
        {main->NextCharBtn, "Next font"},
        {main->Left_Button, "Move font left"},
        {main->Up_Button, "Move font up"},
        {main->Down_Button, "Move font down"},
        {main->Right_Button, "Move font right"},
    };
    for (const auto &[widget, hint] : hints)
        EXPECT_EQ(widget->toolTip(), hint);
    for (QWidget *speed :
         {main->Left_Button, main->Up_Button, main->Down_Button, main->Right_Button})
        EXPECT_EQ(speed->size(), QSize(17, 17));
    // The cross: left and right at mid height, up above down in the middle.
    EXPECT_LT(main->Up_Button->y(), main->Left_Button->y());
    EXPECT_GT(main->Down_Button->y(), main->Left_Button->y());
    EXPECT_EQ(main->Up_Button->x(), main->Down_Button->x());

    EXPECT_EQ(main->ShowChar->DotMatrix(), dos5x7);
    EXPECT_EQ(main->ShowChar->PixelSize(), pix3x3);
    EXPECT_EQ(main->ShowChar->NoOfChars(), 5);
    EXPECT_EQ(main->ShowChar->BorderSpace(), 2);
    EXPECT_EQ(main->ShowChar->PixelOff(), TColor(0xAAAAAA));
    // The size follows from 3-pixel dots with gaps of 1, character gaps of 2 and a margin of 2 + 1
    // on each side. The width is 5 * 19 + 4 * 2 + 6 = 109, the height 7 * 3 + 6 + 6 = 33.
    EXPECT_EQ(main->ShowChar->renderImage().size(), QSize(109, 33));
}

TEST_F(MainWindowTest, GridIsCentredInTheWorkArea)
{
    resizeWorkArea(QSize(661, 389));
    newFont();
    ASSERT_TRUE(main->Document->FontLoaded());
    // The height decides: 389 - 4 leaves 385, less 8 lines of one pixel is 377, and 377 / 7 rounds
    // down to 53. Cells are square, so the total is 5 * 53 + 6 = 271 by 7 * 53 + 8 = 379.
    EXPECT_EQ(main->Editor->grid().CellWidth, 53);
    EXPECT_EQ(main->Editor->grid().CellHeight, 53);
    EXPECT_EQ(QSize(main->Editor->grid().TotalWidth, main->Editor->grid().TotalHeight),
              QSize(271, 379));
    EXPECT_EQ(main->WorkImage->geometry(), QRect(195, 5, 271, 379));
    // The new glyph is blank, so its cell is black, while pixel (0, 0) belongs to the outer grid
    // line and is white.
    EXPECT_EQ(shownColour(1, 1), clBlack);
    EXPECT_EQ(fromQRgb(main->WorkImage->Canvas().pixel(0, 0)), clWhite);
}

TEST_F(MainWindowTest, MovingOrHidingABarRecentresTheGrid)
{
    newFont();
    // Spoils the stored cell width on purpose. If moving the bar did not calculate the layout
    // again, the 0 would still be there.
    const_cast<TGridMetrics &>(main->Editor->grid()).CellWidth = 0;
    main->addToolBar(Qt::LeftToolBarArea, main->Toolbar971);
    QCoreApplication::processEvents();
    EXPECT_EQ(main->Toolbar971->orientation(), Qt::Vertical);
    TGridMetrics expected;
    CalcGridLayout(main->WorkArea->width(), main->WorkArea->height() - 4, 5, 7, 1, gmSquareByHeight,
                   expected);
    EXPECT_EQ(main->Editor->grid().CellWidth, expected.CellWidth);
    EXPECT_EQ(main->WorkImage->geometry(),
              expectedImage(main->WorkArea->size(), main->Editor->grid()));

    const int heightBefore = main->WorkArea->height();
    main->MainMenu98->hide();
    QCoreApplication::processEvents();
    // Makes sure that hiding the bar really gave the work area more height, since otherwise the
    // checks below would pass without a new layout.
    ASSERT_GT(main->WorkArea->height(), heightBefore);
    CalcGridLayout(main->WorkArea->width(), main->WorkArea->height() - 4, 5, 7, 1, gmSquareByHeight,
                   expected);
    EXPECT_EQ(main->Editor->grid().TotalHeight, expected.TotalHeight);
    EXPECT_EQ(main->WorkImage->geometry(),
              expectedImage(main->WorkArea->size(), main->Editor->grid()));
    expectGridShowsGlyph();
}

TEST_F(MainWindowTest, ResizingRedrawsGlyphAndLines)
{
    newFont();
    main->Fill1Click();
    // The byte of dot (1, 1) is switched off in the font itself, with no redraw. The grid can show
    // the change only if resizing paints the glyph afresh.
    const_cast<std::uint8_t *>(main->Document->glyph(32))[0] = GlyphPixelOff;
    resizeWorkArea(QSize(500, 300));
    EXPECT_EQ(main->WorkImage->geometry(), expectedImage(QSize(500, 300), main->Editor->grid()));
    expectGridShowsGlyph();
    EXPECT_FALSE(shownLit(1, 1));
    // The first line takes x = 0 and the first cell x = 1 to CellWidth, so the second line lies at
    // CellWidth + 1. At y = 5 the point is inside the first row, away from the horizontal lines.
    const QPoint line(main->Editor->grid().CellWidth + 1, 5);
    EXPECT_EQ(fromQRgb(main->WorkImage->Canvas().pixel(line)), clWhite);
}

TEST_F(MainWindowTest, ResizingWithoutAFontChangesNothing)
{
    const QRect before = main->WorkImage->geometry();
    // Held by value, so that later painting on the canvas cannot change the picture compared
    // against.
    const QImage canvas = main->WorkImage->Canvas();
    resizeWorkArea(QSize(400, 300));
    EXPECT_EQ(main->WorkImage->geometry(), before);
    EXPECT_EQ(main->WorkImage->Canvas(), canvas);
}

TEST_F(MainWindowTest, SteppingStopsAtTheRangeWithoutWrapping)
{
    newFont("5", "7", "65", "90");
    ASSERT_EQ(main->currentChar(), 65) << "a range without 32 starts at its first code";
    main->PrevCharBtnClick();
    EXPECT_EQ(main->currentChar(), 65);
    QTest::mouseClick(main->NextCharBtn, Qt::LeftButton);
    EXPECT_EQ(main->currentChar(), 66);
    EXPECT_EQ(main->ShowChar->Caption(), "066:B");
    // From 66 it takes 24 steps to reach 90. The others push against the end and would show any
    // wrap to 65.
    for (int i = 0; i < 100; ++i)
        main->NextCharBtnClick();
    EXPECT_EQ(main->currentChar(), 90);
    EXPECT_EQ(main->ShowChar->Caption(), "090:Z");
    for (int i = 0; i < 100; ++i)
        QTest::mouseClick(main->PrevCharBtn, Qt::LeftButton);
    EXPECT_EQ(main->currentChar(), 65);
}

TEST_F(MainWindowTest, AnOpenedFontEndingBelow32StartsAtItsFirstCode)
{
    openFont(QStringLiteral("low.fnt"), 5, 7, 10, 20);
    ASSERT_EQ(main->currentChar(), 10);
    // Ten steps lead from 10 to 20, and the last two must be refused. The way back overshoots in
    // the same manner.
    for (int i = 0; i < 12; ++i)
        main->NextCharBtnClick();
    EXPECT_EQ(main->currentChar(), 20);
    expectGridShowsGlyph();
    for (int i = 0; i < 20; ++i)
        main->PrevCharBtnClick();
    EXPECT_EQ(main->currentChar(), 10);
}

TEST_F(MainWindowTest, NothingStepsOrOpensWithoutAFont)
{
    main->NextCharBtnClick();
    main->PrevCharBtnClick();
    // No timer is waiting to close a dialog here, so the call must return by itself without a
    // font.
    main->ShowCharClick();
    EXPECT_EQ(main->currentChar(), 32);
    EXPECT_EQ(FontSelForm, nullptr);
}

TEST_F(MainWindowTest, ClickingTheIndicatorSelectsACharacter)
{
    openFont(QStringLiteral("pattern.fnt"), 5, 7, 0, 255);
    // The timer is set before the click, because the click does not return until the dialog is
    // closed. The dialog's own event loop runs the lambda, which types the code and presses OK.
    QTimer::singleShot(0, [] {
        ASSERT_NE(FontSelForm, nullptr);
        FontSelForm->FontNo->setText(QStringLiteral("66"));
        FontSelForm->OkBtn->click();
    });
    QTest::mouseClick(main->ShowChar, Qt::LeftButton);
    EXPECT_EQ(main->currentChar(), 66);
    EXPECT_EQ(main->ShowChar->Caption(), "066:B");
    expectGridShowsGlyph();

    // Cancel still redraws the unchanged character.
    main->Clear1Click();
    // Lights dot (1, 1) directly in the glyph, unseen by the grid. That it shows after Cancel
    // proves the redraw, while the typed 70 must be ignored.
    const_cast<std::uint8_t *>(main->Document->glyph(66))[0] = GlyphPixelOn;
    QTimer::singleShot(0, [] {
        FontSelForm->FontNo->setText(QStringLiteral("70"));
        FontSelForm->CancelBtn->click();
    });
    main->ShowCharClick();
    EXPECT_EQ(main->currentChar(), 66);
    EXPECT_TRUE(shownLit(1, 1));
    // The global pointer is null again once the dialog has closed, so code outside must not use it
    // after that.
    EXPECT_EQ(FontSelForm, nullptr);
}

TEST_F(MainWindowTest, ExitClosesTheWindow)
{
    main->Exit1->trigger();
    EXPECT_FALSE(main->isVisible());
}
