#pragma once

#include <QString>

// How texts of a flow are written in Python source.
namespace PythonNames {

// Whether Python can spell the name as it stands: ASCII letters, digits and
// underscores, a letter first, and no keyword.
bool isPlain(const QString& name);
// The attribute of the variables object that stands for a variable: the
// name itself when it is plain, else "_" followed by the name with each
// character other than an ASCII letter or digit written as _<hex code>_
// ("my var" -> "_my_20_var", "" -> "_"). The runtime decodes it the same way.
QString attribute(const QString& name);
// A Python identifier made from a flow's name, for its function.
QString functionName(const QString& flowName);
// A double-quoted Python string literal.
QString literal(const QString& text);
// The text on one comment line.
QString comment(const QString& text);

} // namespace PythonNames
