#pragma once

#include "Events.h"
#include "GraphicObjects.h"
#include "TColor.h"

#include <QBrush>
#include <QImage>
#include <QPen>
#include <QPoint>
#include <QString>
#include <QWidget>

// A needle gauge: a background picture, a needle turning about Origo and a
// mask laid over the needle with its bottom-left pixel's colour see-through.
// The integer range MinValue..MaxValue maps linearly onto the angles
// MinAngle..MaxAngle (degrees, counter-clockwise from the positive x axis),
// and the needle always turns clockwise as the value rises.
class TAnalogMeter : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE setShowHint)
    Q_PROPERTY(QPen Pen READ PenValue WRITE writePen)
    Q_PROPERTY(QBrush Brush READ BrushValue WRITE writeBrush)
    Q_PROPERTY(int MaxValue READ MaxValue WRITE writeMaxValue)
    Q_PROPERTY(int MinValue READ MinValue WRITE writeMinValue)
    Q_PROPERTY(int NeedleLength READ NeedleLength WRITE setNeedleLength)
    Q_PROPERTY(TColor NeedleColor READ NeedleColor WRITE setNeedleColor)
    Q_PROPERTY(int NeedleWidth READ NeedleWidth WRITE setNeedleWidth)
    Q_PROPERTY(double MinAngle READ MinAngle WRITE writeMinAngle)
    Q_PROPERTY(double MaxAngle READ MaxAngle WRITE writeMaxAngle)
    Q_PROPERTY(double Value READ Value WRITE setValue)
    Q_PROPERTY(QString BackGroundFile READ BackGroundFile WRITE writeBackGroundFile)
    Q_PROPERTY(QString MaskFile READ MaskFile WRITE writeMaskFile)
    Q_PROPERTY(bool Antialiased READ Antialiased WRITE setAntialiased)

public:
    explicit TAnalogMeter(QWidget *AOwner = nullptr);

    bool ShowHint() const { return FShowHint; }
    void setShowHint(bool show) { FShowHint = show; }

    // Both run UpdateScale after every change, also one made to the object
    // itself; drawing uses neither.
    TPen *Pen() { return &FPen; }
    void setPen(const TPen &pen) { FPen.Assign(pen); }
    TBrush *Brush() { return &FBrush; }
    void setBrush(const TBrush &brush) { FBrush.Assign(brush); }
    // The same as Qt values, for Designer and .ui files.
    QPen PenValue() const;
    void setPenValue(const QPen &pen);
    QBrush BrushValue() const { return FBrush.toQBrush(); }
    void setBrushValue(const QBrush &brush);

    int MaxValue() const { return FMaxValue; }
    void setMaxValue(int value);
    int MinValue() const { return FMinValue; }
    void setMinValue(int value);
    double MinAngle() const { return FMinAngle; }
    void setMinAngle(double angle);
    double MaxAngle() const { return FMaxAngle; }
    void setMaxAngle(double angle);

    // These take effect at the next redraw.
    int NeedleLength() const { return FNeedleLength; }
    void setNeedleLength(int length) { FNeedleLength = length; }
    TColor NeedleColor() const { return FNeedleColor; }
    void setNeedleColor(TColor color) { FNeedleColor = color; }
    int NeedleWidth() const { return FNeedleWidth; }
    void setNeedleWidth(int width) { FNeedleWidth = width; }

    // A smooth needle instead of the platform's pixel line; off by default.
    bool Antialiased() const { return FAntialiased; }
    void setAntialiased(bool on);

    // Clamps to the limits, firing OnLimitExceeded and limitExceeded() after
    // each clamp, then redraws; valueChanged() follows when Value changed.
    double Value() const { return FValue; }
    void setValue(double value);

    // Any picture format Qt reads, with its alpha; a Windows bitmap (a file
    // starting with "BM") keeps the bitmap rules. A name of no existing file
    // empties the text and keeps the picture; a file that is no valid
    // picture raises EInvalidGraphic. The clear calls drop a picture.
    QString BackGroundFile() const { return FBackGroundFile; }
    void setBackGroundFile(const QString &fileName);
    void ClearBackGround() { ClearPicture(FBackground, FBackGroundFile); }
    QString MaskFile() const { return FMaskFile; }
    void setMaskFile(const QString &fileName);
    void ClearMask() { ClearPicture(FMask, FMaskFile); }

    // Degrees of needle travel per value unit, as UpdateScale last computed.
    double Scale() const { return FScale; }
    // Where the needle ends for the current value.
    QPoint NeedlePoint() const;
    // The whole picture as the meter shows it.
    QImage Picture() const;

    // The needle's pivot; shows at the next redraw.
    QPoint Origo;

    TNotifyEvent OnLimitExceeded;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;

signals:
    // Value after an assignment that changed it, rounded to an integer.
    void valueChanged(int value);
    void limitExceeded();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // Writes through Qt's property system (Designer, .ui files) cannot carry
    // an exception through Qt's code: they store the value as the setter does
    // and log the error instead of raising it.
    void writePen(const QPen &pen);
    void writeBrush(const QBrush &brush);
    void writeMaxValue(int value);
    void writeMinValue(int value);
    void writeMinAngle(double angle);
    void writeMaxAngle(double angle);
    void writeBackGroundFile(const QString &fileName);
    void writeMaskFile(const QString &fileName);

    void UpdateScale();
    void Redraw();
    void LimitExceeded();
    // Where the needle can set pixels, cut to the meter.
    QRect needleBox() const;
    // The picture, composed again only where the needle was and is now.
    const QImage &composed() const;
    // Loads fileName into picture and names it in property, after the
    // rules of the picture properties.
    void LoadPicture(const QString &fileName, QImage &picture, QString &property, bool isMask);
    void ClearPicture(QImage &picture, QString &property);

    bool FShowHint = false;
    TPen FPen;
    TBrush FBrush;
    int FMaxValue = 100;
    int FMinValue = 0;
    int FNeedleLength = 0;
    TColor FNeedleColor = Dotsmith::clRed;
    int FNeedleWidth = 1;
    double FMinAngle = 0;
    double FMaxAngle = 0;
    double FValue = 0;
    double FScale = 0;
    bool FAntialiased = false;
    QString FBackGroundFile;
    QString FMaskFile;
    QImage FBackground;
    QImage FMask; // already see-through where the transparent colour was
    // White under the background, and the picture as last composed with
    // the needle inside FShownNeedle.
    mutable QImage FFace;
    mutable QImage FShown;
    mutable QRect FShownNeedle;
    mutable bool FFaceStale = true;
};
