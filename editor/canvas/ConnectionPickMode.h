#pragma once

#include <QLineF>
#include <QObject>
#include <QPointF>
#include <QString>

#include <functional>

class ICanvasEditor;
class cLine;

// Connections as things to click: a press on one selects it (it is drawn
// emphasised), Delete removes it, its context menu offers Delete and, out of
// a junction, swapping YES and NO, and dragging the arrow end of the
// selected one onto another block reconnects it under Connect's rules.
// Hovering emphasises the connection under the pointer. It watches the
// canvas's own events, so presses on blocks never reach it; every change is
// one step of the history.
class ConnectionPickMode : public QObject {
    Q_OBJECT
public:
    // How near, in document units, a press must be to count as on a line.
    static constexpr double kReach = 5.0;

    explicit ConnectionPickMode(ICanvasEditor& editor, QObject* parent = nullptr);

    // Starts watching the editor's canvas.
    void install();
    // Whether the mouse may pick connections now (not while a run goes on or
    // a palette tool is armed); always unless set.
    void setAllowed(std::function<bool()> allowed) { m_allowed = std::move(allowed); }

    // The connection at a document point, by its 1-based place in the flow;
    // 0 when none is within reach.
    int connectionAt(QPointF pos) const;
    // 0 when none is selected.
    int selected() const { return m_selected; }
    int hovered() const { return m_hovered; }
    void select(int position);
    void clearSelection() { select(0); }
    // After a step of the history, which may have taken connections away,
    // put them back or renumbered them: the selection follows its
    // connection to its new place, or lets go when it is gone.
    void keepWhatIsThere();

    // Each is one step; false when nothing was selected or nothing changed.
    bool deleteSelected();
    bool swapBranches(int position);
    // Ends the connection at the block `to` under Connect's rules: not the
    // block it starts from, and not a pair already connected.
    bool reconnect(int position, const QString& to);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const cLine* lineAt(int position) const;
    QString blockAt(QPointF pos) const;
    bool nearArrowEnd(int position, QPointF pos) const;
    void hover(int position);
    void showMenu(int position, QPoint globalPos);
    void showEmphasis();

    // The ends of the selected connection: a flow connects a pair of blocks
    // once, so they name it wherever it now stands.
    struct Ends {
        QString from;
        QString to;
    };

    ICanvasEditor& m_editor;
    std::function<bool()> m_allowed = [] { return true; };
    int m_selected = 0;
    Ends m_selectedEnds;
    int m_hovered = 0;
    // The selected connection's arrow end being dragged to another block.
    bool m_draggingEnd = false;
    QLineF m_dragLine;
};
