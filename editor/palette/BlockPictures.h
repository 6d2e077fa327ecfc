#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QtGlobal>

// The six block forms the palette and the armed cursor show.
enum class BlockPicture { Oval, Rectangle, Parallelogram, Diamond, Circle, FunctionBox };

// Pictures of the block forms, drawn by the program with the same figure
// geometry as the block control, so no image files are needed.
class BlockPictures {
public:
    // The block control's Shape code that draws the form.
    static qint16 shapeCode(BlockPicture picture);

    // The form, outlined and filled white, centred on a transparent pixmap,
    // with an optional short caption inside.
    static QPixmap draw(BlockPicture picture, QSize size, const QString& caption = QString());
    static QIcon icon(BlockPicture picture, const QString& caption);
    // A cursor showing the form, its hot spot at the top-left corner where
    // the placed block's corner will be.
    static QCursor cursor(BlockPicture picture);
};
