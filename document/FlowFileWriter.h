#pragma once

#include <QByteArray>

#include "FlowFileData.h"

class DocumentContext;

// Writes the open flow in the .ztp line layout (CR LF line ends, UTF-8).
class FlowFileWriter {
public:
    static constexpr char kSuffix[] = "       \t <--";

    static QByteArray serialize(const DocumentContext& context);
    // The same layout for records that are no document's: a flow's blocks
    // on the clipboard.
    static QByteArray serialize(const FlowFileData& data);
};
