#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QWidget>

class QToolButton;

// Up and down arrow buttons attached to an edit box: each click moves
// Position one step within Min..Max (wrapping around when Wrap is set) and
// writes it into the box in plain decimal, so the box's change handler runs
// as if the number had been typed.
class TUpDown : public QWidget {
    Q_OBJECT
public:
    explicit TUpDown(QWidget *parent = nullptr);

    int Min() const { return FMin; }
    int Max() const { return FMax; }
    void setRange(int min, int max);

    int Position() const { return FPosition; }
    // Clamps into the range and writes the box.
    void setPosition(int position);

    bool Wrap() const { return FWrap; }
    void setWrap(bool wrap) { FWrap = wrap; }

    // Sits to the right of the box, takes its height and writes Position
    // into it; the Up and Down keys in the box step as well.
    void setAssociate(QLineEdit *edit);
    QLineEdit *Associate() const { return FAssociate; }

    void stepUp() { step(+1); }
    void stepDown() { step(-1); }

    QToolButton *upButton() const { return FUp; }
    QToolButton *downButton() const { return FDown; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void step(int delta);
    void writeAssociate();
    void syncFromAssociate();

    int FMin = 0;
    int FMax = 100;
    int FPosition = 0;
    bool FWrap = false;
    QPointer<QLineEdit> FAssociate;
    QToolButton *FUp;
    QToolButton *FDown;
};
