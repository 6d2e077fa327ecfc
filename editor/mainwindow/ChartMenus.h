#pragma once

class MainWindow;

// The chart's entries in the menus: Edit > Tidy Up, View > Connections
// (right-angle or straight, remembered), View > Show Block Identifiers and
// View > Snap to Grid (remembered).
// Built into the window's public controls after its Edit and View menus.
class ChartMenus {
public:
    static void build(MainWindow& window);
};
