#pragma once

#include <QDialog>
#include <QString>

class DocumentContext;
class QLabel;
class QPushButton;

// "frmJavaTest": writes GuiTest.java, the Swing version of the Window block
// selected on the canvas, into the program's folder. Reports through the
// message window: the file made, or why it was not.
class JavaExportDialog : public QDialog {
    Q_OBJECT
public:
    // `programFolder` is where the file goes; a missing trailing separator
    // is added.
    JavaExportDialog(DocumentContext& document, const QString& programFolder, double twipsPerPixelX,
                     double twipsPerPixelY, QWidget* parent = nullptr);

    QString programFolder() const { return m_programFolder; }
    QString filePath() const;

    // Make: true when the file was written (the dialog is then hidden).
    bool cmdMake_Click();

    QLabel* lblNote = nullptr;
    QPushButton* cmdMake = nullptr;
    QPushButton* cmdClose = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The height the window system adds to the client area for this
    // dialog's caption and borders, pixels.
    double frameHeightPixels() const;

    DocumentContext& m_document;
    QString m_programFolder;
    double m_twipsPerPixelX;
    double m_twipsPerPixelY;
};
