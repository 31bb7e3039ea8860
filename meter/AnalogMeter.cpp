#include "AnalogMeter.h"

#include "Errors.h"
#include "MeterPicture.h"

#include <QEvent>
#include <QFileInfo>
#include <QMouseEvent>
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
    }
    Redraw();
}

void TAnalogMeter::ClearPicture(QImage &picture, QString &property)
{
    picture = QImage();
    property.clear();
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
    QImage picture(size(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    // Pictures at their own size: no stretching, cut off at the meter's edge.
    if (!FBackground.isNull())
        painter.drawImage(0, 0, FBackground);
    const QPoint end = NeedlePoint();
    if (end != Origo) {
        painter.setPen(solidPen(FNeedleColor, FNeedleWidth));
        painter.setRenderHint(QPainter::Antialiasing, FAntialiased);
        painter.drawLine(Origo, end);
    }
    if (!FMask.isNull())
        painter.drawImage(0, 0, FMask);
    return picture;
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

void TAnalogMeter::paintEvent(QPaintEvent *)
{
    // Composed off-screen and shown in one copy, so the needle never flickers.
    QPainter(this).drawImage(0, 0, Picture());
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
