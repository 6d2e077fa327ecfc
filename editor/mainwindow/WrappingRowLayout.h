#pragma once

#include <QLayout>
#include <QList>

// Lays its items out left to right and starts a new row below when the next
// one does not fit the width, so that a bar of controls stays whole on a
// narrow screen (a 1024-pixel projector) instead of running off its edge.
// Items in a row are centred on the row's height.
class WrappingRowLayout : public QLayout {
public:
    explicit WrappingRowLayout(QWidget* parent = nullptr, int horizontalSpacing = 8, int verticalSpacing = 2);
    ~WrappingRowLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;

    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    // The width of the widest item: narrower than that nothing can wrap.
    QSize minimumSize() const override;
    // All items in one row.
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Places the items within `rect` when `apply`; returns the height used.
    int arrange(const QRect& rect, bool apply) const;

    QList<QLayoutItem*> m_items;
    int m_horizontalSpacing;
    int m_verticalSpacing;
};
