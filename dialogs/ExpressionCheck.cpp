/*
 * Keeps a one-line verdict beneath an editable combo box in step with the box's text. Each edit
 * runs check(), which parses the text as the form demands and stores the outcome in m_hasError and
 * m_error. The label is then redrawn from those two, and a click on its link leads to showPlace(),
 * which puts the cursor at the stored offset. An edit runs check() again, so the offset belongs to
 * the text on show.
 */
#include "ExpressionCheck.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

namespace {

// Where the leading name of a text ends, blanks after it skipped: the place
// of whatever keeps the text from being a plain name.
int nameEnd(const QString& text)
{
    // For "ab + c" the name stops at 2, the blank is skipped and 3 is returned, the index of "+".
    int i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    while (i < text.size()) {
        const QChar c = text.at(i);
        // A letter beyond the 16-bit range fills two QChars, so the pair is judged as one code
        // point and skipped whole; a lone surrogate falls through and ends the name.
        if (c.isHighSurrogate() && i + 1 < text.size()) {
            const char32_t code = QChar::surrogateToUcs4(c, text.at(i + 1));
            if (!QChar::isLetterOrNumber(code) && !QChar::isMark(code))
                break;
            i += 2;
            continue;
        }
        if (!c.isLetterOrNumber() && !c.isMark() && c != QLatin1Char('_'))
            break;
        ++i;
    }
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    return i;
}

} // namespace

// The check is a child of the box and goes with it, which keeps the m_box reference usable; the
// label belongs to `parent` instead.
ExpressionCheck::ExpressionCheck(QComboBox& box, Form form, QWidget* parent)
    : QObject(&box), m_box(box), m_form(form)
{
    m_label = new QLabel(parent);
    m_label->setObjectName(box.objectName() + QStringLiteral("Error"));
    m_label->setTextFormat(Qt::RichText);
    m_label->setWordWrap(true);
    // A line kept even when empty, so the dialog does not jump as the user
    // types.
    m_label->setMinimumHeight(m_label->fontMetrics().height());
    QPalette palette = m_label->palette();
    palette.setColor(QPalette::Link, QColor(176, 0, 0));
    palette.setColor(QPalette::WindowText, QColor(176, 0, 0));
    m_label->setPalette(palette);
    connect(m_label, &QLabel::linkActivated, this, &ExpressionCheck::showPlace);
    connect(&box, &QComboBox::editTextChanged, this, &ExpressionCheck::check);
    // Text already in the box raises no signal, so it is read once here.
    check();
}

QLineEdit* ExpressionCheck::edit() const
{
    return m_box.lineEdit();
}

void ExpressionCheck::check()
{
    const QString text = m_box.currentText();
    m_hasError = false;
    if (!text.trimmed().isEmpty()) {
        switch (m_form) {
        case Form::Expression: {
            const Expression read = Expression::parse(text);
            m_hasError = read.hasError();
            if (m_hasError)
                m_error = read.error();
            break;
        }
        case Form::Target: {
            const Expression read = Expression::parseTarget(text);
            m_hasError = read.hasError();
            if (m_hasError)
                m_error = read.error();
            break;
        }
        case Form::Name: {
            const Expression read = Expression::parse(text);
            if (read.hasError()) {
                m_hasError = true;
                m_error = read.error();
            } else if (read.root().kind != ExpressionNode::Kind::Name) {
                m_hasError = true;
                m_error = ExpressionError{1, 0, tr("a name expected")};
                m_error.offset = nameEnd(text);
                // The offset counts QChars, as the line edit's cursor does, while the position
                // counts code points from 1: "ab + c" gives 3 and 4.
                m_error.position = int(QStringView(text).left(m_error.offset).toUcs4().size()) + 1;
            }
            break;
        }
        }
    }
    // The message is escaped because the label reads rich text, where a "<" in it could start a
    // tag.
    if (m_hasError) {
        // Styles draw links in their own colour; a mistake is shown in red.
        m_label->setText(
            QStringLiteral("<a href=\"place\" style=\"color:%1\">%2</a>")
                .arg(m_label->palette().color(QPalette::Link).name(), m_error.message().toHtmlEscaped()));
        m_label->setToolTip(tr("Click to put the cursor at the mistake"));
    } else {
        m_label->clear();
        m_label->setToolTip(QString());
    }
}

void ExpressionCheck::showPlace()
{
    if (!m_hasError || !edit())
        return;
    m_box.setFocus(Qt::OtherFocusReason);
    edit()->deselect();
    edit()->setCursorPosition(m_error.offset);
}
