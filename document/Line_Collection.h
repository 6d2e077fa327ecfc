#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>

#include "cLine.h"

class DocumentContext;

// The connections of the open flow in insertion order, without keys. The
// engine leaves a block by the first matching connection in this order, so
// the per-source index below keeps that order.
class Line_Collection : public QObject {
    Q_OBJECT
public:
    using LinePtr = std::shared_ptr<cLine>;

    explicit Line_Collection(DocumentContext& context);
    ~Line_Collection() override;

    // Returns nullptr when an end is empty ("Cannot make a link!!!!"). In the
    // editor, routingFailed tells whether an end named no block.
    LinePtr AddLine(const QString& sFrom, const QString& sTo, const QString& sCaption,
                    bool* routingFailed = nullptr);
    LinePtr Item(int position) const;
    int Count() const { return int(m_lines.size()); }
    bool Remove(int position);
    // Moves the element at 1-based `from` to 1-based `to`, the others
    // keeping their order; false when either is out of range.
    bool move(int from, int to);
    void clear();

    const QList<LinePtr>& lines() const { return m_lines; }
    QList<LinePtr>::const_iterator begin() const { return m_lines.cbegin(); }
    QList<LinePtr>::const_iterator end() const { return m_lines.cend(); }

    // Whether the connection joins the two, either way round, and whether
    // any connection of the collection does.
    static bool joins(const cLine& line, const QString& a, const QString& b);
    bool connects(const QString& a, const QString& b) const;
    // Why the connections between the blocks of the two widgets cannot be
    // deleted: "Cannot determine which arrow to delete." when either widget
    // is missing; empty when the pair is there (with or without
    // connections between them).
    QString deleteRefusal(int widgetA, int widgetB) const;
    void updateAllLines();
    void updateConntectedLines(const QString& sTag);

    // The connections whose sFrom equals the tag exactly, in collection order.
    const QList<cLine*>& linesFrom(const QString& sTag) const;
    // The connection a run leaves the block by: the first from it in
    // collection order, and with a caption the first so captioned (an empty
    // caption takes any). The step, the plan, the checker and the exporter
    // all follow this one rule. nullptr when there is none.
    const cLine* followed(const QString& sTag, const QString& caption) const;

    DocumentContext& context() const { return m_context; }

    // All of a collection's connections with their index, kept outside it
    // while a run is in another flow (FlowShelf).
    struct Shelved {
        QList<LinePtr> lines;
        QHash<QString, QList<cLine*>> bySource;
        bool indexValid = true;
    };
    // Exchanges the collection's connections with the shelved ones, as they are.
    void exchange(Shelved& shelved);

signals:
    void linkError(const QString& sERROR);

private:
    friend class cLine;
    void sourceChanged() { m_indexValid = false; }
    void rebuildIndex() const;

    DocumentContext& m_context;
    QList<LinePtr> m_lines;
    mutable QHash<QString, QList<cLine*>> m_bySource;
    mutable bool m_indexValid = true;
};
