#pragma once

#include "NoticeBox.h"

#include <QString>

#include <functional>

class QUrl;
class QWidget;

// "Help Topics" (F1): opens Help/index.html of the program's folder with the
// desktop's handler for HTML files. When the desktop has none, or it fails,
// the page opens in the program's own help window. Only a missing page is
// told in a message box.
//
// Opening and telling go through replaceable functions, so tests can watch
// them without a desktop; by default they are the desktop's HTML handler
// (QDesktopServices::openUrl, when one is set up), a HelpWindow of the
// owner's and a message box with an OK button.
class HelpTopics {
public:
    using UrlOpener = std::function<bool(const QUrl&)>;
    using PageShower = std::function<void(QWidget* owner, const QString& page)>;

    HelpTopics() = default;
    HelpTopics(UrlOpener opener, Notice notice, PageShower ownWindow = {});

    // Whether the desktop has a program set up for HTML pages.
    static bool desktopShowsHtml();

    // The help's first page for a program folder, with or without its
    // trailing "/".
    static QString indexFile(const QString& programFolder);
    static QString failureMessage();

    // True when the page was shown, by the desktop or in the help window.
    // `owner` owns the help window or the message box.
    bool show(const QString& programFolder, QWidget* owner) const;

private:
    UrlOpener m_opener;
    Notice m_notice;
    PageShower m_ownWindow;
};
