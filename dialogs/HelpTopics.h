#pragma once

#include "NoticeBox.h"

#include <QString>

#include <functional>

class QUrl;
class QWidget;

// "Help Topics" (F1): opens Help/index.html of the program's folder with the
// desktop's handler for HTML files. When the page is missing or nothing can
// show it, the user is told so in a message box.
//
// Opening and telling go through replaceable functions, so tests can watch
// them without a desktop; by default they are QDesktopServices::openUrl and
// a message box with an OK button.
class HelpTopics {
public:
    using UrlOpener = std::function<bool(const QUrl&)>;

    HelpTopics() = default;
    HelpTopics(UrlOpener opener, Notice notice);

    // The help's first page for a program folder, with or without its
    // trailing "/".
    static QString indexFile(const QString& programFolder);
    static QString failureMessage();

    // True when the page was handed to the desktop. `owner` owns the message
    // box, if one is shown.
    bool show(const QString& programFolder, QWidget* owner) const;

private:
    UrlOpener m_opener;
    Notice m_notice;
};
