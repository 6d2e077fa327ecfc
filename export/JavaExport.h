#pragma once

#include <QString>
#include <QStringList>

// The Java source that rebuilds a program window with Swing: a frame of the
// window's size, a JButton per button and a JTextField per text area at the
// same place (pixels), and an action listener with one empty branch per
// component. Text boxes and pictures are not exported.
//
// Every file produced compiles: texts are written as escaped Java string
// literals, the whole file is plain ASCII, and a window whose object names
// cannot serve as Java field names is refused instead of exported.
namespace JavaExport {

// Where the screen's geometry comes from: twips per pixel both ways, and the
// height in pixels of the caption and borders the frame adds to the client
// height (the exported size is the frame's outer size).
struct Screen {
    double twipsPerPixelX = 15;
    double twipsPerPixelY = 15;
    double frameHeightPixels = 0;
};

struct Result {
    // The whole file, lines ended by CR LF; empty when refused.
    QString source;
    // Why nothing can be exported; empty on success.
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// From a Window block's size text and object list.
Result makeSource(const QString& sSIZE, const QString& sOBJECTS, const Screen& screen);

// The parts of the file, one entry per line, without line ends. They assume
// names already checked with checkNames.
QStringList writeDeclarations(const QString& sOBJECTS);
QStringList writeConstruction(const QString& sOBJECTS, const Screen& screen);
QStringList writeWindowSize(const QString& sSIZE, const Screen& screen);
QStringList writeActionListener(const QString& sOBJECTS);

// Why the exported objects' names cannot be used, "" when they can: each
// must be a Java identifier, not a keyword, not a name the generated code
// itself uses, and not used twice.
QString checkNames(const QString& sOBJECTS);
bool isJavaIdentifier(const QString& name);

// The text between the quotes of a Java string literal for `text`, in ASCII.
QString stringLiteralBody(const QString& text);

} // namespace JavaExport
