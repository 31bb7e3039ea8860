#include "UpDown.h"

#include "NumberText.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

namespace {
constexpr int buttonWidth = 15;
}

TUpDown::TUpDown(QWidget *parent)
    : QWidget(parent), FUp(new QToolButton(this)), FDown(new QToolButton(this))
{
    FUp->setArrowType(Qt::UpArrow);
    FDown->setArrowType(Qt::DownArrow);
    for (QToolButton *button : {FUp, FDown}) {
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
    }
    connect(FUp, &QToolButton::clicked, this, &TUpDown::stepUp);
    connect(FDown, &QToolButton::clicked, this, &TUpDown::stepDown);
    resize(buttonWidth, 22);
}

void TUpDown::setRange(int min, int max)
{
    FMin = min;
    FMax = max;
    FPosition = qBound(FMin, FPosition, qMax(FMin, FMax));
}

void TUpDown::setPosition(int position)
{
    FPosition = qBound(FMin, position, qMax(FMin, FMax));
    writeAssociate();
}

void TUpDown::setAssociate(QLineEdit *edit)
{
    if (FAssociate)
        FAssociate->removeEventFilter(this);
    FAssociate = edit;
    if (!edit)
        return;
    edit->installEventFilter(this);
    setGeometry(edit->x() + edit->width(), edit->y(), buttonWidth, edit->height());
    writeAssociate();
}

// The box may hold a number typed since the last click: step from there.
void TUpDown::syncFromAssociate()
{
    if (!FAssociate)
        return;
    if (const std::optional<int> typed = parseDigits(FAssociate->text()))
        FPosition = qBound(FMin, *typed, qMax(FMin, FMax));
}

void TUpDown::step(int delta)
{
    syncFromAssociate();
    int next = FPosition + delta;
    if (next > FMax)
        next = FWrap ? FMin : FMax;
    else if (next < FMin)
        next = FWrap ? FMax : FMin;
    FPosition = next;
    writeAssociate();
}

void TUpDown::writeAssociate()
{
    const QString text = QString::number(FPosition);
    if (FAssociate && FAssociate->text() != text)
        FAssociate->setText(text);
}

bool TUpDown::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == FAssociate && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            step(key == Qt::Key_Up ? +1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TUpDown::resizeEvent(QResizeEvent *)
{
    const int half = height() / 2;
    FUp->setGeometry(0, 0, width(), half);
    FDown->setGeometry(0, half, width(), height() - half);
}
