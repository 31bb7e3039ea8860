#include "Main.h"

#include "About.h"
#include "Application.h"
#include "BdfDocument.h"
#include "DockMenuBar.h"
#include "Errors.h"
#include "ExportDialog.h"
#include "FontFile.h"
#include "FontImport.h"
#include "GridEditor.h"
#include "HelpDialog.h"
#include "Image.h"
#include "Preferences.h"
#include "Preview.h"
#include "RecentFiles.h"
#include "SaveSource.h"
#include "SelSize.h"

#include <QAction>
#include <QFileInfo>
#include <memory>

namespace {

bool fitsEditor(int width, int height)
{
    return width <= MaxEditableFontSize && height <= MaxEditableFontSize;
}

// The file's name tells its format: BDF by its extension, FNT otherwise.
bool isBdfName(const QString &fileName)
{
    return QFileInfo(fileName).suffix().compare(QStringLiteral("bdf"), Qt::CaseInsensitive) == 0;
}

// The same name with the extension of BDF in place of its own.
QString withBdfSuffix(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix();
    const QString stem = suffix.isEmpty() ? fileName : fileName.chopped(suffix.size() + 1);
    return stem + QStringLiteral(".bdf");
}

} // namespace

// A font with unsaved changes asks what closing the window asks; the font
// itself stays until its successor is there.
bool TMainForm::RemoveCurrentFont()
{
    if (!Document->FontLoaded())
        return true;
    Editor->endDrag();
    if (Document->isModified()) {
        const TModalResult answer = prompts().messageBox(
            QStringLiteral("Save changes to %1?").arg(Document->FontTitle()), applicationTitle(),
            TMsgDlgType::mtConfirmation, mbSave | mbDiscard | mbCancel);
        return answer == mrDiscard || (answer == mrSave && saveFont());
    }
    return prompts().messageBox(QStringLiteral("Do You want to remove current font?"),
                                applicationTitle(), TMsgDlgType::mtCustom, mbYes | mbNo) == mrYes;
}

void TMainForm::NewFont()
{
    if (!RemoveCurrentFont())
        return;
    // The mark stays, so the new font opens a new preview.
    releasePreview();
    TFont font;
    {
        const std::unique_ptr<TSizeForm> dialog(new TSizeForm(this));
        SizeForm = dialog.get();
        dialog->exec();
        SizeForm = nullptr;
        font.Width = dialog->FontWidth();
        font.Height = dialog->FontHeight();
        font.First = dialog->StartChar();
        font.Last = dialog->EndChar();
    }
    // The dialog has no way back: the old font is gone either way, and its
    // glyphs must not outlive the size they were made for.
    Document->unload();
    if (!fitsEditor(font.Width, font.Height) ||
        !IsValidFontHeader(font.Width, font.Height, font.First, font.Last))
        return;
    if (!AllocGlyphSet(font.Glyphs, font.Width, font.Height)) {
        showErrorMessage(QStringLiteral("Failed to allocate memory for font!"));
        CharacterPreview1->setChecked(false);
        return;
    }
    startNewFont(std::move(font), QStringLiteral("Untitled"));
}

void TMainForm::startNewFont(TFont font, const QString &title)
{
    Document->load(std::move(font), title + QStringLiteral(".fnt"), title);
    FNeverSaved = true;
    SetWindowTitle(title);
    if (CharacterPreview1->isChecked())
        openPreview();
}

void TMainForm::Load1Click()
{
    if (!RemoveCurrentFont())
        return;
    QString chosen;
    if (!prompts().openFileName(OpenDialog1, chosen)) {
        if (!Document->FontLoaded()) {
            Document->setFileName(QStringLiteral("None"), Document->FontTitle());
            CharacterPreview1->setChecked(false);
            SetWindowTitle(Document->FontTitle());
        }
        return;
    }
    loadFontFile(chosen);
}

