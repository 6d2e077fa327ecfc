#include "FlowCheckCommand.h"

#include "BlockName.h"
#include "FlowChecker.h"
#include "MainWindow.h"
#include "MessageWindow.h"
#include "ZentrelContext.h"

#include <QAction>
#include <QRegularExpression>

FlowCheckCommand::FlowCheckCommand(MainWindow& window, ZentrelContext& context, MessageWindow& messages)
    : QObject(&window), m_window(window), m_context(context)
{
    m_check = new QAction(tr("Check Flow"), this);
    m_check->setObjectName(QStringLiteral("mnuCheckFlow"));
    m_beforeRun = new QAction(tr("Check Before Run"), this);
    m_beforeRun->setObjectName(QStringLiteral("mnuCheckBeforeRun"));
    m_beforeRun->setCheckable(true);
    connect(m_check, &QAction::triggered, this, [this] { checkFlow(true); });
    connect(&messages, &MessageWindow::blockChosen, this, &FlowCheckCommand::chooseBlock);
    // While a run goes on, the frame is the run's: it shows the block being
    // executed, and the canvas may hold a called flow.
    connect(&window, &MainWindow::editingEnabled, this, [this](bool enabled) {
        m_editing = enabled;
        m_check->setEnabled(enabled);
    });
}

bool FlowCheckCommand::checkFlow(bool sayWhenNone)
{
    const QList<FlowChecker::Problem> problems = FlowChecker::problems(m_context.doc);
    for (const FlowChecker::Problem& problem : problems)
        m_context.messages.ShowMessage(namedWithCaption(problem));
    if (problems.isEmpty() && sayWhenNone)
        m_context.messages.ShowMessage(tr("Check Flow: no problems found."));
    return problems.isEmpty();
}

QString FlowCheckCommand::namedWithCaption(const FlowChecker::Problem& problem) const
{
    // The checker's words are also --check's, which names blocks by their
    // identifiers alone; here the block's caption joins its first mention.
    const auto block = m_context.doc.theBlockCollection.findByTag(problem.block);
    if (!block)
        return problem.text;
    const QRegularExpression mention(QStringLiteral("(?<![\\w])") +
                                     QRegularExpression::escape(problem.block) + QStringLiteral("(?![\\w])"));
    const QRegularExpressionMatch match = mention.match(problem.text);
    if (!match.hasMatch())
        return problem.text;
    QString text = problem.text;
    return text.replace(match.capturedStart(), match.capturedLength(), BlockName::of(*block));
}

bool FlowCheckCommand::mayStartRun()
{
    return !m_beforeRun->isChecked() || checkFlow(false);
}

void FlowCheckCommand::chooseBlock(const QString& tag)
{
    if (m_editing)
        m_window.selectBlock(tag);
}
