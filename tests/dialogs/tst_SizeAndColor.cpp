/*
 * Tests the Size window, which stays open beside the canvas, and the modal prompts for a colour
 * and a line caption. The Size window works on the block that h->doc.selectedIndex points to: it
 * takes over that block's size when shown or activated, and a change in a spin box resizes the
 * block, repaints it and emits blockResized. The prompts are answered from a ModalDriver lambda
 * set up before the call that opens them.
 */
#include "BgrColor.h"
#include "DialogTestCase.h"
#include "ModalDriver.h"
#include "SizeDialog.h"
#include "UserInput.h"
#include "cBlock.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

// Lets QTest::addColumn and QFETCH carry the enum. The macro has to stand outside any namespace
// and before the first use of the type in a column.
Q_DECLARE_METATYPE(BlockDialogs::ColorRole)

namespace {

// Sends the event directly, so the tests don't depend on a window system really giving the window
// focus. sendEvent returns after the event was handled, so the result can be checked at once.
void activate(QWidget& window)
{
    QEvent activation(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&window, &activation);
}

// A failing QVERIFY returns from this helper only; the calling lambda goes on.
void clickButton(QDialog& dialog, QDialogButtonBox::StandardButton which)
{
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    QVERIFY(buttons);
    QTest::mouseClick(buttons->button(which), Qt::LeftButton);
}

qint32 colorOf(const cBlock& block, BlockDialogs::ColorRole role)
{
    switch (role) {
    case BlockDialogs::ColorRole::Back:
        return block.BGColor();
    case BlockDialogs::ColorRole::Text:
        return block.TextColor();
    case BlockDialogs::ColorRole::Border:
        return block.BorderColor();
    }
    // Reached only by a value outside the three roles.
    return -1;
}

} // namespace

// The Size window and the colour and line-caption prompts of the shape menus.
class TestSizeAndColor : public DialogTestCase {
    Q_OBJECT
private slots:
    void sizeWindowNeedsACurrentBlock();
    void sizeWindowTakesTheSizeWithoutChangingAnything();
    void spinChangesResizeTheCurrentBlock_data();
    void spinChangesResizeTheCurrentBlock();
    void typedSizeApplies();
    void sizeWindowFollowsTheSelection();
    void colourCommandsStoreTheChosenColour_data();
    void colourCommandsStoreTheChosenColour();
    void cancelledColourLeavesTheBlockAlone();
    void lineCaptionPrompt();
};

void TestSizeAndColor::sizeWindowNeedsACurrentBlock()
{
    QVERIFY(!h->dialogs.showSizeWindow());
    QVERIFY(!h->dialogs.sizeWindow());
    h->addBlock(0, 70, 30);
    // addBlock makes the new block current, so the selection is cleared to get the second case: a
    // block exists but none is selected. In both cases no window may be created.
    h->doc.selectedIndex = -1;
    QVERIFY(!h->dialogs.showSizeWindow());
    QVERIFY(!h->dialogs.sizeWindow());
}

void TestSizeAndColor::sizeWindowTakesTheSizeWithoutChangingAnything()
{
    // Fractions show whether the window writes back: if taking the size counted as a change, the
    // width would turn from 120.5 into 120.
    cBlock& block = h->addBlock(0, 120.5f, 30.4f);
    QSignalSpy resized(&h->dialogs, &BlockDialogs::blockResized);
    QVERIFY(h->dialogs.showSizeWindow());
    SizeDialog* window = h->dialogs.sizeWindow();
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->windowTitle(), QString("Size"));
    QVERIFY(!window->isModal());
    // The flags hold window hints as well; the mask leaves the window type alone for the
    // comparison.
    QCOMPARE(window->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    QStringList labels;
    for (const QLabel* label : window->findChildren<QLabel*>())
        labels << label->text();
    QCOMPARE(labels, QStringList({"width:", "height:"}));

    QSpinBox& width = child<QSpinBox>(*window, "UpDownWidth");
    QSpinBox& height = child<QSpinBox>(*window, "UpDownHeight");
    QCOMPARE(width.minimum(), 10);
    QCOMPARE(width.maximum(), 1000);
    QCOMPARE(height.minimum(), 10);
    QCOMPARE(height.maximum(), 1000);
    QCOMPARE(width.value(), 120); // 120.5 rounds half to even
    QCOMPARE(height.value(), 30);

    // Activation reads the size again, and filling the spin boxes must not pass for a change by
    // the user.
    activate(*window);
    QCOMPARE(resized.count(), 0);
    QVERIFY(!h->doc.bModified);
    QCOMPARE(h->widgetOf(block).width(), 120.5f);
    QCOMPARE(h->widgetOf(block).repaints, 0);
}

