#!/usr/bin/env bash
# Builds the glyph-sheet tool and renders the seven built-in character sets
# into docs/charsets/ as PNG sheets.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target glyphsheet -j"$(nproc)"
build/tools/glyphsheet/glyphsheet --all --output docs/charsets
