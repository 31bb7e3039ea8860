#pragma once

#include "EditorGrid.h"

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
    explicit TPrevForm(QWidget *owner);
    ~TPrevForm() override;

    QFrame *Bevel1;
    TImage *ShowImage;

    void FormCreate();
    void FormClose();

    const TGridMetrics &grid() const { return FGrid; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    friend void RefreshPreview(const std::uint8_t *Glyph);

    int FImageWidth = 0;
    int FImageHeight = 0;
    TGridMetrics FGrid;
};

// The preview window created last, or nullptr.
extern TPrevForm *PrevForm;

// Draws the glyph into PrevForm while the preview is switched on.
void RefreshPreview(const std::uint8_t *Glyph);
