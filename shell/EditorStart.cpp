#include "EditorStart.h"

#include "AppSettings.h"
#include "Canvas.h"
#include "ConnectionStyle.h"
#include "EditorBlockDialogs.h"
#include "EditorRunHost.h"
#include "FileAssociation.h"
#include "Language.h"
#include "MainWindow.h"
#include "NoticeBox.h"
#include "ProgramStart.h"
#include "RecoverySession.h"
#include "RecoveryStore.h"
#include "RegistryStore.h"
#include "RunWindowPlaces.h"
#include "StartUp.h"
#include "TextHelpers.h"
#include "XdgFolders.h"
#include "ZentrelContext.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QMessageBox>

#include <memory>

namespace {

void warningBox(const QString& text, const QString& title)
{
    QMessageBox::warning(nullptr, title, text, QMessageBox::Ok);
}

} // namespace

int runEditor(int& argc, char** argv, const QString& commandLine)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(ProgramTitle());
    QIcon icon;
    icon.addFile(QStringLiteral(":/zentrel/zentrel-48.png"));
    icon.addFile(QStringLiteral(":/zentrel/zentrel-256.png"));
    QApplication::setWindowIcon(icon);

    const QString programFile = QCoreApplication::applicationFilePath();
    const XdgFolders folders = XdgFolders::fromEnvironment();
    RegistryStore registry(RegistryStore::storePathIn(folders.configHome), warningBox);
    FileAssociation association(registry, programFile, folders);
    AppSettings settings;
    // An installed program's folder belongs to root; a pupil's settings then
    // live in the pupil's own configuration folder.
    settings.setUserFolder(folders.configHome + QStringLiteral("zentrel/"));
    // An installed package declares the association for every user.
    const bool declared = FileAssociation::declaredByInstallation(StartUp::programFolderOf(programFile));
    const StartUp::Decision decision =
        StartUp::decide(commandLine, settings, programFile, QDir::currentPath(), [&](const AppSettings& s) {
            if (!declared)
                association.AssociateFileType(s);
        });
    // The settings are known now; every window made from here on speaks the
    // chosen language.
    Language::install(Language::fromSetting(settings.sLanguage), StartUp::programFolderOf(programFile));
    if (decision.kind == StartUp::Decision::Kind::NotFound) {
        // A label breaks lines at LF alone.
        NoticeBox::show(nullptr,
                        QString(decision.message).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        return 1;
    }

    ZentrelContext context;
    context.programFolder = StartUp::programFolderOf(programFile);
    context.doc.currentFolder = context.programFolder;

    MainWindow window(context);
    window.setSettingsPath(settings.settingsPath());
    EditorBlockDialogs dialogs(context.doc, &window);
    window.setBlockDialogs(&dialogs);
    EditorRunHost runHost(window, context);
    // Now that the run bar is in place.
    window.fitToScreen();
    // Where the user left the windows and the zoom last time, and how the
    // connections were drawn.
    window.rememberPlaces();
    window.canvas->setConnectionStyle(ConnectionStyleSetting::load());
    runHost.runWindowPlaces().setRemembering(true);
    // A made executable keeps no recovery copies.
    std::unique_ptr<RecoverySession> recovery;
    if (decision.kind != StartUp::Decision::Kind::RunFlow)
        recovery = std::make_unique<RecoverySession>(window, RecoveryStore::folderIn(folders.dataHome));

    switch (decision.kind) {
    case StartUp::Decision::Kind::RunFlow:
        runStartUpFlow(window, runHost, context, decision.path);
        break;
    case StartUp::Decision::Kind::EditorWithFile:
        openEditorWithFile(window, context, decision.path);
        break;
    case StartUp::Decision::Kind::EmptyEditor:
    case StartUp::Decision::Kind::NotFound:
        context.bRunAsExecutable = false;
        window.show();
        break;
    }
    if (recovery)
        recovery->offerCrashedCopies();
    return app.exec();
}
