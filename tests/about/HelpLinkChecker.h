#pragma once

#include <QString>
#include <QStringList>

// Checks a folder of help pages the way a reader clicking through them
// would: every link and picture of every page leads to a file that exists,
// every "#name" to an element with that id in its page, every picture is an
// image that loads, and every page can be reached from index.html.
class HelpLinkChecker {
public:
    // One line per problem, naming the page and the link; empty when the
    // pages are sound.
    static QStringList check(const QString& folder);
};
