#pragma once

#include <QIdentityProxyModel>

// Shows the first rows and columns of a grid model as heading cells, in the
// colours of a button face, as a grid with fixed rows and columns does. The
// engine's models carry their headings as ordinary cells (the variables'
// names are row 0, the stack's row numbers column 0), so the view adds only
// the look.
class HeadingCellsProxy : public QIdentityProxyModel {
    Q_OBJECT
public:
    HeadingCellsProxy(int headingRows, int headingColumns, QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    bool isHeading(const QModelIndex& index) const;

private:
    int m_headingRows;
    int m_headingColumns;
};
