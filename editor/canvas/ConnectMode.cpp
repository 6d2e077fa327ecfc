#include "ConnectMode.h"

#include "ConnectCommand.h"
#include "ConnectionRule.h"
#include "DocumentContext.h"
#include "ICanvasEditor.h"
#include "IShapeWidget.h"
#include "TextHelpers.h"

#include <QCoreApplication>

void ConnectMode::connectPair(bool warn)
{
    DocumentContext& doc = m_editor.document();
    cBlock* current = nullptr;
    cBlock* previous = nullptr;
    if (!m_editor.selectedPair(previous, current))
        return;
    const QString to = current->TagID();
    const QString from = previous->TagID();
    // Either direction counts as connected.
    if (doc.theLineCollection.connects(from, to)) {
        if (warn)
            m_editor.showMessage(QCoreApplication::translate("MainWindow", "Already connected!"));
        return;
    }
    // An arrow that the checker would call a mistake is not made.
    const QString refusal = ConnectionRule::refusal(*previous, *current, doc.theLineCollection);
    if (!refusal.isEmpty()) {
        m_editor.showStatus(refusal);
        return;
    }

    // Out of a conditional junction the first connection is its YES branch
    // and every later one a NO branch.
    QString caption;
    if (ConnectionRule::isJunction(previous->zAction)) {
        // Written as YES and NO in every language; the canvas shows them translated.
        caption = hasYesBranch(*previous) ? QStringLiteral("NO") : QStringLiteral("YES");
    }
    m_editor.record(new ConnectCommand(doc, doc.theLineCollection.Count() + 1, {from, to, caption, 0}));
}

bool ConnectMode::hasYesBranch(const cBlock& block) const
{
    const QString tag = block.theObjectShape ? block.theObjectShape->tag() : block.TagID();
    for (const cLine* line : m_editor.document().theLineCollection.linesFrom(tag)) {
        if (CaptionSelects(line->sCaption(), QStringLiteral("YES")))
            return true;
    }
    return false;
}
