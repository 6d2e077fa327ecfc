#include "HelpTopics.h"

#include "TextHelpers.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

HelpTopics::HelpTopics(UrlOpener opener, Notice notice)
    : m_opener(std::move(opener)), m_notice(std::move(notice))
{
}

QString HelpTopics::indexFile(const QString& programFolder)
{
    return AddBackslash(programFolder) + QStringLiteral("Help/index.html");
}

QString HelpTopics::failureMessage()
{
    return QStringLiteral(
        "Cannot open help file, make sure program that reads HTML files is installed on your system.");
}

bool HelpTopics::show(const QString& programFolder, QWidget* owner) const
{
    const QString file = indexFile(programFolder);
    // A missing page is caught here: the desktop's handler would otherwise
    // report it in a window of its own, or not at all.
    bool opened = false;
    if (QFileInfo(file).isFile()) {
        const QUrl url = QUrl::fromLocalFile(file);
        opened = m_opener ? m_opener(url) : QDesktopServices::openUrl(url);
    }
    if (opened)
        return true;
    if (m_notice)
        m_notice(owner, failureMessage());
    else
        NoticeBox::show(owner, failureMessage());
    return false;
}
