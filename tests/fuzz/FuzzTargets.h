#pragma once

#include <cstddef>
#include <cstdint>

// One harness per reader: feeds it the bytes and aborts when the reader
// breaks a promise; the sanitizers catch the crashes. The fuzz programs and
// the ordinary test of former crash inputs run the same harnesses.
using TFuzzHarness = void (*)(const std::uint8_t *data, std::size_t size);

void fuzzHiveText(const std::uint8_t *data, std::size_t size);
void fuzzBitmap(const std::uint8_t *data, std::size_t size);
void fuzzFormatText(const std::uint8_t *data, std::size_t size);

// Aborts with the broken promise on the error output.
void fuzzCheck(bool holds, const char *promise);
