#pragma once

#include <QString>

class EditorRunHost;
class MainWindow;
class ZentrelContext;

// The two starts with a flow, on a main window and its run host that exist
// already. Neither runs the event loop.

// A made executable: the flow is loaded without block widgets into the
// editor, which is never shown, and run with no delay once the event loop
// runs. The program ends with the run, or once the user has closed the
// console and message windows that it showed.
void runStartUpFlow(MainWindow& window, EditorRunHost& runHost, ZentrelContext& context, const QString& path);

// The editor with the flow loaded and nothing selected. A flow that fails to
// load has said why; the editor opens all the same.
void openEditorWithFile(MainWindow& window, ZentrelContext& context, const QString& path);
