#pragma once

#include "BlockAction.h"
#include "FlowCommand.h"

#include <QSize>
#include <QString>

// A block dialog or the window editor left with OK: the block's action and
// its size, which new captions may have widened.
class EditBlockCommand : public FlowCommand {
public:
    struct State {
        BlockAction action;
        QSize size;
    };
    static State stateOf(const cBlock& block);

    EditBlockCommand(DocumentContext& document, const QString& tag, const State& from, const State& to);

protected:
    void apply() override;
    void revert() override;

private:
    void restore(const State& state);

    QString m_tag;
    State m_from;
    State m_to;
};
