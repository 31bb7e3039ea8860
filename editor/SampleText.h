#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QScrollArea;
class QSpinBox;
class TDotDisplay;
class TFontDocument;
class TPixelPanel;

// A sample text on a simulated panel, drawn with the font being edited
// straight from memory: it follows every edit at once while it shows, and
// catches up when it is shown again. A character panel shows a cell a
// character; a pixel panel draws the text as the target does, each glyph
// moving the pen by its advance. Characters are found through the font's
// code points.
class TSampleText : public QWidget {
    Q_OBJECT
public:
    explicit TSampleText(const TFontDocument *document, QWidget *parent = nullptr);

    TDotDisplay *Display;
    TPixelPanel *PixelPanel;
    QLineEdit *TextEdit;
    // The usual character panels, "Other", the usual pixel panels, "Other
    // pixels".
    QComboBox *PanelBox;
    QSpinBox *ColumnsBox; // characters a line
    QSpinBox *LinesBox;
    QSpinBox *PanelWidthBox; // pixels
    QSpinBox *PanelHeightBox;
    QComboBox *ShapeBox;
    QComboBox *PixelSizeBox; // 1 x 1 (1:1, no gaps) to 12 x 12
    // "width 57 px" on a pixel panel, and the characters the font lacks.
    QLabel *MeasureLabel;

    bool showsPixelPanel() const;

    // The text shown until the user types another: "Hello, World!" when
    // the font's range holds it, else the range's first characters.
    static QString defaultText(int first, int last, int length);

    // The font was replaced.
    void showFont();
    // One glyph changed.
    void showGlyph(int code);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void choosePanel(int index);
    void applyPanel();
    void applyPixelPanel();
    void applyDots();
    void showText();
    void fitView(const QWidget *panel);
    // Every character of the text is a glyph of the font.
    bool fontHoldsText() const;
    bool FTextTyped = false;
    // The display's own spacings, for dots of 2 x 2 and more.
    struct {
        int Pixel, Char, Line;
    } FSpacings{};
    // An edit came while hidden: the font is taken anew when shown.
    bool FStale = false;
    const TFontDocument *FDocument;
    QScrollArea *FView;
};
