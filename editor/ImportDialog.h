#pragma once

#include "FontImport.h"
#include "ImportRead.h"
#include "ImportSettings.h"

#include <QDialog>
#include <QFutureWatcher>
#include <QImage>
#include <QPointer>
#include <memory>

class QComboBox;
class QDialogButtonBox;
class QFontComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QStackedWidget;
class QTimer;
class QWidget;

// File, Import: a font file, an installed family, a built-in set or a glyph
// sheet picture, with the reading format's options, into a new font or over chosen codes of the
// current one. The preview shows the glyphs that will arrive; OK is refused
// (with the reason) while the source cannot be read. The source is read off
// the window's thread, a newer choice replacing an older read; a slow read
// shows a busy bar with a button that stops it, and OK pressed meanwhile
// takes effect once the read is done.
class TImportDialog : public QDialog {
    Q_OBJECT
public:
    // current is null when no font is open: only a new font can be made.
    TImportDialog(QWidget *owner, const TFont *current);
    ~TImportDialog() override;

    // Source kinds, in the order of the source box.
    enum TSourceKind { FromFile, FromFamily, FromBuiltInSet, FromPicture };

    QComboBox *SourceKindBox;
    QLineEdit *FileEdit;
    QPushButton *BrowseBtn;
    QFontComboBox *FamilyBox;
    QComboBox *BuiltInBox;
    QRadioButton *NewFontBtn;
    QRadioButton *CurrentFontBtn;
    QLineEdit *CodesEdit;
    QComboBox *PlacementBox;
    QLineEdit *CellBaselineEdit;
    QLabel *CellsLabel; // a picture source with the cells found in it
    QLabel *PreviewLabel;
    QLabel *StatusLabel;
    QProgressBar *ReadingBar; // shown with StopReadingBtn while a read is slow
    QPushButton *StopReadingBtn;
    QDialogButtonBox *Buttons;

    // The converter that reads TrueType and OpenType sources; the one
    // beside the program unless set. Takes effect from the next read.
    void setConverter(const TConverterRun &converter) { FConverter = converter; }
    bool isReading() const { return FReading != nullptr; }

    // Reads a font file as the source, as if it had been browsed to.
    void setSourceFile(const QString &fileName);
    // The source as readFontSource takes it.
    QString sourceText() const;
    // The option box of that name, for the reading format's options.
    QWidget *optionBox(const QString &name) const;
    void setOption(const QString &name, const QString &value);

    bool intoNewFont() const;
    // After OK: the new font and its title, or the glyphs for the current
    // font with how many were cropped.
    TFont takeNewFont() { return std::move(FSource); }
    QString newFontTitle() const;
    const TPlacedGlyphs &placedGlyphs() const { return FPlaced; }

    const QImage &previewImage() const { return FPreview; }
    const QImage &cellsImage() const { return FCells; }

public slots:
    void accept() override;
    void done(int result) override;

private:
    void BrowseBtnClick();
    // The source or its options changed: read it again.
    void reload();
    void readFinished();
    // The read no longer wanted: its converter is stopped, its result dropped.
    void stopReading();
    void showRead(TImportRead read);
    void rebuildOptions();
    // A C source's fonts as the choices of its "array" option.
    void listSourceArrays();
    // The target or the codes changed: place and draw again.
    void refresh();
    TFormatValues optionValues() const;
    std::vector<int> selectedCodes(QString &error) const;
    void showStatus(const QString &text, bool failed);
    void showPreview(int width, int height,
                     const std::vector<std::pair<int, const std::uint8_t *>> &glyphs);

    // Restores the last source; OK stores the present one.
    void restoreChoices();
    void storeChoices() const;

    const TFont *FCurrent;
    TImportChoices FChoices;
    QStackedWidget *FSourcePages;
    QFormLayout *FOptionsForm;
    QWidget *FOptionsBox;
    QList<QPair<QString, QPointer<QWidget>>> FOptionBoxes;
    const TFontFormat *FOptionsFormat = nullptr;
    TFont FSource;
    TFontReadResult FRead;
    bool FReadOk = false;
    TPlacedGlyphs FPlaced;
    QImage FPreview;
    QImage FCells;
    QScrollArea *FCellsScroll;
    TConverterRun FConverter;
    QFutureWatcher<TImportRead> *FReading = nullptr;
    std::shared_ptr<std::atomic_bool> FReadCancelled;
    QTimer *FBusyDelay;
    bool FAcceptWhenRead = false;
};