void TestSizeAndColor::spinChangesResizeTheCurrentBlock_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<QSize>("before");
    QTest::addColumn<QString>("spinName");
    QTest::addColumn<QSize>("after");

    QTest::newRow("rectangle, width") << 0 << QSize(70, 30) << "UpDownWidth" << QSize(71, 30);
    QTest::newRow("rectangle, height") << 0 << QSize(70, 30) << "UpDownHeight" << QSize(70, 31);
    QTest::newRow("diamond, height") << 92 << QSize(112, 50) << "UpDownHeight" << QSize(112, 51);
    // Circle and figure 1 keep both sides equal, so one step in either box gives 41 by 41. The
    // rectangle and the diamond change one side only.
    QTest::newRow("circle, width") << 3 << QSize(40, 40) << "UpDownWidth" << QSize(41, 41);
    QTest::newRow("circle, height") << 3 << QSize(40, 40) << "UpDownHeight" << QSize(41, 41);
    QTest::newRow("figure 1, width") << 1 << QSize(40, 40) << "UpDownWidth" << QSize(41, 41);
}

void TestSizeAndColor::spinChangesResizeTheCurrentBlock()
{
    QFETCH(int, shape);
    QFETCH(QSize, before);
    QFETCH(QString, spinName);
    QFETCH(QSize, after);

    cBlock& block = h->addBlock(qint16(shape), before.width(), before.height());
    QSignalSpy resized(&h->dialogs, &BlockDialogs::blockResized);
    QVERIFY(h->dialogs.showSizeWindow());
    SizeDialog& window = *h->dialogs.sizeWindow();
    QTest::keyClick(&child<QSpinBox>(window, spinName.toLatin1().constData()), Qt::Key_Up);

    QCOMPARE(QSize(block.shapeWidth(), block.shapeHeight()), after);
    // Both boxes are compared, since for a circle the box that was not touched has to follow.
    QCOMPARE(QSize(child<QSpinBox>(window, "UpDownWidth").value(),
                   child<QSpinBox>(window, "UpDownHeight").value()),
             after);
    // One repaint and one signal, for the circle too: bringing the second box into line must not
    // start a second resize.
    QCOMPARE(h->widgetOf(block).repaints, 1);
    QVERIFY(h->doc.bModified);
    QCOMPARE(resized.count(), 1);
    QCOMPARE(resized.at(0).at(0).toInt(), block.theObjectShape->index());
}

void TestSizeAndColor::typedSizeApplies()
{
    cBlock& block = h->addBlock(0, 70, 30);
    QVERIFY(h->dialogs.showSizeWindow());
    QSpinBox& width = child<QSpinBox>(*h->dialogs.sizeWindow(), "UpDownWidth");
    UserInput::type(width, "250");
    // Digit by digit nothing happens: 2 and 25 are no sizes to apply.
    QCOMPARE(int(block.shapeWidth()), 70);
    // Enter applies the typed number; 250 lies within the limits of 10 and 1000.
    UserInput::pressEnter(width);
    QCOMPARE(int(block.shapeWidth()), 250);
    QCOMPARE(int(block.shapeHeight()), 30);
}

void TestSizeAndColor::sizeWindowFollowsTheSelection()
{
    cBlock& a = h->addBlock(0, 70, 30);
    const int indexA = a.theObjectShape->index();
    // Added last, so b is the current block when the window opens, hence the 90 below.
    cBlock& b = h->addBlock(91, 90, 40);
    QVERIFY(h->dialogs.showSizeWindow());
    SizeDialog& window = *h->dialogs.sizeWindow();
    QCOMPARE(child<QSpinBox>(window, "UpDownWidth").value(), 90);

    // The user selects A on the canvas and comes back to the window.
    h->doc.selectedIndex = indexA;
    activate(window);
    QCOMPARE(child<QSpinBox>(window, "UpDownWidth").value(), 70);
    QCOMPARE(child<QSpinBox>(window, "UpDownHeight").value(), 30);
    QTest::keyClick(&child<QSpinBox>(window, "UpDownWidth"), Qt::Key_Up);
    QCOMPARE(int(a.shapeWidth()), 71);
    QCOMPARE(int(b.shapeWidth()), 90);

    // With nothing selected a change touches no block.
    h->doc.selectedIndex = -1;
    // The step on A has set the flag, so it is cleared to see whether the next key sets it again.
    h->doc.setModified(false);
    // No activation is sent after the selection was cleared, so the window last read A. The change
    // must look up the selection itself and not go to the block read before.
    QTest::keyClick(&child<QSpinBox>(window, "UpDownWidth"), Qt::Key_Up);
    QCOMPARE(int(a.shapeWidth()), 71);
    QCOMPARE(int(b.shapeWidth()), 90);
    QVERIFY(!h->doc.bModified);
}

