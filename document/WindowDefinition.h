#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// The text a Window block keeps its program window in: the client size
// (`zParam1`), the object records (`zParam2`) and the two window event
// functions (`zParam3`). Every field ends with "|"; there is no escape.
// Reading is tolerant: missing fields read as empty or 0 and text after the
// last "|" is ignored, so hand-edited flows still open.
namespace WindowDefinition {

inline constexpr QStringView kSeparator = u"|";

// One object record, geometry in twips.
struct ObjectRecord {
    QString type;
    QString name;
    QString text;
    qint16 x = 0;
    qint16 y = 0;
    qint16 w = 0;
    qint16 h = 0;
    QString function1;
    QString function2;

    bool operator==(const ObjectRecord&) const = default;
};

struct WindowSize {
    double width = 0;
    double height = 0;
};

struct WindowEvents {
    QString onLoad;
    QString onResize;
};

// The part of `text` before the first separator, which is then removed with
// the separator. Without a separator: "" and `text` is left as it was.
QString getNextToken(QString& text, QStringView separator = kSeparator);

// The number a token starts with (0 when none).
double tokenValue(QStringView token);

// A geometry token as a whole number of twips: rounded half to even and held
// to the 16-bit range the geometry is stored in.
qint16 geometryValue(QStringView token);

WindowSize readSize(QString text);
WindowEvents readEvents(QString text);
// The records up to the first one whose TYPE field is empty. Records with an
// unknown TYPE are returned too: deciding what to do with them is the
// caller's, which knows where to report them.
QList<ObjectRecord> readObjects(QString text);

QString writeSize(double width, double height);
QString writeEvents(const WindowEvents& events);
QString writeObject(const ObjectRecord& record);

} // namespace WindowDefinition
