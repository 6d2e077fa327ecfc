#pragma once

#include "IEditorPrompts.h"

// File dialogs (Qt's own, not the platform's, so they look and behave the
// same everywhere) and a Yes/No/Cancel message box.
class QtEditorPrompts : public IEditorPrompts {
public:
    QString openFlowPath(QWidget* parent, const QString& folder) override;
    QString saveFlowPath(QWidget* parent, const QString& folder) override;
    QString picturePath(QWidget* parent, const QString& suggested, double* pngScale) override;
    QString pythonPath(QWidget* parent, const QString& suggested) override;
    IProjectPrompts::Answer askYesNoCancel(QWidget* parent, const QString& title,
                                           const QString& text) override;
};
