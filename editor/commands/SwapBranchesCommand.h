#pragma once

#include "FlowCommand.h"

#include <QList>
#include <QStringList>

// Swapping a junction's branches: each connection out of it captioned YES
// becomes NO and each NO becomes YES, in one step.
class SwapBranchesCommand : public FlowCommand {
public:
    // The connections out of the junction, by their 1-based place in the
    // flow, with their present captions; those that are neither YES nor NO
    // keep theirs.
    SwapBranchesCommand(DocumentContext& document, const QList<int>& positions, const QStringList& captions);

    // The caption a branch has after the swap: YES for NO, NO for YES (in
    // any letter case), and anything else as it is.
    static QString swapped(const QString& caption);

protected:
    void apply() override;
    void revert() override;

private:
    QList<int> m_positions;
    QStringList m_captions;
};
