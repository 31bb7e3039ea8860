#pragma once

#include <QPoint>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

// What a drag on the grid draws. Pencil paints the cells the pointer
// passes; the others draw a shape from the pressed cell to the released one.
enum class TDrawTool : std::uint8_t { Pencil, Line, Rectangle, FilledRectangle };

struct TDrawToolInfo {
    TDrawTool Tool;
    QString Caption;  // the undo step's name
    QString MenuText; // menu item and tool button, with its mnemonic
};

// Every tool, indexed by its value: the menu and the tool bar offer them
// in this order.
const std::array<TDrawToolInfo, 4> &drawTools();
const QString &drawToolCaption(TDrawTool tool);

// The cells a shape tool covers from one cell to another, both included,
// each once; the drag may go in any direction.
std::vector<QPoint> shapeCells(TDrawTool tool, QPoint from, QPoint to);
