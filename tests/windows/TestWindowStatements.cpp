// Window statements of Action blocks on a loaded program window: one table
// of target, source, result and message, with a look at what changed.
#include "GUI_Collection.h"
#include "PictureBox.h"
#include "ProgramWindow.h"
#include "RecordingRun.h"
#include "WindowDefinitionText.h"
#include "ZentrelContext.h"
#include "cBlock.h"
#include "cGUI_obj.h"

#include <QObject>
#include <QPointer>
#include <QTest>
#include <memory>

namespace {

// Twips per pixel, handed to the window for both axes. At 15, the button's left edge of 705 twips
// falls exactly on pixel 47.
constexpr double kFactor = 15;
const QString kLineBreak = QStringLiteral("\r\n");

// Geometry of the objects, in twips.
constexpr int kButtonX = 705;
constexpr int kButtonY = 600;
constexpr int kButtonW = 1245;
constexpr int kButtonH = 480;
// 712 / 15 is 47.47, so a read that rounded up would give 48 instead of the expected 47.
constexpr int kOddX = 712; // between two pixels

// Integer division drops the fraction: 705 and 712 both give 47. For the positive twips used here
// that is rounding down; a negative value would be cut towards zero.
QString pixelsDown(int twips)
{
    return QString::number(twips / int(kFactor));
}

// qRound takes halves away from zero while the statements take them to even, so this suits
// products without a half, such as 10 pixels = 150 twips. For 3.5 pixels it would give 53 where 52
// is expected, so the rows with halves carry literal numbers.
QString twipsOf(double pixels)
{
    return QString::number(qRound(pixels * kFactor));
}

// Frame of the refusals that are compared in full. The target keeps the spelling of the statement,
// but the source appears without its enclosing quotes: "\"hi\"" is reported as hi.
QString cannotDo(const QString& target, const QString& source, const QString& why)
{
    return QStringLiteral("Cannot do: ") + target + QStringLiteral(" = ") + source + kLineBreak + why;
}

// The name is the part before the first dot of whichever side failed, so the source 3.5 is
// reported as an object named 3.
QString notFound(const QString& target, const QString& source, const QString& name)
{
    return cannotDo(target, source,
                    QStringLiteral("Object with name: ") + name + kLineBreak +
                        QStringLiteral("not found on current window."));
}

// The wording speaks of reading, yet the same text is expected when such a property is written, as
// in WINDOW.COLOR = "red".
QString windowProperty(const QString& target, const QString& source)
{
    return cannotDo(target, source,
                    QStringLiteral("This window's property isn't") + kLineBreak +
                        QStringLiteral("available for reading!"));
}

// The fixed start of every failure message; the platform's description follows.
QString failure(const QString& target, const QString& source)
{
    // The text ends in a line break, so the description starts on a line of its own. Its words are
    // left open; statements() checks just that something follows.
    return QStringLiteral("Error in object definition: ") + kLineBreak + target + QStringLiteral(" = ") +
           source + kLineBreak;
}

// This refusal is the whole message and, unlike the others, names neither target nor source.
const QString kObjectToObject = QStringLiteral("Object to object assignment is not supported yet!");

} // namespace

// Qt Test runs init() and cleanup() around every data row, so each row starts with a freshly
// loaded window, fresh variables and an empty message list. Rows that expect "<undefined>" or the
// original geometry depend on that. statements_data() feeds statements() through its name.
class TestWindowStatements : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void statements_data();
    void statements();
    void windowSize();
    void refusedWindowSize();

private:
    QString probe(const QString& what) const;
    // Gives nullptr for a name that was not loaded, and probe() uses the result unchecked, so a
    // look must name an object from init().
    cGUI_obj* object(const QString& name) const { return m_window->gui()->Item(name); }

    std::unique_ptr<ZentrelContext> m_context;
    std::unique_ptr<RecordingRun> m_run;
    // Becomes null by itself when the window is deleted, so it cannot dangle between rows.
    QPointer<ProgramWindow> m_window;
};

