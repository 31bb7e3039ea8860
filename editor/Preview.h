#pragma once

#include "EditorGrid.h"
#include "EditorSettings.h"

#include <QWidget>
#include <cstdint>

class QFrame;
class TImage;

// "Preview": a small floating window showing the current character with
// dots of PreviewPixelSize pixels in the preview colours. Its size is fixed
// by the font and dot size it was created for.
class TPrevForm : public QWidget {
    Q_OBJECT
public:
    // Shows glyph, a font's glyph of width x height dots, in the preview
    // colours of settings, which it keeps following.
    TPrevForm(QWidget *owner, const TEditorSettings &settings, int width, int height,
              const std::uint8_t *glyph);
    ~TPrevForm() override;

    QFrame *Bevel1;
    TImage *ShowImage;

    void FormCreate();
    void FormClose();

    const TGridMetrics &grid() const { return FGrid; }

signals:
    // The close box hid the window.
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    friend void RefreshPreview(const std::uint8_t *Glyph);

    const TEditorSettings &FSettings;
    const int FFontWidth;
    const int FFontHeight;
    bool FShowing = true;
    int FImageWidth = 0;
    int FImageHeight = 0;
    TGridMetrics FGrid;
};

// The preview window created last, or nullptr.
extern TPrevForm *PrevForm;

// Draws the glyph into PrevForm while it is shown.
void RefreshPreview(const std::uint8_t *Glyph);
