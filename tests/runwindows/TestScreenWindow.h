#pragma once

#include <QObject>

// The console window: the surface that printing and input draw on, typed
// keys, the context menu and the closing rules.
class TestScreenWindow : public QObject {
    Q_OBJECT

private slots:
    void printedLinesAppearOnSurface();
    void lineLongerThanTheWindowShowsItsStart();
    void visiblePartKeepsWhatCanShow_data();
    void visiblePartKeepsWhatCanShow();
    void fiveLineWindowScrollsFromSixthLine();
    void surfaceSurvivesResizeAndHiding();
    void paintShowsSurface();

    void typedKeysReachPendingInput();
    void caretBlinksWhileInputPending();
    void keysWithoutPendingInputDrawNothing();

    void rightButtonOffersClearScreen();

    void closing_data();
    void closing();
    void showingMarksScreenShown();
    void destroyedWindowDetachesFromConsole();
};
