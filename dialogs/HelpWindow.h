#pragma once

#include <QDialog>
#include <QUrl>

class QPushButton;
class QTextBrowser;

// The help pages in a window of the program's own, for a desktop that has
// nothing to show HTML with: the same pages with their links and pictures,
// Back, Forward and Home. Links to other sites go to the desktop.
class HelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* owner = nullptr);

    // Shows `page` (a local HTML file) and makes it the Home page.
    void showPage(const QString& page);

    QTextBrowser* browser() const { return m_browser; }

private:
    QTextBrowser* m_browser = nullptr;
    QPushButton* m_back = nullptr;
    QPushButton* m_forward = nullptr;
    QPushButton* m_home = nullptr;
};
