#pragma once

#include <QImage>
#include <QRectF>
#include <QString>

#include <optional>

class Canvas;
class QPainter;
class QPrinter;

// The whole chart of a canvas as a picture: a PNG image, an SVG or PDF
// drawing, or printed pages. Everything is drawn by the canvas's own
// ChartPainter at 100%, so a picture shows what the screen shows, not the
// part of it that happens to fit the window.
class ChartPicture {
public:
    enum class Format { Png, Svg, Pdf };

    // Room around the chart, in document units.
    static constexpr int kMargin = 20;

    explicit ChartPicture(const Canvas& canvas);

    // The format that a file name asks for by its extension, without regard
    // to case; nothing for any other name.
    static std::optional<Format> formatFor(const QString& path);

    // The part of the document that a picture shows: every block and
    // connection plus the margin.
    QRectF area() const;

    // The chart as an image, `scale` pixels per document unit.
    QImage image(double scale) const;

    // Writes the picture in the format the name asks for; a PNG is drawn at
    // `pngScale`. On failure returns false with a message that says why.
    bool save(const QString& path, double pngScale, QString* error) const;

    // How much a small chart may grow to fill a printed page.
    static constexpr double kMostEnlarged = 2.0;

    // Prints the chart on one page as the PDF export draws it, fitted into
    // the page's printable area and at most kMostEnlarged times its size on
    // screen. Sets the printer's resolution to the screen's.
    void print(QPrinter& printer) const;

private:
    void paintOnto(QPainter& painter) const;
    bool saveSvg(const QString& path, QString* error) const;
    bool savePdf(const QString& path, QString* error) const;

    const Canvas& m_canvas;
};
