#include "AnalogMeter.h"

#include "Errors.h"
#include "MeterPicture.h"

#include <QEvent>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Rounds half to even (the default rounding mode) and keeps the result in
// the int range, so absurd lengths or values cannot overflow.
int roundedCoordinate(double position)
{
    if (!std::isfinite(position))
        return 0;
    constexpr double limit = 1 << 30;
    return int(std::clamp(std::nearbyint(position), -limit, limit));
}

} // namespace

TAnalogMeter::TAnalogMeter(QWidget *AOwner) : QWidget(AOwner)
{
    resize(50, 50);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    FPen.OnChange = [this] { UpdateScale(); };
    FBrush.OnChange = [this] { UpdateScale(); };
}

QPen TAnalogMeter::PenValue() const
{
    return QPen(toQColor(FPen.Color()), FPen.Width());
}

void TAnalogMeter::setPenValue(const QPen &pen)
{
    TPen copy;
    copy.setColor(fromQColor(pen.color()));
    copy.setWidth(pen.width());
    FPen.Assign(copy);
}

void TAnalogMeter::setBrushValue(const QBrush &brush)
{
    TBrush copy;
    copy.setColor(fromQColor(brush.color()));
    FBrush.Assign(copy);
}

void TAnalogMeter::setAntialiased(bool on)
{
    FAntialiased = on;
    update();
}

void TAnalogMeter::setMaxValue(int value)
{
    FMaxValue = value;
    UpdateScale();
}

void TAnalogMeter::setMinValue(int value)
{
    FMinValue = value;
    UpdateScale();
}

void TAnalogMeter::setMinAngle(double angle)
{
    FMinAngle = angle;
    UpdateScale();
}

void TAnalogMeter::setMaxAngle(double angle)
{
    FMaxAngle = angle;
    UpdateScale();
}

void TAnalogMeter::UpdateScale()
{
    // Clockwise from MinAngle to MaxAngle, through 360 when MaxAngle is larger.
    const double sweep =
        FMaxAngle <= FMinAngle ? FMinAngle - FMaxAngle : FMinAngle + 360 - FMaxAngle;
    // In 64 bits: the 32-bit difference of far-apart limits would wrap and
    // turn the needle the wrong way.
    const qint64 range = qint64(FMaxValue) - FMinValue;
    if (range == 0) {
        if (sweep == 0 || std::isnan(sweep))
            throw EInvalidOp();
        throw EZeroDivide();
    }
    FScale = sweep / double(range);
    Redraw();
}

void TAnalogMeter::setValue(double value)
{
    const double previous = FValue;
    FValue = value;
    if (FValue > FMaxValue) {
        FValue = FMaxValue;
        LimitExceeded();
    }
    if (FValue < FMinValue) {
        FValue = FMinValue;
        LimitExceeded();
    }
    Redraw();
    if (FValue != previous)
        emit valueChanged(roundedCoordinate(FValue));
}

void TAnalogMeter::LimitExceeded()
{
    if (OnLimitExceeded)
        OnLimitExceeded(this);
    emit limitExceeded();
}

void TAnalogMeter::setBackGroundFile(const QString &fileName)
{
    LoadPicture(fileName, FBackground, FBackGroundFile, false);
}

void TAnalogMeter::setMaskFile(const QString &fileName)
{
    LoadPicture(fileName, FMask, FMaskFile, true);
}

void TAnalogMeter::LoadPicture(const QString &fileName, QImage &picture, QString &property,
                               bool isMask)
{
    property.clear();
    if (QFileInfo(fileName).isFile()) {
        const QImage loaded = loadMeterPicture(fileName);
        picture = isMask ? meterMask(loaded) : loaded;
        property = fileName;
        FFaceStale = true;
    }
    Redraw();
}

void TAnalogMeter::ClearPicture(QImage &picture, QString &property)
{
    picture = QImage();
    property.clear();
    FFaceStale = true;
    Redraw();
}

QPoint TAnalogMeter::NeedlePoint() const
{
    const double angle = FMinAngle - (FValue - FMinValue) * FScale;
    const double theta = angle * std::numbers::pi / 180;
    const qint64 x = Origo.x() + qint64(roundedCoordinate(std::cos(theta) * FNeedleLength));
    const qint64 y = Origo.y() - qint64(roundedCoordinate(std::sin(theta) * FNeedleLength));
    constexpr qint64 limit = qint64(1) << 30;
    return QPoint(int(std::clamp(x, -limit, limit)), int(std::clamp(y, -limit, limit)));
}

QImage TAnalogMeter::Picture() const
{
    if (width() <= 0 || height() <= 0)
        return QImage();
    return composed();
}

