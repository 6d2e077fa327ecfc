/*
 * Builds the About box in code and turns two plain labels into links. The constructor creates and
 * lays out the controls, then makes the dialog the event filter of its child widgets, so that
 * moves and clicks over the links arrive in eventFilter(). A link is underlined while the pointer
 * moves over it and loses the line when the pointer moves elsewhere or the window is activated.
 * Opening an address, starting the system-information tool and reporting its absence each use a
 * function set from outside, or a default when there is none.
 */
#include "AboutDialog.h"

#include "HelpTopics.h"
#include "SystemInfoTool.h"
#include "TextHelpers.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const QString kTitle = ProgramTitle();
// Functions, not constants: the translation is installed after start-up.
QString unavailableText()
{
    return QCoreApplication::translate("AboutDialog", "System Information Is Unavailable At This Time");
}

QString disclaimer()
{
    return QCoreApplication::translate(
        "AboutDialog", "Warning: this software is provided \"as is\", without any express or implied "
                       "warranty, including but not limited to the implied warranties of merchantability "
                       "and fitness for a particular purpose.\n\n"
                       "In no event shall the author be held liable for any damage, loss of data or other "
                       "harm arising from the use or misuse of this software, even if advised of the "
                       "possibility of such damage. You use it at your own risk.");
}

constexpr int kIconSize = 48;
const QColor kLinkText(0, 0, 255);
const QColor kLinkBackground(255, 255, 128);

// Without an owner the application's icon is used; the built-in picture stands in when the icon
// found is null.
QIcon programIcon(const QWidget* owner)
{
    QIcon icon = owner ? owner->windowIcon() : QApplication::windowIcon();
    if (icon.isNull())
        icon = QIcon(QStringLiteral(":/zentrel/zentrel-256.png"));
    return icon;
}

QLabel* createLabel(QWidget* parent, const QString& name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

QPushButton* createButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // Push buttons in a dialog are auto-default unless told otherwise, and one with the focus
    // would then take Enter for itself. Switched off, Enter on the other controls is left to
    // cmdOK, the default button.
    button->setAutoDefault(false);
    return button;
}

} // namespace