void TestWindowStatements::init()
{
    // The run is built on the context and the window on both, which fixes the order of these
    // steps.
    m_context = std::make_unique<ZentrelContext>();
    m_run = std::make_unique<RecordingRun>(*m_context);
    // 4365 by 3585 twips is 291 by 239 pixels. Odd lies off the pixel grid, and the last object
    // bears the name that statements reserve for the window itself.
    const WindowDefinitionText definition(
        4365, 3585,
        {
            guiRecord("BUTTON", "Button1", "button", kButtonX, kButtonY, kButtonW, kButtonH),
            guiRecord("TBOX", "Text1", "text box", 450, 1290, 1305, 360),
            guiRecord("TBOX", "Odd", "odd", kOddX, 1700, 1307, 361),
            guiRecord("TAREA", "Area1", "text area", 1950, 1380, 1590, 660),
            guiRecord("PIC", "Pic1", "", 2580, 240, 3000, 1500),
            guiRecord("TBOX", "Window", "named window", 0, 0, 600, 300),
        });
    cBlock block;
    definition.applyTo(block);
    // There is no parent widget to delete the window, so cleanup() has to.
    m_window = new ProgramWindow(*m_context, *m_run, nullptr, kFactor, kFactor);
    m_window->load(block);
    // Label is read by bare name, by quoted name and in another case. Quoted has the quotes inside
    // its value, which shows that they are removed after the lookup too.
    m_context->vars.setVar(QStringLiteral("Label"), QStringLiteral("From a variable"));
    m_context->vars.setVar(QStringLiteral("Quoted"), QStringLiteral("\"quoted value\""));
}

void TestWindowStatements::cleanup()
{
    // The reverse of init(): the window was given references to the run and the context, so it
    // goes before them.
    delete m_window.data();
    m_run.reset();
    m_context.reset();
}

// "var:NAME", "text:OBJECT", "twips:OBJECT.X" (X, Y, W, H), "shown:OBJECT",
// "mode:PICTURE"; "" looks at nothing.
QString TestWindowStatements::probe(const QString& what) const
{
    // The split is at the first colon; for twips the rest is split again at the dot, so
    // "twips:Odd.X" yields the object Odd and the property X.
    const QString kind = what.section(QLatin1Char(':'), 0, 0);
    const QString arg = what.section(QLatin1Char(':'), 1);
    if (kind == QLatin1String("var")) {
        // A negative column means the variable does not exist, which is kept apart from one that
        // exists with an empty value.
        const int column = m_context->vars.FindVar(arg);
        return column < 0 ? QStringLiteral("<undefined>") : m_context->vars.valueAt(column);
    }
    if (kind == QLatin1String("text"))
        return object(arg)->sText();
    if (kind == QLatin1String("twips")) {
        const cGUI_obj* o = object(arg.section(QLatin1Char('.'), 0, 0));
        const QString p = arg.section(QLatin1Char('.'), 1);
        // Whatever is not X, Y or W reads the height, so a misspelt property in a look goes
        // unnoticed here.
        const int v = p == QLatin1String("X")   ? o->X()
                      : p == QLatin1String("Y") ? o->Y()
                      : p == QLatin1String("W") ? o->w()
                                                : o->h();
        return QString::number(v);
    }
    // isHidden() tells the widget's own state. isVisible() would also be false whenever the window
    // around it is not on screen.
    if (kind == QLatin1String("shown"))
        return object(arg)->objGUI->isHidden() ? QStringLiteral("no") : QStringLiteral("yes");
    // The object must be a picture, since the cast gives null for another widget.
    if (kind == QLatin1String("mode"))
        return qobject_cast<PictureBox*>(object(arg)->objGUI.data())->drawMode() ==
                       PictureBox::DrawMode::Invert
                   ? QStringLiteral("INVERT")
                   : QStringLiteral("NORMAL");
    // A misspelt kind ends here as well and would match a row that expects an empty text.
    return QString();
}

