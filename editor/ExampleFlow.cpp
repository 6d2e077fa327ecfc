/*
 * Holds the fixed table of example flows, each with its menu caption, file name and whether the
 * menu shows it; MainWindow builds its Examples menu from it and hands an entry's position to
 * fileExample.
 */
#include "ExampleFlow.h"

const std::array<ExampleFlow, 15>& ExampleFlow::all()
{
    // Position is the item number: "Hello World" is item 6. The last entry, item 14, is hidden but
    // still gets a menu action, so hiding one does not renumber the others.
    static const std::array<ExampleFlow, 15> examples{{
        {"Factorial Calculation (Recursive)", "factorial.ztp", true},
        {"Factorial Calculation (Loop)", "factorial_regular.ztp", true},
        {"Exponent Calculation (Recursive)", "power.ztp", true},
        {"Simple Window and Print", "b.ztp", true},
        {"A basic Image-Map application for the Web", "d.ztp", true},
        {"Window with picture and line drawing", "e.ztp", true},
        {"Hello World", "test00_hello.ztp", true},
        {"String Compare", "test04_comp.ztp", true},
        {"Conditional Execution", "test05_if.ztp", true},
        {"String Concatenation", "test06_concat.ztp", true},
        {"Simple Loop 1", "test07_loop.ztp", true},
        {"Simple Loop 2", "test08_loop.ztp", true},
        {"Function Call", "test10_call.ztp", true},
        {"Test of Screen Scrolling", "test11_scroll.ztp", true},
        {"Basic SQL test", "test09_sql.ztp", false},
    }};
    return examples;
}
