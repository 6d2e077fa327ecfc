/*
 * Converts between text with CR LF line ends and the bare LF used in the edit box.
 */
#include "MultiLineText.h"

#include <QPlainTextEdit>

void MultiLineText::set(QPlainTextEdit& box, const QString& text)
{
    QString plain = text;
    // Pairs go first; otherwise one CR LF would turn into two line breaks.
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box.setPlainText(plain);
}

QString MultiLineText::get(const QPlainTextEdit& box)
{
    return box.toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}
