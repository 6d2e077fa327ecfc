#pragma once

#include <QStringList>

class DocumentContext;

// Finds the problems that would stop a loaded flow from running: connections
// whose ends name no block, no Start block, unknown or empty action codes,
// blocks other than Stop that lead nowhere, junctions missing a branch.
class FlowChecker {
public:
    static QStringList check(const DocumentContext& context);
};
