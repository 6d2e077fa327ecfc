/*
 * Declares the slots that Qt Test finds through the meta-object and runs in the order they stand
 * here. A slot whose name ends in _data fills a table for the slot named before the suffix, which
 * then runs once for each row. No state is kept in the class, so each case builds its own
 * controls.
 */
#pragma once

#include <QObject>

// Qt Test cases of the GShape control, split over files by concern:
// figures, the painter apart from the control, properties, captions,
// mouse, persistence.
class TestGShape : public QObject {
    Q_OBJECT

private slots:
    // The suffix is what ties a table to its test: rename one slot without the other and QFETCH
    // finds no data.
    void toPixelRoundsHalvesToEven_data();
    void toPixelRoundsHalvesToEven();
    void geometry_data();
    void geometry();
    void figurePixels_data();
    void figurePixels();
    void rectangleHasOnePixelBorder();
    void newControlPaintsBlackRectangleWithoutText();
    void backgroundFollowsHostAtEveryPaint();
    void painterMatchesControl_data();
    void painterMatchesControl();
    void painterScalesFigure();

    void unknownShapeDrawsOnlyTexts();
    void unknownShapeReportedAfterPaintOncePerValue();
    void unknownShapeWithoutReceiverShowsNonBlockingBox();

    void settersStoreAndAnnounce_data();
    void settersStoreAndAnnounce();
    void propertiesInInterfaceOrder();
    void setDoesNotRepaintUntilRepaintBlock();

    void captionLayout_data();
    void captionLayout();
    void singleCaptionCentred();
    void upperCaptionAboveMainBelow();
    void captionFontIsFixedPitch();

    void mouseButtonsAndShiftPassedThrough_data();
    void mouseButtonsAndShiftPassedThrough();
    void dragReportsPositionsRelativeToControl();
    void hoverMoveReported();
    void doubleClickRaisesDblClick();

    void writeSkipsDefaults_data();
    void writeSkipsDefaults();
    void persistenceRoundTrip();
    void readMissingOrInvalidGivesDefaults();

    void versionIsProjectVersion();
};
