#pragma once

#include <QByteArray>
#include <QPointF>

#include <optional>

class ICanvasEditor;
class QString;

// Cut, Copy, Paste, Duplicate and Delete of the blocks selected together.
// Copied blocks go to the system clipboard as the flow file's text of the
// blocks and the connections among them; pasted ones come in under free
// identifiers as one step of the history and become the selection.
class FlowClipboard {
public:
    // The clipboard's type for blocks.
    static constexpr char kMimeType[] = "application/x-zentrel-flow";

    explicit FlowClipboard(ICanvasEditor& editor);

    void cut();
    void copy();
    // From the clipboard, 20 pixels down and right of where the blocks were
    // copied from, or with their top-left corner at `at`.
    void paste(std::optional<QPointF> at);
    void duplicate();
    // The selected blocks with every connection they have, as one step.
    void deleteSelection();

private:
    QByteArray selectionText() const;
    bool insertFlowText(const QByteArray& text, std::optional<QPointF> at, const QString& name);

    ICanvasEditor& m_editor;
};
