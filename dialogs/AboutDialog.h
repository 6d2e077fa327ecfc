#pragma once

#include "NoticeBox.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QUrl;

// "About Zentrel" (`frmAbout`): title, version, description, the homepage and
// e-mail links, the warranty disclaimer and the buttons "Check for an
// update!", "OK" and "System Info...". OK (also Enter and Escape) only hides
// the box: its owner keeps it and shows the same box again next time.
//
// Everything that leaves the program (opening an address, starting the
// system-information tool, the "unavailable" box) goes through a replaceable
// function, so tests can watch it without a desktop.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    using UrlOpener = std::function<bool(const QUrl&)>;
    using ProgramStarter = std::function<bool(const QString& program)>;

    explicit AboutDialog(QWidget* owner = nullptr);

    // "version 1.88" for 1, 8, 8: the minor number and the revision are
    // written one after the other, without a separator.
    static QString versionText(int major, int minor, int revision);
    // The build's settings: the program's version, homepage and e-mail.
    static QString buildVersionText();
    static QString homepageSetting();
    static QString email();

    // The homepage shown and opened: the build's setting, or when that is
    // empty the help's index page in the program's folder, as a local file.
    QString homepage() const;
    QUrl homepageUrl() const;
    // The folder holding Help/; the running program's folder unless set.
    void setProgramFolder(const QString& folder);

    // An empty function restores the default (the desktop's handler, a
    // detached process, a message box).
    void setUrlOpener(UrlOpener opener);
    void setProgramStarter(ProgramStarter starter);
    void setNotice(Notice notice);
    // Folders searched for the system-information tool; empty: the PATH.
    void setToolFolders(const QStringList& folders);

    // Starts the system-information tool, or says that there is none.
    void StartSysInfo();

    QLabel* picIcon = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblDescription = nullptr;
    QLabel* lblURL = nullptr;
    QLabel* lblEmail = nullptr;
    QPlainTextEdit* txtDisclaimer = nullptr;
    QPushButton* cmdCheckForUpdate = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdSysInfo = nullptr;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QLabel* createLink(const QString& name, const QString& address);
    void underline(QLabel* link, bool on);
    void openAddress(const QUrl& url);

    UrlOpener m_opener;
    ProgramStarter m_starter;
    Notice m_notice;
    QStringList m_toolFolders;
    QString m_programFolder;
};
