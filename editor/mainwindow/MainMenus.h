#pragma once

class MainWindow;
class QMenu;
class QPoint;
class QPointF;

// The main window's menu bar, in the order and with the captions users
// know, and the context menus of a block and of the empty canvas. The menus
// and their actions are the window's: built here into its public controls
// and wired to its public commands, so that this file knows the window only
// from outside.
class MainMenus {
public:
    // File, Edit (over the window's history, which exists by then), then
    // Change Shape, Delete, View, Run (filled by the run's side) and Help
    // with Help > Language.
    static void buildFileMenu(MainWindow& window);
    static void buildEditMenu(MainWindow& window);
    static void buildOtherMenus(MainWindow& window);

    // Edit, the clipboard, Delete and the colour and size commands; the
    // run's side adds its own below them.
    static void fillBlockMenu(MainWindow& window, QMenu& menu);
    // Paste at the pointer (`at` in document coordinates).
    static void showCanvasMenu(MainWindow& window, QPointF at, const QPoint& globalPos);

private:
    static void buildViewMenu(MainWindow& window);
    static void buildHelpMenu(MainWindow& window);
    static void buildLanguageMenu(MainWindow& window);
};
