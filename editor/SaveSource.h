#pragma once

#include "FontFile.h"
#include "Prompts.h"

#include <QDialog>

class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

// "Save as Source code": exports a range of the font it is given as a
// Pascal unit. Window-modal over the main window; EXIT is its only way out.
class TSourceForm : public QDialog {
    Q_OBJECT
public:
    TSourceForm(QWidget *owner, const TFont &font, const QString &fontTitle);
    ~TSourceForm() override;

    QFrame *Bevel1;
    QFrame *Panel1;
    QLabel *Label1;
    QLineEdit *UnitEdit;
    QLabel *Label2;
    QLineEdit *ArrayEdit;
    QLabel *Label3;
    QLineEdit *FirstEdit;
    QLabel *Image1;
    QLineEdit *LastEdit;
    QProgressBar *SaveProgress;
    QPushButton *Save_Btn;
    QPushButton *EXIT_Btn;
    TFileDialogOptions SaveDialog1;

    void FormCreate();
    void FirstEditChange();
    void LastEditChange();
    void Save_BtnClick();
    void EXIT_BtnClick();

    QString fileName() const { return FFileName; }
    int first() const { return FFirst; }
    int last() const { return FLast; }

public slots:
    // No cancel: Escape does nothing.
    void reject() override {}

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // Refuses a box's text that is not a number, putting fallback back.
    void rangeBoxChanged(QLineEdit *box, int fallback);
    // An empty range box gets fallback back with message; true when it was empty.
    bool refuseEmpty(QLineEdit *box, int fallback, const QString &message);
    void refuse(QWidget *focus, const QString &message);

    const TFont FFont;
    const QString FFontTitle;
    QString FFileName;
    QString FUnitName;
    QString FArrayName;
    int FFirst = 0;
    int FLast = 0;
};

// The source export window while it is open.
extern TSourceForm *SourceForm;
