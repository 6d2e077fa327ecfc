// What the Java export writes, line by line, without any dialog.
#include "JavaExport.h"
#include "OkButtonJavaFile.h"

#include <QTest>

namespace {

// One exported record: type, name, text, left, top, width and height in twips, then two function
// names. Each field ends with a bar, the last one too, so records can be joined with nothing
// between them.
const QString kOkButton = QStringLiteral("BUTTON|OkButton|button|705|600|1245|480|Greet||");

// Uses one factor for both axes. With the default frame of 0 the window's height is the canvas
// height alone.
JavaExport::Screen screen(double factor, double frame = 0)
{
    JavaExport::Screen s;
    s.twipsPerPixelX = factor;
    s.twipsPerPixelY = factor;
    s.frameHeightPixels = frame;
    return s;
}

// Splits at CR LF only, so a bare LF would stay inside a line and show up as a difference. Just
// one empty last element is dropped: a source ending in a blank line keeps that blank line in the
// list.
QStringList linesOf(const QString& source)
{
    QStringList lines = source.split(QStringLiteral("\r\n"));
    // The last line ends with CR LF too.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// At 15 twips a pixel the fixed geometry 15, 30, 45, 60 becomes 1, 2, 3, 4, four different
// numbers, so swapped fields would be noticed. Both function fields are empty. The text goes in as
// it is, so a bar inside it would shift the fields after it.
QString record(const QString& type, const QString& name, const QString& text = QStringLiteral("t"))
{
    return type + QLatin1Char('|') + name + QLatin1Char('|') + text + QStringLiteral("|15|30|45|60|||");
}

} // namespace

// The tests call the exporter's functions directly with definition strings and keep no state
// between them. A slot ending in _data fills the rows for the slot of the same name, which Qt Test
// then runs once per row; the column names have to match the names given to QFETCH.
class TestJavaExport : public QObject {
    Q_OBJECT

private slots:
    void okButtonWindowLineByLine();
    void everyLineEndsWithCrLf();
    void partsOfTheOkButtonWindow();
    void windowWithoutButtonsIsACompleteClass();
    void textAreasAndButtonsInOrder();
    void geometryRoundsHalvesToEven_data();
    void geometryRoundsHalvesToEven();
    void sizeAddsTheFrameToTheHeight_data();
    void sizeAddsTheFrameToTheHeight();
    void textsAreEscaped_data();
    void textsAreEscaped();
    void namesAreChecked_data();
    void namesAreChecked();
    void refusedWindowGivesNoSource();
    void nonAsciiNamesAreWrittenAsEscapes();
};

void TestJavaExport::okButtonWindowLineByLine()
{
    // The size is in twips as well: 4365 / 15 = 291 and 3585 / 15 = 239 pixels.
    const JavaExport::Result made =
        JavaExport::makeSource(QStringLiteral("4365|3585|"), kOkButton, screen(15));
    QVERIFY2(made.ok(), qPrintable(made.error));
    const QStringList actual = linesOf(made.source);
    const QStringList expected = QString::fromLatin1(kOkButtonFile).split(QLatin1Char('\n'));
    const QStringList wanted = expected.mid(0, expected.size() - 1); // the raw text's last line end
    // The lines are compared before the counts, so a failure names the first line that differs.
    // The loop stops at the shorter list to keep at() in range; the count check after it catches
    // missing or extra lines.
    for (int i = 0; i < std::min(actual.size(), wanted.size()); ++i)
        QVERIFY2(actual.at(i) == wanted.at(i), qPrintable(QStringLiteral("line %1: \"%2\" instead of \"%3\"")
                                                              .arg(i + 1)
                                                              .arg(actual.at(i), wanted.at(i))));
    QCOMPARE(actual.size(), wanted.size());
}

void TestJavaExport::everyLineEndsWithCrLf()
{
    // The second component's text holds a line break of its own, so the check covers a text that
    // spans lines as well as the template.
    const QString source = JavaExport::makeSource(QStringLiteral("4365|3585|"),
                                                  kOkButton + record("TAREA", "Area", "a\r\nb"), screen(15))
                               .source;
    // The source ends with the closing brace's line followed by one blank line.
    QVERIFY(source.endsWith(QStringLiteral("}\r\n\r\n")));
    // If there are as many LFs as CR LF pairs, no LF stands alone; the next line shows the same
    // for CR.
    QCOMPARE(source.count(QLatin1Char('\n')), source.count(QStringLiteral("\r\n")));
    QCOMPARE(source.count(QLatin1Char('\r')), source.count(QStringLiteral("\r\n")));
}

void TestJavaExport::partsOfTheOkButtonWindow()
{
    QCOMPARE(JavaExport::writeDeclarations(kOkButton), QStringList{"JButton OkButton;"});
    // Each component gives four lines: create, place, add to the panel, register the listener. The
    // numbers are the record's twips divided by 15: 705 gives 47, 600 gives 40, 1245 gives 83 and
    // 480 gives 32.
    QCOMPARE(JavaExport::writeConstruction(kOkButton, screen(15)),
             (QStringList{"OkButton = new JButton(\"button\");", "OkButton.reshape(47,40,83,32);",
                          "pMain.add (OkButton);", "OkButton.addActionListener(this);"}));
    // The record's function name, Greet, is not carried over; the branch holds only a placeholder
    // comment.
    QCOMPARE(JavaExport::writeActionListener(kOkButton),
             (QStringList{"public void actionPerformed(ActionEvent e){", "  Object src=e.getSource();",
                          "  if (src == OkButton) {", "            // add your code here!", "  }", "}"}));
    QCOMPARE(JavaExport::writeWindowSize(QStringLiteral("4365|3585|"), screen(15)),
             (QStringList{"setContentPane (pMain);", "setSize(291,239);", "setVisible(true);"}));
}

void TestJavaExport::windowWithoutButtonsIsACompleteClass()
{
    // Neither type has a counterpart in the export, so this window has objects but no components.
    const QString objects = record("TBOX", "Box") + record("PIC", "Pic", "");
    const JavaExport::Result made = JavaExport::makeSource(QStringLiteral("4365|3585|"), objects, screen(15));
    QVERIFY(made.ok());
    QVERIFY(JavaExport::writeDeclarations(objects).isEmpty());
    QVERIFY(JavaExport::writeConstruction(objects, screen(15)).isEmpty());
    // The method has to be there even with no branches: the class implements ActionListener, and
    // Java does not compile a concrete class that lacks actionPerformed.
    QCOMPARE(
        JavaExport::writeActionListener(objects),
        (QStringList{"public void actionPerformed(ActionEvent e){", "  Object src=e.getSource();", "}"}));
    // Text boxes and pictures appear nowhere.
    QVERIFY(!made.source.contains(QStringLiteral("Box")));
    QVERIFY(!made.source.contains(QStringLiteral("Pic")));

    // Between the class line and the constructor: the template's blank line
    // and the blank line after the (empty) declarations.
    const QStringList lines = linesOf(made.source);
    // The whole line must match. If it were missing, indexOf would give -1 and the slice below
    // would start at the top of the file, which makes the comparison fail.
    const qsizetype classLine =
        lines.indexOf(QStringLiteral("public class GuiTest extends JFrame implements ActionListener {"));
    QCOMPARE(lines.mid(classLine + 1, 3), (QStringList{"", "", "    public GuiTest () {"}));
    const qsizetype panel = lines.indexOf(QStringLiteral("        JPanel pMain = new JPanel (null);"));
    // Here too the empty construction part leaves its own blank line after the template's, and the
    // window size lines follow directly.
    QCOMPARE(lines.mid(panel + 1, 4), (QStringList{"", "", "setContentPane (pMain);", "setSize(291,239);"}));
}

void TestJavaExport::textAreasAndButtonsInOrder()
{
    // Exported and skipped types alternate, so the order of the output can be checked across the
    // gaps. The last record shows that types are matched with regard to case: "button" is not
    // BUTTON.
    const QString objects = record("TAREA", "First") + record("TBOX", "Skipped") +
                            record("BUTTON", "Second") + record("PIC", "Also") +
                            record("button", "WrongCase");
    // A text area becomes a JTextField, not a JTextArea.
    QCOMPARE(JavaExport::writeDeclarations(objects), (QStringList{"JTextField First;", "JButton Second;"}));
    const QStringList built = JavaExport::writeConstruction(objects, screen(15));
    // Two components of four lines each. The second one therefore starts at index 4.
    QCOMPARE(built.size(), 8);
    QCOMPARE(built.at(0), QStringLiteral("First = new JTextField(\"t\");"));
    QCOMPARE(built.at(1), QStringLiteral("First.reshape(1,2,3,4);"));
    QCOMPARE(built.at(4), QStringLiteral("Second = new JButton(\"t\");"));
    const QStringList listener = JavaExport::writeActionListener(objects);
    // The listener opens with two lines and then has three for each component, so the branches
    // start at indexes 2 and 5.
    QCOMPARE(listener.at(2), QStringLiteral("  if (src == First) {"));
    QCOMPARE(listener.at(5), QStringLiteral("  if (src == Second) {"));
    QCOMPARE(listener.size(), 2 + 3 * 2 + 1);
}

void TestJavaExport::geometryRoundsHalvesToEven_data()
{
    QTest::addColumn<QString>("geometry");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QString>("reshape");
    // 2.5 goes down to 2, 3.5 up to 4, 1.5 up to 2 and 0.5 down to 0. Rounding halves away from
    // zero would give 3, 4, 2, 1.
    QTest::newRow("halves at 10") << "25|35|15|5" << 10.0 << "A.reshape(2,4,2,0);";
    // The sign makes no difference to the rule: -2.5 becomes -2 and -3.5 becomes -4, while 4.5
    // becomes 4 and 5.5 becomes 6.
    QTest::newRow("negative half") << "-25|-35|45|55" << 10.0 << "A.reshape(-2,-4,4,6);";
    // 705 / 12 = 58.75 becomes 59 and 1245 / 12 = 103.75 becomes 104; the other two divide evenly.
    QTest::newRow("12 twips a pixel") << "705|600|1245|480" << 12.0 << "A.reshape(59,50,104,40);";
    QTest::newRow("missing fields read 0") << "|||" << 15.0 << "A.reshape(0,0,0,0);";
}

void TestJavaExport::geometryRoundsHalvesToEven()
{
    QFETCH(QString, geometry);
    QFETCH(double, factor);
    QFETCH(QString, reshape);
    const QString objects = QStringLiteral("BUTTON|A|t|") + geometry + QStringLiteral("|||");
    // The reshape line is the second of the component's lines. value() gives an empty string when
    // the list is too short, so the comparison fails instead of the index running out of range.
    QCOMPARE(JavaExport::writeConstruction(objects, screen(factor)).value(1), reshape);
}

void TestJavaExport::sizeAddsTheFrameToTheHeight_data()
{
    QTest::addColumn<QString>("sSIZE");
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("frame");
    QTest::addColumn<QString>("line");
    QTest::newRow("no frame") << "4365|3585|" << 15.0 << 0.0 << "setSize(291,239);";
    // Only the height takes the frame: 239 + 23 = 262, while the width stays 291.
    QTest::newRow("caption and borders") << "4365|3585|" << 15.0 << 23.0 << "setSize(291,262);";
    // 299.17 rounds to 299 before the frame's 0.4 comes on top.
    QTest::newRow("rounded before the frame") << "4365|3590|" << 12.0 << 0.4 << "setSize(364,299);";
    // Missing numbers count as 0, which leaves just the frame's 4 pixels.
    QTest::newRow("empty size") << "" << 15.0 << 4.0 << "setSize(0,4);";
    // A width too large for an int is held at the largest int. The height, 5 / 15, rounds to 0.
    QTest::newRow("beyond an int") << "1E+30|5|" << 15.0 << 0.0 << "setSize(2147483647,0);";
}

void TestJavaExport::sizeAddsTheFrameToTheHeight()
{
    QFETCH(QString, sSIZE);
    QFETCH(double, factor);
    QFETCH(double, frame);
    QFETCH(QString, line);
    QCOMPARE(JavaExport::writeWindowSize(sSIZE, screen(factor, frame)).value(1), line);
}

void TestJavaExport::textsAreEscaped_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("literal");
    QTest::newRow("quotes") << "say \"hi\""
                            << "say \\\"hi\\\"";
    QTest::newRow("backslash") << "C:\\new\\table"
                               << "C:\\\\new\\\\table";
    // The break is written as \r\n and not as Unicode escapes: Java turns those into real
    // characters before it reads the literal, and a real line break would end it.
    QTest::newRow("line break") << "one\r\ntwo"
                                << "one\\r\\ntwo";
    QTest::newRow("tab") << "a\tb"
                         << "a\\tb";
    // Other control characters become octal escapes, 0x1f giving \037. With three digits
    // throughout, a digit that follows in the text cannot be read as part of the escape.
    QTest::newRow("other control") << QString(QChar(1)) + QChar(0x1f) + QChar(0x7f) << "\\001\\037\\177";
    // Doubling the backslash keeps Java from reading the typed characters as a Unicode escape, so
    // the user's text appears as typed.
    QTest::newRow("a unicode escape typed") << "\\u000a"
                                            << "\\\\u000a";
    QTest::newRow("non-ASCII") << QString::fromUtf8("\xc3\xa9t\xc3\xa9") << "\\u00e9t\\u00e9";
    // Escapes are written per UTF-16 unit, so a character beyond the BMP takes two, its surrogate
    // pair.
    QTest::newRow("outside the BMP") << QString::fromUtf8("\xf0\x9f\x98\x80") << "\\ud83d\\ude00";
    QTest::newRow("comment marks") << "*/ /* //"
                                   << "*/ /* //";
    QTest::newRow("plain") << "button"
                           << "button";
}

