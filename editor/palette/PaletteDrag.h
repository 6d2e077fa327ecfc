#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

class QMimeData;
class QToolButton;

// Lets a palette button be dragged onto the canvas: a press that moves
// further than the platform's drag distance starts a drag carrying the
// button's tool (its "tool" property); a press let go where it began stays a
// click, which arms the tool.
class PaletteDrag : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kMimeType = "application/x-zentrel-palette-tool";

    explicit PaletteDrag(QObject* parent = nullptr) : QObject(parent) {}

    void watch(QToolButton* button);

    // What a drag carries; toolOf gives "" for a drag from anywhere else.
    static QMimeData* mimeFor(const QString& tool);
    static QString toolOf(const QMimeData* data);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QToolButton> m_pressed;
    QPoint m_pressAt;
};
