#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class DocumentContext;

// Finds the problems of a loaded flow: those that stop it from running
// (connections whose ends name no block, no Start block, unknown or empty
// action codes, blocks other than Stop that lead nowhere, junctions missing
// a branch) and the mistakes that run silently and surprise a beginner
// (connections that are never followed, a connection into Start or out of
// Stop, doubled branches, blocks the run never reaches, a called flow that is not there).
class FlowChecker {
public:
    struct Problem {
        QString block; // the block it concerns; "" for a connection's ends
        QString text;  // one line, naming the block
    };

    // In a fixed order: connections, Start, then block by block.
    static QList<Problem> problems(const DocumentContext& context);
    // The problems' texts alone.
    static QStringList check(const DocumentContext& context);
};
