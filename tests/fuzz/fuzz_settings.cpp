// The settings file reader on arbitrary bytes, directly and through
// LoadSettings on a file. Checks, besides crashes and hangs: a rejected file
// changes no value, is replaced by the defaults and those read back; an
// accepted one is saved and read back unchanged.
#include "AppSettings.h"
#include "FuzzCheck.h"
#include "FuzzFolder.h"

#include <cstddef>
#include <cstdint>

namespace {

bool sameValues(const AppSettings& a, const AppSettings& b)
{
    return a.sShouldAssociate == b.sShouldAssociate && a.sLanguage == b.sLanguage &&
           a.sStartUpFlow == b.sStartUpFlow;
}

// Qt's UTF-8 decoding drops a byte order mark at the start of each line, so
// a value that itself begins with U+FEFF loses one at every save and read.
QString withoutLeadingMark(QString line)
{
    while (line.startsWith(QChar(0xFEFF)))
        line.remove(0, 1);
    return line;
}

bool sameValuesIgnoringMarks(const AppSettings& a, const AppSettings& b)
{
    return withoutLeadingMark(a.sShouldAssociate) == withoutLeadingMark(b.sShouldAssociate) &&
           withoutLeadingMark(a.sLanguage) == withoutLeadingMark(b.sLanguage) &&
           withoutLeadingMark(a.sStartUpFlow) == withoutLeadingMark(b.sStartUpFlow);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static FuzzFolder folder;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    AppSettings parsed;
    parsed.sShouldAssociate = QStringLiteral("before 1");
    parsed.sLanguage = QStringLiteral("before 2");
    parsed.sStartUpFlow = QStringLiteral("before 3");
    const AppSettings untouched = parsed;
    const bool accepted = parsed.parse(bytes);
    if (!accepted)
        fuzzRequire(sameValues(parsed, untouched), "a rejected file changes no value");
    for (const QString* line : {&parsed.sShouldAssociate, &parsed.sLanguage, &parsed.sStartUpFlow})
        fuzzRequire(!line->contains(QLatin1Char('\r')) && !line->contains(QLatin1Char('\n')),
                    "a value holds no line break");

    const QString name = QStringLiteral("zentrel.ini");
    folder.write(name, bytes);
    AppSettings loaded;
    const bool loadedOk = loaded.LoadSettings(folder.path(), name);
    fuzzRequire(loadedOk == accepted, "LoadSettings accepts exactly what parse accepts");
    if (!accepted) {
        fuzzRequire(sameValues(loaded, AppSettings()), "a rejected file gives the defaults");
        AppSettings rewritten;
        rewritten.sLanguage.clear();
        fuzzRequire(rewritten.readFrom(folder.path() + name), "the defaults are written in its place");
        fuzzRequire(sameValues(rewritten, AppSettings()), "what is written are the defaults");
        return 0;
    }
    fuzzRequire(sameValues(loaded, parsed), "LoadSettings reads what parse reads");

    const QString copy = folder.write(QStringLiteral("copy.ini"), QByteArray());
    fuzzRequire(parsed.SaveSettings(copy), "the settings can be saved");
    AppSettings back;
    fuzzRequire(back.readFrom(copy), "saved settings read again");
    fuzzRequire(sameValuesIgnoringMarks(back, parsed), "saved settings read back unchanged");
    return 0;
}