void TestWindowStatements::statements_data()
{
    // A flat list taken in pairs: {"Pic1.VISIBLE", "no"} is one statement, and two statements need
    // four entries.
    QTest::addColumn<QStringList>("before"); // statements that must succeed first: target, source, ...
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("message"); // "" for none
    QTest::addColumn<bool>("messageIsStart");
    QTest::addColumn<QString>("look");
    QTest::addColumn<QString>("seen");

    // An empty message stands for success in silence: statements() then requires the message list
    // to be empty.
    const QStringList none;
    const QString ok;
    // Adds one row and works out messageIsStart from the message itself, so texts from failure()
    // are matched by their start and the others in full. Without a look the row checks just result
    // and message.
    auto row = [&](const char* name, const QStringList& before, const QString& target, const QString& source,
                   bool result, const QString& message, const QString& look = QString(),
                   const QString& seen = QString()) {
        const bool start = message.startsWith(QLatin1String("Error in object definition: "));
        QTest::newRow(name) << before << target << source << result << message << start << look << seen;
    };

    // TEXT
    row("TEXT with \\n sets two lines", none, "Button1.text", "\"Hello\\nworld\"", true, ok, "text:Button1",
        "Hello" + kLineBreak + "world");
    // The backslash and n are turned into a real CR LF when written, so the read returns the line
    // break and not the two characters.
    row("TEXT read back has a real line break", {"Button1.text", "\"Hello\\nworld\""}, "t", "Button1.TEXT",
        true, ok, "var:t", "Hello" + kLineBreak + "world");
    row("TEXT \\N in capitals on a text area", none, "Area1.TEXT", "one\\Ntwo", true, ok, "text:Area1",
        "one" + kLineBreak + "two");
    row("TEXT from a variable", none, "Button1.TEXT", "Label", true, ok, "text:Button1", "From a variable");
    // Quotes do not make the source a literal: the name inside them is still looked up as a
    // variable.
    row("TEXT from a quoted variable name", none, "Button1.TEXT", "\"Label\"", true, ok, "text:Button1",
        "From a variable");
    row("TEXT from a variable holding quotes", none, "Button1.TEXT", "Quoted", true, ok, "text:Button1",
        "quoted value");
    // If the name were matched by case, a second variable would appear and Label would still hold
    // "From a variable".
    row("TEXT read into a variable named in another case", none, "label", "Text1.TEXT", true, ok, "var:Label",
        "text box");
    // A picture accepts TEXT without complaint: the statement succeeds and the text stays empty.
    row("TEXT on a picture changes nothing", none, "Pic1.TEXT", "hi", true, ok, "text:Pic1", "");
    row("TEXT of a picture reads empty", none, "t", "Pic1.TEXT", true, ok, "var:t", "");
    row("object name in another case", none, "button1.text", "lower", true, ok, "text:Button1", "lower");

    // Geometry read: pixels, rounded down
    row("X read", none, "name", "Button1.X", true, ok, "var:name", pixelsDown(kButtonX));
    row("Y read", none, "top", "Button1.y", true, ok, "var:top", pixelsDown(kButtonY));
    row("W read", none, "wide", "Button1.W", true, ok, "var:wide", pixelsDown(kButtonW));
    row("H read", none, "high", "Button1.h", true, ok, "var:high", pixelsDown(kButtonH));
    row("X between pixels rounds down", none, "left", "Odd.X", true, ok, "var:left", pixelsDown(kOddX));

    // Geometry write: twips = pixels x factor, halves to even
    row("X write", none, "Button1.X", "10", true, ok, "twips:Button1.X", twipsOf(10));
    // 2.5 x 15 is 37.5, which goes up to the even 38; in the next row 3.5 x 15 is 52.5, which goes
    // down to 52. The sources are quoted because a bare dot would make them object references.
    row("Y half rounds to even, up", none, "Button1.Y", "\"2.5\"", true, ok, "twips:Button1.Y", "38");
    row("Y half rounds to even, down", none, "Button1.Y", "\"3.5\"", true, ok, "twips:Button1.Y", "52");
    row("W write", none, "Pic1.W", "100", true, ok, "twips:Pic1.W", twipsOf(100));
    row("H write", none, "Pic1.H", "\"7.5\"", true, ok, "twips:Pic1.H", "112");
    // Sizes of 0 or less are skipped, not refused: the result is true, no message appears and the
    // width stays at 1245 twips.
    row("W of 0 is ignored", none, "Button1.W", "0", true, ok, "twips:Button1.W", QString::number(kButtonW));
    row("W below 0 is ignored", none, "Button1.W", "-3", true, ok, "twips:Button1.W",
        QString::number(kButtonW));
    // Reading stops at the first character that is not part of the number, so 12abc gives 12
    // pixels, or 180 twips. With no leading number the value is 0, which is a valid position.
    row("leading number of a text", none, "Button1.X", "12abc", true, ok, "twips:Button1.X", twipsOf(12));
    row("no number reads 0", none, "Button1.X", "abc", true, ok, "twips:Button1.X", "0");
    // Positions must fit a signed 16-bit number of twips: -2184 x 15 is -32760 and fits, while
    // -2185 x 15 is -32775 and falls below -32768.
    row("lowest position that fits", none, "Button1.X", "-2184", true, ok, "twips:Button1.X", twipsOf(-2184));
    // 3000 x 15 is 45000, above 32767. The look makes sure that the refused value left the old
    // position in place.
    row("position beyond 16 bits", none, "Button1.X", "3000", false, failure("Button1.X", "3000"),
        "twips:Button1.X", QString::number(kButtonX));
    row("position below 16 bits", none, "Button1.X", "-2185", false, failure("Button1.X", "-2185"),
        "twips:Button1.X", QString::number(kButtonX));
    row("size beyond 16 bits", none, "Button1.H", "99999", false, failure("Button1.H", "99999"),
        "twips:Button1.H", QString::number(kButtonH));

    // VISIBLE and DRAWMODE
    row("VISIBLE = 1 hides", none, "Button1.VISIBLE", "1", true, ok, "shown:Button1", "no");
    // The button is hidden first; otherwise it would be visible from the start and the row would
    // pass even if the statement did nothing.
    row("VISIBLE = true shows", {"Button1.VISIBLE", "FALSE"}, "Button1.VISIBLE", "true", true, ok,
        "shown:Button1", "yes");
    row("VISIBLE quoted TRUE shows", {"Pic1.VISIBLE", "no"}, "Pic1.VISIBLE", "\"TRUE\"", true, ok,
        "shown:Pic1", "yes");
    row("DRAWMODE invert", none, "Pic1.DRAWMODE", "invert", true, ok, "mode:Pic1", "INVERT");
    // Inverting first gives the fallback something to change, for the same reason as with VISIBLE.
    row("DRAWMODE anything else is normal", {"Pic1.DRAWMODE", "INVERT"}, "Pic1.DrawMode", "xor", true, ok,
        "mode:Pic1", "NORMAL");
    row("DRAWMODE on a button", none, "Button1.DRAWMODE", "INVERT", false,
        failure("Button1.DRAWMODE", "INVERT"));

    // LINE
    row("LINE quoted with a decimal point", none, "Pic1.LINE", "\"0,0,10.5,5\"", true, ok);
    // The dot in 10.5 makes the unquoted source look like an object reference, and with a dot in
    // the target too, both sides count as objects.
    row("LINE unquoted with a decimal point", none, "Pic1.LINE", "0,0,10.5,5", false, kObjectToObject);
    // Four numbers are required and what comes after them is not examined, so junk does no harm
    // here, while a in third place fails the statement below.
    row("LINE items beyond the fourth ignored", none, "Pic1.LINE", "0,0,10,5,junk", true, ok);
    row("LINE with three items", none, "Pic1.LINE", "0,0,100", false, failure("Pic1.LINE", "0,0,100"));
    row("LINE with an item that is no number", none, "Pic1.LINE", "0,0,a,5", false,
        failure("Pic1.LINE", "0,0,a,5"));
    row("LINE on a text box", none, "Text1.LINE", "0,0,1,1", false, failure("Text1.LINE", "0,0,1,1"));

    // IMAGE without a file
    row("IMAGE on a text area", none, "Area1.IMAGE", "\"pic.png\"", false, failure("Area1.IMAGE", "pic.png"));
    // A file that is not there is no error on a button or a picture. The text area above fails
    // because of its kind.
    row("IMAGE of no file on a button", none, "Button1.IMAGE", "\"nothing.png\"", true, ok);
    row("IMAGE of no file on a picture", none, "Pic1.IMAGE", "\"nothing.png\"", true, ok);

    // Refusals
    row("unknown object, written", none, "Nope.TEXT", "\"hi\"", false, notFound("Nope.TEXT", "hi", "Nope"));
    // A failed read must not create its target variable, not even an empty one.
    row("unknown object, read", none, "v", "Nope.X", false, notFound("v", "Nope.X", "Nope"), "var:v",
        "<undefined>");
    // The source is split at its dot into an object 3 with a property 5, so the complaint is about
    // a missing object and not about a number.
    row("a number with a decimal point", none, "x", "3.5", false, notFound("x", "3.5", "3"));
    row("unknown property", none, "Button1.COLOR", "5", false,
        cannotDo("Button1.COLOR", "5", "Property not found!"));
    // The blank is not trimmed, so " X" is not taken for X and the button stays where it is.
    row("property with a blank", none, "Button1. X", "5", false,
        cannotDo("Button1. X", "5", "Property not found!"), "twips:Button1.X", QString::number(kButtonX));
    // The object name ends at the first dot. Button1 is therefore found, and it is the property
    // that is refused.
    row("property with a second dot", none, "Button1.X.Y", "\"5\"", false,
        cannotDo("Button1.X.Y", "5", "Property not found!"));
    row("IMAGE is not readable", none, "v", "Pic1.IMAGE", false,
        cannotDo("v", "Pic1.IMAGE", "Property not available for reading!"));
    row("VISIBLE is not readable", none, "v", "Button1.VISIBLE", false,
        cannotDo("v", "Button1.VISIBLE", "Property not available for reading!"));
    row("object to object", none, "Button1.X", "Pic1.X", false, kObjectToObject, "twips:Button1.X",
        QString::number(kButtonX));
    row("other window property, written", none, "WINDOW.COLOR", "\"red\"", false,
        windowProperty("WINDOW.COLOR", "red"));
    row("other window property, read", none, "v", "window.Caption", false,
        windowProperty("v", "window.Caption"));
    // The word Window is taken for the program window before objects are searched, in any case of
    // letters, so the text box of that name keeps its text.
    row("an object named Window is out of reach", none, "Window.TEXT", "x", false,
        windowProperty("Window.TEXT", "x"), "text:Window", "named window");
}

