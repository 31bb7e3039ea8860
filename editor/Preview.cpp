#include "Preview.h"

#include "Image.h"
#include "Main.h"

#include <QCloseEvent>
#include <QFrame>

TPrevForm *PrevForm = nullptr;

TPrevForm::TPrevForm(QWidget *owner)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                         Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Preview"));
    Bevel1 = new QFrame(this);
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    ShowImage = new TImage(this);
    FormCreate();
    show();
}

TPrevForm::~TPrevForm()
{
    if (PrevForm == this)
        PrevForm = nullptr;
}

void TPrevForm::FormCreate()
{
    const TEditorSettings &settings = MainForm->Settings;
    const int p = settings.PreviewPixelSize;
    const int w = MainForm->FontWidth;
    const int h = MainForm->FontHeight;
    FImageWidth = w * p + w + 1;
    FImageHeight = h * p + h + 1;

    setFixedSize(FImageWidth + 40, FImageHeight + 40);
    Bevel1->setGeometry(rect());
    ShowImage->setGeometry(width() / 2 - FImageWidth / 2, height() / 2 - FImageHeight / 2,
                           FImageWidth, FImageHeight);
    ShowImage->setCanvasSize(QSize(FImageWidth, FImageHeight),
                             toQColor(settings.PreviewBackgroundColor));

    CalcGridLayout(FImageWidth, FImageHeight, w, h, 1, gmStretch, FGrid);
    SetGridColors(FGrid, settings.PreviewFontOnColor, settings.PreviewFontOffColor,
                  settings.PreviewBackgroundColor);
    DrawEmptyGrid(ShowImage->Canvas(), FGrid);
    if (MainForm->FontLoaded) {
        DrawGlyph(ShowImage->Canvas(), FGrid, MainForm->Glyphs[MainForm->CurrentChar].get());
        ShowImage->repaint();
    }
}

void TPrevForm::FormClose() { MainForm->CharacterPreview1->setChecked(false); }

// Closing only hides the window; the main window releases it.
void TPrevForm::closeEvent(QCloseEvent *event)
{
    FormClose();
    event->accept();
}

void RefreshPreview(const std::uint8_t *Glyph)
{
    if (!MainForm->CharacterPreview1->isChecked() || !PrevForm || !Glyph)
        return;
    const TEditorSettings &settings = MainForm->Settings;
    SetGridColors(PrevForm->FGrid, settings.PreviewFontOnColor, settings.PreviewFontOffColor,
                  settings.PreviewBackgroundColor);
    DrawGlyph(PrevForm->ShowImage->Canvas(), PrevForm->FGrid, Glyph);
    PrevForm->ShowImage->repaint();
}
