#pragma once

#include <QString>

// How the canvas draws connections: right-angle routes around the blocks,
// or one straight line from block to block as earlier versions drew them.
enum class ConnectionStyle {
    RightAngle,
    Straight,
};

// The style the user chose last, kept in the program's settings store.
class ConnectionStyleSetting {
public:
    // Right-angle when nothing is stored.
    static ConnectionStyle load();
    static void save(ConnectionStyle style);

    // "right-angle" and "straight", as the command line and the store write
    // them; false for any other text.
    static bool parse(const QString& text, ConnectionStyle* style);
    static QString name(ConnectionStyle style);
};
