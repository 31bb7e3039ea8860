#include "Main.h"

#include "About.h"
#include "Application.h"
#include "FontFile.h"
#include "Image.h"
#include "Preferences.h"
#include "Preview.h"
#include "SaveSource.h"
#include "SelSize.h"

#include <QAction>
#include <QFileInfo>
#include <memory>

namespace {

// The largest glyph the Font Parameters dialog offers. The grid's square
// cells are fitted to the height, so a font much wider than high would need
// an image of gigabytes: the editor takes no font beyond this size.
constexpr int MaxFontSize = 50;

bool fitsEditor(int width, int height)
{
    return width <= MaxFontSize && height <= MaxFontSize;
}

} // namespace

bool TMainForm::RemoveCurrentFont()
{
    if (!FontLoaded)
        return true;
    if (prompts().messageBox(QStringLiteral("Do You want to remove current font?"),
                             applicationTitle(), TMsgDlgType::mtCustom, mbYes | mbNo) != mrYes)
        return false;
    FontLoaded = false;
    WorkImage->hide();
    setCopyEnabled(false);
    setPasteEnabled(false);
    // The mark stays, so the next font opens a new preview.
    if (CharacterPreview1->isChecked())
        releasePreview();
    return true;
}

void TMainForm::showNewGrid()
{
    ClearWorkImage();
    SetGridColors(Grid, Settings.EditorFontOnColor, Settings.EditorFontOffColor,
                  Settings.EditorGridColor);
    PlaceGrid();
    DrawEmptyGrid(WorkImage->Canvas(), Grid);
    DrawGlyph(WorkImage->Canvas(), Grid, Glyphs[CurrentChar].get());
    WorkImage->show();
    WorkImage->repaint();
}

void TMainForm::NewFont()
{
    if (!RemoveCurrentFont())
        return;
    {
        const std::unique_ptr<TSizeForm> dialog(new TSizeForm(this));
        SizeForm = dialog.get();
        dialog->exec();
        SizeForm = nullptr;
    }
    // The old font is gone either way; its glyphs must not outlive the
    // size they were made for.
    FreeGlyphSet(Glyphs);
    CopyBuffer.reset();
    setPasteEnabled(false);
    if (!fitsEditor(FontWidth, FontHeight) ||
        !IsValidFontHeader(FontWidth, FontHeight, StartChar, EndChar))
        return;
    if (!AllocGlyphSet(Glyphs, FontWidth, FontHeight)) {
        showErrorMessage(QStringLiteral("Failed to allocate memory for font!"));
        FreeGlyphSet(Glyphs);
        CharacterPreview1->setChecked(false);
        return;
    }
    FontTitle = QStringLiteral("Untitled");
    FileName = FontTitle + QStringLiteral(".fnt");
    FNeverSaved = true;
    FontLoaded = true;
    UpdateStatusBar();
    SetWindowTitle(FontTitle);
    CurrentChar = 32;
    showNewGrid();
    UpdateCharIndicator();
    setCopyEnabled(true);
    if (CharacterPreview1->isChecked()) {
        openPreview();
        RefreshPreview(Glyphs[32].get());
    }
}

void TMainForm::Load1Click()
{
    if (!RemoveCurrentFont())
        return;
    FreeGlyphSet(Glyphs);
    CopyBuffer.reset();
    QString chosen;
    if (!prompts().openFileName(OpenDialog1, chosen)) {
        FileName = QStringLiteral("None");
        CharacterPreview1->setChecked(false);
    } else {
        FileName = chosen;
        if (ReadFontFile(FileName, Glyphs, FontWidth, FontHeight, StartChar, EndChar) &&
            fitsEditor(FontWidth, FontHeight)) {
            FontLoaded = true;
            FNeverSaved = false;
            CurrentChar = StartChar >= 32 ? StartChar : 32;
            FontTitle = FileNameStem(FileName);
            showNewGrid();
            UpdateCharIndicator();
            UpdateStatusBar();
            setCopyEnabled(true);
            if (CharacterPreview1->isChecked()) {
                openPreview();
                RefreshPreview(Glyphs[CurrentChar].get());
            }
        } else {
            FreeGlyphSet(Glyphs);
        }
    }
    SetWindowTitle(FontTitle);
}

void TMainForm::Save1Click()
{
    if (!FontLoaded)
        return;
    // A new font's default name must not silently replace a file someone
    // else left there: ask through Save As, which confirms overwriting.
    if (FNeverSaved && QFileInfo::exists(FileName)) {
        SaveAs1Click();
        return;
    }
    if (!WriteFontFile(FileName, Glyphs, FontWidth, FontHeight, StartChar, EndChar)) {
        showErrorMessage(QStringLiteral("Failed to save font!"));
        return;
    }
    FNeverSaved = false;
}

void TMainForm::SaveAs1Click()
{
    if (!FontLoaded)
        return;
    const QString previous = FileName;
    QString chosen;
    if (!prompts().saveFileName(SaveDialog1, chosen))
        return;
    FileName = chosen;
    if (WriteFontFile(FileName, Glyphs, FontWidth, FontHeight, StartChar, EndChar)) {
        FNeverSaved = false;
    } else {
        showErrorMessage(QStringLiteral("Failed to save font!"));
        FileName = previous;
    }
    FontTitle = FileNameStem(FileName);
    SetWindowTitle(FontTitle);
}

// These windows show themselves and keep the main window from taking input
// until they close.
void TMainForm::SaveasSource1Click()
{
    if (FontLoaded)
        SourceForm = new TSourceForm(this);
}

void TMainForm::Preferences1Click() { PrefsForm = new TPrefsForm(this); }

void TMainForm::About1Click() { AboutForm = new TAboutForm(this); }
