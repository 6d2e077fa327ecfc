/*
 * Declares the slots that Qt Test finds by name and runs; windowKinds_data() fills the table whose
 * rows windowKinds() runs through, so the two must be renamed together.
 */
#pragma once

#include <QObject>

// The Variables and Stack windows: grids over the engine's stores.
class TestGridWindows : public QObject {
    Q_OBJECT

private slots:
    void windowKinds_data();
    void windowKinds();

    void variablesShowStoreCells();
    void variableColumnsFitTheirText();
    void variableWidthsWaitForRefresh();
    void arrayCellIsAbridged();
    void doubleClickOnAnArrayListsItsElements();

    void stackShowsRowsAndMarker();
    void stackFollowsStackPointer();

    void gridLearnsOfChangesTogether();
    void coalescedChangesCoverEveryChangedCell();
};
