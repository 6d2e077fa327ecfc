/*
 * Holds the fixed table from which the File menu builds its Examples entries, pairing a caption
 * with a flow file and a visibility flag.
 */
#include "ExampleFlow.h"

#include <QtGlobal>

// The table is built on the first call and shared afterwards. A row's position is its identity:
// the menu passes it to fileExample, so "Hello World" is example 6 and moving a row renumbers
// those after it. QT_TRANSLATE_NOOP just marks the captions for translation; the menu translates
// them in the same "ExampleFlow" context.
const std::array<ExampleFlow, 15>& ExampleFlow::all()
{
    static const std::array<ExampleFlow, 15> examples{{
        {QT_TRANSLATE_NOOP("ExampleFlow", "Factorial Calculation (Recursive)"), "factorial.ztp", true},
        {QT_TRANSLATE_NOOP("ExampleFlow", "Factorial Calculation (Loop)"), "factorial_regular.ztp", true},
        {QT_TRANSLATE_NOOP("ExampleFlow", "Exponent Calculation (Recursive)"), "power.ztp", true},
        {QT_TRANSLATE_NOOP("ExampleFlow", "Simple Window and Print"), "b.ztp", true},
        {QT_TRANSLATE_NOOP("ExampleFlow", "A basic Image-Map application for the Web"), "d.ztp", true},
        {QT_TRANSLATE_NOOP("ExampleFlow", "Window with picture and line drawing"), "e.ztp", true},
        {QT_TRANSLATE_NOOP("ExampleFlow", "Hello World"), "test00_hello.ztp", true},
        {QT_TRANSLATE_NOOP("ExampleFlow", "String Compare"), "test04_comp.ztp", true},
        {QT_TRANSLATE_NOOP("ExampleFlow", "Conditional Execution"), "test05_if.ztp", true},
        {QT_TRANSLATE_NOOP("ExampleFlow", "String Concatenation"), "test06_concat.ztp", true},
        {QT_TRANSLATE_NOOP("ExampleFlow", "Simple Loop 1"), "test07_loop.ztp", true},
        {QT_TRANSLATE_NOOP("ExampleFlow", "Simple Loop 2"), "test08_loop.ztp", true},
        {QT_TRANSLATE_NOOP("ExampleFlow", "Function Call"), "test10_call.ztp", true},
        {QT_TRANSLATE_NOOP("ExampleFlow", "Test of Screen Scrolling"), "test11_scroll.ztp", true},
        {QT_TRANSLATE_NOOP("ExampleFlow", "Basic SQL test"), "test09_sql.ztp", false},
    }};
    return examples;
}
