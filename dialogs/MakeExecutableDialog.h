#pragma once

#include <QDialog>
#include <QString>

#include "NoticeBox.h"

#include <functional>

class IMessageSink;
class QLineEdit;
class QPushButton;

// "Creation of an Executable File": the user picks a start-up flow and a
// target, and Create makes a program of that name which runs the flow at
// its start (ExecutableMaker). Failures go to the message sink; the dialog
// then stays open.
class MakeExecutableDialog : public QDialog {
    Q_OBJECT
public:
    // The questions the dialog asks the user, replaceable for tests.
    struct Prompts {
        // An existing flow to start with; "" when cancelled.
        std::function<QString(QWidget* owner, const QString& folder)> openFlow;
        // Where to put the new program, starting from `presetName` in
        // `folder`, asking before an existing file is replaced; "" when
        // cancelled.
        std::function<QString(QWidget* owner, const QString& folder, const QString& presetName)> saveTarget;
        // A standard message box with OK.
        Notice notice;
        // Whether a different file of the same name beside the new program
        // may be replaced by a flow or picture it needs.
        std::function<bool(QWidget* owner, const QString& path)> confirmReplace;
    };

    static constexpr char kPresetName[] = "Program1";

    // Qt's file dialogs and message box.
    static Prompts defaultPrompts();

    // `programFile` is the executable to copy ("" for the running program);
    // the file dialogs start in its folder. `messages` receives failures.
    MakeExecutableDialog(IMessageSink* messages, QWidget* owner = nullptr,
                         const QString& programFile = QString());

    void setPrompts(Prompts prompts);
    const QString& programFile() const { return m_programFile; }

    QLineEdit* txtStartUpFlow = nullptr;
    QPushButton* cmdGetStartFlow = nullptr;
    QPushButton* cmdMake = nullptr;
    QPushButton* cmdCancel = nullptr;

public slots:
    void cmdGetStartFlow_Click();
    void cmdMake_Click();
    void cmdCancel_Click();

private:
    QString programFolder() const;

    IMessageSink* m_messages;
    QString m_programFile;
    Prompts m_prompts;
};
