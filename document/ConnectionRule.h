#pragma once

#include <QString>

class Line_Collection;
class cBlock;

// Which connections a flow may hold: none leads into Start, none out of
// Stop, one way out of any other block and two (YES and NO) out of a
// junction. The checker reports the connections that break it; Connect and
// Automatic Connect refuse to make them.
class ConnectionRule {
public:
    // Any action written as a condition, a code the editor does not know
    // yet included.
    static bool isJunction(const QString& zAction);
    // Whether a connection may lead into a block with this action.
    static bool takesWayIn(const QString& zAction);
    // How many connections the run follows out of a block with this action.
    static int waysOut(const QString& zAction);

    // Why a new connection from one block to another may not be made, as
    // one line for the status bar; an empty string when it may.
    static QString refusal(const cBlock& from, const cBlock& to, const Line_Collection& lines);
};
