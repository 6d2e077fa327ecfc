#include "HelpTopics.h"

#include "HelpWindow.h"
#include "TextHelpers.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

HelpTopics::HelpTopics(UrlOpener opener, Notice notice, PageShower ownWindow)
    : m_opener(std::move(opener)), m_notice(std::move(notice)), m_ownWindow(std::move(ownWindow))
{
}

bool HelpTopics::desktopShowsHtml()
{
    // xdg-open hands a page to whatever the desktop set up for HTML; with
    // nothing set up it fails later, in a place the user never sees.
    const QString query = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (query.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty())
        return false;
    QProcess process;
    process.start(query, {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("text/html")});
    if (!process.waitForFinished(3000) || process.exitCode() != 0)
        return false;
    return !process.readAllStandardOutput().trimmed().isEmpty();
}

QString HelpTopics::indexFile(const QString& programFolder)
{
    return AddBackslash(programFolder) + QStringLiteral("Help/index.html");
}

QString HelpTopics::failureMessage()
{
    return QCoreApplication::translate(
        "HelpTopics",
        "Cannot open help file, make sure program that reads HTML files is installed on your system.");
}

bool HelpTopics::show(const QString& programFolder, QWidget* owner) const
{
    const QString file = indexFile(programFolder);
    // A missing page is caught here: the desktop's handler would otherwise
    // report it in a window of its own, or not at all.
    if (QFileInfo(file).isFile()) {
        const QUrl url = QUrl::fromLocalFile(file);
        const bool opened = m_opener ? m_opener(url) : desktopShowsHtml() && QDesktopServices::openUrl(url);
        if (!opened) {
            if (m_ownWindow) {
                m_ownWindow(owner, file);
            } else {
                // One help window per owner, kept for the next F1.
                HelpWindow* window = owner ? owner->findChild<HelpWindow*>() : nullptr;
                if (!window)
                    window = new HelpWindow(owner);
                window->showPage(file);
            }
        }
        return true;
    }
    if (m_notice)
        m_notice(owner, failureMessage());
    else
        NoticeBox::show(owner, failureMessage());
    return false;
}
