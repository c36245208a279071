// The program's entry: the Qt application, then the application object; start-up, the event loop
// and the teardown run in CWinApp::Run, the settings are saved when the application object goes.
#include "app/CKetrasPCApp.h"
#include "app/ProgramTemplate.h"
#include "document/LinkPaths.h"
#include "platform/framework/CCommandLineInfo.h"
#include "platform/os/FileSizeSignal.h"
#include "platform/os/QuitOnSignals.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    fw::IgnoreFileSizeSignal(); // a file-size limit fails the write like a full disk, before anything writes
    QApplication qapp(argc, argv);
    fw::QuitOnSignals quitOnSignals; // SIGINT, SIGTERM and SIGHUP end the event loop: the normal exit runs
    CKetrasPCApp theApp;
    // Qt has taken its own options out of argv; the rest keep their bytes (a Latin-1 file name).
    theApp.SetArguments(fw::ArgumentsOf(argc, argv));
    // KETRA_SYSFS_ROOT and KETRA_DEV_DIR let the imager simulator stand in for the imager.
    theApp.SetTemplateClasses(app::ProgramTemplateClasses(document::LinkPaths::FromEnvironment()));
    return theApp.Run();
}
