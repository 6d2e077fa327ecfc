/*
 * Keeps one table that ties each language to its settings word, its own name and its file code,
 * and every lookup goes through it. Text from the settings becomes a choice, the choice becomes a
 * code, and the code names the translation files that are loaded into the running application.
 * Saving a choice goes the other way, from the choice back to its word.
 */
#include "Language.h"

#include "AppSettings.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <array>

namespace {

struct Row {
    Language::Choice choice;
    const char* setting;
    const char* nativeName;
    const char* code;
};

constexpr std::array<Row, 3> kRows{{
    {Language::Choice::English, "ENGLISH", "English", "en"},
    {Language::Choice::German, "GERMAN", "Deutsch", "de"},
    {Language::Choice::Spanish, "SPANISH", "Español", "es"},
}};

// Falls back to the first row for a value the table lacks, so English has to stay first.
const Row& rowOf(Language::Choice choice)
{
    for (const Row& row : kRows)
        if (row.choice == choice)
            return row;
    return kRows.front();
}

bool installFile(const QString& name, const QString& folder)
{
    // The application owns the translator, which must outlive this call because Qt looks texts up
    // in it later.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(name, folder) && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

} // namespace

Language::Choice Language::fromSetting(const QString& line)
{
    const QString wanted = line.trimmed();
    for (const Row& row : kRows)
        if (wanted.compare(QLatin1String(row.setting), Qt::CaseInsensitive) == 0)
            return row.choice;
    return Choice::English;
}

QString Language::settingOf(Choice choice)
{
    return QLatin1String(rowOf(choice).setting);
}

QString Language::nativeName(Choice choice)
{
    // Read as UTF-8 because of the ñ in "Español"; the other columns are plain ASCII.
    return QString::fromUtf8(rowOf(choice).nativeName);
}

QString Language::codeOf(Choice choice)
{
    return QLatin1String(rowOf(choice).code);
}

bool Language::install(Choice choice, const QString& programFolder)
{
    if (choice == Choice::English || !QCoreApplication::instance())
        return true;
    const QString code = codeOf(choice);
    // Without Qt's own file the standard buttons stay English; the program's
    // texts are what matters.
    installFile(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return installFile(QStringLiteral("zentrel_") + code, programFolder);
}

bool Language::writeTo(const QString& path, Choice choice)
{
    if (path.isEmpty())
        return false;
    AppSettings settings;
    // Read first, so that saving changes only the language.
    settings.readFrom(path);
    settings.sLanguage = settingOf(choice);
    return settings.SaveSettings(path);
}
