#pragma once

#include <QColor>
#include <QFrame>
#include <QImage>
#include <QLineF>
#include <QPoint>
#include <QString>

// The picture object of a program window: a sunken frame around a drawing
// surface measured in pixels from the top left of the area inside the frame.
// What is drawn lives in an image that only ever grows, so it survives
// repaints, covering and resizing. Lines are drawn with a black pen of
// width 3, either normally or inverting what they cross.
class PictureBox : public QFrame {
    Q_OBJECT
public:
    enum class DrawMode { Normal, Invert };

    static constexpr int kPenWidth = 3;
    static inline const QColor kPenColor = Qt::black;
    static inline const QColor kBackColor = Qt::white;

    explicit PictureBox(QWidget* parent = nullptr);

    DrawMode drawMode() const { return m_drawMode; }
    void setDrawMode(DrawMode mode) { m_drawMode = mode; }

    // A line between two points of the surface, with the pen and the current
    // draw mode. Parts beyond the surface are cut off.
    void drawLine(const QLineF& line);

    // Replaces everything on the surface by the image, placed at the top
    // left; a null image leaves an empty surface.
    void setImage(const QImage& image);
    // Reads an image file (any format Qt can read, decided by the content).
    // "" clears the picture. False, with the reason in `error`, when the
    // file cannot be read as an image; the picture is then unchanged.
    bool loadImage(const QString& path, QString* error = nullptr);
    // Reads a picture file, deciding its format by content. A null image
    // means failure, with the reason in `error`.
    static QImage readImage(const QString& path, QString* error = nullptr);

    // A copy of the surface, at least as large as the area inside the frame.
    QImage surface() const;
    // A point of the widget as a point of the surface.
    QPoint toSurface(QPoint widgetPoint) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The image grown to cover the size, keeping what it holds.
    static QImage grown(const QImage& image, QSize size);
    void ensureSurface(QSize size);

    QImage m_surface;
    DrawMode m_drawMode = DrawMode::Normal;
};
