/*
 * Presents the debugger's chain of calls as a flat table of text. Row 0 holds the headings, so the
 * frame behind row r is frame r - 1 and the table has one row more than there are frames. The
 * frames are a copy that refresh() takes inside a model reset, so what views read between two
 * refreshes does not shift while the run goes on.
 */
#include "CallsModel.h"

#include "BlockName.h"
#include "RunDebugger.h"

CallsModel::CallsModel(const RunDebugger& debugger, QObject* parent)
    : QAbstractTableModel(parent), m_debugger(debugger)
{
}

int CallsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_frames.size()) + 1;
}

int CallsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : NB_COLUMNS;
}

QVariant CallsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    if (index.row() == 0) {
        static const char* const headings[NB_COLUMNS] = {QT_TR_NOOP("Flow"), QT_TR_NOOP("Block"), "PARAM"};
        return tr(headings[index.column()]);
    }
    const CallChain::Frame& frame = m_frames.at(index.row() - 1);
    switch (index.column()) {
    case FlowColumn:
        return frame.flow;
    case BlockColumn:
        return BlockName::of(frame.block, frame.caption);
    case ParamColumn:
        return frame.param;
    default:
        return {};
    }
}

void CallsModel::refresh()
{
    beginResetModel();
    m_frames = m_debugger.calls().frames();
    endResetModel();
}
