/*
 * Draws the font's 256 codes as a 16 by 16 grid kept in one cached image, and turns points back
 * into codes for clicks and tool tips. Document signals mark cells stale and ask for a paint;
 * catchUp later draws the marked cells, from paintEvent or image(). Resizes, zooms and new fonts
 * all go through placeCells, which sets the cell size. A click only emits codeChosen: the frame
 * moves when setCurrentCode is called.
 */
#include "GlyphTable.h"

#include "CodePointText.h"
#include "FontDocument.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>

namespace {

constexpr int MinCellSize = 12;
constexpr int DefaultCellSize = 16;
// Room between a glyph and its cell's border, which the current
// character's frame uses.
constexpr int CellPadding = 3;
// The table is one image: 16 M pixels are 64 MB.
constexpr long long MaxTablePixels = 16LL * 1024 * 1024;

const QColor LineColour(0xA0, 0xA0, 0xA0);
const QColor PaperColour(0xF8, 0xF8, 0xF8);
const QColor InkColour(Qt::black);
const QColor DimPaperColour(0xE4, 0xE4, 0xE4);
const QColor DimInkColour(0xA8, 0xA8, 0xA8);
const QColor FrameColour(0x20, 0x60, 0xE0);

// The glyph at one pixel a dot.
QImage dotImage(const std::uint8_t *glyph, int width, int height, QColor ink, QColor paper)
{
    QImage image(width, height, QImage::Format_RGB32);
    const QRgb inkRgb = ink.rgb();
    const QRgb paperRgb = paper.rgb();
    for (int row = 0; row < height; ++row) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(row));
        const std::uint8_t *dots = glyph + std::size_t(row) * width;
        for (int col = 0; col < width; ++col)
            line[col] = dots[col] == GlyphPixelOn ? inkRgb : paperRgb;
    }
    return image;
}

QRect centredRect(const QRect &area, const QSize &size)
{
    return QRect(area.left() + (area.width() - size.width()) / 2,
                 area.top() + (area.height() - size.height()) / 2, size.width(), size.height());
}

// How much a glyph's dot may grow inside area.
double fittedScale(const QSize &area, int width, int height)
{
    return std::min(double(area.width()) / width, double(area.height()) / height);
}

// The largest rectangle of the glyph's proportions inside area, centred;
// whole pixels a dot when a dot gets one or more.
QRect fittedRect(const QRect &area, int width, int height)
{
    const double scale = fittedScale(area.size(), width, height);
    // A cell of 16 leaves an area of 11 by 11. An 8 by 8 glyph fits 1.375 times and is drawn at
    // one pixel a dot; an 8 by 16 one fits 0.6875 times and shrinks to 5 by 11.
    const double dot = scale >= 1 ? std::floor(scale) : scale;
    return centredRect(area, QSize(std::max(1, int(width * dot)), std::max(1, int(height * dot))));
}

// A cell's room for the glyph, inside the padding.
QRect glyphArea(const QRect &cell)
{
    return cell.adjusted(CellPadding, CellPadding, -CellPadding, -CellPadding);
}

} // namespace

TGlyphTable::TGlyphTable(const TFontDocument *document, QWidget *parent)
    : QWidget(parent), FDocument(document), FCurrent(document->currentChar())
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(Columns * MinCellSize + 1, Columns * MinCellSize + 1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(document, &TFontDocument::glyphChanged, this, &TGlyphTable::redrawCell);
    // Another font may have cells of another size.
    connect(document, &TFontDocument::fontReplaced, this, [this] {
        // placeCells skips the redraw when the cell size stays the same, so the new font's glyphs
        // need redrawAll as well.
        applyZoom();
        redrawAll();
    });
    connect(document, &TFontDocument::currentCharChanged, this, &TGlyphTable::setCurrentCode);
}

// A zoom scrolls the table in its dock rather than widening the dock.
QSize TGlyphTable::sizeHint() const
{
    return QSize(Columns * DefaultCellSize + 1, Columns * DefaultCellSize + 1);
}

QSize TGlyphTable::zoomedCell(int dots) const
{
    return QSize(std::max(MinCellSize, FDocument->FontWidth() * dots + 2 * CellPadding),
                 std::max(MinCellSize, FDocument->FontHeight() * dots + 2 * CellPadding));
}

QSize TGlyphTable::zoomedSize(int dots) const
{
    return zoomedCell(dots) * Columns + QSize(1, 1);
}

// Steps down from the wanted size until the image is within the bound. A 50 by 50 font at 8 would
// be 6497 pixels a side; at 5 it is 4097, just over the limit when squared, so 4 is used. FDotSize
// keeps the wish for a smaller font.
int TGlyphTable::boundedDotSize() const
{
    for (int dots = FDotSize; dots > FitDots; --dots) {
        const QSize size = zoomedSize(dots);
        if ((long long)size.width() * size.height() <= MaxTablePixels)
            return dots;
    }
    return FitDots;
}

int TGlyphTable::shownDotSize() const
{
    const int dots = boundedDotSize();
    if (dots != FitDots || FCellSize.isEmpty())
        return dots;
    // Rounds down, so a glyph shrunk to fit gives 0.
    return int(fittedScale(glyphArea(cellRect(0)).size(), FDocument->FontWidth(),
                           FDocument->FontHeight()));
}

void TGlyphTable::setDotSize(int dots)
{
    if (!isDotSize(dots) || dots == FDotSize)
        return;
    FDotSize = dots;
    applyZoom();
    emit dotSizeChanged(FDotSize);
}

