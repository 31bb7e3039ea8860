#pragma once

#include "EditorSettings.h"

#include <QDialog>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TColorButton;
class TUpDown;

// "Preferences": edits a working copy of the nine settings it is given.
// OK stores them in the registry and hands them back to apply at once; CANCEL drops
// them. Window-modal over the main window; those two buttons are its only
// ways out.
class TPrefsForm : public QDialog {
    Q_OBJECT
public:
    TPrefsForm(QWidget *owner, const TEditorSettings &settings);
    ~TPrefsForm() override;

    QTabWidget *Settings;
    QFrame *Bevel1;
    QGroupBox *EditBox;
    QFrame *Bevel3;
    QCheckBox *MouseInvBox;
    QCheckBox *AnimMenuBox;
    QFrame *Bevel2;
    QGroupBox *GridColorBox;
    QLabel *Label1;
    TColorButton *E_FontOn_Btn;
    QLabel *Label2;
    TColorButton *E_FontOff_Btn;
    QLabel *Label3;
    TColorButton *E_GridColor_Btn;
    QGroupBox *PrevBox;
    QLabel *Label4;
    TColorButton *P_FontOn_Btn;
    QLabel *Label5;
    TColorButton *P_FontOff_Btn;
    QLabel *Label6;
    TColorButton *P_Background_Btn;
    QLabel *Label7;
    QLineEdit *P_PixelSize_Edit;
    TUpDown *P_PixelSize_UpDown;
    QPushButton *OK_Btn;
    QPushButton *Cancel_Btn;

    // Stores the working copy under the editor's registry key.
    void WriteRegistry();

    void FormCreate();
    void E_FontOn_BtnClick();
    void E_FontOff_BtnClick();
    void E_GridColor_BtnClick();
    void P_FontOn_BtnClick();
    void P_FontOff_BtnClick();
    void P_Background_BtnClick();
    void MouseInvBoxClick();
    void AnimMenuBoxClick();
    void P_PixelSize_EditChange();
    void OK_BtnClick();
    void Cancel_BtnClick();

    const TEditorSettings &workingCopy() const { return FSettings; }

signals:
    // OK: the settings are stored and should apply at once.
    void settingsAccepted(const TEditorSettings &settings);

public slots:
    // No close box: Escape does nothing either.
    void reject() override {}

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createEditorPage();
    void createAppearancePage();
    void createButtons();

    TEditorSettings FSettings;
};

// The preferences dialog while it is open.
extern TPrefsForm *PrefsForm;
