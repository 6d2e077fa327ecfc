// The window editor behind the main window: placing a Window block, Edit of
// an existing one, and the Java export started from the editor.
#include "EditorBlockDialogs.h"
#include "EditorFixture.h"
#include "FlowHistory.h"
#include "JavaExportDialog.h"
#include "MainWindow.h"
#include "ModalDriver.h"
#include "RecentValues.h"
#include "SelectionFrame.h"
#include "WindowEditor.h"
#include "cBlock.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// A definition with every kind, a line break in a text, empty and set
// functions, and geometry that falls between two pixels.
const QString kSize = QStringLiteral("6000|4500|");
// Nine fields per object, each closed by a bar: kind, name, text, x, y, width, height and two
// functions. OkButton thus stands at 705, 600, is 1245 by 480 and has Greet as its first function.
const QString kObjects = QStringLiteral("BUTTON|OkButton|button|705|600|1245|480|Greet||"
                                        "TAREA|Notes|line one\r\nline two|1950|1380|1590|660|||"
                                        "PIC|Drawing||2580|240|1020|945||Right|"
                                        "TBOX|Entry|typed|450|1290|1305|360|||"
                                        "BUTTON|Odd|x|-30|7|16|8|||");
// Two fields in the same manner: the first is what cmbFuncOnLoad shows, the second is empty.
const QString kEvents = QStringLiteral("Loaded||");

WindowEditor& editorOf(QWidget& shown)
{
    auto* editor = qobject_cast<WindowEditor*>(&shown);
    if (!editor)
        QTest::qFail("the window editor was not the dialog shown", __FILE__, __LINE__);
    return *editor;
}

// Opened without text translation, so the CR LF pairs that the tests look for survive. A file that
// cannot be read gives an empty string.
QString fileText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

} // namespace

// The editor is modal, so each test hands its script to ModalDriver::whenShown() before the click
// that opens it. That click returns once the dialog has closed, which is why values are collected
// in locals by the script and compared afterwards.
class TestEditorWiring : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each test function, so no test sees the window or
    // document of another.
    void init();
    void cleanup();

    void placingOpensAnEmptyEditor_closingRemovesTheBlock();
    void escapeKeepsTheEditorAndThePlacedBlock();
    void placingWithOkWritesTheBlock();
    void editReadsTheDefinitionAndOkWritesItBackUnchanged();
    void editClosedWithoutOkChangesNothing();
    void editWithOkIsOneStepOfTheHistory();
    void javaExportConfirmsTheEditorFirst();
    void javaExportAfterRefusedNamesExportsTheEarlierDefinition();

private:
    // Valid between init() and cleanup(), as the fixture owns the window.
    MainWindow& w() { return *m_f->window; }
    // A Window block placed with OK and then given the definition above.
    cBlock* placeDefinedBlock();

    std::unique_ptr<EditorFixture> m_f;
    std::unique_ptr<EditorBlockDialogs> m_real;
};

void TestEditorWiring::init()
{
    m_f = std::make_unique<EditorFixture>();
    // A failure here keeps the test function from running.
    QVERIFY(m_f->exposed);
    m_real = std::make_unique<EditorBlockDialogs>(m_f->doc(), &w());
    w().setBlockDialogs(m_real.get());
}

void TestEditorWiring::cleanup()
{
    // The window lets go of the dialogs before they are deleted, and the fixture goes last because
    // the dialogs were built on its document and window.
    w().setBlockDialogs(nullptr);
    m_real.reset();
    m_f.reset();
}

// The placing goes through the editor, but the definition is then assigned directly to the block.
// A test that opens it therefore starts from text the editor has not written. Returns null when no
// block was placed, which callers must check.
cBlock* TestEditorWiring::placeDefinedBlock()
{
    // Registered before place(), which does not return until the editor has been closed.
    ModalDriver::whenShown([](QWidget& shown) { QTest::mouseClick(editorOf(shown).cmdOK, Qt::LeftButton); });
    const int index = m_f->place(w().cmdWindow, QPoint(120, 80));
    cBlock* block = m_f->blockAt(index);
    if (!block)
        return nullptr;
    block->zParam1 = kSize;
    block->zParam2 = kObjects;
    block->zParam3 = kEvents;
    // From here on the modified flag tells what the test itself did.
    m_f->markSaved();
    return block;
}