// CustomizeWindowHint drops the usual title bar buttons, so only the title and the close button
// are asked for.
AboutDialog::AboutDialog(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("About ") + kTitle);
    setWindowIcon(programIcon(owner));
    // Moving over the background takes the underline off the links.
    setMouseTracking(true);

    picIcon = createLabel(this, QStringLiteral("picIcon"), QString());
    picIcon->setPixmap(programIcon(owner).pixmap(kIconSize, kIconSize));
    picIcon->setFixedSize(kIconSize, kIconSize);

    lblTitle = createLabel(this, QStringLiteral("lblTitle"), kTitle);
    QFont titleFont = lblTitle->font();
    titleFont.setBold(true);
    // A 10 point dialog font gives a 15 point title.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.5);
    lblTitle->setFont(titleFont);
    lblVersion = createLabel(this, QStringLiteral("lblVersion"), buildVersionText());
    lblDescription = createLabel(this, QStringLiteral("lblDescription"), kTitle);

    // Has to be set before the homepage link is created: with no homepage setting, homepage()
    // builds the address from this folder.
    m_programFolder = QCoreApplication::applicationDirPath();
    lblURL = createLink(QStringLiteral("lblURL"), homepage());
    lblEmail = createLink(QStringLiteral("lblEmail"), email());

    cmdCheckForUpdate = createButton(this, QStringLiteral("cmdCheckForUpdate"), tr("Check for an update!"));
    cmdOK = createButton(this, QStringLiteral("cmdOK"), tr("OK"));
    cmdOK->setDefault(true);
    cmdSysInfo = createButton(this, QStringLiteral("cmdSysInfo"), tr("System Info..."));

    txtDisclaimer = new QPlainTextEdit(disclaimer(), this);
    txtDisclaimer->setObjectName(QStringLiteral("txtDisclaimer"));
    txtDisclaimer->setReadOnly(true);
    txtDisclaimer->setFrameShape(QFrame::NoFrame);
    txtDisclaimer->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtDisclaimer->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtDisclaimer->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The text wraps at the fixed width, so it needs no horizontal bar; what does not fit the
    // height is reached with the vertical one.
    txtDisclaimer->setFixedSize(320, 96);
    QPalette disclaimerPalette = txtDisclaimer->palette();
    // With the window's colour behind it, the text looks like part of the box and not like a field
    // to type in.
    disclaimerPalette.setColor(QPalette::Base, disclaimerPalette.color(QPalette::Window));
    txtDisclaimer->setPalette(disclaimerPalette);

    auto* separator = new QFrame(this);
    separator->setObjectName(QStringLiteral("linSeparator"));
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);

    auto* links = new QGridLayout;
    links->setHorizontalSpacing(6);
    links->addWidget(new QLabel(tr("homepage:"), this), 0, 0);
    links->addWidget(lblURL, 0, 1, Qt::AlignLeft);
    links->addWidget(new QLabel(tr("e-mail:"), this), 1, 0);
    links->addWidget(lblEmail, 1, 1, Qt::AlignLeft);
    // The empty third column takes the spare width, so the coloured link fields stay as wide as
    // their text.
    links->setColumnStretch(2, 1);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addWidget(lblTitle);
    texts->addWidget(lblVersion);
    texts->addWidget(lblDescription);
    texts->addSpacing(8);
    texts->addLayout(links);

    auto* upper = new QHBoxLayout;
    upper->setSpacing(16);
    upper->addWidget(picIcon, 0, Qt::AlignTop);
    upper->addLayout(texts, 1);
    upper->addWidget(cmdCheckForUpdate, 0, Qt::AlignBottom);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdSysInfo);
    buttons->addStretch(1);

    auto* lower = new QHBoxLayout;
    lower->setSpacing(16);
    lower->addWidget(txtDisclaimer, 1);
    lower->addLayout(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(upper);
    layout->addSpacing(4);
    layout->addWidget(separator);
    layout->addSpacing(4);
    layout->addLayout(lower);
    // Ties the box to its size hint: the user cannot resize it, and it adapts when a label gets a
    // longer text, as in setProgramFolder().
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Every part of the box that is not a link counts as background for the
    // underline: the moves over it are watched here, since a child would
    // otherwise keep them from the box.
    const auto parts = findChildren<QWidget*>();
    for (QWidget* part : parts) {
        part->setMouseTracking(true);
        part->installEventFilter(this);
    }

    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdSysInfo, &QPushButton::clicked, this, &AboutDialog::StartSysInfo);
    // No versions are compared here: the button opens the same address as the homepage link.
    connect(cmdCheckForUpdate, &QPushButton::clicked, this, [this] { openAddress(homepageUrl()); });
    cmdOK->setFocus();
}

QString AboutDialog::versionText(int major, int minor, int revision)
{
    // Each arg() fills the lowest-numbered marker still open, so the order of the three calls
    // decides which number goes where.
    return QCoreApplication::translate("AboutDialog", "version %1.%2%3").arg(major).arg(minor).arg(revision);
}

QString AboutDialog::buildVersionText()
{
    return versionText(ZENTREL_VERSION_MAJOR, ZENTREL_VERSION_MINOR, ZENTREL_VERSION_PATCH);
}

QString AboutDialog::homepageSetting()
{
    return QStringLiteral(ZENTREL_HOMEPAGE);
}

QString AboutDialog::homepage() const
{
    const QString setting = homepageSetting();
    return setting.isEmpty() ? HelpTopics::indexFile(m_programFolder) : setting;
}

QUrl AboutDialog::homepageUrl() const
{
    const QString setting = homepageSetting();
    // fromUserInput() accepts a setting without a scheme, such as a bare host name. The help page
    // is a path on disk and needs fromLocalFile() to become a proper file address.
    return setting.isEmpty() ? QUrl::fromLocalFile(homepage()) : QUrl::fromUserInput(setting);
}

void AboutDialog::setProgramFolder(const QString& folder)
{
    m_programFolder = folder;
    // Only the label needs renewing, as homepageUrl() works out the target at each click. The
    // blanks match those of createLink().
    lblURL->setText(QLatin1Char(' ') + homepage() + QLatin1Char(' '));
}

QString AboutDialog::email()
{
    return QStringLiteral(ZENTREL_EMAIL);
}

void AboutDialog::setUrlOpener(UrlOpener opener)
{
    m_opener = std::move(opener);
}

