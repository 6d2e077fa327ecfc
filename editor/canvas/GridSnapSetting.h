#pragma once

// View > Snap to Grid as the user left it, kept in the program's settings
// store.
class GridSnapSetting {
public:
    // Off when nothing is stored: blocks then follow the pointer freely.
    static bool load();
    static void save(bool snap);
};