void TestSizeAndColor::colourCommandsStoreTheChosenColour_data()
{
    QTest::addColumn<BlockDialogs::ColorRole>("role");
    QTest::newRow("back") << BlockDialogs::ColorRole::Back;
    QTest::newRow("text") << BlockDialogs::ColorRole::Text;
    QTest::newRow("border") << BlockDialogs::ColorRole::Border;
}

void TestSizeAndColor::colourCommandsStoreTheChosenColour()
{
    QFETCH(BlockDialogs::ColorRole, role);
    // The three colours differ, so reading or storing the wrong role shows up.
    cBlock& block = h->addBlock(0, 70, 30);
    block.setBGColor(0x00FFFFFF);
    block.setTextColor(0x00000080);   // dark red
    block.setBorderColor(0x00800000); // dark blue
    const qint32 before = colorOf(block, role);
    ModalDriver::whenShown([&](QDialog& dialog) {
        auto* chooser = qobject_cast<QColorDialog*>(&dialog);
        QVERIFY(chooser);
        QCOMPARE(chooser->currentColor(), BgrColor::toColor(before));
        chooser->setCurrentColor(QColor(10, 20, 30));
        clickButton(dialog, QDialogButtonBox::Ok);
    });
    QVERIFY(h->dialogs.changeBlockColor(block, role));
    // Red is in the lowest byte and blue in the third: QColor(10, 20, 30) becomes 0x001E140A.
    QCOMPARE(colorOf(block, role), qint32(30 << 16 | 20 << 8 | 10));
    QCOMPARE(h->widgetOf(block).repaints, 1);
    QVERIFY(h->doc.bModified);
}

void TestSizeAndColor::cancelledColourLeavesTheBlockAlone()
{
    cBlock& block = h->addBlock(0, 70, 30);
    block.setBGColor(0x00123456);
    ModalDriver::whenShown([](QDialog& dialog) {
        auto* chooser = qobject_cast<QColorDialog*>(&dialog);
        QVERIFY(chooser);
        // A colour is picked before Cancel, so the test shows that the choice is dropped, not
        // merely that none was made.
        chooser->setCurrentColor(Qt::green);
        clickButton(dialog, QDialogButtonBox::Cancel);
    });
    QVERIFY(!h->dialogs.changeBlockColor(block, BlockDialogs::ColorRole::Back));
    QCOMPARE(block.BGColor(), qint32(0x00123456));
    QCOMPARE(h->widgetOf(block).repaints, 0);
    QVERIFY(!h->doc.bModified);
}

void TestSizeAndColor::lineCaptionPrompt()
{
    ModalDriver::whenShown([](QDialog& dialog) {
        QVERIFY(dialog.findChild<QLabel*>()->text() == QString("Enter the caption"));
        QTest::keyClicks(dialog.findChild<QLineEdit*>(), "YES");
        clickButton(dialog, QDialogButtonBox::Ok);
    });
    // value_or turns a missing answer into a text that the failure message can show.
    QCOMPARE(h->dialogs.askLineCaption().value_or("cancelled"), QString("YES"));

    ModalDriver::whenShown([](QDialog& dialog) {
        QTest::keyClicks(dialog.findChild<QLineEdit*>(), "NO");
        clickButton(dialog, QDialogButtonBox::Cancel);
    });
    // Cancel must give no value at all, even though "NO" was typed; an empty caption would be a
    // different answer.
    QVERIFY(!h->dialogs.askLineCaption().has_value());
}

QTEST_MAIN(TestSizeAndColor)
#include "tst_SizeAndColor.moc"
