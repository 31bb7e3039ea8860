#pragma once

class QWidget;

// The source export, preferences and about windows are modeless windows that
// keep their owner (the main window) from taking input while they are open.

// Blocks input to every other window, centres the window on the screen and
// shows it.
void openModalWindow(QWidget *window);

// Gives the owner back: enabled, shown and in front. The window is destroyed
// once the current event has been handled.
void releaseModalWindow(QWidget *window);
