// Whatever the export writes compiles: GuiTest.java is made through the
// dialog from windows with awkward texts and names and handed to javac.
#include "EditorHarness.h"
#include "JavaExportDialog.h"
#include "cBlock.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Builds one object record with Left and Right as its functions; the geometry arrives as four
// numbers already joined by bars. The closing bar lets records be strung together: a PIC named
// class with no text at 0|0|9|9 becomes PIC|class||0|0|9|9|Left|Right|.
QString object(const QString& type, const QString& name, const QString& text, const QString& geometry)
{
    return type + QLatin1Char('|') + name + QLatin1Char('|') + text + QLatin1Char('|') + geometry +
           QStringLiteral("|Left|Right|");
}

} // namespace

class TestJavaCompile : public QObject {
    Q_OBJECT

private slots:
    void exportedWindowCompiles_data();
    void exportedWindowCompiles();
};

void TestJavaCompile::exportedWindowCompiles_data()
{
    QTest::addColumn<QString>("sSIZE");
    QTest::addColumn<QString>("sOBJECTS");
    QTest::newRow("one button") << "4365|3585|"
                                << "BUTTON|OkButton|button|705|600|1245|480|Greet||";
    // Neither name can stand in Java as it is: one contains spaces, the other is a keyword.
    QTest::newRow("no buttons or text areas")
        << "4365|3585|"
        << object("TBOX", "not a name", "x", "0|0|300|300") + object("PIC", "class", "", "0|0|9|9");
    // Quotes, backslashes, line breaks and control characters would break a Java string literal. A
    // backslash-u sequence is worse, as javac turns it into its character before it looks for
    // tokens. The comment marks, the characters beyond ASCII and the name Object test the
    // remaining places. The one UTF-8 name is split into two literals because the hex escape would
    // otherwise take in the e that follows.
    QTest::newRow("awkward texts and names")
        << "6000|4500|"
        << object("BUTTON", "quoted", "say \"hi\" to C:\\new\\table", "15|15|900|300") +
               object("TAREA", "lines", "one\r\ntwo\tand a tab", "15|400|900|600") +
               object("BUTTON", "controls", QString(QChar(1)) + QStringLiteral("\\u000a") + QChar(0x7f),
                      "0|0|15|15") +
               object("TAREA",
                      QString::fromUtf8("Gr\xc3\xb6\xc3\x9f"
                                        "e"),
                      QString::fromUtf8("\xc3\xa9 \xf0\x9f\x98\x80 */ /*"), "-30|-30|45|45") +
               object("BUTTON", "$dollar", "", "0|0|0|0") + object("BUTTON", "_under", "x", "1|2|3|4") +
               object("BUTTON", "Object", "types are fine", "5|5|5|5");
}

void TestJavaCompile::exportedWindowCompiles()
{
    QFETCH(QString, sSIZE);
    QFETCH(QString, sOBJECTS);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // A new document for each row, so nothing carries over from the previous window.
    EditorHarness h;
    cBlock& block = h.addBlock();
    block.zAction = QStringLiteral("WINDOW");
    block.zParam1 = sSIZE;
    block.zParam2 = sOBJECTS;
    block.zParam3 = QStringLiteral("||");

    JavaExportDialog dialog(h.doc, folder.path(), 15.0, 15.0);
    // Called directly rather than clicked, for its result; on failure the messages the export
    // reported become the failure text.
    QVERIFY2(dialog.cmdMake_Click(), qPrintable(h.sink.messages.join(QLatin1Char('\n'))));

    // US-ASCII: a byte beyond it would be refused, so the file is plain
    // ASCII whatever the texts held.
    QProcess javac;
    javac.setWorkingDirectory(folder.path());
    // javac reports its errors on the error channel; merged, they are part of what readAll()
    // returns below.
    javac.setProcessChannelMode(QProcess::MergedChannels);
    javac.start(QStringLiteral(ZENTREL_JAVAC),
                {QStringLiteral("-encoding"), QStringLiteral("US-ASCII"), QStringLiteral("-d"),
                 QStringLiteral("classes"), QStringLiteral("GuiTest.java")});
    QVERIFY(javac.waitForStarted());
    // No time limit here: the start of a Java process can be slow.
    QVERIFY(javac.waitForFinished(-1));
    const QString output = QString::fromLocal8Bit(javac.readAll());
    // The exit code has a meaning only after a normal exit, so that is checked first.
    QVERIFY2(javac.exitStatus() == QProcess::NormalExit && javac.exitCode() == 0, qPrintable(output));
    // Shows that javac really produced the class and did not merely end without an error.
    QVERIFY(QFile::exists(folder.filePath(QStringLiteral("classes/GuiTest.class"))));
}

QTEST_MAIN(TestJavaCompile)
#include "tst_JavaCompile.moc"