void TestEditorWiring::placingOpensAnEmptyEditor_closingRemovesTheBlock()
{
    QString name;
    int objects = -1;
    double width = 0;
    double height = 0;
    // The starting values differ from the expected ones (here an empty string, above 0 objects),
    // so a script that never ran cannot pass for a good result.
    QString onLoad = QStringLiteral("unset");
    QString folder;
    ModalDriver::whenShown([&](QWidget& shown) {
        WindowEditor& editor = editorOf(shown);
        name = editor.objectName();
        objects = editor.theGUI.Count();
        width = editor.canvasWidthTwips();
        height = editor.canvasHeightTwips();
        // Joined, so that one comparison with an empty string covers both boxes.
        onLoad = editor.cmbFuncOnLoad->currentText() + editor.cmbFuncOnResize->currentText();
        folder = editor.programFolder();
        // An object is added first, so the block must go even when the editor has content.
        editor.cmdAdd_Click(0);
        editor.close();
    });
    const int index = m_f->place(w().cmdWindow, QPoint(120, 80));

    QCOMPARE(name, QStringLiteral("frmDlgWindow"));
    QCOMPARE(objects, 0);
    QCOMPARE(width, 4365.0);
    QCOMPARE(height, 3585.0);
    QCOMPARE(onLoad, QString());
    QCOMPARE(folder, m_f->programFolder());
    // Closed without OK: the block goes again.
    QCOMPARE(index, -1);
    QCOMPARE(m_f->doc().theBlockCollection.Count(), 0);
    // The dialogs were given the main window as parent; an editor left alive under it would be
    // found here.
    QVERIFY(w().findChildren<WindowEditor*>().isEmpty());
}

void TestEditorWiring::escapeKeepsTheEditorAndThePlacedBlock()
{
    bool stillOpen = false;
    int objects = -1;
    ModalDriver::whenShown([&](QWidget& shown) {
        WindowEditor& editor = editorOf(shown);
        // The object makes a loss of content visible: the count must still be 1 after both key
        // presses.
        editor.cmdAdd_Click(0);
        // From the editor itself and from a box inside it.
        QTest::keyClick(&editor, Qt::Key_Escape);
        QTest::keyClick(editor.txtName, Qt::Key_Escape);
        stillOpen = editor.isVisible();
        objects = editor.theGUI.Count();
        // The editor is still open at this point, and place() returns only after it closes.
        QTest::mouseClick(editor.cmdOK, Qt::LeftButton);
    });
    const int index = m_f->place(w().cmdWindow, QPoint(120, 80));
    QVERIFY(stillOpen);
    QCOMPARE(objects, 1);
    QVERIFY(index != -1);
    QCOMPARE(m_f->doc().theBlockCollection.Count(), 1);
}

void TestEditorWiring::placingWithOkWritesTheBlock()
{
    // Real clicks and key presses this time, so the wiring of the buttons and boxes is tested
    // along with the result.
    ModalDriver::whenShown([](QWidget& shown) {
        WindowEditor& editor = editorOf(shown);
        QTest::mouseClick(editor.cmdAdd[0], Qt::LeftButton);
        // The new object already has a name; selecting it lets the typed text replace it instead
        // of being added to it.
        editor.txtName->selectAll();
        QTest::keyClicks(editor.txtName, QStringLiteral("OkButton"));
        QTest::keyClicks(editor.cmbFunction1, QStringLiteral("Greet"));
        QTest::mouseClick(editor.cmdOK, Qt::LeftButton);
    });
    const int index = m_f->place(w().cmdWindow, QPoint(120, 80));

    QVERIFY(index > 0);
    const cBlock* block = m_f->blockAt(index);
    QCOMPARE(block->zAction, QStringLiteral("WINDOW"));
    QCOMPARE(block->zParam1, QStringLiteral("4365|3585|"));
    // OkButton and Greet were typed; the text and the four numbers are what a newly added button
    // starts with.
    QCOMPARE(block->zParam2, QStringLiteral("BUTTON|OkButton|button|705|600|1245|480|Greet||"));
    // Two empty functions still leave their closing bars, so the field is not empty.
    QCOMPARE(block->zParam3, QStringLiteral("||"));
    QCOMPARE(block->sCaption(), QStringLiteral("window"));
    QVERIFY(w().shp_Selector->isVisible());
    QVERIFY(m_f->doc().bModified);
    // Confirming the editor also puts the function into the recent list, at its end.
    QCOMPARE(m_real->recent().functions().last(), QStringLiteral("Greet"));
    QVERIFY(w().findChildren<WindowEditor*>().isEmpty());
}

