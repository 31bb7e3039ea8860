#include "Preview.h"

#include "Image.h"

#include <QCloseEvent>
#include <QFrame>

TPrevForm *PrevForm = nullptr;

TPrevForm::TPrevForm(QWidget *owner, const TEditorSettings &settings, int width, int height,
                     const std::uint8_t *glyph)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                         Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      FSettings(settings), FFontWidth(width), FFontHeight(height)
{
    setWindowTitle(QStringLiteral("Preview"));
    Bevel1 = new QFrame(this);
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    ShowImage = new TImage(this);
    FormCreate();
    if (glyph) {
        DrawGlyph(ShowImage->Canvas(), FGrid, glyph);
        ShowImage->repaint();
    }
    show();
}

TPrevForm::~TPrevForm()
{
    if (PrevForm == this)
        PrevForm = nullptr;
}

void TPrevForm::FormCreate()
{
    const TEditorSettings &settings = FSettings;
    const int p = settings.PreviewPixelSize;
    const int w = FFontWidth;
    const int h = FFontHeight;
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
}

void TPrevForm::FormClose()
{
    FShowing = false;
    emit closed();
}

// Closing only hides the window; the main window releases it.
void TPrevForm::closeEvent(QCloseEvent *event)
{
    FormClose();
    event->accept();
}

void RefreshPreview(const std::uint8_t *Glyph)
{
    if (!PrevForm || !PrevForm->FShowing || !Glyph)
        return;
    const TEditorSettings &settings = PrevForm->FSettings;
    SetGridColors(PrevForm->FGrid, settings.PreviewFontOnColor, settings.PreviewFontOffColor,
                  settings.PreviewBackgroundColor);
    DrawGlyph(PrevForm->ShowImage->Canvas(), PrevForm->FGrid, Glyph);
    PrevForm->ShowImage->repaint();
}
