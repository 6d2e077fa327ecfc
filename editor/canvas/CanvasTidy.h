#pragma once

class ICanvasEditor;

// Edit > Tidy Up on the canvas: lays out the whole chart, or only the
// blocks selected together when there are two or more, with layout/'s
// FlowTidy, and makes the new places and widths one step of the history.
// A selection laid out alone keeps its top-left corner where it was, so it
// stays among the blocks around it.
class CanvasTidy {
public:
    // False, with the layout's message shown and the chart as it was, when
    // the layout fails; also false when there is nothing to lay out.
    static bool tidy(ICanvasEditor& editor);
};
