/*
 * Holds the fixed table of palette tools and finds an entry by exact, case-sensitive comparison of
 * its tool string. The table is built on first use and lasts until the program ends, so pointers
 * into it stay valid.
 */
#include "PaletteTool.h"

const std::array<PaletteTool, 9>& PaletteTool::all()
{
    static const std::array<PaletteTool, 9> tools{{
        {"cmdStart", "Start", "START", "Start", BlockPicture::Oval, 2, 70, 30},
        {"cmdAction", "Action", "ACTION", "x=1", BlockPicture::Rectangle, 0, 70, 30},
        {"cmdInput", "Input", "INPUT", "In", BlockPicture::Parallelogram, 91, 90, 40},
        {"cmdOutput", "Output", "OUTPUT", "Out", BlockPicture::Parallelogram, 91, 90, 40},
        {"cmdJunction", "Conditional Junction", "JUNCTION", "If", BlockPicture::Diamond, 92, 112, 50},
        {"cmdIntersection", "Intersection", "INTERSECTION", "", BlockPicture::Circle, 3, 10, 10},
        {"cmdFunction", "Function", "FUNCTION", "f(x)", BlockPicture::FunctionBox, 93, 90, 40},
        {"cmdWindow", "Window", "WINDOW", "Win", BlockPicture::Rectangle, 0, 90, 40},
        {"cmdEnd", "Stop", "END", "Stop", BlockPicture::Oval, 2, 70, 30},
    }};
    return tools;
}

const PaletteTool* PaletteTool::find(const QString& tool)
{
    // Iterates by reference because the element's address is returned; a copy would dangle. An
    // unknown string gives null.
    for (const PaletteTool& t : all()) {
        if (tool == QLatin1String(t.tool))
            return &t;
    }
    return nullptr;
}
