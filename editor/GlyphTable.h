#pragma once

#include <QImage>
#include <QWidget>
#include <bitset>

class TFontDocument;

// All 256 codes of the font in 16 columns, each glyph at its real dots,
// scaled to fit its cell or, zoomed, at a chosen number of pixels a dot.
// Codes outside the font's range are dimmed and cannot be chosen; the
// current character is framed. It follows the
// document's glyphs and current character by itself. The table is kept as
// one image; an edit marks only the changed glyph's cell, which is drawn
// again when the table is next painted or its image is read, so a hidden
// table or a stroke of many dots costs nothing per dot.
class TGlyphTable : public QWidget {
    Q_OBJECT
public:
    static constexpr int Columns = 16;
    // Dot sizes beside Fit, where the cells fill the table's size.
    static constexpr int FitDots = 0;
    static constexpr int MaxDotSize = 8;
    static bool isDotSize(int dots) { return dots >= FitDots && dots <= MaxDotSize; }

    explicit TGlyphTable(const TFontDocument *document, QWidget *parent = nullptr);

    int currentCode() const { return FCurrent; }
    void setCurrentCode(int code);
    // The code whose cell holds point, or -1.
    int codeAt(const QPoint &point) const;
    QRect cellRect(int code) const;
    const QImage &image() const;

    // The font was replaced: every cell is drawn again.
    void redrawAll();
    // One glyph changed.
    void redrawCell(int code);

    // Pixels a dot, or FitDots. A zoomed table is as large as its cells
    // make it; one too large for memory takes the largest size that is not.
    int dotSize() const { return FDotSize; }
    void setDotSize(int dots);
    // The dot size shown: the zoom's, or the one Fit gives the cells now.
    int shownDotSize() const;
    // The table's own size at a dot size.
    QSize zoomedSize(int dots) const;

    QSize sizeHint() const override;

signals:
    // A code of the font's range was clicked.
    void codeChosen(int code);
    void dotSizeChanged(int dots);
    // The table took the size and cells of a new zoom or font.
    void zoomApplied();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool selectable(int code) const;
    // The cells of the font at a dot size: its dots and the padding.
    QSize zoomedCell(int dots) const;
    // The zoom's dot size within the memory bound, or FitDots.
    int boundedDotSize() const;
    // Size and cells follow the zoom and the font's dots.
    void applyZoom();
    void placeCells();
    // Brings the image up to date with the marked cells.
    void catchUp() const;
    void drawCell(int code) const;

    const TFontDocument *FDocument;
    // The picture is a cache of the document: reading it may draw.
    mutable QImage FImage;
    mutable std::bitset<256> FStaleCells;
    mutable bool FAllStale = true;
    QSize FCellSize;
    int FDotSize = FitDots;
    int FCurrent = -1;
};
