#include "PythonRuntime.h"

#include <QFile>

namespace PythonRuntime {

QString text()
{
    // Kept as a Python file beside this one, built into the library.
    QFile file(QStringLiteral(":/zentrel/export/PythonRuntime.py"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

} // namespace PythonRuntime
