#pragma once

class MainWindow;

// The chart's entries in the menus: Edit > Tidy Up, View > Connections
// (right-angle or straight, remembered) and View > Show Block Identifiers.
// Built into the window's public controls after its Edit and View menus.
class ChartMenus {
public:
    static void build(MainWindow& window);
};
