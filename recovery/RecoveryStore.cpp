/*
 * Keeps each copy as three files with one base name: the flow text, a JSON side file and a lock.
 * The side file is what makes a copy count, so it is written last and removed first. Writing takes
 * this editor's lock before any file appears; looking for crashed copies goes through the side
 * files and keeps every lock it manages to take. Those locks stay in m_adopted until the copy is
 * discarded or the store is destroyed.
 */
#include "RecoveryStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSaveFile>

#include <algorithm>

namespace {

constexpr char kFlowSuffix[] = ".ztp";
constexpr char kSideSuffix[] = ".json";
constexpr char kLockSuffix[] = ".lock";

// QSaveFile writes to a temporary file and replaces the target only in commit, so every early
// return leaves the old file as it was. `error` must not be null; it is set only on failure.
bool writeWhole(const QString& path, const QByteArray& bytes, QString* error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    // A short write counts as a failure, otherwise commit would replace a whole file with a cut
    // one.
    if (file.write(bytes) != bytes.size()) {
        *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

// What the original was like when a copy was written, so that a later look
// can tell whether someone has changed it since.
void describeOriginal(const QString& path, QJsonObject& side)
{
    side.insert(QStringLiteral("original"), path);
    const QFileInfo original(path);
    // With no file at the path, the two stamps are left out; originalChangedSince reads their
    // absence as "there was no file then".
    if (path.isEmpty() || !original.isFile())
        return;
    // JSON numbers are doubles, which hold milliseconds and file sizes exactly up to 2^53, so the
    // later comparison with != is sound.
    side.insert(QStringLiteral("originalModified"), double(original.lastModified().toMSecsSinceEpoch()));
    side.insert(QStringLiteral("originalSize"), double(original.size()));
}

bool originalChangedSince(const QJsonObject& side)
{
    const QString path = side.value(QStringLiteral("original")).toString();
    if (path.isEmpty())
        return false;
    const QFileInfo original(path);
    // There was no original when the copy was written, so one that exists now has appeared since
    // and counts as a change.
    if (!side.contains(QStringLiteral("originalModified")))
        return original.exists();
    if (!original.isFile())
        return true;
    return double(original.lastModified().toMSecsSinceEpoch()) !=
               side.value(QStringLiteral("originalModified")).toDouble() ||
           double(original.size()) != side.value(QStringLiteral("originalSize")).toDouble();
}

} // namespace

// cleanPath drops any trailing slash, so exactly one is added: "a/b" and "a/b/" both give "a/b/".
// An owner looks like "4120-9f3a" and holds no dot, which lets crashedCopies recover it from a
// file name.
RecoveryStore::RecoveryStore(const QString& folder)
    : m_folder(QDir::cleanPath(folder) + QLatin1Char('/'))
    // The process number keeps names apart on one machine; the random part
    // keeps them apart across restarts that reuse the number.
    , m_owner(QString::number(QCoreApplication::applicationPid()) + QLatin1Char('-') +
              QString::number(QRandomGenerator::global()->generate(), 16))
{
}

// Destroying the QLockFile objects releases this editor's lock and the adopted ones. Adopted
// copies that were not discarded stay on disk and can be offered again at a later start.
RecoveryStore::~RecoveryStore() = default;

QString RecoveryStore::folderIn(const QString& dataHome)
{
    return dataHome + QStringLiteral("zentrel/recovery/");
}

QString RecoveryStore::pathOf(const QString& owner, const char* suffix) const
{
    return m_folder + owner + QLatin1String(suffix);
}

// Takes the lock at the first write and keeps it; later calls return at once. m_lock is set only
// after success, so a failed attempt is tried again at the next write.
bool RecoveryStore::lockOwn(QString* error)
{
    if (m_lock)
        return true;
    if (!QDir().mkpath(m_folder)) {
        *error = QCoreApplication::translate("RecoveryStore", "The folder %1 cannot be made.")
                     .arg(QDir::toNativeSeparators(m_folder));
        return false;
    }
    auto lock = std::make_unique<QLockFile>(pathOf(m_owner, kLockSuffix));
    // A running editor's lock never grows stale by age, however long it runs.
    lock->setStaleLockTime(0);
    // A timeout of 0 means no waiting. On a permission error the message names the folder, since
    // that is where the lock file could not be created.
    if (!lock->tryLock(0)) {
        *error =
            QCoreApplication::translate("RecoveryStore", "The lock %1 cannot be taken.")
                .arg(QDir::toNativeSeparators(
                    lock->error() == QLockFile::PermissionError ? m_folder : pathOf(m_owner, kLockSuffix)));
        return false;
    }
    m_lock = std::move(lock);
    return true;
}

bool RecoveryStore::write(const QByteArray& flowText, const QString& originalPath, QString* error,
                          const QStringList& unsavedWindow)
{
    // The lock comes before the files: a side file with no held lock would look to another editor
    // like a crashed copy.
    if (!lockOwn(error))
        return false;
    QJsonObject side;
    describeOriginal(originalPath, side);
    side.insert(QStringLiteral("savedAt"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
    if (!unsavedWindow.isEmpty())
        side.insert(QStringLiteral("unsavedWindow"), QJsonArray::fromStringList(unsavedWindow));
    // The text first: a side file always names a whole copy.
    return writeWhole(pathOf(m_owner, kFlowSuffix), flowText, error) &&
           writeWhole(pathOf(m_owner, kSideSuffix), QJsonDocument(side).toJson(), error);
}

void RecoveryStore::removeOwn()
{
    // The side file first: a text without one is never offered.
    QFile::remove(pathOf(m_owner, kSideSuffix));
    QFile::remove(pathOf(m_owner, kFlowSuffix));
}

// Looks for the side file alone, because a text without one does not count as a copy.
bool RecoveryStore::hasOwn() const
{
    return QFileInfo::exists(pathOf(m_owner, kSideSuffix));
}

QList<RecoveryCopy> RecoveryStore::crashedCopies()
{
    QList<RecoveryCopy> copies;
    const QStringList sides =
        QDir(m_folder).entryList({QStringLiteral("*") + QLatin1String(kSideSuffix)}, QDir::Files);
    for (const QString& sideName : sides) {
        const QString owner = QFileInfo(sideName).completeBaseName();
        if (owner == m_owner)
            continue;
        // A lock adopted by an earlier call is still held by this process, and a second QLockFile
        // on it would fail. Without this check, the copy would be missing from every call after
        // the first.
        if (!m_adopted.count(owner)) {
            auto lock = std::make_unique<QLockFile>(pathOf(owner, kLockSuffix));
            lock->setStaleLockTime(0);
            // Taken only when its editor has gone: a live editor's lock
            // names a running process, and a stale one is cleared first.
            if (!lock->tryLock(0))
                continue;
            m_adopted[owner] = std::move(lock);
        }
        QFile sideFile(pathOf(owner, kSideSuffix));
        if (!sideFile.open(QIODevice::ReadOnly) || !QFileInfo::exists(pathOf(owner, kFlowSuffix)))
            continue;
        // Unreadable JSON gives an empty object, so the copy is still offered, as an untitled flow
        // with no window definition.
        const QJsonObject side = QJsonDocument::fromJson(sideFile.readAll()).object();
        RecoveryCopy copy;
        copy.owner = owner;
        copy.flowFile = pathOf(owner, kFlowSuffix);
        copy.sideFile = sideFile.fileName();
        copy.originalPath = side.value(QStringLiteral("original")).toString();
        copy.savedAt =
            QDateTime::fromString(side.value(QStringLiteral("savedAt")).toString(), Qt::ISODateWithMs);
        // A missing or malformed time falls back to the text file's own, so the sort below has a
        // valid key.
        if (!copy.savedAt.isValid())
            copy.savedAt = QFileInfo(copy.flowFile).lastModified();
        copy.originalChanged = originalChangedSince(side);
        for (const QJsonValue& part : side.value(QStringLiteral("unsavedWindow")).toArray())
            copy.unsavedWindow.append(part.toString());
        copies.append(copy);
    }
    std::sort(copies.begin(), copies.end(),
              [](const RecoveryCopy& a, const RecoveryCopy& b) { return a.savedAt < b.savedAt; });
    return copies;
}

// The lock is let go only after both files are removed, so another editor that then takes it finds
// nothing to offer. A copy whose lock was never adopted just loses its files.
void RecoveryStore::discard(const RecoveryCopy& copy)
{
    QFile::remove(copy.sideFile);
    QFile::remove(copy.flowFile);
    const auto adopted = m_adopted.find(copy.owner);
    if (adopted != m_adopted.end()) {
        adopted->second->unlock();
        m_adopted.erase(adopted);
    }
}

// `text` is left untouched when the file cannot be opened.
bool RecoveryStore::readText(const RecoveryCopy& copy, QByteArray* text)
{
    QFile file(copy.flowFile);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *text = file.readAll();
    return true;
}
