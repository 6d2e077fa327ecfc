#include "CallChain.h"

#include <QStringList>

void CallChain::start(const QString& flow, const QString& param)
{
    m_frames = {Frame{flow, QString(), param}};
}

void CallChain::call(const QString& fromBlock, const QString& flow, const QString& param)
{
    setCurrentBlock(fromBlock);
    m_frames.append(Frame{flow, QString(), param});
}

void CallChain::ret(const QString& toBlock)
{
    if (!m_frames.isEmpty())
        m_frames.removeLast();
    setCurrentBlock(toBlock);
}

void CallChain::setCurrentBlock(const QString& block)
{
    if (!m_frames.isEmpty())
        m_frames.last().block = block;
}

QString CallChain::text() const
{
    QStringList parts;
    for (const Frame& frame : m_frames)
        parts << frame.flow + QLatin1Char(' ') + frame.block;
    return parts.join(QStringLiteral(" \u2192 "));
}