void TMainForm::loadFontFile(const QString &fileName)
{
    TFont font;
    if (isBdfName(fileName)) {
        const TFontReadResult read = readBdfDocument(fileName, font);
        if (!read.ok()) {
            showErrorMessage(read.Reason.isEmpty()
                                 ? QStringLiteral("%1 cannot be read.").arg(fileName)
                                 : read.Reason);
            return;
        }
    } else {
        const TFontReadResult read = ReadFontFile(fileName, font, MaxEditableFontSize);
        // Nothing of a font cut short is edited; the reason is told.
        if (read.Status == TFontReadStatus::CutShort)
            throw EInOutError::readBeyondEnd();
        // A file that is there but refused says why; one that cannot be
        // opened ends the command quietly.
        if (read.Status == TFontReadStatus::InvalidHeader ||
            read.Status == TFontReadStatus::TooLarge)
            showErrorMessage(read.Reason);
        if (!read.ok())
            return;
        NormaliseGlyphBytes(font);
    }
    Document->load(std::move(font), fileName, FileNameStem(fileName));
    FNeverSaved = false;
    SetWindowTitle(Document->FontTitle());
    if (CharacterPreview1->isChecked())
        openPreview();
    RecentFiles->add(fileName);
}

bool TMainForm::writeFont(const QString &fileName)
{
    QString error;
    const bool written = isBdfName(fileName) ? writeBdfDocument(fileName, Document->font(),
                                                                FileNameStem(fileName), error)
                                             : WriteFontFile(fileName, Document->font());
    if (!written) {
        showErrorMessage(error.isEmpty() ? QStringLiteral("Failed to save font!") : error);
        return false;
    }
    FNeverSaved = false;
    Document->markSaved();
    RecentFiles->add(fileName);
    return true;
}

// FNT holds dots only: a font that knows more is saved as FNT when the user
// says so.
bool TMainForm::saveFontTo(const QString &fileName)
{
    if (!isBdfName(fileName) && Document->font().hasMetrics()) {
        const int answer = prompts().choiceBox(
            QStringLiteral("%1.fnt keeps only the dots: the baseline, the glyph widths and the "
                           "character codes will be lost.")
                .arg(FileNameStem(fileName)),
            applicationTitle(), TMsgDlgType::mtWarning,
            {QStringLiteral("Save as BDF..."), QStringLiteral("Save as FNT"),
             QStringLiteral("Cancel")});
        if (answer == 0)
            return saveFontAs(withBdfSuffix(fileName));
        if (answer != 1)
            return false;
    }
    if (!writeFont(fileName))
        return false;
    Document->setFileName(fileName, FileNameStem(fileName));
    SetWindowTitle(Document->FontTitle());
    return true;
}

void TMainForm::Save1Click()
{
    saveFont();
}

bool TMainForm::saveFont()
{
    if (!Document->FontLoaded())
        return false;
    // A new font's default name must not silently replace a file someone
    // else left there: ask through Save As, which confirms overwriting.
    if (FNeverSaved && QFileInfo::exists(Document->FileName()))
        return saveFontAs();
    return saveFontTo(Document->FileName());
}

void TMainForm::SaveAs1Click()
{
    saveFontAs();
}

bool TMainForm::saveFontAs(const QString &preset)
{
    if (!Document->FontLoaded())
        return false;
    TFileDialogOptions dialog = SaveDialog1;
    dialog.fileName = preset;
    QString chosen;
    if (!prompts().saveFileName(dialog, chosen))
        return false;
    return saveFontTo(chosen);
}

// These windows show themselves and keep the main window from taking input
// until they close.
void TMainForm::SaveasSource1Click()
{
    if (Document->FontLoaded())
        SourceForm = new TSourceForm(this, Document->font(), Document->FontTitle());
}

void TMainForm::Export1Click()
{
    if (!Document->FontLoaded())
        return;
    auto *form = new TExportForm(this, Document->font(), Document->FontTitle());
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->open();
}

void TMainForm::Preferences1Click()
{
    PrefsForm = new TPrefsForm(this, Settings);
    connect(PrefsForm, &TPrefsForm::settingsAccepted, this, &TMainForm::applySettings);
}

void TMainForm::applySettings(const TEditorSettings &settings)
{
    Settings = settings;
    Editor->layOut();
    if (FPreview)
        FPreview->refresh();
    applyMenuAnimation();
    MainMenu98->RebuildButtons();
}

void TMainForm::About1Click()
{
    AboutForm = new TAboutForm(this);
}

void TMainForm::Contents1Click()
{
    if (!FHelp) {
        FHelp = new THelpDialog(this);
        FHelp->setAttribute(Qt::WA_DeleteOnClose);
    }
    FHelp->show();
    FHelp->raise();
    FHelp->activateWindow();
}
