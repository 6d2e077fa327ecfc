#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <initializer_list>

// Builds the text of a .ztp flow file record by record, the way the editor
// writes one: CR LF line ends, a block record of fifteen lines, a connection
// record of three. Blocks are named "id1", "id2", … in the order they are
// added, which is also their order in the block collection after a load.
class BenchFlowText {
public:
    // Figure codes of the block kinds the benchmarks use.
    enum Figure { Rectangle = 0, Oval = 2, Circle = 3, Parallelogram = 91, Diamond = 92, Hexagon = 93 };

    // Appends a block and returns its identifier.
    QString block(Figure figure, const QString& action, const QString& p1, const QString& p2,
                  const QString& p3, int left, int top);
    void line(const QString& from, const QString& to, const QString& caption = QString());
    // Connects the blocks one after the other, without captions.
    void chain(std::initializer_list<QString> blocks);

    int blockCount() const { return m_blockCount; }
    int lineCount() const { return m_lineCount; }
    QByteArray bytes() const;

    // Writes the file and dates it an hour back, as a flow written well
    // before its run is: parsed flows are kept for calls only once their
    // time stamp has settled. Returns "" or why the write failed.
    QString writeTo(const QString& path) const;

private:
    QStringList m_blocks;
    QStringList m_lines;
    int m_blockCount = 0;
    int m_lineCount = 0;
};
