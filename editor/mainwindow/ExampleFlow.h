#pragma once

#include <array>

// The example flows of the File menu, in menu order. They lie in the
// "Examples" folder beside the program.
struct ExampleFlow {
    const char* caption;
    const char* fileName;
    bool shown; // the last one is in the menu but hidden

    static const std::array<ExampleFlow, 15>& all();
};
