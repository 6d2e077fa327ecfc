#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// A flow file as read from disk, before it is put into a document.
struct FlowBlockRecord {
    QString tagId;
    qint16 shape = 0;
    float left = 0;
    float top = 0;
    qint16 width = 0;
    qint16 height = 0;
    qint32 bgColor = 0;
    qint32 borderColor = 0;
    qint32 textColor = 0;
    QString action;
    QString param1;
    QString param2;
    QString param3;
    int firstLine = 0; // 1-based line number of the identifier line
};

struct FlowLineRecord {
    QString from;
    QString to;
    QString caption;
    int firstLine = 0;
};

struct FlowFileData {
    QList<FlowBlockRecord> blocks;
    QList<FlowLineRecord> lines;
    // Empty when the whole file was read. Otherwise what went wrong, naming
    // the line; the records before the failure are still listed above.
    QString error;
    bool failedInBlocks = false; // the failure stopped the block records
};
