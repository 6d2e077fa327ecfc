#pragma once

#include <QDialog>

class QCheckBox;
class QSpinBox;

// "Options": how often the editor keeps a recovery copy of an unsaved flow,
// from 10 seconds to 10 minutes, or not at all.
class OptionsDialog : public QDialog {
    Q_OBJECT
public:
    explicit OptionsDialog(QWidget* parent = nullptr);

    // Seconds between copies; 0 is off.
    void setAutosaveSeconds(int seconds);
    int autosaveSeconds() const;

    QCheckBox* chkAutosave = nullptr;
    QSpinBox* txtAutosaveSeconds = nullptr;
};
