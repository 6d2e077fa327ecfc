#pragma once

#include <QString>

class QPlainTextEdit;

// Multi-line texts travel through the program with CR LF line breaks (the
// flow file encodes exactly those), while a text box works with bare LF. These
// convert at the box's edge, so that a typed line break is stored as CR LF and
// never as a lone LF that would split a line of the flow file.
class MultiLineText {
public:
    static void set(QPlainTextEdit& box, const QString& text);
    static QString get(const QPlainTextEdit& box);
};
