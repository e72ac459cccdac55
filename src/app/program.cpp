#include "program.h"

#include "trajectory_window/form1.h"
#include "trajectory_window/splashform.h"
#include "trajectory_window/windows.h"

#include "bullet_data/database.h"
#include "bullet_data/windows.h"
#include "graphing/windows.h"
#include "toolkit/numberinput.h"

namespace app {

void registerProgramWindows()
{
    trajectorywindow::registerWindows();
    bulletdata::registerWindows();
    // Asked once the main window is on screen: the file's check waits until then.
    trajectorywindow::setBulletLookupCheck([] { return bulletdata::databaseStatus().lookupsOffered(); });
    graphing::registerWindows();
    trajectorywindow::setPlotHandler([](int PlotKind, const engine::TrajectoryInputs& inputs,
                                        const QString& CurBulletName, engine::Units units) {
        return graphing::plotCommand(PlotKind, inputs, CurBulletName, toolkit::userNumberFormat(), units);
    });
    trajectorywindow::registerSplash();
}

} // namespace app
