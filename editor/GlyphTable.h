#pragma once

#include <QImage>
#include <QWidget>

class TFontDocument;

// All 256 codes of the font in 16 columns, each glyph at its real dots,
// scaled to fit its cell. Codes outside the font's range are dimmed and
// cannot be chosen; the current character is framed. The table is kept as
// one image and an edit redraws only the changed glyph's cell.
class TGlyphTable : public QWidget {
    Q_OBJECT
public:
    static constexpr int Columns = 16;

    explicit TGlyphTable(const TFontDocument *document, QWidget *parent = nullptr);

    int currentCode() const { return FCurrent; }
    void setCurrentCode(int code);
    // The code whose cell holds point, or -1.
    int codeAt(const QPoint &point) const;
    QRect cellRect(int code) const;
    const QImage &image() const { return FImage; }

    // The font was replaced: every cell is drawn again.
    void redrawAll();
    // One glyph changed.
    void redrawCell(int code);

    QSize sizeHint() const override;

signals:
    // A code of the font's range was clicked.
    void codeChosen(int code);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool selectable(int code) const;
    void drawCell(int code);

    const TFontDocument *FDocument;
    QImage FImage;
    int FCellSize = 0;
    int FCurrent = -1;
};
