/*
 * Wraps a text browser with buttons that drive it and are enabled as its history allows. The
 * browser's own link handling is off, so a click on a link passes through the anchorClicked
 * handler, which picks between the browser and the desktop. showPage() can be called again while
 * the window is open.
 */
#include "HelpWindow.h"

#include "TextHelpers.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

HelpWindow::HelpWindow(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(ProgramTitle() + tr(" Help"));
    setModal(false);
    setSizeGripEnabled(true);

    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("txtHelp"));
    // Pages of the help open here; addresses elsewhere belong to the desktop.
    m_browser->setOpenLinks(false);
    connect(m_browser, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        // A link such as "page.html#part" is taken relative to the page on show: from
        // Help/index.html it leads to Help/page.html#part. A full file address stays as it is.
        if (url.isLocalFile() || url.isRelative())
            m_browser->setSource(m_browser->source().resolved(url));
        else
            QDesktopServices::openUrl(url);
    });

    m_back = new QPushButton(tr("Back"), this);
    m_forward = new QPushButton(tr("Forward"), this);
    m_home = new QPushButton(tr("Home"), this);
    // Push buttons in a dialog are auto-default, so Enter could otherwise press one of these.
    for (QPushButton* button : {m_back, m_forward, m_home})
        button->setAutoDefault(false);
    m_back->setEnabled(false);
    m_forward->setEnabled(false);
    connect(m_back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_home, &QPushButton::clicked, m_browser, &QTextBrowser::home);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QPushButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QPushButton::setEnabled);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_back);
    buttons->addWidget(m_forward);
    buttons->addWidget(m_home);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_browser, 1);
    resize(760, 560);
}

void HelpWindow::showPage(const QString& page)
{
    m_browser->clearHistory();
    // Made absolute because relative links and pictures are resolved against this address.
    m_browser->setSource(QUrl::fromLocalFile(QFileInfo(page).absoluteFilePath()));
    show();
    // Needed when the window is already open but behind another one.
    raise();
    activateWindow();
}
