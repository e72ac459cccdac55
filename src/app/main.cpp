// The program: the trajectory window first; other windows join by name as they are registered.
#include "toolkit/help.h"
#include "toolkit/program.h"
#include "trajectory_window/windows.h"

int main(int argc, char** argv)
{
    toolkit::Application app(argc, argv);
    toolkit::installHelpKey();
    trajectorywindow::registerWindows();

    QWidget* main = toolkit::window(QStringLiteral("Form1"));
    toolkit::showWindow(main);
    return app.exec();
}
