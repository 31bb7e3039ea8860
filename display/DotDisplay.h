#pragma once

#include "FontFile.h"
#include "GlyphSet.h"
#include "TColor.h"

#include <QImage>
#include <QString>
#include <QVarLengthArray>
#include <QWidget>
#include <array>
#include <bitset>
#include <cstdint>
#include <vector>

// The display's enumerations, known to Qt's meta-object system so that
// Designer and .ui files set them by name.
namespace DotDisplayTypes {
Q_NAMESPACE

enum TDotMatrix : std::uint8_t {
    mat5x7,
    mat5x8,
    mat7x9,
    mat9x12,
    Hitachi,
    Hitachi2,
    dos5x7,
    CustomFont
};
Q_ENUM_NS(TDotMatrix)

enum TPixelSize : std::uint8_t {
    pix2x2,
    pix3x3,
    pix4x4,
    pix5x5,
    pix6x6,
    pix7x7,
    pix8x8,
    pix9x9,
    pix10x10,
    pix11x11,
    pix12x12,
    // Added after the sizes above so that their ordinals stay: one screen
    // pixel a dot, as a small panel shows at 1:1.
    pix1x1
};
Q_ENUM_NS(TPixelSize)

enum TPixelShape : std::uint8_t { spSquare, spShaped, spRound };
Q_ENUM_NS(TPixelShape)

enum TMyBorder : std::uint8_t { frRaised, frLowered, frSingle, frNone };
Q_ENUM_NS(TMyBorder)

} // namespace DotDisplayTypes

using DotDisplayTypes::TDotMatrix;
using DotDisplayTypes::TMyBorder;
using DotDisplayTypes::TPixelShape;
using DotDisplayTypes::TPixelSize;
// This project's own code names the enumerators unqualified; a program
// using the installed header writes DotDisplayTypes::mat5x7.
#ifdef DOTSMITH_SHORT_NAMES
using enum DotDisplayTypes::TDotMatrix;
using enum DotDisplayTypes::TMyBorder;
using enum DotDisplayTypes::TPixelShape;
using enum DotDisplayTypes::TPixelSize;
#endif

using T_FileName = QString;

class TDotStamp;
struct TDotStampTarget;

// A panel of dot-matrix character cells showing Caption in a built-in
// character set or in a font read from an FNT file. Its size always follows
// from the set, the dot size, the spacings and the two counts; a resize
// refits the counts at the next paint and snaps the size to whole cells.
class TDotDisplay : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption NOTIFY captionChanged)
    Q_PROPERTY(DotDisplayTypes::TDotMatrix DotMatrix READ DotMatrix WRITE writeDotMatrix)
    Q_PROPERTY(DotDisplayTypes::TPixelSize PixelSize READ PixelSize WRITE setPixelSize)
    Q_PROPERTY(int PixelSpacing READ PixelSpacing WRITE setPixelSpacing)
    Q_PROPERTY(DotDisplayTypes::TPixelShape PixelShape READ PixelShape WRITE setPixelShape)
    Q_PROPERTY(int CharSpacing READ CharSpacing WRITE setCharSpacing)
    Q_PROPERTY(int LineSpacing READ LineSpacing WRITE setLineSpacing)
    Q_PROPERTY(int BorderSpace READ BorderSpace WRITE setBorderSpace)
    Q_PROPERTY(int TextLines READ TextLines WRITE setTextLines)
    Q_PROPERTY(int NoOfChars READ NoOfChars WRITE setNoOfChars)
    Q_PROPERTY(TColor BackGround READ BackGround WRITE setBackGround)
    Q_PROPERTY(DotDisplayTypes::TMyBorder BorderStyle READ BorderStyle WRITE setBorderStyle)
    Q_PROPERTY(TColor BorderColor READ BorderColor WRITE setBorderColor)
    Q_PROPERTY(TColor PixelOn READ PixelOn WRITE setPixelOn)
    Q_PROPERTY(TColor PixelOff READ PixelOff WRITE setPixelOff)
    Q_PROPERTY(QString filename READ filename WRITE writeFilename)
