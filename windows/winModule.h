#pragma once

#include <QString>

class GUI_Collection;
class QWidget;

// Reading a window definition onto a form.
namespace winModule {

// Sizes a top-level window so that its client area is the stored size in
// twips, whatever its frame.
void setWindowSize(QWidget& form, const QString& sSIZE, double twipsPerPixelX, double twipsPerPixelY);

// Adds one object per record of `sOBJECTS` to `gui` (whose Parent is the
// form), keyed by name when `keyed`. A record that cannot be added (unknown
// kind, name already in use when keyed) is reported and skipped; the
// reading goes on with the next record.
void loadGUIObjects(GUI_Collection& gui, const QString& sOBJECTS, bool keyed);

} // namespace winModule