void TestWindowStatements::statements()
{
    QFETCH(QStringList, before);
    QFETCH(QString, target);
    QFETCH(QString, source);
    QFETCH(bool, result);
    QFETCH(QString, message);
    QFETCH(bool, messageIsStart);
    QFETCH(QString, look);
    QFETCH(QString, seen);

    // Steps through target and source pairs; a leftover single entry would be skipped.
    for (qsizetype i = 0; i + 1 < before.size(); i += 2)
        QVERIFY(m_window->processObjectDefinition(before[i], before[i + 1]));
    // Checked before the statement under test, so a message from loading the window or from the
    // preparation is not mistaken for its result.
    QCOMPARE(m_context->messages.messages(), QStringList());

    QCOMPARE(m_window->processObjectDefinition(target, source), result);

    const QStringList messages = m_context->messages.messages();
    if (message.isEmpty()) {
        QCOMPARE(messages, QStringList());
    } else if (messageIsStart) {
        // Exactly one message: a failure reported twice fails the row too. The size check also
        // guards the access to messages[0].
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].startsWith(message), qPrintable(messages[0]));
        // A description of what went wrong follows.
        QVERIFY(messages[0].size() > message.size());
    } else {
        QCOMPARE(messages, QStringList{message});
    }
    if (!look.isEmpty())
        QCOMPARE(probe(look), seen);
}