public:
    explicit TDotDisplay(QWidget *parent = nullptr);
    ~TDotDisplay() override;

    // At most the first 255 characters of the text.
    QString Caption();
    // Paints at once when the text changes, then signals captionChanged.
    void setCaption(const QString &value);
    // The caption as glyph codes, NoGlyph (-1) shown as an empty box: a text
    // looked up in a font that lacks some of its characters. Such a cell
    // reads back as a space in Caption.
    void setGlyphCodes(const std::vector<int> &codes);

    TDotMatrix DotMatrix() const { return FDotMatrix; }
    void setDotMatrix(TDotMatrix value);
    T_FileName filename() const { return FFileName; }
    void setFilename(const T_FileName &value);
    // Draws with a copy of font, as a custom font that has no file: an
    // editor shows the font it holds without saving it first.
    void setCustomFont(const TFont &font);
    // One glyph of the custom font changed: an editor passes each edit on
    // without the whole font being copied again.
    void setCustomGlyph(int code, const std::uint8_t *dots);

    TPixelSize PixelSize() const { return FPixelSize; }
    void setPixelSize(TPixelSize value);
    int PixelSpacing() const { return FPixelSpacing; }
    void setPixelSpacing(int value);
    TPixelShape PixelShape() const { return FPixelShape; }
    void setPixelShape(TPixelShape value);
    int CharSpacing() const { return FCharSpacing; }
    void setCharSpacing(int value);
    int LineSpacing() const { return FLineSpacing; }
    void setLineSpacing(int value);
    int BorderSpace() const { return FBorderSpace; }
    void setBorderSpace(int value);
    int TextLines() const { return FTextLines; }
    void setTextLines(int value);
    int NoOfChars() const { return FNoOfChars; }
    void setNoOfChars(int value);
    TColor BackGround() const { return FBackGround; }
    void setBackGround(TColor value);
    TMyBorder BorderStyle() const { return FBorderStyle; }
    void setBorderStyle(TMyBorder value);
    TColor BorderColor() const { return FBorderColor; }
    void setBorderColor(TColor value);
    TColor PixelOn() const { return FPixelOn; }
    void setPixelOn(TColor value);
    TColor PixelOff() const { return FPixelOff; }
    void setPixelOff(TColor value);

    // PixelOn at half brightness, the square behind a shaped lit dot.
    TColor ShadeColor() const { return FShadeColor; }
    // The current set's code range and matrix, as of the last paint.
    int FirstChar() const { return FFirstChar; }
    int LastChar() const { return FLastChar; }
    int MatrixWidth() const { return FMatrixWidth; }
    int MatrixHeight() const { return FMatrixHeight; }
    // The dots a cell showing code draws, row by row, 1 = lit: the code is
    // brought into the set's range first, as for the caption.
    std::vector<std::uint8_t> litDots(int code) const;

    // Runs a whole paint, geometry pass included, into an image of the
    // control's size instead of the screen.
    QImage renderImage();

    QSize sizeHint() const override;

signals:
    void clicked();
    void doubleClicked();
    void captionChanged(const QString &caption);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    // A custom font cut short raises; writes through Qt's property system
    // (Designer, .ui files) log that instead, as no exception may cross Qt.
    void writeDotMatrix(TDotMatrix value);
    void writeFilename(const T_FileName &value);

    // What a dot of a glyph says: lit, unlit, or the colour of the dot
    // drawn before it (custom glyph bytes other than 0 and 1).
    enum class TDot : std::uint8_t { Unlit, Lit, Carry };
    // Room for every built-in glyph without touching the heap.
    using TGlyphDots = QVarLengthArray<std::uint8_t, 128>;

    // Caption and the cells drawn as empty boxes.
    void showText(const QString &text, const std::bitset<256> &boxes);

    // Geometry.
    void runGeometryPass();
    void setCellSize();
    void fitCountsToSize();
    void applySizeFromCounts();

    // Character sets.
    // Code range and matrix size of the current set; a custom font keeps
    // the values read from its file.
    void setCharSetFormat();
    int codeInRange(int code) const;
    // Where the panel shows glyph code.
    QRegion cellsShowing(int code) const;
    TDot glyphDot(int code, int row, int col) const;
    // Every dot of an in-range code, 1 = lit, in drawing order; NoGlyph
    // gives the empty box.
    void resolveGlyph(int code, TGlyphDots &dots) const;
    bool LoadCustomFont(const QString &name);
    void useFormatOfBuiltInSet();

    // Rendering: compose the part of the control inside area.
    QImage compose(const QRect &area) const;
    void drawFrame(QPainter &painter) const;
    void DrawCells(QImage &bitmap, const QRect &area) const;
    void DrawChar(TDotStampTarget &bitmap, const QRect &area, qint64 x, qint64 y, int code,
                  TGlyphDots &dots, const TDotStamp &lit, const TDotStamp &unlit) const;

    // A checked integer property: shows message and keeps the old value
    // when value is below minimum.
    void setCheckedInt(int &field, int value, int minimum, const char *message);
    template <typename T> void setPlain(T &field, T value);

    TDotMatrix FDotMatrix = DotDisplayTypes::mat5x7;
    TPixelSize FPixelSize = DotDisplayTypes::pix2x2;
    int FPixelSpacing = 1;
    TPixelShape FPixelShape = DotDisplayTypes::spSquare;
    int FCharSpacing = 2;
    int FLineSpacing = 2;
    int FBorderSpace = 5;
    int FTextLines = 1;
    int FNoOfChars = 8;
    TColor FBackGround = Dotsmith::clSilver;
    TMyBorder FBorderStyle = DotDisplayTypes::frLowered;
    TColor FBorderColor = Dotsmith::clBlack;
    TColor FPixelOn = Dotsmith::clBlack;
    TColor FPixelOff = 0xAAAAAA;
    T_FileName FFileName;

    QString FText; // the control's own text
    TColor FShadeColor = Dotsmith::clBlack;
    int FLastWidth = 0;
    int FLastHeight = 0;
    int FDotSize = 2;
    int FMatrixWidth = 5;
    int FMatrixHeight = 7;
    qint64 FCharWidth = 0;
    qint64 FCharHeight = 0;
    int FFirstChar = 32;
    int FLastChar = 126;
    std::array<char, 256> FTextBuf{};
    std::bitset<256> FBoxCells; // caption positions shown as empty boxes
    TGlyphSet FGlyphs;
    bool FPressed = false;
};
