/*
 * Stores the chosen style as a word: save() writes what name() gives and load() reads it back
 * through parse(), so both must keep the same spellings.
 */
#include "ConnectionStyle.h"

#include "ProgramSettings.h"

namespace {
const QString kKey = QStringLiteral("view/connections");
} // namespace

ConnectionStyle ConnectionStyleSetting::load()
{
    ConnectionStyle style = ConnectionStyle::RightAngle;
    const auto settings = ProgramSettings::open();
    if (!parse(settings->value(kKey).toString(), &style))
        style = ConnectionStyle::RightAngle;
    return style;
}

void ConnectionStyleSetting::save(ConnectionStyle style)
{
    ProgramSettings::open()->setValue(kKey, name(style));
}

bool ConnectionStyleSetting::parse(const QString& text, ConnectionStyle* style)
{
    // The match is exact, so "Straight" with a capital is refused, and *style then keeps the value
    // it had.
    if (text == QLatin1String("right-angle")) {
        *style = ConnectionStyle::RightAngle;
        return true;
    }
    if (text == QLatin1String("straight")) {
        *style = ConnectionStyle::Straight;
        return true;
    }
    return false;
}

QString ConnectionStyleSetting::name(ConnectionStyle style)
{
    return style == ConnectionStyle::Straight ? QStringLiteral("straight") : QStringLiteral("right-angle");
}