void TestWindowStatements::windowSize()
{
    // The frame's measures come from the window system, so the window has to be on screen before
    // its outer size is compared.
    m_window->present();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));

    QVERIFY(m_window->processObjectDefinition(QStringLiteral("x"), QStringLiteral("WINDOW.W")));
    QVERIFY(m_window->processObjectDefinition(QStringLiteral("y"), QStringLiteral("Window.h")));
    // Window sizes are read in pixels, not twips, and include title bar and borders.
    QCOMPARE(probe(QStringLiteral("var:x")), QString::number(m_window->frameGeometry().width()));
    QCOMPARE(probe(QStringLiteral("var:y")), QString::number(m_window->frameGeometry().height()));
    // The whole window, frame included: never less than the client size.
    QVERIFY(probe(QStringLiteral("var:x")).toInt() >= qRound(4365 / kFactor));

    QVERIFY(m_window->processObjectDefinition(QStringLiteral("WINDOW.W"), QStringLiteral("400")));
    QVERIFY(m_window->processObjectDefinition(QStringLiteral("window.H"), QStringLiteral("\"300\"")));
    // The window system may apply a new size later, so these comparisons are retried until they
    // hold or time out.
    QTRY_COMPARE(m_window->frameGeometry().width(), 400);
    QTRY_COMPARE(m_window->frameGeometry().height(), 300);
    QCOMPARE(m_context->messages.messages(), QStringList());
}

void TestWindowStatements::refusedWindowSize()
{
    // The size is taken before the statement, since a refused width must leave both dimensions
    // alone. Unlike objects, where -3 is ignored, the window reports a negative width as a
    // failure.
    const QSize before = m_window->size();
    QVERIFY(!m_window->processObjectDefinition(QStringLiteral("WINDOW.W"), QStringLiteral("-1")));
    QCOMPARE(m_context->messages.messages().size(), 1);
    QVERIFY(m_context->messages.messages()[0].startsWith(
        failure(QStringLiteral("WINDOW.W"), QStringLiteral("-1"))));
    QCOMPARE(m_window->size(), before);
}

// Supplies main() with the application object that widgets need. The .moc include after it is
// required because a class with Q_OBJECT is defined in this .cpp.
QTEST_MAIN(TestWindowStatements)
#include "TestWindowStatements.moc"
