#pragma once

#include "WindowDefinition.h"

#include <QList>
#include <QString>
#include <QStringList>

class cBlock;

// The three parameters of a Window block, written from records the way the
// window editor writes them.
struct WindowDefinitionText {
    QString size;
    QString objects;
    QString events;

    WindowDefinitionText(double widthTwips, double heightTwips,
                         const QList<WindowDefinition::ObjectRecord>& records,
                         const QString& onLoad = QString(), const QString& onResize = QString());

    void applyTo(cBlock& block) const;
    // A step for FlowText::straight.
    QStringList step() const;
};

// A record with the geometry in twips.
WindowDefinition::ObjectRecord guiRecord(const QString& type, const QString& name, const QString& text, int x,
                                         int y, int w, int h, const QString& leftClick = QString(),
                                         const QString& rightClick = QString());
