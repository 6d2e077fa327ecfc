/*
 * Checks how a control saves its properties to a map and reads them back. Writing stores just the
 * values that differ from a new control's and clears old entries for the others; reading in turn
 * gives defaults for what is missing or unusable. The two must agree on those defaults, or a value
 * left out on writing would come back changed. The last case compares the version text and the
 * colour conversion.
 */
#include "BgrColor.h"
#include "FormletVersion.h"
#include "GShape.h"
#include "ImageProbe.h"
#include "ShapeCanvas.h"
#include "TestGShape.h"

#include <QSignalSpy>
#include <QTest>
#include <QVariantMap>

void TestGShape::writeSkipsDefaults_data()
{
    QTest::addColumn<QVariantMap>("set");
    QTest::addColumn<QStringList>("written");
    QTest::newRow("new control writes nothing") << QVariantMap() << QStringList();
    QTest::newRow("editor template: white fill only")
        << QVariantMap({{"BGColor", 16777215}}) << QStringList({"BGColor"});
    // The empty sCaptionUp equals its default and is left out of the expected list.
    QTest::newRow("captions and shape")
        << QVariantMap({{"sCaption", "x = 1"}, {"Shape", 92}, {"sCaptionUp", ""}})
        << QStringList({"Shape", "sCaption"});
    // The expected names are in the map's key order, where capitals sort before small letters, and
    // not in the order of setting.
    QTest::newRow("everything") << QVariantMap({{"sCaption", "a"},
                                                {"BorderColor", 1},
                                                {"Shape", -3},
                                                {"sCaptionUp", "b"},
                                                {"BGColor", 2},
                                                {"TextColor", 3}})
                                << QStringList({"BGColor", "BorderColor", "Shape", "TextColor", "sCaption",
                                                "sCaptionUp"});
}

void TestGShape::writeSkipsDefaults()
{
    QFETCH(QVariantMap, set);
    QFETCH(QStringList, written);

    GShape shape;
    // setProperty returns false for a name that is not a declared property, so a misspelt key in
    // the table fails here.
    for (auto it = set.cbegin(); it != set.cend(); ++it)
        QVERIFY(shape.setProperty(qPrintable(it.key()), it.value()));

    // A stale value of an earlier write goes; the host's own keys stay.
    QVariantMap bag({{"sCaption", "stale"}, {"Left", 120}});
    shape.writeProperties(bag);
    bag.remove("Left");
    QCOMPARE(bag.keys(), written);
    // Compared as text, since a number may come back from the map in another integer type than the
    // table's int.
    for (const QString& name : written)
        QCOMPARE(bag.value(name).toString(), set.value(name).toString());
}

void TestGShape::persistenceRoundTrip()
{
    // None of the six values is a default, so all of them have to pass through the map.
    GShape original;
    original.setSCaption(QStringLiteral("a < b"));
    original.setBorderColor(0x00FF00);
    original.setShape(92);
    original.setSCaptionUp(QStringLiteral("input"));
    original.setBGColor(16777215);
    original.setTextColor(0x0000FF);
    QVariantMap bag;
    original.writeProperties(bag);

    GShape copy;
    QSignalSpy changed(&copy, &GShape::propertyChanged);
    copy.readProperties(bag);
    QCOMPARE(copy.sCaption(), original.sCaption());
    QCOMPARE(copy.BorderColor(), original.BorderColor());
    QCOMPARE(copy.Shape(), original.Shape());
    QCOMPARE(copy.sCaptionUp(), original.sCaptionUp());
    QCOMPARE(copy.BGColor(), original.BGColor());
    QCOMPARE(copy.TextColor(), original.TextColor());
    // Loading must stay silent: the setters announce each change, readProperties does not.
    QCOMPARE(changed.count(), 0);
    // White is the fill colour, so equal counts mean that the diamond and the text on it cover the
    // same area.
    QCOMPARE(ImageProbe::render(copy).count(ShapeCanvas::White),
             ImageProbe::render(original).count(ShapeCanvas::White));
}

void TestGShape::readMissingOrInvalidGivesDefaults()
{
    GShape shape;
    // Old values are set first to show that reading resets what the map lacks instead of keeping
    // it.
    shape.setSCaption(QStringLiteral("old"));
    shape.setBorderColor(5);
    shape.setShape(93);
    shape.setSCaptionUp(QStringLiteral("old up"));
    shape.setTextColor(6);
    // 70000 does not fit 16 bits and must give 0, not the 4464 that cutting off the upper bits
    // would leave. "red" is no number and gives 0 too, while the valid BGColor beside them is
    // still taken.
    shape.readProperties({{"BGColor", 16777215}, {"Shape", 70000}, {"TextColor", "red"}});

    QCOMPARE(shape.sCaption(), QString());
    QCOMPARE(shape.BorderColor(), 0);
    QCOMPARE(shape.Shape(), qint16(0));
    QCOMPARE(shape.sCaptionUp(), QString());
    QCOMPARE(shape.BGColor(), 16777215);
    QCOMPARE(shape.TextColor(), 0);
}

void TestGShape::versionIsProjectVersion()
{
    // Wrapped in QByteArray so that the characters are compared and not the pointers.
    QCOMPARE(QByteArray(formletVersion()), QByteArray(FORMLET_EXPECTED_VERSION));
    // The low byte is red and the third byte blue: 0x00FFFF is red plus green, hence yellow, and
    // (0x12, 0x34, 0x56) packs to 0x563412.
    QCOMPARE(BgrColor::toColor(0x00FFFF), QColor(255, 255, 0));
    QCOMPARE(BgrColor::fromColor(QColor(0x12, 0x34, 0x56)), 0x563412);
}
