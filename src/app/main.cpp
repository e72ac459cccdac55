// The program: the start-up window first, which makes the main window and the others it needs.
#include "program.h"

#include "toolkit/help.h"
#include "toolkit/program.h"
#include "toolkit/settings.h"
#include "toolkit/translations.h"
#include "trajectory_window/helpviewer.h"

int main(int argc, char** argv)
{
    toolkit::writeQtMessagesPrintably(); // before Qt's first word, which may name a file
    toolkit::Application app(argc, argv);
    toolkit::installTranslations();
    toolkit::keepSettingsBetweenRuns();
    toolkit::installHelpKey();
    app::registerProgramWindows();
    trajectorywindow::installHelpViewer();

    // The start-up window makes the windows needed from the start and shows the main window.
    app::startProgram(app.arguments());
    return app.exec();
}
