#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QtGlobal>

#include <vector>

// The pixels of the console: white fixed-pitch text on black in an image that
// only ever grows, so that what was drawn survives covering, hiding and
// resizing the window. Positions are logical pixels from the top left.
//
// Text is drawn opaque, as on a terminal: the cells under the text (and any
// ink that reaches beyond them) are filled with the background colour before
// the glyphs are drawn. Drawing a line again in the background colour
// therefore erases it completely, where transparent anti-aliased text would
// leave a grey fringe behind.
//
// Drawing is recorded and rasterised when the image is read (at the next
// paint). A flow that prints in a tight loop scrolls the console on every
// line, each scroll clearing and redrawing every line; recorded, a clear
// simply drops what came before it, so only what is on the screen at paint
// time is ever rasterised.
class ConsoleImage {
public:
    static constexpr quint32 kWhite = 0x00FFFFFF;
    static constexpr quint32 kBlack = 0x00000000;
    // Beyond this many recorded texts the image is brought up to date at once,
    // so that a console that is never painted does not collect them forever.
    static constexpr std::size_t kMaxPending = 512;
    // The characters whose width is counted rather than measured (printable
    // ASCII), provided the font gives all of them one cell.
    static constexpr char16_t kSimpleFirst = u' ';
    static constexpr char16_t kSimpleLast = u'~';

    ConsoleImage();

    // Makes the image cover the size; grows it, never shrinks it, and keeps
    // what is drawn. A change of the device pixel ratio redraws nothing: the
    // old pixels are scaled into the new image.
    void ensureSize(QSize size, qreal devicePixelRatio = 1.0);
    void clear();
    void drawText(double x, double y, const QString& text);

    double textWidth(const QString& text) const;
    // The height of a text line, which is also the console's line pitch.
    double lineHeight() const;

    quint32 textColor() const { return m_textColor; }
    void setTextColor(quint32 colour) { m_textColor = colour & 0x00FFFFFF; }
    quint32 backColor() const { return kBlack; }

    // Everything drawn so far.
    const QImage& image() const;
    const QFont& font() const { return m_font; }
    // The image's size in logical pixels.
    QSize logicalSize() const;

    // The start of `text` that can show in `room` pixels; what lies beyond
    // the image is never drawn.
    static QString visiblePart(const QString& text, int room);

private:
    struct TextOp {
        QPoint origin;
        QString text;
        quint32 colour;
    };
    void flush() const;

    QFont m_font;
    QFontMetrics m_metrics;
    // The advance of one character cell, when every character of a text made
    // of kSimpleFirst..kSimpleLast measures exactly that; 0 when the font is
    // not so regular. Measuring a text with the font engine shapes it, which
    // costs more than anything else when the console redraws its lines.
    int m_cellWidth = 0;
    quint32 m_textColor = kWhite;
    // Rasterising on read does not change what the image shows.
    mutable QImage m_image; // never null

    mutable std::vector<TextOp> m_pending;
    mutable bool m_clearPending = false;
};
