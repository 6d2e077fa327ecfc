#pragma once

#include <QDialog>

class QSpinBox;
class DocumentContext;
class cBlock;

// "Size": a small tool window, not modal, that sets the current block's width
// and height in pixels (10 to 1000). There is no OK: each change applies at
// once to whatever block is current at that moment. The spins take the
// current block's size when the window is shown or becomes active; taking
// them is not a change and leaves the document unmodified.
class SizeDialog : public QDialog {
    Q_OBJECT
public:
    explicit SizeDialog(DocumentContext& context, QWidget* owner = nullptr);

signals:
    // A block was resized and repainted: its connections want re-routing and
    // the selection frame wants to follow it.
    void blockResized(int widgetIndex);

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void takeBlockSize();
    void applyWidth(int width);
    void applyHeight(int height);
    // Resizes through the document's edits, then repaints and reports.
    void resizeBlock(cBlock& block, int width, int height);

    DocumentContext& m_context;
    QSpinBox* UpDownWidth = nullptr;
    QSpinBox* UpDownHeight = nullptr;
};