void TGlyphTable::applyZoom()
{
    const int dots = boundedDotSize();
    if (dots == FitDots) {
        setMinimumSize(Columns * MinCellSize + 1, Columns * MinCellSize + 1);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        setFixedSize(zoomedSize(dots));
    }
    updateGeometry();
    // Setting the size may bring no resize event, so the cells are placed here too. This comes
    // before zoomApplied, whose receivers then find the new limits and cells.
    placeCells();
    emit zoomApplied();
}

// Cells lie one FCellSize apart but are one pixel larger, so neighbours share a border line. With
// cells of 16, code 17 starts at (16, 16) and is 17 pixels wide; its left border is the right
// border of code 16.
QRect TGlyphTable::cellRect(int code) const
{
    return QRect((code % Columns) * FCellSize.width(), (code / Columns) * FCellSize.height(),
                 FCellSize.width() + 1, FCellSize.height() + 1);
}

int TGlyphTable::codeAt(const QPoint &point) const
{
    // Division rounds towards zero, so without this check a point at -5 would land in the first
    // column or row.
    if (FCellSize.isEmpty() || point.x() < 0 || point.y() < 0)
        return -1;
    const int col = point.x() / FCellSize.width();
    const int row = point.y() / FCellSize.height();
    return col < Columns && row < Columns ? row * Columns + col : -1;
}

bool TGlyphTable::selectable(int code) const
{
    return FDocument->FontLoaded() && code >= FDocument->StartChar() &&
           code <= FDocument->EndChar();
}

void TGlyphTable::setCurrentCode(int code)
{
    if (code == FCurrent)
        return;
    const int previous = FCurrent;
    FCurrent = code;
    if (previous >= 0 && previous < 256)
        redrawCell(previous);
    if (code >= 0 && code < 256)
        redrawCell(code);
}

void TGlyphTable::redrawAll()
{
    FAllStale = true;
    update();
}

void TGlyphTable::redrawCell(int code)
{
    if (code < 0 || code > 255)
        return;
    // The mark outlives the paint request, so a hidden table still draws the cell once it is shown
    // or its image is read.
    FStaleCells.set(std::size_t(code));
    update(cellRect(code));
}

const QImage &TGlyphTable::image() const
{
    catchUp();
    return FImage;
}

void TGlyphTable::catchUp() const
{
    if (FCellSize.isEmpty())
        return;
    if (FAllStale) {
        // The new image must exist before a cell is drawn into it, and as it holds no cells yet,
        // all of them are marked.
        FImage = QImage(FCellSize * Columns + QSize(1, 1), QImage::Format_RGB32);
        FImage.fill(palette().color(QPalette::Window));
        FStaleCells.set();
        FAllStale = false;
    }
    if (FStaleCells.none())
        return;
    for (int code = 0; code < 256; ++code)
        if (FStaleCells.test(std::size_t(code)))
            drawCell(code);
    FStaleCells.reset();
}

void TGlyphTable::drawCell(int code) const
{
    const QRect cell = cellRect(code);
    const bool inRange = selectable(code);
    QPainter painter(&FImage);
    painter.setPen(LineColour);
    painter.setBrush(inRange ? PaperColour : DimPaperColour);
    // The outline reaches one pixel beyond the rectangle given, so that is made one smaller to
    // stay inside the cell. The fill wipes the old glyph and frame.
    painter.drawRect(cell.adjusted(0, 0, -1, -1));
    if (FDocument->FontLoaded()) {
        const int width = FDocument->FontWidth();
        const int height = FDocument->FontHeight();
        const int dots = boundedDotSize();
        const QRect target = dots == FitDots
                                 ? fittedRect(glyphArea(cell), width, height)
                                 : centredRect(glyphArea(cell), QSize(width, height) * dots);
        // Shrinking averages dots into grey; growing keeps them square.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, target.width() < width);
        painter.drawImage(target, dotImage(FDocument->glyph(code), width, height,
                                           inRange ? InkColour : DimInkColour,
                                           inRange ? PaperColour : DimPaperColour));
    }
    if (code == FCurrent && inRange) {
        painter.setPen(FrameColour);
        painter.setBrush(Qt::NoBrush);
        // Two outlines, one and two pixels in from the border, stay within the padding of 3 and
        // clear of the glyph.
        painter.drawRect(cell.adjusted(1, 1, -2, -2));
        painter.drawRect(cell.adjusted(2, 2, -3, -3));
    }
}

void TGlyphTable::resizeEvent(QResizeEvent *)
{
    placeCells();
}

void TGlyphTable::placeCells()
{
    const int dots = boundedDotSize();
    // The 1 taken off is the closing border line: 257 pixels give cells of 16, and a square of 300
    // gives 18, with 11 pixels left over at the right and bottom.
    const int side = std::max(MinCellSize, (std::min(width(), height()) - 1) / Columns);
    const QSize size = dots == FitDots ? QSize(side, side) : zoomedCell(dots);
    if (size == FCellSize)
        return;
    FCellSize = size;
    redrawAll();
}

void TGlyphTable::paintEvent(QPaintEvent *event)
{
    catchUp();
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().window());
    // Widget and image share coordinates, so the exposed part is copied to its own place; the fill
    // above shows where the table is larger than its image.
    painter.drawImage(event->rect().topLeft(), FImage, event->rect());
}

void TGlyphTable::mousePressEvent(QMouseEvent *event)
{
    const int code = codeAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && selectable(code))
        emit codeChosen(code);
}

bool TGlyphTable::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto *help = static_cast<QHelpEvent *>(event);
    const int code = codeAt(help->pos());
    if (code < 0) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    // Codes outside the font's range get a tip too. The cell's rectangle lets Qt hide the tip once
    // the pointer leaves it.
    QToolTip::showText(help->globalPos(), glyphTipText(FDocument->font(), code), this,
                       cellRect(code));
    return true;
}
