// The window definition reader on arbitrary text, used as the size, the
// object list and the event text of a Window block alike. Besides crashes and
// hangs it checks that what was read is written and read back unchanged.
#include "FuzzCheck.h"
#include "WindowDefinition.h"

#include <QString>

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {

void checkSize(const QString& text)
{
    const WindowDefinition::WindowSize size = WindowDefinition::readSize(text);
    fuzzRequire(!std::isnan(size.width) && !std::isnan(size.height), "a size is never NaN");
    const QString written = WindowDefinition::writeSize(size.width, size.height);
    const WindowDefinition::WindowSize back = WindowDefinition::readSize(written);
    fuzzRequire(std::isfinite(back.width) && std::isfinite(back.height), "a written size reads as a number");
    // Sizes are kept in single precision with seven digits, so the first
    // writing may round; from then on nothing changes.
    fuzzRequire(WindowDefinition::writeSize(back.width, back.height) == written,
                "a written size reads back the same");
    const float width = static_cast<float>(size.width);
    if (std::isfinite(width))
        fuzzRequire(std::fabs(back.width - width) <= 1e-6 * std::fabs(width), "the width survives writing");
}

void checkEvents(const QString& text)
{
    const WindowDefinition::WindowEvents events = WindowDefinition::readEvents(text);
    const WindowDefinition::WindowEvents back =
        WindowDefinition::readEvents(WindowDefinition::writeEvents(events));
    fuzzRequire(back.onLoad == events.onLoad && back.onResize == events.onResize,
                "event names read back the same");
}

void checkObjects(const QString& text)
{
    const QList<WindowDefinition::ObjectRecord> records = WindowDefinition::readObjects(text);
    QString written;
    for (const WindowDefinition::ObjectRecord& r : records) {
        fuzzRequire(!r.type.isEmpty(), "reading stops at the first empty kind");
        written += WindowDefinition::writeObject(r);
    }
    fuzzRequire(WindowDefinition::readObjects(written) == records, "object records read back the same");
}

void checkTokens(QString text)
{
    // The tokens and the separators they ended at make up the text again.
    const QString whole = text;
    QString joined;
    for (;;) {
        const qsizetype before = text.size();
        const QString token = WindowDefinition::getNextToken(text);
        if (text.size() == before) {
            fuzzRequire(token.isEmpty(), "without a separator the token is empty");
            break;
        }
        joined += token + QLatin1Char('|');
    }
    fuzzRequire(joined + text == whole, "tokens and the rest make up the text");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    checkSize(text);
    checkEvents(text);
    checkObjects(text);
    checkTokens(text);
    return 0;
}
