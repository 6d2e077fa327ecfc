#pragma once

#include <QString>

class IShapeWidget;
class ILineWidgets;
class cLine;

// What the document needs from the editor's canvas. With no host the document
// is in the no-GUI mode and creates no widgets.
class IDocumentHost {
public:
    virtual ~IDocumentHost() = default;

    // A new hidden copy of the block template at the given index.
    virtual IShapeWidget* createShapeWidget(int index) = 0;
    // The block widget at an index, or nullptr when there is none.
    virtual IShapeWidget* shapeWidget(int index) const = 0;
    // New hidden copies of the five connection templates at the given index.
    virtual ILineWidgets* createLineWidgets(int index) = 0;
    // Destroys every block and connection widget except the templates.
    virtual void destroyWidgets() = 0;

    // Routes the connection between its two blocks. Returns false (and moves
    // nothing) when an end names no block on the canvas.
    virtual bool routeLine(cLine& line) = 0;

    virtual void hideSelector() = 0;
    virtual void setTitle(const QString& title) = 0;
};
