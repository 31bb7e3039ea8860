#include "DotDisplay.h"

#include "Errors.h"
#include "MissingGlyph.h"
#include "Prompts.h"

#include <QMouseEvent>
#include <algorithm>

namespace {

constexpr int maxCaptionLength = 255;

// A component's own check, so its box carries the standard error title
// rather than the title of whichever program uses the display.
void showPropertyError(const char *message)
{
    prompts().messageBox(QString::fromLatin1(message), QStringLiteral("Error"),
                         TMsgDlgType::mtError, mbOK);
}

TColor halfBrightness(TColor color)
{
    return ((color >> 1) & 0x7F7F7F) | (color & 0xFF000000);
}

// Sizes beyond what a widget can take are cut to the largest it can.
int widgetExtent(qint64 extent)
{
    return int(std::clamp<qint64>(extent, 1, QWIDGETSIZE_MAX));
}

} // namespace

TDotDisplay::TDotDisplay(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    FShadeColor = halfBrightness(FPixelOn);
    setCellSize();
    applySizeFromCounts();
}

TDotDisplay::~TDotDisplay()
{
    FreeGlyphSet(FGlyphs);
}

QString TDotDisplay::Caption()
{
    const QByteArray bytes = FText.left(maxCaptionLength).toLatin1();
    std::copy(bytes.begin(), bytes.end(), FTextBuf.begin());
    FTextBuf[std::size_t(bytes.size())] = '\0';
    return FText.left(maxCaptionLength);
}

void TDotDisplay::setCaption(const QString &value)
{
    showText(value, {});
}

void TDotDisplay::setGlyphCodes(const std::vector<int> &codes)
{
    QString text;
    std::bitset<256> boxes;
    for (const int code : codes) {
        if (text.size() == maxCaptionLength)
            break;
        if (code == NoGlyph)
            boxes.set(std::size_t(text.size()));
        text += QChar(char16_t(code == NoGlyph ? ' ' : code));
    }
    showText(text, boxes);
}

void TDotDisplay::showText(const QString &text, const std::bitset<256> &boxes)
{
    Caption();
    if (text == FText && boxes == FBoxCells)
        return;
    FText = text;
    FBoxCells = boxes;
    const QString shown = Caption();
    repaint();
    emit captionChanged(shown);
}

void TDotDisplay::writeDotMatrix(TDotMatrix value)
{
    logRuntimeErrors("TDotDisplay::DotMatrix", [&] { setDotMatrix(value); });
}

void TDotDisplay::writeFilename(const T_FileName &value)
{
    logRuntimeErrors("TDotDisplay::filename", [&] { setFilename(value); });
}

void TDotDisplay::setCheckedInt(int &field, int value, int minimum, const char *message)
{
    if (value < minimum) {
        showPropertyError(message);
        return;
    }
    setPlain(field, value);
}

template <typename T> void TDotDisplay::setPlain(T &field, T value)
{
    if (field == value)
        return;
    field = value;
    update();
}

void TDotDisplay::setPixelSize(TPixelSize value)
{
    setPlain(FPixelSize, value);
}

void TDotDisplay::setPixelSpacing(int value)
{
    setCheckedInt(FPixelSpacing, value, 0, "Pixel spacing can't be less than zero!");
}

void TDotDisplay::setPixelShape(TPixelShape value)
{
    setPlain(FPixelShape, value);
}

void TDotDisplay::setCharSpacing(int value)
{
    setCheckedInt(FCharSpacing, value, 0, "Character spacing can't be less than zero!");
}

void TDotDisplay::setLineSpacing(int value)
{
    setCheckedInt(FLineSpacing, value, 0, "Line spacing can't be less than zero!");
}

void TDotDisplay::setBorderSpace(int value)
{
    setCheckedInt(FBorderSpace, value, 0, "Border spacing can't be less than zero!");
}

void TDotDisplay::setTextLines(int value)
{
    setCheckedInt(FTextLines, value, 1, "Display needs at least on line!");
}

void TDotDisplay::setNoOfChars(int value)
{
    setCheckedInt(FNoOfChars, value, 1, "Display needs at least one character!");
}

void TDotDisplay::setBackGround(TColor value)
{
    setPlain(FBackGround, value);
}

void TDotDisplay::setBorderStyle(TMyBorder value)
{
    setPlain(FBorderStyle, value);
}

void TDotDisplay::setBorderColor(TColor value)
{
    setPlain(FBorderColor, value);
}

void TDotDisplay::setPixelOn(TColor value)
{
    if (FPixelOn == value)
        return;
    FPixelOn = value;
    FShadeColor = halfBrightness(value);
    update();
}

void TDotDisplay::setPixelOff(TColor value)
{
    setPlain(FPixelOff, value);
}

void TDotDisplay::runGeometryPass()
{
    bool resized = false;
    if (width() != FLastWidth) {
        FLastWidth = width();
        resized = true;
    }
    if (height() != FLastHeight) {
        FLastHeight = height();
        resized = true;
    }
    setCharSetFormat();
    setCellSize();
    if (resized)
        fitCountsToSize();
    applySizeFromCounts();
}

void TDotDisplay::setCellSize()
{
    FDotSize = FPixelSize == DotDisplayTypes::pix1x1 ? 1 : int(FPixelSize) + 2;
    FCharWidth = qint64(FMatrixWidth) * FDotSize + qint64(FMatrixWidth - 1) * FPixelSpacing;
    FCharHeight = qint64(FMatrixHeight) * FDotSize + qint64(FMatrixHeight - 1) * FPixelSpacing;
}

void TDotDisplay::fitCountsToSize()
{
    // The frame's two pixels are not subtracted: a width up to two pixels
    // short of whole characters still fits them, and the control grows.
    const qint64 chars =
        (qint64(width()) - 2 * qint64(FBorderSpace) + FCharSpacing) / (FCharWidth + FCharSpacing);
    const qint64 lines =
        (qint64(height()) - 2 * qint64(FBorderSpace) + FLineSpacing) / (FCharHeight + FLineSpacing);
    FNoOfChars = int(std::max<qint64>(chars, 1));
    FTextLines = int(std::max<qint64>(lines, 1));
}

void TDotDisplay::applySizeFromCounts()
{
    const qint64 w = 2 * qint64(FBorderSpace) + FNoOfChars * FCharWidth +
                     qint64(FNoOfChars - 1) * FCharSpacing + 2;
    const qint64 h = 2 * qint64(FBorderSpace) + FTextLines * FCharHeight +
                     qint64(FTextLines - 1) * FLineSpacing + 2;
    const QSize size(widgetExtent(w), widgetExtent(h));
    if (size != this->size()) {
        resize(size);
        updateGeometry();
    }
    FLastWidth = width();
    FLastHeight = height();
}

QSize TDotDisplay::sizeHint() const
{
    return size();
}

void TDotDisplay::mousePressEvent(QMouseEvent *event)
{
    FPressed = event->button() == Qt::LeftButton;
    QWidget::mousePressEvent(event);
}

void TDotDisplay::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = FPressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    FPressed = false;
    QWidget::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}

void TDotDisplay::mouseDoubleClickEvent(QMouseEvent *event)
{
    QWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}
