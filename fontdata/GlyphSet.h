#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

// Pixel values of a glyph: note the sense, 0 is a lit dot.
namespace Dotsmith {
constexpr std::uint8_t GlyphPixelOn = 0;
constexpr std::uint8_t GlyphPixelOff = 1;
} // namespace Dotsmith
#ifdef DOTSMITH_SHORT_NAMES
using Dotsmith::GlyphPixelOn, Dotsmith::GlyphPixelOff;
#endif

// One character's dots: Width x Height bytes, row by row from the top, each
// row from the left. The size is held by the owner, not by the buffer.
using TGlyph = std::uint8_t *;
using TGlyphBuffer = std::unique_ptr<std::uint8_t[]>;

// 256 glyphs indexed by character code. They share one block of memory in
// code order (the layout of a font file's glyph blocks), so a set is
// allocated, read and copied in one piece. A set without memory gives null
// glyphs.
class TGlyphSet {
public:
    TGlyphSet() = default;
    TGlyphSet(const TGlyphSet &other);
    TGlyphSet &operator=(const TGlyphSet &other);
    TGlyphSet(TGlyphSet &&other) noexcept;
    TGlyphSet &operator=(TGlyphSet &&other) noexcept;

    TGlyph operator[](std::size_t code) const { return FGlyphs[code]; }
    auto begin() const { return FGlyphs.begin(); }
    auto end() const { return FGlyphs.end(); }

    bool isAllocated() const { return FStorage != nullptr; }
    std::size_t glyphSize() const { return FGlyphSize; }
    // All 256 glyphs, code after code.
    std::uint8_t *data() const { return FStorage.get(); }
    std::size_t byteSize() const { return FGlyphSize * FGlyphs.size(); }

private:
    friend bool allocGlyphBuffers(TGlyphSet &Set, int Width, int Height, bool clear);
    friend void FreeGlyphSet(TGlyphSet &Set);
    void pointGlyphsInto(std::uint8_t *storage, std::size_t glyphSize);

    std::unique_ptr<std::uint8_t[]> FStorage;
    std::size_t FGlyphSize = 0;
    std::array<TGlyph, 256> FGlyphs{};
};

void ShiftGlyphRight(TGlyph Glyph, int Width, int Height);
void ShiftGlyphLeft(TGlyph Glyph, int Width, int Height);
void ShiftGlyphDown(TGlyph Glyph, int Width, int Height);
void ShiftGlyphUp(TGlyph Glyph, int Width, int Height);
void InvertGlyph(TGlyph Glyph, int Width, int Height);
// Mirror images: left and right swapped, or top and bottom.
void FlipGlyphHorizontal(TGlyph Glyph, int Width, int Height);
void FlipGlyphVertical(TGlyph Glyph, int Width, int Height);
void RotateGlyph180(TGlyph Glyph, int Width, int Height);
// Quarter turns keep the glyph's size, so they need a square glyph: any
// other leaves it as it is.
void RotateGlyphLeft(TGlyph Glyph, int Width, int Height);
void RotateGlyphRight(TGlyph Glyph, int Width, int Height);
void FillGlyph(TGlyph Glyph, int Width, int Height);
void ClearGlyph(TGlyph Glyph, int Width, int Height);
void CopyGlyph(const std::uint8_t *Source, TGlyph Destination, int Width, int Height);
void SetGlyphPixel(TGlyph Glyph, int Col, int Row, int Width, std::uint8_t Value);

// Allocates all 256 glyphs, each all off. False when memory runs out or the
// set would exceed the glyph memory limit; the set is then left empty.
bool AllocGlyphSet(TGlyphSet &Set, int Width, int Height);
void FreeGlyphSet(TGlyphSet &Set);
// AllocGlyphSet for a reader that fills every byte itself: with clear
// false the glyphs' contents are undefined.
bool allocGlyphBuffers(TGlyphSet &Set, int Width, int Height, bool clear);

// The most memory one glyph set may take; a font file's header can ask for
// far more than the machine has. 1 GiB unless changed.
std::size_t glyphSetMemoryLimit();
void setGlyphSetMemoryLimit(std::size_t bytes);
