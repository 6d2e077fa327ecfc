#pragma once

#include "FlowCommand.h"

#include <QSize>
#include <QString>

// Change Size: the steps the Size window makes on one block while it stays
// the current one merge into one.
class ResizeBlockCommand : public FlowCommand {
public:
    ResizeBlockCommand(DocumentContext& document, const QString& tag, QSize from, QSize to, int gesture);

    int id() const override { return kResizeId; }
    bool mergeWith(const QUndoCommand* other) override;

protected:
    void apply() override;
    void revert() override;

private:
    void resize(QSize size);

    QString m_tag;
    QSize m_from;
    QSize m_to;
    int m_gesture;
};
