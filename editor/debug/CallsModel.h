#pragma once

#include <QAbstractTableModel>
#include <QList>

#include "CallChain.h"

class RunDebugger;

// The call chain as a grid: a heading row, then one row per active flow from
// the outermost to the current one, with the block it stands at and the
// PARAM of its call. It reads the debugger's chain when told to refresh (at
// pauses and at the end of a run), not at every call.
class CallsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { FlowColumn, BlockColumn, ParamColumn, NB_COLUMNS };

    explicit CallsModel(const RunDebugger& debugger, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    void refresh();

private:
    const RunDebugger& m_debugger;
    QList<CallChain::Frame> m_frames;
};
