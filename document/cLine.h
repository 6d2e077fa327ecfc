#pragma once

#include <QString>

class ILineWidgets;
class Line_Collection;

// A connection from the block sFrom to the block sTo, with an optional
// caption ("YES" / "NO" out of a conditional junction).
class cLine {
public:
    ILineWidgets* theObjectLine = nullptr;

    QString sFrom() const { return m_from; }
    void setSFrom(const QString& value);
    QString sTo() const { return m_to; }
    void setSTo(const QString& value) { m_to = value; }
    QString sCaption() const { return m_caption; }
    // Also updates the caption label, shown exactly when the text is not "".
    void setSCaption(const QString& value);

    // Re-routes the connection on the canvas; does nothing without widgets.
    // Returns false when routing failed because an end names no block.
    bool updateLine();

private:
    friend class Line_Collection;
    QString m_from;
    QString m_to;
    QString m_caption;
    Line_Collection* m_owner = nullptr;
};