void TestJavaExport::textsAreEscaped()
{
    QFETCH(QString, text);
    QFETCH(QString, literal);
    QCOMPARE(JavaExport::stringLiteralBody(text), literal);
    const QString objects = QStringLiteral("BUTTON|A|") + text + QStringLiteral("|0|0|15|15|||");
    // The same body has to arrive unchanged between the quotes of the constructor call. None of
    // the texts contains a bar, which would end the text field early.
    QCOMPARE(JavaExport::writeConstruction(objects, screen(15)).value(0),
             QStringLiteral("A = new JButton(\"") + literal + QStringLiteral("\");"));
}

void TestJavaExport::namesAreChecked_data()
{
    QTest::addColumn<QString>("objects");
    QTest::addColumn<QString>("error");
    QTest::newRow("identifiers") << record("BUTTON", "ok1") + record("TAREA", "_x") + record("BUTTON", "$y")
                                 << "";
    // The literal is split before the final e because a hex escape takes in every hex digit that
    // follows, and e is one.
    QTest::newRow("unicode letters") << record("BUTTON", QString::fromUtf8("Gr\xc3\xb6\xc3\x9f"
                                                                           "e"))
                                     << "";
    // Java tells ok from OK, so both may stand here, whereas the window editor's own name check
    // treats them as the same name.
    QTest::newRow("case makes a difference") << record("BUTTON", "ok") + record("BUTTON", "OK") << "";
    // Names that could not stand in Java do no harm on types that are left out of the source.
    QTest::newRow("text boxes are not exported") << record("TBOX", "not java") + record("PIC", "class") << "";
    QTest::newRow("blank inside") << record("BUTTON", "my button")
                                  << "Cannot make GuiTest.java: the name \"my button\" is not a Java "
                                     "identifier (letters, digits, _ and $, "
                                     "not starting with a digit).";
    QTest::newRow("leading digit") << record("TAREA", "1st")
                                   << "Cannot make GuiTest.java: the name \"1st\" is not "
                                      "a Java identifier (letters, digits, _ and $, not "
                                      "starting with a digit).";
    // An empty name is refused even when it occurs once, although the window editor accepts a
    // single one.
    QTest::newRow("empty") << record("BUTTON", "")
                           << "Cannot make GuiTest.java: the name \"\" is not a Java "
                              "identifier (letters, digits, _ and $, not starting with a "
                              "digit).";
    QTest::newRow("dash") << record("BUTTON", "a-b")
                          << "Cannot make GuiTest.java: the name \"a-b\" is not a Java "
                             "identifier (letters, digits, _ and $, not starting with a "
                             "digit).";
    QTest::newRow("keyword")
        << record("BUTTON", "class")
        << "Cannot make GuiTest.java: the name \"class\" is a word of the Java language.";
    QTest::newRow("literal") << record("TAREA", "null")
                             << "Cannot make GuiTest.java: the name \"null\" is a word of the Java language.";
    QTest::newRow("underscore") << record("BUTTON", "_")
                                << "Cannot make GuiTest.java: the name \"_\" is a word of the Java language.";
    // pMain is the panel variable in the generated constructor, and a component of that name would
    // clash with it.
    QTest::newRow("the panel")
        << record("BUTTON", "pMain")
        << "Cannot make GuiTest.java: the name \"pMain\" is used by the generated code "
           "itself.";
    // In Java a field named System hides the class System wherever both could be meant.
    QTest::newRow("System")
        << record("TAREA", "System")
        << "Cannot make GuiTest.java: the name \"System\" is used by the generated code itself.";
    // Components become fields of one class, so a name must be unique across types, not just among
    // the buttons.
    QTest::newRow("twice") << record("BUTTON", "A") + record("TAREA", "A")
                           << "Cannot make GuiTest.java: the name \"A\" is given to two components.";
    // Checking follows the order of the records: "x y" is reported, and the keyword after it is
    // not mentioned.
    QTest::newRow("first fault reported")
        << record("BUTTON", "fine") + record("BUTTON", "x y") + record("BUTTON", "if")
        << "Cannot make GuiTest.java: the name \"x y\" is not a Java identifier "
           "(letters, digits, _ and $, not starting with a digit).";
}

