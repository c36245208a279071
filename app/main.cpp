// The program's entry: the Qt application, then the application object; start-up, the event loop
// and the teardown run in CWinApp::Run, the settings are saved when the application object goes.
#include "app/CKetrasPCApp.h"
#include "platform/os/QuitOnSignals.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication qapp(argc, argv);
    fw::QuitOnSignals quitOnSignals; // SIGINT and SIGTERM end the event loop: the normal exit runs
    CKetrasPCApp theApp;
    return theApp.Run();
}
