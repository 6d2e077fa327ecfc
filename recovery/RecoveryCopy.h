#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// One recovery copy as the side file describes it.
struct RecoveryCopy {
    // The editor that wrote it; its lock and its files are named after it.
    QString owner;
    // The flow's text, in the flow file's own line layout.
    QString flowFile;
    // The side file: the original's path, the time and what the original
    // looked like when the copy was written.
    QString sideFile;
    // "" for an untitled flow.
    QString originalPath;
    QDateTime savedAt;
    // A program window definition that was being edited and not yet given
    // to its block: the block's identifier, then the size, objects and
    // events texts. Empty when there was none.
    QStringList unsavedWindow;
    // The original has been changed or removed since the copy was written.
    bool originalChanged = false;

    // The original's file name; "" for an untitled flow.
    QString name() const;
};
