#pragma once

#include "VariableValue.h"

#include <QAbstractTableModel>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

class IMessageSink;
class IRunControl;
class VariableStore;

// The stack used by calls between flows: 250 rows, growing towards row 0,
// row 249 meaning empty. A row holds a value: mostly a text, as it always
// did, and an array where a call passes one or a flow saves a local one.
// As a model it is the stack grid: the row number, the "SP >" marker on the
// top row, and the value, an array abridged.
class CallStack : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { RowNumberColumn, MarkerColumn, ValueColumn, NB_COLUMNS };
    static constexpr int kRows = 250;
    static constexpr int kEmpty = kRows - 1;

    explicit CallStack(IMessageSink& messages, QObject* parent = nullptr);

    // Overflow and underflow end the run through this; may be nullptr.
    void setRunControl(IRunControl* control) { m_run = control; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    void clearStack();
    // With the stack full: "STACK OVERFLOW!" (only while a run is in
    // progress) and the run ends; nothing is written, SP stays below 0.
    void PUSH(const QString& value);
    void PUSH(const VariableValue& value);
    // With the stack empty: "STACK IS EMPTY!", the run ends, yields "".
    QString POP();
    VariableValue popValue();
    int SP() const { return m_sp; }

    // "" for a row outside the stack; an array's row as the grid shows it.
    QString value(int row) const;
    // The empty text for a row outside the stack.
    VariableValue valueAt(int row) const;
    QString marker(int row) const;

    // Pushes the resolved values of the listed local variables, first listed
    // first.
    void SaveLocals(const QString& list, const VariableStore& vars);
    // Pops the saved values back into the listed variables, last listed first.
    void RestoreLocals(const QString& list, VariableStore& vars);

    // The item (from 0) between the index-th and the next delimiter; "" beyond
    // the last item.
    static QString GetListItem(const QString& text, int index, QChar delimiter);
    // GetListItem at commas, with blanks removed at both ends.
    static QString GetCommaItem(int index, const QString& text);
    // The comma items up to the first empty one, as GetCommaItem gives them.
    static QStringList commaItems(const QString& text);

protected:
    // Grids watch for changed cells; until one connects none is announced.
    // Once one has, cells stay announced: asking Qt whether a receiver is
    // left, from disconnectNotify, can deadlock while that receiver is being
    // destroyed.
    void connectNotify(const QMetaMethod& signal) override;

private:
    void setMarker(int row);
    void clearMarker(int row);
    void valueChanged(int row);
    // commaItems of the list, kept for the last list asked about.
    const QStringList& localNames(const QString& list);

    IMessageSink& m_messages;
    bool m_watched = false;
    IRunControl* m_run = nullptr;
    QList<VariableValue> m_values;
    int m_sp = kEmpty;
    int m_markerRow = kEmpty; // -1 when no row carries the marker
    QString m_localsList;
    QStringList m_localNames;
};
