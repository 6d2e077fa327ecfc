/*
 * Appends the chart's commands to the window's Edit and View menus and ties them to the window and
 * its canvas. The canvas holds the connection style in force and the settings hold the remembered
 * one, while the menu marks just mirror the canvas. The canvas is read during the build itself, so
 * mnuEdit, mnuView and the canvas must exist before it runs.
 */
#include "ChartMenus.h"

#include "Canvas.h"
#include "ConnectionStyle.h"
#include "GridSnapSetting.h"
#include "MainWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>

namespace {

// The object name is fixed text, so the action can be found by it whatever language the caption is
// in.
QAction* checkable(QMenu* menu, const QString& caption, const char* name)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    action->setCheckable(true);
    return action;
}

} // namespace

void ChartMenus::build(MainWindow& w)
{
    w.mnuEdit->addSeparator();
    w.mnuTidyUp = w.mnuEdit->addAction(QCoreApplication::translate("ChartMenus", "Tidy Up"));
    w.mnuTidyUp->setObjectName(QStringLiteral("mnuTidyUp"));
    QObject::connect(w.mnuTidyUp, &QAction::triggered, &w, [&w] { w.tidyUp(); });

    w.mnuView->addSeparator();
    QMenu* connections = w.mnuView->addMenu(QCoreApplication::translate("ChartMenus", "Connections"));
    connections->setObjectName(QStringLiteral("mnuConnections"));
    w.mnuConnectionsRightAngle = checkable(
        connections, QCoreApplication::translate("ChartMenus", "Right-Angle"), "mnuConnectionsRightAngle");
    w.mnuConnectionsStraight = checkable(connections, QCoreApplication::translate("ChartMenus", "Straight"),
                                         "mnuConnectionsStraight");
    // An action group is exclusive by default: checking one style unchecks the other, and clicking
    // the marked one leaves it marked.
    auto* styles = new QActionGroup(connections);
    styles->addAction(w.mnuConnectionsRightAngle);
    styles->addAction(w.mnuConnectionsStraight);
    // The style is set on the canvas from the settings after the menus are
    // built, so the marks are read from the canvas when the menu opens.
    const auto showStyle = [&w] {
        // A style other than Straight counts as right-angle, so one of the two entries is marked
        // in either case.
        const bool straight = w.canvas->connectionStyle() == ConnectionStyle::Straight;
        w.mnuConnectionsStraight->setChecked(straight);
        w.mnuConnectionsRightAngle->setChecked(!straight);
    };
    showStyle();
    QObject::connect(connections, &QMenu::aboutToShow, &w, showStyle);
    // Runs from triggered, which Qt emits for a user's choice but not for setChecked, so showStyle
    // can move the marks without writing the settings.
    const auto choose = [&w](ConnectionStyle style) {
        w.canvas->setConnectionStyle(style);
        ConnectionStyleSetting::save(style);
    };
    QObject::connect(w.mnuConnectionsRightAngle, &QAction::triggered, &w,
                     [choose] { choose(ConnectionStyle::RightAngle); });
    QObject::connect(w.mnuConnectionsStraight, &QAction::triggered, &w,
                     [choose] { choose(ConnectionStyle::Straight); });

    w.mnuShowIdentifiers = checkable(
        w.mnuView, QCoreApplication::translate("ChartMenus", "Show Block Identifiers"), "mnuShowIdentifiers");
    QObject::connect(w.mnuShowIdentifiers, &QAction::toggled, &w,
                     [&w](bool show) { w.canvas->setShowIdentifiers(show); });

    // Off as the editor starts; the window turns it on at start-up when the
    // user left it on (MainWindow::rememberPlaces). Only the user's own
    // choice is stored.
    w.mnuSnapToGrid =
        checkable(w.mnuView, QCoreApplication::translate("ChartMenus", "Snap to Grid"), "mnuSnapToGrid");
    // toggled fires for a click and for setChecked alike, so the canvas follows the mark however
    // it changes.
    QObject::connect(w.mnuSnapToGrid, &QAction::toggled, &w,
                     [&w](bool snap) { w.canvas->setSnapToGrid(snap); });
    QObject::connect(w.mnuSnapToGrid, &QAction::triggered, &w,
                     [](bool snap) { GridSnapSetting::save(snap); });
}