void TestEditorWiring::editReadsTheDefinitionAndOkWritesItBackUnchanged()
{
    cBlock* block = placeDefinedBlock();
    QVERIFY(block);

    QStringList names;
    QStringList texts;
    QList<QRect> geometry;
    QString caption;
    double width = 0;
    QString onLoad;
    // The script reads the loaded objects first and then presses OK without changing one, so any
    // difference in the block comes from reading or writing.
    ModalDriver::whenShown([&](QWidget& shown) {
        WindowEditor& editor = editorOf(shown);
        for (const auto& object : editor.theGUI) {
            names << object->sID();
            texts << object->sText();
            geometry << QRect(object->X(), object->Y(), object->w(), object->h());
        }
        // Unkeyed: the objects can be renamed freely here.
        QVERIFY(!editor.theGUI.contains(QStringLiteral("Notes")));
        width = editor.canvasWidthTwips();
        onLoad = editor.cmbFuncOnLoad->currentText();
        // Item() counts from 1, so this is Notes. A text edit takes its mouse events on the
        // viewport, and the click has to go there to select the object.
        QWidget* notes = qobject_cast<QPlainTextEdit*>(editor.theGUI.Item(2)->objGUI.data())->viewport();
        QTest::mouseClick(notes, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        caption = editor.txtCaption->text();
        QTest::mouseClick(editor.cmdOK, Qt::LeftButton);
    });
    QTest::mouseClick(w().cmdEdit, Qt::LeftButton);

    QCOMPARE(names, (QStringList{"OkButton", "Notes", "Drawing", "Entry", "Odd"}));
    QCOMPARE(texts, (QStringList{"button", "line one\r\nline two", "", "typed", "x"}));
    // x, y, width and height come back exactly as written in the definition, without rounding to
    // whole pixels.
    QCOMPARE(geometry.last(), QRect(-30, 7, 16, 8));
    QCOMPARE(width, 6000.0);
    QCOMPARE(onLoad, QStringLiteral("Loaded"));
    // The caption box has a single line, so the CR LF of the text appears there as a backslash and
    // an n.
    QCOMPARE(caption, QStringLiteral("line one\\nline two"));
    // Editor to block and back again: every field as it was.
    QCOMPARE(block->zAction, QStringLiteral("WINDOW"));
    QCOMPARE(block->zParam1, kSize);
    QCOMPARE(block->zParam2, kObjects);
    QCOMPARE(block->zParam3, kEvents);
    // OK marks the flow as modified even though the text written equals the old one.
    QVERIFY(m_f->doc().bModified);
    QVERIFY(m_f->messages().isEmpty());
}

void TestEditorWiring::editClosedWithoutOkChangesNothing()
{
    cBlock* block = placeDefinedBlock();
    QVERIFY(block);
    ModalDriver::whenShown([](QWidget& shown) {
        WindowEditor& editor = editorOf(shown);
        // An added object and a changed name exist in the editor alone until OK, so closing must
        // drop both.
        editor.cmdAdd_Click(1);
        editor.txtName->setText(QStringLiteral("Changed"));
        editor.close();
    });
    QTest::mouseClick(w().cmdEdit, Qt::LeftButton);

    QCOMPARE(block->zParam1, kSize);
    QCOMPARE(block->zParam2, kObjects);
    QCOMPARE(block->zParam3, kEvents);
    QVERIFY(!m_f->doc().bModified);
    // In contrast to closing the editor of a newly placed block, the block stays and keeps its
    // selection frame.
    QVERIFY(w().shp_Selector->isVisible());
    QVERIFY(w().findChildren<WindowEditor*>().isEmpty());
    QVERIFY(m_f->messages().isEmpty());
}

void TestEditorWiring::editWithOkIsOneStepOfTheHistory()
{
    cBlock* block = placeDefinedBlock();
    QVERIFY(block);
    // Counted after the block was placed, so the difference below belongs to the edit.
    const int steps = w().history()->count();
    ModalDriver::whenShown([](QWidget& shown) {
        WindowEditor& editor = editorOf(shown);
        // The click selects OkButton, the first object; the name box then applies to it.
        QTest::mouseClick(editor.theGUI.Item(1)->objGUI, Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
        editor.txtName->setText(QStringLiteral("Renamed"));
        QTest::mouseClick(editor.cmdOK, Qt::LeftButton);
    });
    QTest::mouseClick(w().cmdEdit, Qt::LeftButton);
    QVERIFY(block->zParam2.startsWith(QStringLiteral("BUTTON|Renamed|")));
    QVERIFY(m_f->doc().bModified);
    // However much is changed inside the editor, OK adds a single step.
    QCOMPARE(w().history()->count(), steps + 1);

    // Undo takes the new definition back, and the flow is as saved again.
    w().mnuUndo->trigger();
    // Undo goes back to the text that markSaved() saw, and for that reason the modified flag must
    // clear as well.
    QCOMPARE(block->zParam2, kObjects);
    QVERIFY(!m_f->doc().bModified);
    w().mnuRedo->trigger();
    QVERIFY(block->zParam2.startsWith(QStringLiteral("BUTTON|Renamed|")));
    QVERIFY(m_f->doc().bModified);
}

void TestEditorWiring::javaExportConfirmsTheEditorFirst()
{
    cBlock* block = placeDefinedBlock();
    QVERIFY(block);
    bool editorHiddenDuringExport = false;
    ModalDriver::whenShown([&](QWidget& shown) {
        WindowEditor& editor = editorOf(shown);
        QTest::mouseClick(editor.theGUI.Item(1)->objGUI, Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
        editor.txtName->setText(QStringLiteral("Renamed"));
        // Registered from inside the first script, just before the click that opens the export
        // dialog. It may refer to the editor because that click returns after the export has
        // closed.
        ModalDriver::whenShown([&](QWidget& exporting) {
            // Taken while the export dialog is up; afterwards the editor would be hidden in either
            // case.
            editorHiddenDuringExport = !editor.isVisible();
            QCOMPARE(exporting.objectName(), QStringLiteral("frmJavaTest"));
            QTest::mouseClick(exporting.findChild<QPushButton*>(QStringLiteral("cmdMake")), Qt::LeftButton);
        });
        QTest::mouseClick(editor.cmdJavaExport, Qt::LeftButton);
    });
    QTest::mouseClick(w().cmdEdit, Qt::LeftButton);

    QVERIFY(editorHiddenDuringExport);
    // The export read the block after OK had written the new name.
    QVERIFY(block->zParam2.startsWith(QStringLiteral("BUTTON|Renamed|")));
    const QString java = fileText(m_f->programFolder() + QStringLiteral("GuiTest.java"));
    // The line breaks on both sides make this match a whole line, not a part of a longer one.
    QVERIFY(java.contains(QStringLiteral("\r\nJButton Renamed;\r\n")));
    // An untouched object is exported too; the TAREA is declared as a JTextField.
    QVERIFY(java.contains(QStringLiteral("\r\nJTextField Notes;\r\n")));
    QVERIFY(m_f->messages().contains(QStringLiteral("File created:   GuiTest.java\r\nNow do this: \r\n"
                                                    "   javac GuiTest.java\r\n   java GuiTest")));
}

void TestEditorWiring::javaExportAfterRefusedNamesExportsTheEarlierDefinition()
{
    cBlock* block = placeDefinedBlock();
    QVERIFY(block);
    QStringList nameMessages;
    bool editorShownDuringExport = false;
    ModalDriver::whenShown([&](QWidget& shown) {
        WindowEditor& editor = editorOf(shown);
        // The message is recorded instead of shown, so no further dialog waits for an answer in
        // the middle of the script.
        editor.nameMessage = [&](QWidget*, const QString& text) { nameMessages << text; };
        editor.cmdAdd_Click(0);
        // Names are compared without regard to case: okbutton clashes with the OkButton already
        // there, and the editor refuses to write.
        editor.txtName->setText(QStringLiteral("okbutton"));
        ModalDriver::whenShown([&](QWidget& exporting) {
            editorShownDuringExport = editor.isVisible();
            QTest::mouseClick(exporting.findChild<QPushButton*>(QStringLiteral("cmdMake")), Qt::LeftButton);
        });
        // The refusal does not stop the export; it opens over the visible editor and reads the
        // block as it was before.
        QTest::mouseClick(editor.cmdJavaExport, Qt::LeftButton);
        // Still open for the user to rename; closed here without OK.
        QVERIFY(editor.isVisible());
        editor.close();
    });
    QTest::mouseClick(w().cmdEdit, Qt::LeftButton);

    QCOMPARE(nameMessages.size(), 1);
    QVERIFY(editorShownDuringExport);
    // Neither the refused OK nor the export touched the block.
    QCOMPARE(block->zParam2, kObjects);
    const QString java = fileText(m_f->programFolder() + QStringLiteral("GuiTest.java"));
    QVERIFY(java.contains(QStringLiteral("\r\nJButton OkButton;\r\n")));
    // This search does respect case, so it tells the refused name from the OkButton found above.
    QVERIFY(!java.contains(QStringLiteral("JButton okbutton;")));
}

// Creates the QApplication that the widgets need and runs the private slots as tests.
QTEST_MAIN(TestEditorWiring)
#include "tst_EditorWiring.moc"
