/*
 * Follows a run's calls as a stack whose last frame is the current flow: a call pushes a frame, a
 * return pops one, and both note the block in the calling frame.
 */
#include "CallChain.h"

#include <QStringList>

void CallChain::start(const QString& flow, const QString& param)
{
    m_frames = {Frame{flow, QString(), param}};
}

void CallChain::call(const QString& fromBlock, const QString& flow, const QString& param,
                     const QString& fromCaption)
{
    // Has to come before the append, while the caller is still the last frame.
    setCurrentBlock(fromBlock, fromCaption);
    m_frames.append(Frame{flow, QString(), param});
}

void CallChain::ret(const QString& toBlock, const QString& toCaption)
{
    if (!m_frames.isEmpty())
        m_frames.removeLast();
    setCurrentBlock(toBlock, toCaption);
}

void CallChain::setCurrentBlock(const QString& block, const QString& caption)
{
    if (!m_frames.isEmpty()) {
        m_frames.last().block = block;
        m_frames.last().caption = caption;
    }
}

QString CallChain::text() const
{
    QStringList parts;
    for (const Frame& frame : m_frames)
        parts << frame.flow + QLatin1Char(' ') + frame.block;
    return parts.join(QStringLiteral(" \u2192 "));
}
