#pragma once

#include "FlowCommand.h"

#include <QList>
#include <QPointF>
#include <QString>

// Tidy Up: every block the layout placed gets its new place and width in one
// step, and undo puts every one back. Connections, identifiers and actions
// are left alone; blocks the layout did not touch are not in the list.
class TidyUpCommand : public FlowCommand {
public:
    struct Placement {
        QString tag;
        QPointF fromPlace;
        qint16 fromWidth = 0;
        QPointF toPlace;
        qint16 toWidth = 0;
    };

    TidyUpCommand(DocumentContext& document, const QList<Placement>& placements);

protected:
    void apply() override;
    void revert() override;

private:
    void place(bool forward);

    QList<Placement> m_placements;
};
