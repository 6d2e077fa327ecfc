/*
 * Turns a screen's logical DPI into twips per pixel, each axis on its own, going from the given
 * screen to the primary one and then to a fixed factor.
 */
#include "TwipsPerPixel.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace TwipsPerPixel {

namespace {

constexpr double kTwipsPerInch = 1440.0;
constexpr double kDefault = 15.0;

const QScreen* screenOrPrimary(const QScreen* screen)
{
    if (screen)
        return screen;
    // Under a plain QCoreApplication, or with no application at all, the cast gives null and the
    // callers fall back to 15.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen()
                                                                        : nullptr;
}

} // namespace

double fromDpi(double dpi)
{
    // Keeps the result finite and positive for callers that divide by it; 144 DPI gives 1440 / 144
    // = 10.
    if (!std::isfinite(dpi) || dpi <= 0)
        return kDefault;
    return kTwipsPerInch / dpi;
}

double horizontal(const QScreen* screen)
{
    const QScreen* s = screenOrPrimary(screen);
    return s ? fromDpi(s->logicalDotsPerInchX()) : kDefault;
}

double vertical(const QScreen* screen)
{
    const QScreen* s = screenOrPrimary(screen);
    return s ? fromDpi(s->logicalDotsPerInchY()) : kDefault;
}

} // namespace TwipsPerPixel
