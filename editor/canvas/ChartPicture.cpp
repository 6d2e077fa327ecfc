#include "ChartPicture.h"

#include "Canvas.h"
#include "ChartPainter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>

namespace {

// The resolution at which a document unit is one pixel on screen; vector
// drawings are laid out at it so that captions keep their size against the
// blocks, whatever unit the file format measures in.
constexpr int kScreenDpi = 96;

QString cannotWrite(const QString& path)
{
    return QCoreApplication::translate("ChartPicture", "Cannot write the picture to ") +
           QDir::toNativeSeparators(path) +
           QCoreApplication::translate("ChartPicture", ": the file or its folder cannot be written.");
}

} // namespace

ChartPicture::ChartPicture(const Canvas& canvas) : m_canvas(canvas) {}

std::optional<ChartPicture::Format> ChartPicture::formatFor(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"png")
        return Format::Png;
    if (suffix == u"svg")
        return Format::Svg;
    if (suffix == u"pdf")
        return Format::Pdf;
    return std::nullopt;
}

QRectF ChartPicture::area() const
{
    const QRectF bounds = ChartPainter(m_canvas).chartBounds();
    // An empty chart still gives a small blank picture, not a file that
    // viewers refuse.
    if (bounds.isEmpty())
        return QRectF(0, 0, 2 * kMargin, 2 * kMargin);
    // Whole document units, so that a 1x image is not smeared over half
    // pixels.
    const QRectF outer = bounds.adjusted(-kMargin, -kMargin, kMargin, kMargin);
    return QRectF(std::floor(outer.left()), std::floor(outer.top()), std::ceil(outer.width()),
                  std::ceil(outer.height()));
}

void ChartPicture::paintOnto(QPainter& painter) const
{
    const QRectF chart = area();
    painter.translate(-chart.topLeft());
    ChartPainter(m_canvas).paint(painter, chart);
}

QImage ChartPicture::image(double scale) const
{
    const QRectF chart = area();
    const QSize size(static_cast<int>(std::ceil(chart.width() * scale)),
                     static_cast<int>(std::ceil(chart.height() * scale)));
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(m_canvas.background());
    QPainter painter(&picture);
    painter.scale(scale, scale);
    paintOnto(painter);
    return picture;
}

bool ChartPicture::save(const QString& path, double pngScale, QString* error) const
{
    const std::optional<Format> format = formatFor(path);
    if (!format) {
        *error =
            QCoreApplication::translate("ChartPicture", "A picture's name must end in .png, .svg or .pdf: ") +
            QDir::toNativeSeparators(path);
        return false;
    }
    switch (*format) {
    case Format::Svg:
        return saveSvg(path, error);
    case Format::Pdf:
        return savePdf(path, error);
    case Format::Png:
        break;
    }
    // Written beside the target and renamed, so a failure leaves no half
    // image behind and an older picture stays whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = cannotWrite(path);
        return false;
    }
    QImageWriter writer(&file, "png");
    if (!writer.write(image(pngScale)) || !file.commit()) {
        *error = cannotWrite(path);
        return false;
    }
    return true;
}

bool ChartPicture::saveSvg(const QString& path, QString* error) const
{
    const QRectF chart = area();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = cannotWrite(path);
        return false;
    }
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setResolution(kScreenDpi);
    svg.setSize(chart.size().toSize());
    svg.setViewBox(QRectF(QPointF(0, 0), chart.size()));
    svg.setTitle(QFileInfo(path).completeBaseName());
    QPainter painter;
    if (!painter.begin(&svg)) {
        *error = cannotWrite(path);
        return false;
    }
    paintOnto(painter);
    painter.end();
    if (!file.commit()) {
        *error = cannotWrite(path);
        return false;
    }
    return true;
}

bool ChartPicture::savePdf(const QString& path, QString* error) const
{
    const QRectF chart = area();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = cannotWrite(path);
        return false;
    }
    {
        QPdfWriter pdf(&file);
        pdf.setResolution(kScreenDpi);
        pdf.setTitle(QFileInfo(path).completeBaseName());
        pdf.setCreator(QStringLiteral("Zentrel"));
        // One page exactly the chart's size: points are 1/72 inch.
        const QSizeF points = chart.size() * 72.0 / kScreenDpi;
        pdf.setPageLayout(
            QPageLayout(QPageSize(points, QPageSize::Point), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        QPainter painter;
        if (!painter.begin(&pdf)) {
            *error = cannotWrite(path);
            return false;
        }
        paintOnto(painter);
        painter.end();
    }
    if (!file.commit()) {
        *error = cannotWrite(path);
        return false;
    }
    return true;
}

void ChartPicture::print(QPrinter& printer) const
{
    const QRectF chart = area();
    // Laid out at the screen's resolution, as the PDF export is: captions
    // are sized in points, so at the printer's own resolution they would
    // come out that much larger against blocks sized in pixels. The page
    // stays a vector drawing, as sharp as the printer prints.
    printer.setResolution(kScreenDpi);
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    // Fitted into the page, so a large chart shrinks to fit and a small one
    // grows, but to no more than twice its size on screen.
    const double fit = std::min(page.width() / chart.width(), page.height() / chart.height());
    const double scale = std::min(kMostEnlarged, fit);
    // The printer's origin is already the printable area's corner; centre
    // the chart across the page, start it at the top.
    painter.translate((page.width() - chart.width() * scale) / 2, 0);
    painter.scale(scale, scale);
    paintOnto(painter);
    painter.end();
}
