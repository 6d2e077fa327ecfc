#pragma once

#include <QList>
#include <QStringList>

// A query's result as the console dump needs it: the field names and, per
// record, each value already turned into its printed text.
struct SqlRecordset {
    QStringList fieldNames;
    QList<QStringList> records;
};
