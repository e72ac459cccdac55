// The program: the trajectory window first; other windows join by name as they are registered.
#include "toolkit/help.h"
#include "toolkit/program.h"
#include "trajectory_window/form1.h"
#include "trajectory_window/helpviewer.h"
#include "trajectory_window/splashform.h"
#include "trajectory_window/windows.h"
#ifdef HAVE_KORVANE_BULLET_DATA
#include "bullet_data/database.h"
#include "bullet_data/windows.h"
#endif
#ifdef HAVE_KORVANE_GRAPHING
#include "graphing/windows.h"
#endif

int main(int argc, char** argv)
{
    toolkit::Application app(argc, argv);
    toolkit::installHelpKey();
    trajectorywindow::registerWindows();
#ifdef HAVE_KORVANE_BULLET_DATA
    bulletdata::registerWindows();
    trajectorywindow::setBulletLookupAvailable(bulletdata::databaseStatus().usable);
#endif
#ifdef HAVE_KORVANE_GRAPHING
    graphing::registerWindows();
    trajectorywindow::setPlotHandler(
        [](int PlotKind, const engine::TrajectoryInputs& inputs, const QString& CurBulletName) {
            return graphing::plotCommand(PlotKind, inputs, CurBulletName, trajectorywindow::userNumberFormat());
        });
#endif
    trajectorywindow::registerSplash();
    trajectorywindow::installHelpViewer();

    // The start-up window makes the windows needed from the start and shows the main window.
    toolkit::window(QStringLiteral("SplashForm"));
    return app.exec();
}
