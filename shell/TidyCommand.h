#pragma once

#include <QString>
#include <QTextStream>

// `zentrel --tidy FLOW OUT`: writes a copy of the flow laid out by Tidy Up,
// without showing a window. Messages go to `err` in the words --run uses.
// Returns the exit status: 0 when OUT was written, 2 when the flow could not
// be loaded (with the load message), could not be laid out, or OUT could
// not be written.
//
// Captions are measured in the block control's font, so a QGuiApplication
// must exist; the offscreen platform is enough.
int runTidyCommand(const QString& flowPath, const QString& outPath, QTextStream& err);
