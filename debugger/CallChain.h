#pragma once

#include <QList>
#include <QString>

// The flows a run is inside, the outermost first: each with the block it
// stands at (for a calling flow, the block that made the call) and the
// PARAM the call passed. The debugger keeps it from the engine's calls and
// returns; the current flow's block is filled in when the run pauses.
class CallChain {
public:
    struct Frame {
        QString flow;  // the file name, without its folder
        QString block; // the block's identifier
        QString param;
        QString caption; // the block's caption, as the canvas shows it
    };

    void start(const QString& flow, const QString& param);
    void call(const QString& fromBlock, const QString& flow, const QString& param,
              const QString& fromCaption = QString());
    void ret(const QString& toBlock, const QString& toCaption = QString());
    void setCurrentBlock(const QString& block, const QString& caption = QString());
    void clear() { m_frames.clear(); }

    const QList<Frame>& frames() const { return m_frames; }
    // "main.ztp id7 → fact.ztp id3", as the chain reads.
    QString text() const;

private:
    QList<Frame> m_frames;
};
