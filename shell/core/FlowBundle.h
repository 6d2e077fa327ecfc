#pragma once

#include <QString>
#include <QStringList>

// What a flow needs beside it to run in another folder: the flow itself,
// every flow it calls through Function blocks and the events of its windows
// (found as a call finds them: in the calling flow's folder, the file's name
// without regard to case), and the pictures that its windows load by name.
struct FlowBundle {
    // Absolute paths, the start flow first, each once.
    QStringList files;
    // Flows and pictures named but not found, as named.
    QStringList missing;

    static FlowBundle collect(const QString& startFlow);
};
