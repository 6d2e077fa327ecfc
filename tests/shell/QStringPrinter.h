#pragma once

#include <QByteArray>
#include <QString>

#include <ostream>

// GoogleTest shows a QString in a failure as its text, not as raw bytes.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* os)
{
    *os << '"' << bytes.toStdString() << '"';
}
