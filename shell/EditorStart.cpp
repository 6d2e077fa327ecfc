#include "EditorStart.h"

#include "EditorBlockDialogs.h"
#include "EditorRunHost.h"
#include "MainWindow.h"
#include "TextHelpers.h"
#include "ZentrelContext.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

int runEditor(int& argc, char** argv, const QString& file)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zentrel"));

    ZentrelContext context;
    context.programFolder = AddBackslash(QCoreApplication::applicationDirPath());
    context.doc.currentFolder = context.programFolder;

    MainWindow window(context);
    EditorBlockDialogs dialogs(context.doc, &window);
    window.setBlockDialogs(&dialogs);
    EditorRunHost runHost(window, context);
    window.show();

    if (!file.isEmpty()) {
        // Beside the program first, then relative to the working folder, as
        // a flow named on a terminal's command line is.
        QString path = ResolveFlowPath(file, context.programFolder);
        if (path.isEmpty())
            path = FindFileNoCase(QFileInfo(file).absoluteFilePath());
        if (path.isEmpty())
            QMessageBox::information(&window, QStringLiteral("Zentrel"),
                                     QStringLiteral("File: ") + file + QStringLiteral("\r\nNot found"));
        else
            context.doc.load_FILE(path);
    }
    return app.exec();
}
