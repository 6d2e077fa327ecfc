/*
 * Gives the leading rows and columns button colours and makes them unselectable, while all other
 * data comes unchanged from the source model.
 */
#include "HeadingCellsProxy.h"

#include <QGuiApplication>
#include <QPalette>

HeadingCellsProxy::HeadingCellsProxy(int headingRows, int headingColumns, QObject* parent)
    : QIdentityProxyModel(parent), m_headingRows(headingRows), m_headingColumns(headingColumns)
{
}

bool HeadingCellsProxy::isHeading(const QModelIndex& index) const
{
    // Either test is enough: with one heading row and no heading columns, cell (0, 5) is a heading
    // and (3, 0) is not.
    return index.isValid() && (index.row() < m_headingRows || index.column() < m_headingColumns);
}

QVariant HeadingCellsProxy::data(const QModelIndex& index, int role) const
{
    if (isHeading(index)) {
        // Read on each call, so a changed palette takes effect at the next repaint.
        const QPalette palette = QGuiApplication::palette();
        if (role == Qt::BackgroundRole)
            return palette.brush(QPalette::Button);
        if (role == Qt::ForegroundRole)
            return palette.brush(QPalette::ButtonText);
    }
    return QIdentityProxyModel::data(index, role);
}

Qt::ItemFlags HeadingCellsProxy::flags(const QModelIndex& index) const
{
    // The grids are read-only; heading cells cannot even be selected.
    const Qt::ItemFlags base = QIdentityProxyModel::flags(index) & ~Qt::ItemIsEditable;
    return isHeading(index) ? base & ~Qt::ItemIsSelectable : base;
}
