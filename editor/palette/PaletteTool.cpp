/*
 * Keeps the palette's tools in one constant table, built on the first call of all and shared by
 * reference afterwards, and finds entries by their key. Pointers from find lead into that table,
 * so they stay valid until the program exits and must not be deleted. PaletteDrag relies on the
 * nullptr for an unknown key to refuse a drag.
 */
#include "PaletteTool.h"

#include "ShapeCode.h"

#include <QtGlobal>

const std::array<PaletteTool, 9>& PaletteTool::all()
{
    using D = BlockDialogKind;
    using A = ActionCode;
    // Values follow the order of the struct's fields. QT_TRANSLATE_NOOP only marks a text for
    // translation and the table keeps the source text, so it must be translated where it is shown.
    // Rows without a dialog name their action; the others carry Unknown. A new row also needs the
    // array size raised, here and in the header.
    static const std::array<PaletteTool, 9> tools{{
        {"cmdStart", QT_TRANSLATE_NOOP("PaletteTool", "Start"), "START",
         QT_TRANSLATE_NOOP("PaletteTool", "Start"), BlockPicture::Oval, D::None, A::Start, ShapeCode::Ellipse,
         70, 30},
        {"cmdAction", QT_TRANSLATE_NOOP("PaletteTool", "Action"), "ACTION", "x=1", BlockPicture::Rectangle,
         D::Action, A::Unknown, ShapeCode::Rectangle, 70, 30},
        {"cmdInput", QT_TRANSLATE_NOOP("PaletteTool", "Input"), "INPUT",
         QT_TRANSLATE_NOOP("PaletteTool", "In"), BlockPicture::Parallelogram, D::Input, A::Unknown,
         ShapeCode::Parallelogram, 90, 40},
        {"cmdOutput", QT_TRANSLATE_NOOP("PaletteTool", "Output"), "OUTPUT",
         QT_TRANSLATE_NOOP("PaletteTool", "Out"), BlockPicture::Parallelogram, D::Output, A::Unknown,
         ShapeCode::Parallelogram, 90, 40},
        {"cmdJunction", QT_TRANSLATE_NOOP("PaletteTool", "Conditional Junction"), "JUNCTION",
         QT_TRANSLATE_NOOP("PaletteTool", "If"), BlockPicture::Diamond, D::Equation, A::Unknown,
         ShapeCode::Diamond, 112, 50},
        {"cmdIntersection", QT_TRANSLATE_NOOP("PaletteTool", "Intersection"), "INTERSECTION", "",
         BlockPicture::Circle, D::None, A::Intersection, ShapeCode::Circle, 10, 10},
        {"cmdFunction", QT_TRANSLATE_NOOP("PaletteTool", "Function"), "FUNCTION", "f(x)",
         BlockPicture::FunctionBox, D::Function, A::Unknown, ShapeCode::Hexagon, 90, 40},
        {"cmdWindow", QT_TRANSLATE_NOOP("PaletteTool", "Window"), "WINDOW",
         QT_TRANSLATE_NOOP("PaletteTool", "Win"), BlockPicture::Rectangle, D::Window, A::Unknown,
         ShapeCode::Rectangle, 90, 40},
        // Keyed "END", but the block it places runs as STOP.
        {"cmdEnd", QT_TRANSLATE_NOOP("PaletteTool", "Stop"), "END", QT_TRANSLATE_NOOP("PaletteTool", "Stop"),
         BlockPicture::Oval, D::None, A::Stop, ShapeCode::Ellipse, 70, 30},
    }};
    return tools;
}

const PaletteTool* PaletteTool::find(const QString& tool)
{
    for (const PaletteTool& t : all()) {
        // Case matters and the label is not the key: "END" finds the Stop tool, "Stop" finds
        // nothing. An empty name matches no row.
        if (tool == QLatin1String(t.tool))
            return &t;
    }
    return nullptr;
}
