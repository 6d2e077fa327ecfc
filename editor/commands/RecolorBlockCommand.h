#pragma once

#include "ColorRole.h"
#include "FlowCommand.h"

#include <QString>
#include <QtGlobal>

// The three colour commands: one colour of one block, as BGR values.
class RecolorBlockCommand : public FlowCommand {
public:
    RecolorBlockCommand(DocumentContext& document, const QString& tag, ColorRole role, qint32 from,
                        qint32 to);

protected:
    void apply() override;
    void revert() override;

private:
    void paint(qint32 bgr);

    QString m_tag;
    ColorRole m_role;
    qint32 m_from;
    qint32 m_to;
};
