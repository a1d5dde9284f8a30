#pragma once

class QWidget;

// Where the main window's parts put their widgets. A widget made inside its
// final parent is styled once, as it is made, under the window's skin; one
// moved there later is styled all over again.
struct WindowAreas {
    QWidget* window = nullptr;  // the main window: the parts' owner and their dialogs' parent
    QWidget* main = nullptr;    // the central area: tool bar, tool box, grid, position read-out
    QWidget* side = nullptr;    // the column beside the grid
};
