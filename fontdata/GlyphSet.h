#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

// Pixel values of a glyph: note the sense, 0 is a lit dot.
constexpr std::uint8_t GlyphPixelOn = 0;
constexpr std::uint8_t GlyphPixelOff = 1;

// One character's dots: Width x Height bytes, row by row from the top, each
// row from the left. The size is held by the owner, not by the buffer.
using TGlyph = std::uint8_t *;
using TGlyphBuffer = std::unique_ptr<std::uint8_t[]>;

// 256 glyph buffers indexed by character code, allocated together.
using TGlyphSet = std::array<TGlyphBuffer, 256>;

void ShiftGlyphRight(TGlyph Glyph, int Width, int Height);
void ShiftGlyphLeft(TGlyph Glyph, int Width, int Height);
void ShiftGlyphDown(TGlyph Glyph, int Width, int Height);
void ShiftGlyphUp(TGlyph Glyph, int Width, int Height);
void InvertGlyph(TGlyph Glyph, int Width, int Height);
void FillGlyph(TGlyph Glyph, int Width, int Height);
void ClearGlyph(TGlyph Glyph, int Width, int Height);
void CopyGlyph(const std::uint8_t *Source, TGlyph Destination, int Width, int Height);
void SetGlyphPixel(TGlyph Glyph, int Col, int Row, int Width, std::uint8_t Value);

// Allocates all 256 buffers, each all off. False when memory runs out or the
// set would exceed the glyph memory limit; the buffers made before the
// failure stay in the set for the caller to release.
bool AllocGlyphSet(TGlyphSet &Set, int Width, int Height);
void FreeGlyphSet(TGlyphSet &Set);
// AllocGlyphSet for a reader that fills every byte itself: with clear
// false the buffers' contents are undefined.
bool allocGlyphBuffers(TGlyphSet &Set, int Width, int Height, bool clear);

// The most memory one glyph set may take; a font file's header can ask for
// far more than the machine has. 1 GiB unless changed.
std::size_t glyphSetMemoryLimit();
void setGlyphSetMemoryLimit(std::size_t bytes);
