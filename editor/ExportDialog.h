#pragma once

#include "ExportSettings.h"
#include "FontFile.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTimer;

// File, Export: the font in any format of the table, with a preview of
// what Save writes and Copy puts on the clipboard. The last choices are
// kept in the settings.
class TExportForm : public QDialog {
    Q_OBJECT
public:
    TExportForm(QWidget *owner, const TFont &font, const QString &fontTitle);

    QListWidget *FormatList;
    QLineEdit *CodesEdit;
    QLabel *ErrorLabel;
    QStackedWidget *PreviewStack;
    QPlainTextEdit *PreviewText;
    QLabel *PreviewPicture;
    QPushButton *Save_Btn;
    QPushButton *Copy_Btn;
    QPushButton *Close_Btn;

    void Save_BtnClick();
    void Copy_BtnClick();

    // The preview as shown; a long output shows its beginning only.
    QString previewText() const;
    // Runs a pending preview update at once.
    void updatePreviewNow();
    // The option's box in the options area, null when the format has none.
    QWidget *optionEditor(const QString &name) const;
    const TExportChoices &choices() const { return FChoices; }

public slots:
    void done(int result) override;

private:
    const TFontFormat &currentFormat() const;
    void formatChosen();
    void buildOptionEditors();
    void optionChanged(const QString &name, const QString &value);
    void schedulePreview();
    // The whole output for the present choices; false with error shown.
    bool produce(QByteArray &out);
    bool isPicture() const;

    const TFont FFont;
    const QString FFontTitle;
    std::vector<const TFontFormat *> FFormats; // those that write
    TExportChoices FChoices;
    QWidget *FOptionsArea;
    QFormLayout *FOptionsLayout;
    QTimer *FPreviewTimer;
    QByteArray FOutput;
    bool FOutputValid = false;
};
