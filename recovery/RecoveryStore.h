#pragma once

#include "RecoveryCopy.h"

#include <QByteArray>
#include <QList>
#include <QLockFile>
#include <QString>

#include <map>
#include <memory>

// The recovery copies in one folder. Each editor writes its copy under a
// name of its own and holds a QLockFile on that name for as long as it runs;
// a copy whose lock nobody holds (a stale lock, or none) was left by an
// editor that crashed or was killed.
//
// write and removeOwn touch only this editor's files and may be called from
// one worker thread at a time; everything else belongs to the thread that
// made the store.
class RecoveryStore {
public:
    // `folder` is made when the first copy is written.
    explicit RecoveryStore(const QString& folder);
    ~RecoveryStore();
    RecoveryStore(const RecoveryStore&) = delete;
    RecoveryStore& operator=(const RecoveryStore&) = delete;

    // `dataHome` is the user's data folder with a trailing "/".
    static QString folderIn(const QString& dataHome);

    QString folder() const { return m_folder; }
    QString owner() const { return m_owner; }

    // Writes this editor's copy: the flow's text, then the side file naming
    // `originalPath` ("" when untitled) and holding `unsavedWindow` (see
    // RecoveryCopy). Both go through QSaveFile, so a failed write leaves the
    // previous copy whole. False with the reason.
    bool write(const QByteArray& flowText, const QString& originalPath, QString* error,
               const QStringList& unsavedWindow = {});
    // Removes this editor's copy, if there is one.
    void removeOwn();
    bool hasOwn() const;

    // The copies of editors that no longer run, oldest first. Their locks
    // are taken over, so that a second editor started at the same time does
    // not offer them too; they are let go when this store goes.
    QList<RecoveryCopy> crashedCopies();
    // Removes a copy and its lock.
    void discard(const RecoveryCopy& copy);
    // The flow text of a copy; false when it cannot be read.
    static bool readText(const RecoveryCopy& copy, QByteArray* text);

private:
    bool lockOwn(QString* error);
    QString pathOf(const QString& owner, const char* suffix) const;

    QString m_folder;
    QString m_owner;
    std::unique_ptr<QLockFile> m_lock;
    std::map<QString, std::unique_ptr<QLockFile>> m_adopted;
};
