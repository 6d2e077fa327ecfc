#pragma once

class MainWindow;
class QWidget;

// The main window's layout: the edit bar with the current block's
// identifier below it and the run bar's place beside them, then the palette
// down the left side and the canvas filling the rest. The controls are the
// window's: made here into its public members (the palette and the canvas
// it has already made) and wired to its public commands.
class MainLayout {
public:
    // Returns the top area, whose width the window's first size allows for.
    static QWidget* build(MainWindow& window);

private:
    static void buildEditBar(MainWindow& window);
};
