#pragma once

#include <QDialog>

class QFrame;
class QLineEdit;
class QPushButton;
class TUpDown;

// "Select Font": picks the character to edit, by code or by the character
// itself, and makes it the main window's current character on OK.
class TFontSelForm : public QDialog {
    Q_OBJECT
public:
    explicit TFontSelForm(QWidget *owner);

    QLineEdit *FontNo;
    TUpDown *UpDown1;
    QLineEdit *CharEdit;
    QPushButton *OkBtn;
    QPushButton *CancelBtn;
    QFrame *Bevel1;

    void FormCreate();
    void FontNoChange();
    void CharEditChange();
    void OkBtnClick();

    int CharNo() const { return FCharNo; }

private:
    int FCharNo = 0;
};

// The dialog while the character selection shows it.
extern TFontSelForm *FontSelForm;
