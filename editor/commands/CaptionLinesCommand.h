#pragma once

#include "FlowCommand.h"

#include <QList>
#include <QString>
#include <QStringList>

// Add Caption To Line: one caption on every connection between the pair,
// each of which may have had a caption of its own.
class CaptionLinesCommand : public FlowCommand {
public:
    // `positions` and `before` run in parallel.
    CaptionLinesCommand(DocumentContext& document, const QList<int>& positions, const QStringList& before,
                        const QString& caption);

protected:
    void apply() override;
    void revert() override;

private:
    QList<int> m_positions;
    QStringList m_before;
    QString m_caption;
};
