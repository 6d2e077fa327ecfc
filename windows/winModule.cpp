#include "winModule.h"

#include "GUI_Collection.h"
#include "NumberText.h"
#include "WindowDefinition.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

namespace winModule {

namespace {

int clientPixels(double twips, double factor)
{
    const double pixels = NumberText::roundHalfEven(twips / factor);
    // A size the screen cannot take is held at what a window can have.
    if (!std::isfinite(pixels))
        return 0;
    return static_cast<int>(std::clamp(pixels, 0.0, double(QWIDGETSIZE_MAX)));
}

} // namespace

void setWindowSize(QWidget& form, const QString& sSIZE, double twipsPerPixelX, double twipsPerPixelY)
{
    const WindowDefinition::WindowSize size = WindowDefinition::readSize(sSIZE);
    // The stored size is the client area; Qt sizes a top-level window by its
    // client area, so the frame comes on top by itself.
    form.resize(clientPixels(size.width, twipsPerPixelX), clientPixels(size.height, twipsPerPixelY));
}

void loadGUIObjects(GUI_Collection& gui, const QString& sOBJECTS, bool keyed)
{
    for (const WindowDefinition::ObjectRecord& record : WindowDefinition::readObjects(sOBJECTS)) {
        cGUI_obj* object = gui.Add(record.name, record.type, keyed ? record.name : QString());
        if (!object)
            continue;
        object->setSText(record.text);
        object->setX(record.x);
        object->setY(record.y);
        object->setW(record.w);
        object->setH(record.h);
        object->setSFunction1(record.function1);
        object->setSFunction2(record.function2);
    }
}

} // namespace winModule