void TestJavaExport::namesAreChecked()
{
    QFETCH(QString, objects);
    QFETCH(QString, error);
    QCOMPARE(JavaExport::checkNames(objects), error);
    // makeSource has to pass on the same message unchanged; an empty one means the names were
    // accepted.
    QCOMPARE(JavaExport::makeSource(QStringLiteral("4365|3585|"), objects, screen(15)).error, error);
}

void TestJavaExport::refusedWindowGivesNoSource()
{
    // The first button is valid, so this also shows that no half-finished source is handed back
    // once a later name is refused.
    const JavaExport::Result made = JavaExport::makeSource(
        QStringLiteral("4365|3585|"), kOkButton + record("BUTTON", "two words"), screen(15));
    QVERIFY(!made.ok());
    QVERIFY(made.source.isEmpty());
}

void TestJavaExport::nonAsciiNamesAreWrittenAsEscapes()
{
    const QString objects = record("BUTTON",
                                   QString::fromUtf8("Gr\xc3\xb6\xc3\x9f"
                                                     "e"),
                                   QString::fromUtf8("\xc3\xa9"));
    const JavaExport::Result made = JavaExport::makeSource(QStringLiteral("4365|3585|"), objects, screen(15));
    QVERIFY(made.ok());
    // Java accepts Unicode escapes inside identifiers too, so the declared name is still the
    // user's own.
    QCOMPARE(JavaExport::writeDeclarations(objects), QStringList{"JButton Gr\\u00f6\\u00dfe;"});
    // With nothing but ASCII in it, the file reads the same in the common encodings a Java
    // compiler may assume.
    for (const QChar c : made.source)
        QVERIFY2(c.unicode() < 0x80, "the file holds only ASCII");
}

// Runs without an application object, so no test here may create a widget or depend on an event
// loop.
QTEST_APPLESS_MAIN(TestJavaExport)
#include "tst_JavaExport.moc"
