#include "EditorSettings.h"
#include "GlyphTable.h"
#include "GridZoom.h"
#include "MainFixture.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QScrollBar>
#include <QSignalSpy>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

// The window system passes a turn over the grid or the table on to the
// widget under it that takes it, the work area or the view; an event made
// here is not passed on, so it goes there itself.
void turnWheel(QWidget *widget, QPoint at, int angle,
               Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
{
    QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

TEST(GridZoomSteps, StepFromTheShownSizeWithinTheMemoryBound)
{
    const struct {
        int shown, direction;
        QSize glyph;
        int next;
    } cases[] = {
        // Fit's cell size between two steps; the ends.
        {30, 1, {5, 7}, 32},
        {30, -1, {5, 7}, 24},
        {96, 1, {5, 7}, 96},
        {2, -1, {5, 7}, 2},
        {1, 1, {50, 50}, 2},
        // A grid of 200 x 200 cells of 24 pixels would pass the bound.
        {16, 1, {200, 200}, 16},
    };
    for (const auto &c : cases)
        EXPECT_EQ(nextGridZoom(c.shown, c.direction, c.glyph), c.next)
            << c.shown << " " << c.direction << " " << c.glyph.width();
    EXPECT_EQ(boundedGridZoom(96, {200, 200}), 16);
    EXPECT_EQ(boundedGridZoom(96, {50, 50}), 64);
    EXPECT_EQ(boundedGridZoom(2, {5000, 5000}), FitZoom);
}

} // namespace

class ZoomTest : public MainTest {
protected:
    void resizeWorkArea(const QSize &area)
    {
        main->resize(area + (main->size() - main->WorkArea->size()));
        QCoreApplication::processEvents();
        ASSERT_EQ(main->WorkArea->size(), area);
    }

    // The part of the work area the scroll bars leave.
    QRect view() const
    {
        QRect view = main->WorkArea->rect();
        for (const QScrollBar *bar : main->WorkArea->findChildren<QScrollBar *>())
            if (bar->isVisible())
                (bar->orientation() == Qt::Horizontal ? view.setBottom(bar->y() - 1)
                                                      : view.setRight(bar->x() - 1));
        return view;
    }

    QPoint areaPoint(int col, int row) const
    {
        return main->WorkImage->pos() + cellCentre(col, row);
    }

    // The cell at a point of the work area; (0, 0) on a line.
    QPoint cellUnder(QPoint at) const
    {
        const QPoint p = at - main->WorkImage->pos();
        const TGridMetrics &g = main->Editor->grid();
        const int pitch = g.CellWidth + g.LineWidth;
        if (p.x() % pitch == 0 || p.y() % pitch == 0)
            return {};
        return QPoint(p.x() / pitch + 1, p.y() / pitch + 1);
    }
};

TEST_F(ZoomTest, TheCellUnderThePointerStaysUnderItWhileZooming)
{
    newFont(QStringLiteral("20"), QStringLiteral("20"));
    const struct {
        int zoom, angle;
        QPoint cell;
        int cellSize;
    } cases[] = {
        {FitZoom, 120, {10, 10}, -1}, {FitZoom, 120, {3, 17}, -1}, {16, 120, {12, 8}, 24},
        {24, -120, {9, 11}, 16},      {48, 120, {8, 12}, 64},      {64, 240, {11, 11}, 96},
        {32, -240, {10, 12}, 16},     {4, -120, {20, 1}, 3},
    };
    for (const auto &c : cases) {
        main->Editor->setZoom(c.zoom);
        const int before = main->Editor->grid().CellWidth;
        const QPoint at = areaPoint(c.cell.x(), c.cell.y());
        ASSERT_TRUE(view().contains(at)) << c.zoom << " " << c.cell.x();
        turnWheel(main->WorkArea, at, c.angle);
        if (c.cellSize > 0)
            EXPECT_EQ(main->Editor->grid().CellWidth, c.cellSize) << c.zoom;
        else
            EXPECT_GT(main->Editor->grid().CellWidth, before);
        EXPECT_EQ(cellUnder(at), c.cell) << "zoom " << c.zoom << " angle " << c.angle;
    }
}

TEST_F(ZoomTest, KeysZoomAroundThePointerOverTheGridElseAroundTheCentre)
{
    newFont(QStringLiteral("20"), QStringLiteral("20"));
    main->Editor->setZoom(24);
    EXPECT_FALSE(main->ZoomFit1->isChecked());
    const QPoint at = areaPoint(12, 9);
    QCursor::setPos(main->WorkArea->mapToGlobal(at));
    main->ZoomIn1->trigger();
    EXPECT_EQ(main->Editor->zoom(), 32);
    EXPECT_EQ(cellUnder(at), QPoint(12, 9));

    QCursor::setPos(main->mapToGlobal(QPoint(-50, -50)));
    const QPoint centre = view().center();
    const QPoint centreCell = cellUnder(centre);
    main->ZoomOut1->trigger();
    EXPECT_EQ(main->Editor->zoom(), 24);
    EXPECT_EQ(cellUnder(centre), centreCell);

    for (int twice = 0; twice < 2; ++twice) {
        main->ZoomFit1->trigger();
        EXPECT_EQ(main->Editor->zoom(), FitZoom);
        EXPECT_TRUE(main->ZoomFit1->isChecked());
    }
}

// The layout of a 661 x 389 work area, as the grid has always drawn it.
TEST_F(ZoomTest, FitIsTheUnzoomedLayoutPixelForPixel)
{
    resizeWorkArea(QSize(661, 389));
    newFont();
    setLit({{1, 1}, {3, 4}, {5, 7}});
    const QRect geometry(195, 5, 271, 379);
    ASSERT_EQ(main->WorkImage->geometry(), geometry);
    const struct {
        QPoint at;
        TColor colour;
    } pixels[] = {
        {{0, 0}, clWhite},    {{1, 1}, clLime},      {{53, 53}, clLime},    {{54, 30}, clWhite},
        {{60, 60}, clBlack},  {{140, 180}, clLime},  {{162, 180}, clWhite}, {{270, 378}, clWhite},
        {{269, 377}, clLime}, {{216, 324}, clWhite}, {{215, 323}, clBlack},
    };
    const auto expectPixels = [&] {
        for (const auto &p : pixels)
            EXPECT_EQ(fromQRgb(main->WorkImage->Canvas().pixel(p.at)), p.colour)
                << p.at.x() << "," << p.at.y();
    };
    expectPixels();
    const QImage before = main->WorkImage->Canvas().copy(QRect(QPoint(), geometry.size()));

    turnWheel(main->WorkArea, areaPoint(2, 2), 360);
    ASSERT_GT(main->Editor->grid().CellWidth, 53);
    main->ZoomFit1->trigger();
    EXPECT_EQ(main->WorkImage->geometry(), geometry);
    EXPECT_EQ(view(), main->WorkArea->rect()) << "no scroll bars at Fit";
    expectPixels();
    EXPECT_EQ(main->WorkImage->Canvas().copy(QRect(QPoint(), geometry.size())), before);
}

TEST_F(ZoomTest, ToolsAndThePointerWorkOnAScrolledGrid)
{
    newFont(QStringLiteral("20"), QStringLiteral("20"));
    main->Editor->setZoom(48);
    const QList<QScrollBar *> bars = main->WorkArea->findChildren<QScrollBar *>();
    ASSERT_EQ(bars.size(), 2);
    for (QScrollBar *bar : bars) {
        ASSERT_TRUE(bar->isVisible());
        bar->setValue(bar->maximum());
    }
    // The last cell shows at the bottom right of the view.
    EXPECT_EQ(cellUnder(view().bottomRight() - QPoint(5, 5)), QPoint(20, 20));

    QSignalSpy pointer(main->Editor, &TGridEditor::pointerCellChanged);
    moveTo(19, 18);
    ASSERT_FALSE(pointer.isEmpty());
    EXPECT_EQ(pointer.last().at(0).toPoint(), QPoint(19, 18));
    press(20, 20);
    release();
    EXPECT_EQ(litDots(), (std::vector<std::pair<int, int>>{{20, 20}}));
    expectGridShowsGlyph();

    // A selection dragged two cells left moves its dots.
    main->selectTool(QStringLiteral("Select"));
    press(19, 19);
    moveTo(20, 20);
    release();
    press(20, 20);
    moveTo(19, 20);
    moveTo(18, 20);
    release();
    main->selectTool(QStringLiteral("Pencil"));
    EXPECT_EQ(litDots(), (std::vector<std::pair<int, int>>{{18, 20}}));
    expectGridShowsGlyph();

    // The middle button drags the view.
    const QPoint before = main->WorkImage->pos();
    QTest::mousePress(main->WorkImage, Qt::MiddleButton, {}, cellCentre(15, 15));
    QTest::mouseMove(main->WorkImage, cellCentre(15, 15) + QPoint(30, 20));
    QTest::mouseRelease(main->WorkImage, Qt::MiddleButton, {}, cellCentre(15, 15));
    EXPECT_EQ(main->WorkImage->pos(), before + QPoint(30, 20));
    EXPECT_EQ(litDots(), (std::vector<std::pair<int, int>>{{18, 20}})) << "panning draws nothing";

    // The wheel alone scrolls.
    const int top = main->WorkImage->y();
    turnWheel(main->WorkArea, areaPoint(15, 15), 120, Qt::NoModifier);
    EXPECT_GT(main->WorkImage->y(), top);
    EXPECT_EQ(main->Editor->zoom(), 48);
}

TEST_F(ZoomTest, ZoomsAreKeptForTheNextStart)
{
    main->Editor->setZoom(24);
    main->GlyphTable->setDotSize(3);
    main.reset();
    main = std::make_unique<TMainForm>();
    EXPECT_EQ(main->Editor->zoom(), 24);
    EXPECT_EQ(main->GlyphTable->dotSize(), 3);
    EXPECT_TRUE(main->TableDotSizes[3]->isChecked());

    // A value no step has gives the default.
    main.reset();
    WriteZoom(QStringLiteral("GridZoom"), 5);
    WriteZoom(QStringLiteral("GlyphTableDotSize"), 9);
    main = std::make_unique<TMainForm>();
    EXPECT_EQ(main->Editor->zoom(), FitZoom);
    EXPECT_EQ(main->GlyphTable->dotSize(), TGlyphTable::FitDots);
}

TEST_F(ZoomTest, TheGlyphTableDrawsAChosenNumberOfPixelsADot)
{
    newFont();
    const std::vector<std::pair<int, int>> lit{{1, 1}, {5, 1}, {3, 4}, {1, 7}};
    main->Document->editGlyph(65, QStringLiteral("Set"), [&](TGlyph glyph) {
        for (const auto &[col, row] : lit)
            SetGlyphPixel(glyph, col, row, 5, GlyphPixelOn);
    });
    TGlyphTable *table = main->GlyphTable;
    for (int dots : {1, 4}) {
        table->setDotSize(dots);
        const QImage &image = table->image();
        const QRect cell = table->cellRect(65);
        QRect ink;
        for (int y = cell.top() + 3; y < cell.bottom() - 2; ++y)
            for (int x = cell.left() + 3; x < cell.right() - 2; ++x)
                if (image.pixelColor(x, y) == Qt::black)
                    ink |= QRect(x, y, 1, 1);
        ASSERT_EQ(ink.size(), QSize(5 * dots, 7 * dots)) << dots;
        for (int row = 1; row <= 7; ++row)
            for (int col = 1; col <= 5; ++col) {
                const bool isLit = std::ranges::count(lit, std::pair(col, row)) > 0;
                const QPoint corner = ink.topLeft() + QPoint(col - 1, row - 1) * dots;
                for (const QPoint &p : {corner, corner + QPoint(dots - 1, dots - 1)})
                    EXPECT_EQ(image.pixelColor(p) == Qt::black, isLit)
                        << dots << " px: dot " << col << "," << row;
            }
    }
}

TEST_F(ZoomTest, CtrlAndTheWheelZoomTheTableAroundThePointer)
{
    newFont();
    TGlyphTable *table = main->GlyphTable;
    QWidget *viewport = table->parentWidget();
    // Near the top: the zoomed table is not much taller than the dock.
    const QPoint at = table->mapTo(viewport, table->cellRect(0x1A).center());
    const int shown = table->shownDotSize();
    turnWheel(viewport, at, 240);
    EXPECT_EQ(table->dotSize(), shown + 2);
    EXPECT_EQ(table->codeAt(at - table->pos()), 0x1A);
    EXPECT_TRUE(main->TableDotSizes[shown + 2]->isChecked());
    turnWheel(viewport, at, -120);
    EXPECT_EQ(table->dotSize(), shown + 1);
    EXPECT_EQ(table->codeAt(at - table->pos()), 0x1A);
}