QRect TAnalogMeter::needleBox() const
{
    const QPoint end = NeedlePoint();
    if (end == Origo)
        return QRect();
    // Round caps reach half the pen's width past both ends.
    const qint64 reach = std::max(FNeedleWidth, 1) / 2 + 2;
    const auto within = [](qint64 v, int size) { return int(std::clamp<qint64>(v, -1, size)); };
    const QPoint topLeft(within(std::min(Origo.x(), end.x()) - reach, width()),
                         within(std::min(Origo.y(), end.y()) - reach, height()));
    const QPoint bottomRight(within(std::max(Origo.x(), end.x()) + reach, width()),
                             within(std::max(Origo.y(), end.y()) + reach, height()));
    return QRect(topLeft, bottomRight) & rect();
}

const QImage &TAnalogMeter::composed() const
{
    if (FFaceStale || FFace.size() != size()) {
        // White, then the background at its own size: kept until a picture
        // or the size changes.
        FFace = QImage(size(), QImage::Format_RGB32);
        FFace.fill(Qt::white);
        if (!FBackground.isNull())
            QPainter(&FFace).drawImage(0, 0, FBackground);
        FFaceStale = false;
        FShown = QImage(size(), QImage::Format_RGB32);
        FShownNeedle = rect();
    }
    // Only where the needle was and where it goes is composed again.
    const QRect box = needleBox();
    const QRect redone = FShownNeedle.united(box);
    FShownNeedle = box;
    if (redone.isEmpty())
        return FShown;
    QPainter painter(&FShown);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(redone.topLeft(), FFace, redone);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (!box.isEmpty()) {
        painter.setPen(solidPen(FNeedleColor, FNeedleWidth));
        painter.setRenderHint(QPainter::Antialiasing, FAntialiased);
        painter.drawLine(Origo, NeedlePoint());
    }
    // The mask at its own size, over the needle.
    const QRect masked = redone & FMask.rect();
    if (!masked.isEmpty())
        painter.drawImage(masked.topLeft(), FMask, masked);
    return FShown;
}

void TAnalogMeter::Redraw()
{
    // At once, not at the next paint message: a sweep shows every step.
    repaint();
}

bool TAnalogMeter::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip && !FShowHint) {
        event->ignore();
        return true;
    }
    return QWidget::event(event);
}

void TAnalogMeter::paintEvent(QPaintEvent *event)
{
    // Composed off-screen and shown in one copy, so the needle never flickers.
    if (width() > 0 && height() > 0)
        QPainter(this).drawImage(event->rect().topLeft(), composed(), event->rect());
}

void TAnalogMeter::mousePressEvent(QMouseEvent *event)
{
    if (OnMouseDown) {
        const QPoint at = event->position().toPoint();
        OnMouseDown(this, event->button(), event->modifiers(), at.x(), at.y());
    }
}

void TAnalogMeter::mouseMoveEvent(QMouseEvent *event)
{
    if (OnMouseMove) {
        const QPoint at = event->position().toPoint();
        OnMouseMove(this, event->modifiers(), at.x(), at.y());
    }
}

void TAnalogMeter::mouseReleaseEvent(QMouseEvent *event)
{
    if (OnMouseUp) {
        const QPoint at = event->position().toPoint();
        OnMouseUp(this, event->button(), event->modifiers(), at.x(), at.y());
    }
}

void TAnalogMeter::writePen(const QPen &pen)
{
    logRuntimeErrors("TAnalogMeter::Pen", [&] { setPenValue(pen); });
}

void TAnalogMeter::writeBrush(const QBrush &brush)
{
    logRuntimeErrors("TAnalogMeter::Brush", [&] { setBrushValue(brush); });
}

void TAnalogMeter::writeMaxValue(int value)
{
    logRuntimeErrors("TAnalogMeter::MaxValue", [&] { setMaxValue(value); });
}

void TAnalogMeter::writeMinValue(int value)
{
    logRuntimeErrors("TAnalogMeter::MinValue", [&] { setMinValue(value); });
}

void TAnalogMeter::writeMinAngle(double angle)
{
    logRuntimeErrors("TAnalogMeter::MinAngle", [&] { setMinAngle(angle); });
}

void TAnalogMeter::writeMaxAngle(double angle)
{
    logRuntimeErrors("TAnalogMeter::MaxAngle", [&] { setMaxAngle(angle); });
}

void TAnalogMeter::writeBackGroundFile(const QString &fileName)
{
    logRuntimeErrors("TAnalogMeter::BackGroundFile", [&] { setBackGroundFile(fileName); });
}

void TAnalogMeter::writeMaskFile(const QString &fileName)
{
    logRuntimeErrors("TAnalogMeter::MaskFile", [&] { setMaskFile(fileName); });
}
