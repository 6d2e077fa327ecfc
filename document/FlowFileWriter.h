#pragma once

#include <QByteArray>

class DocumentContext;

// Writes the open flow in the .ztp line layout (CR LF line ends, UTF-8).
class FlowFileWriter {
public:
    static constexpr char kSuffix[] = "       \t <--";

    static QByteArray serialize(const DocumentContext& context);
};
