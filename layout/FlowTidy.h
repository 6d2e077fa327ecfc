#pragma once

#include <QString>

class ICaptionMetrics;
struct FlowFileData;

// Tidy Up applied to a flow as read from its file: every block gets the place
// TidyLayout gives it, and a wider size where its caption needs one; nothing
// else of the flow changes. Returns "" on success; otherwise the message to
// show, and the flow is left as it was.
class FlowTidy {
public:
    static QString tidy(FlowFileData& flow, const ICaptionMetrics* metrics);
};
