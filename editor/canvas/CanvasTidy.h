#pragma once

#include <QString>

#include <functional>

class ICanvasEditor;
class ICaptionMetrics;
struct FlowFileData;

// Edit > Tidy Up on the canvas: lays out the whole chart, or only the
// blocks selected together when there are two or more, with layout/'s
// FlowTidy, and makes the new places and widths one step of the history.
// A selection laid out alone keeps its top-left corner where it was, so it
// stays among the blocks around it.
class CanvasTidy {
public:
    // What lays the blocks out, as FlowTidy::tidy does: "" on success, or
    // the message to show with the flow left as it was.
    using Layout = std::function<QString(FlowFileData& flow, const ICaptionMetrics* metrics)>;

    // False, with the layout's message shown and the chart as it was, when
    // the layout fails; also false when there is nothing to lay out.
    // FlowTidy's layout unless another is given.
    static bool tidy(ICanvasEditor& editor, const Layout& layout = {});
};
