#pragma once

#include <QString>
#include <QTextStream>

// `zentrel --export FLOW OUT`: writes the flow as the file that OUT's
// extension names, without showing a window. Messages go to `err` in the
// words --run uses. Returns the exit status: 0 when OUT was written, 2 when
// the flow could not be loaded, OUT's extension is not known or OUT could
// not be written.
//
// A picture is drawn by the editor's canvas, so a QApplication must exist;
// it need not have a display (the offscreen platform is enough).
// Connections are drawn at right angles unless `connections` is "straight".
int runExportCommand(const QString& flowPath, const QString& outPath, QTextStream& err,
                     const QString& connections = QString());
