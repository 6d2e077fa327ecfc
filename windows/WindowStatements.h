#pragma once

#include <QString>
#include <optional>

class GUI_Collection;
class IMessageSink;
class QWidget;
class VariableStore;
class cGUI_obj;

// The assignments of Action blocks that read or write a property of a
// program window's object (Object.PROPERTY), or the width and height of the
// window itself (WINDOW.W, WINDOW.H). Flows see positions and sizes in
// pixels; the objects keep twips, converted with the twips-per-pixel factors
// of the collection's form. Every refusal and failure is reported through
// the message sink.
class WindowStatements {
public:
    // `window` is the top-level window the objects of `gui` stand on; image
    // file names are looked up in `currentFolder` (with a trailing "/").
    WindowStatements(GUI_Collection& gui, QWidget& window, VariableStore& vars, IMessageSink& messages,
                     QString currentFolder);

    // Carries out `target` = `source`. False when the statement was refused
    // or failed (a message has been shown): the run then ends.
    bool processObjectDefinition(QString target, QString source);

    // The text before the first ".", and the text after it ("" without one).
    static QString getObjectName(const QString& reference);
    static QString getPropertyName(const QString& reference);

private:
    bool read(const QString& target, const QString& source);
    bool write(const QString& target, QString& source);
    // The write of one property of an object; nothing when it was carried
    // out, else the reason of the failure.
    std::optional<QString> writeObject(cGUI_obj& object, const QString& property, const QString& value,
                                       bool& known);
    std::optional<QString> writeWindowSize(bool width, const QString& value);
    std::optional<QString> writeImage(cGUI_obj& object, const QString& value);
    std::optional<QString> writeLine(cGUI_obj& object, const QString& value);
    std::optional<QString> writeGeometry(cGUI_obj& object, const QString& property, const QString& value);

    cGUI_obj* findObject(const QString& name) const;
    double factorX() const;
    double factorY() const;

    void cannotDo(const QString& target, const QString& source, const QString& why);
    void objectNotFound(const QString& target, const QString& source, const QString& name);
    void windowPropertyUnavailable(const QString& target, const QString& source);
    void failed(const QString& target, const QString& source, const QString& description);

    GUI_Collection& m_gui;
    QWidget& m_window;
    VariableStore& m_vars;
    IMessageSink& m_messages;
    QString m_currentFolder;
};