void AboutDialog::setProgramStarter(ProgramStarter starter)
{
    m_starter = std::move(starter);
}

void AboutDialog::setNotice(Notice notice)
{
    m_notice = std::move(notice);
}

void AboutDialog::setToolFolders(const QStringList& folders)
{
    m_toolFolders = folders;
}

// A tool that is not found and one that fails to start end in the same notice. The default start
// is detached, so the tool goes on running when this program ends.
void AboutDialog::StartSysInfo()
{
    const QString program = SystemInfoTool::find(m_toolFolders);
    bool started = false;
    if (!program.isEmpty())
        started = m_starter ? m_starter(program) : QProcess::startDetached(program, {});
    if (started)
        return;
    if (m_notice)
        m_notice(this, unavailableText());
    else
        NoticeBox::show(this, unavailableText());
}

bool AboutDialog::event(QEvent* event)
{
    // The same box is shown again later, so a link still underlined from the last time is reset
    // when the window becomes active.
    if (event->type() == QEvent::WindowActivate) {
        underline(lblURL, false);
        underline(lblEmail, false);
    }
    return QDialog::event(event);
}

bool AboutDialog::eventFilter(QObject* watched, QEvent* event)
{
    // The cast gives null for anything but a label, and null matches neither link, so such widgets
    // take the background branch.
    auto* link = qobject_cast<QLabel*>(watched);
    if (link != lblURL && link != lblEmail) {
        if (event->type() == QEvent::MouseMove) {
            underline(lblURL, false);
            underline(lblEmail, false);
        }
        // The event is passed on, so that the buttons and the text box go on working as usual.
        return QDialog::eventFilter(watched, event);
    }
    if (event->type() == QEvent::MouseMove) {
        underline(link, true);
        // The move must end here. A label ignores it, and it would go on to the dialog, whose
        // mouseMoveEvent() takes the underline off again.
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // The link opens on release, and only with the pointer still over it, so dragging off the
        // label before letting go cancels the click.
        if (mouse->button() == Qt::LeftButton && link->rect().contains(mouse->position().toPoint())) {
            if (link == lblURL)
                openAddress(homepageUrl());
            else if (!email().isEmpty()) // no address, nothing to write to
                openAddress(QUrl(QStringLiteral("mailto:") + email()));
        }
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void AboutDialog::keyPressEvent(QKeyEvent* event)
{
    // Escape presses OK rather than cancelling: both only hide the box.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cmdOK->click();
        return;
    }
    // Enter comes this way too: QDialog clicks the default button for it.
    QDialog::keyPressEvent(event);
}

// Receives the moves over the bare parts of the box; those over child widgets are handled in
// eventFilter().
void AboutDialog::mouseMoveEvent(QMouseEvent* event)
{
    underline(lblURL, false);
    underline(lblEmail, false);
    QDialog::mouseMoveEvent(event);
}

QLabel* AboutDialog::createLink(const QString& name, const QString& address)
{
    // One blank either side, so the coloured field is wider than the text.
    // No address leaves the line empty.
    QLabel* link = createLabel(this, name,
                               address.isEmpty() ? QString() : QLatin1Char(' ') + address + QLatin1Char(' '));
    // The address is shown as it is written, even if it contains characters that look like markup.
    link->setTextFormat(Qt::PlainText);
    // A label normally lets its parent show through; without this the background colour set below
    // would not be painted.
    link->setAutoFillBackground(true);
    QPalette palette = link->palette();
    palette.setColor(QPalette::Window, kLinkBackground);
    palette.setColor(QPalette::WindowText, kLinkText);
    link->setPalette(palette);
    link->setCursor(Qt::PointingHandCursor);
    return link;
}

void AboutDialog::underline(QLabel* link, bool on)
{
    QFont font = link->font();
    // Called for every mouse move, so the font is set only when the underline really changes.
    if (font.underline() == on)
        return;
    font.setUnderline(on);
    link->setFont(font);
}

// Both links and the update button go through here, so one replaced opener catches them all.
void AboutDialog::openAddress(const QUrl& url)
{
    // The result is of no interest: there is nothing to tell the user that
    // the desktop has not told already.
    if (m_opener)
        m_opener(url);
    else
        QDesktopServices::openUrl(url);
}
