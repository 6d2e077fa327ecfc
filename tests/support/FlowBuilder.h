#pragma once

#include "Block_Collection.h"

#include <QString>
#include <QtGlobal>

class DocumentContext;

// Puts a flow together on a document for a test, as a user's placing and
// connecting would leave it, without the editor's history.
class FlowBuilder {
public:
    explicit FlowBuilder(DocumentContext& document) : m_document(document) {}

    // A block of the figure at the place and size, under the lowest free
    // identifier, with the action; shown (with its widget's own colours)
    // and selected on a canvas. nullptr when the canvas is full.
    Block_Collection::BlockPtr block(qint16 shape, float left, float top, qint16 width, qint16 height,
                                     const QString& action = QString(), const QString& param1 = QString(),
                                     const QString& param2 = QString());
    // A connection after the last one; false when an end is empty.
    bool connect(const QString& from, const QString& to, const QString& caption = QString());

private:
    DocumentContext& m_document;
};
