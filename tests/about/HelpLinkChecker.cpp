/*
 * Walks a help folder from index.html outwards, breadth first, and gathers one line of text per
 * problem. Pages and stylesheets are searched with regular expressions for links and ids, and the
 * results are kept by absolute path so that a link's target can be looked up. Each link is
 * resolved against the page it stands in; a good link to a page puts that page in the queue once.
 * What the walk never met is reported at the end.
 */
#include "HelpLinkChecker.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

namespace {

struct Page {
    QStringList links;
    QStringList ids;
};

// A file that cannot be opened gives an empty text, hence a page without links or ids.
QString readText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

Page readPage(const QString& path)
{
    // Group 1 holds a value in double quotes, group 2 one in single quotes.
    static const QRegularExpression link(
        QStringLiteral(R"re(\b(?:href|src)\s*=\s*(?:"([^"]*)"|'([^']*)'))re"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression id(QStringLiteral(R"re(\bid\s*=\s*(?:"([^"]*)"|'([^']*)'))re"),
                                       QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression cssUrl(QStringLiteral(R"re(url\(\s*["']?([^"')]*)["']?\s*\))re"));
    const QString text = readText(path);
    Page page;
    const auto collect = [&text](const QRegularExpression& pattern, QStringList& into) {
        for (auto it = pattern.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            // Tests where group 1 starts, not whether it is empty: href="" matches group 1 with no
            // text and must be kept, since check() reports empty links.
            into << (match.capturedStart(1) >= 0 ? match.captured(1) : match.captured(2));
        }
    };
    collect(link, page.links);
    collect(id, page.ids);
    if (path.endsWith(QLatin1String(".css"))) {
        for (auto it = cssUrl.globalMatch(text); it.hasNext();)
            page.links << it.next().captured(1);
    }
    return page;
}

bool isExternal(const QString& link)
{
    return link.startsWith(QLatin1String("http://")) || link.startsWith(QLatin1String("https://")) ||
           link.startsWith(QLatin1String("mailto:"));
}

bool isImage(const QString& path)
{
    static const QStringList pictures{QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                      QStringLiteral("gif")};
    return pictures.contains(QFileInfo(path).suffix().toLower());
}

} // namespace

QStringList HelpLinkChecker::check(const QString& folder)
{
    const QDir dir(folder);
    QStringList problems;
    const QString index = dir.absoluteFilePath(QStringLiteral("index.html"));
    if (!QFileInfo(index).isFile())
        return {QStringLiteral("index.html: missing")};

    // Every page and stylesheet of the folder, read once.
    QMap<QString, Page> pages;
    // Takes only files directly in the folder. A page in a subfolder is read when a link first
    // leads to it.
    const QStringList names = dir.entryList({QStringLiteral("*.html"), QStringLiteral("*.css")}, QDir::Files);
    for (const QString& name : names)
        pages.insert(dir.absoluteFilePath(name), readPage(dir.absoluteFilePath(name)));

    // Marked as reached when queued, not when visited, so pages that link to each other are
    // visited once and the loop ends.
    QSet<QString> reached{index};
    QStringList toVisit{index};
    while (!toVisit.isEmpty()) {
        const QString path = toVisit.takeFirst();
        const Page page = pages.value(path);
        const QString where = dir.relativeFilePath(path);
        QSet<QString> ids;
        for (const QString& id : page.ids) {
            if (ids.contains(id))
                problems << where + QStringLiteral(": id \"") + id + QStringLiteral("\" is used twice");
            ids.insert(id);
        }
        for (const QString& link : page.links) {
            if (link.isEmpty()) {
                problems << where + QStringLiteral(": empty link");
                continue;
            }
            if (isExternal(link))
                continue;
            if (link.contains(QLatin1String("://")) || link.startsWith(QLatin1String("javascript:")) ||
                link.startsWith(QLatin1Char('/'))) {
                problems << where + QStringLiteral(": \"") + link +
                                QStringLiteral("\" leaves the help folder");
                continue;
            }
            // "blocks.html#input" splits into the file "blocks.html" and the anchor "input";
            // "#top" leaves the file empty, which means the page itself.
            const qsizetype hash = link.indexOf(QLatin1Char('#'));
            const QString file = hash < 0 ? link : link.left(hash);
            const QString anchor = hash < 0 ? QString() : link.mid(hash + 1);
            // cleanPath removes "." and ".." parts, so that one file has one spelling as a key in
            // pages and reached.
            const QString target =
                file.isEmpty() ? path : QDir::cleanPath(QFileInfo(path).dir().absoluteFilePath(file));
            if (!QFileInfo(target).isFile()) {
                problems << where + QStringLiteral(": \"") + link + QStringLiteral("\" leads to no file");
                continue;
            }
            if (isImage(target) && QImageReader(target).read().isNull())
                problems << where + QStringLiteral(": \"") + link +
                                QStringLiteral("\" is not a readable image");
            const bool isPage =
                target.endsWith(QLatin1String(".html")) || target.endsWith(QLatin1String(".css"));
            if (isPage && !pages.contains(target))
                pages.insert(target, readPage(target));
            // A target that is no page has no entry, so value() gives an empty one and an anchor
            // on a picture is reported too.
            if (!anchor.isEmpty() && !pages.value(target).ids.contains(anchor))
                problems << where + QStringLiteral(": \"") + link + QStringLiteral("\" names no element");
            if (isPage && !reached.contains(target)) {
                reached.insert(target);
                toVisit << target;
            }
        }
    }
    for (const QString& name : names) {
        if (!reached.contains(dir.absoluteFilePath(name)))
            problems << name + QStringLiteral(": cannot be reached from index.html");
    }
    return problems;
}
