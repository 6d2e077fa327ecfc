/*
 * Puts up modal message boxes and wraps show() as a Notice that uses the default Information icon.
 */
#include "NoticeBox.h"

#include "TextHelpers.h"

void NoticeBox::show(QWidget* owner, const QString& text, QMessageBox::Icon icon)
{
    QMessageBox box(icon, ProgramTitle(), text, QMessageBox::Ok, owner);
    box.exec();
}

Notice NoticeBox::standard()
{
    return [](QWidget* owner, const QString& text) { show(owner, text); };
}
