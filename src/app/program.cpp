#include "program.h"

#include "trajectory_window/form1.h"
#include "trajectory_window/splashform.h"
#include "trajectory_window/windows.h"

#include "bullet_data/database.h"
#include "bullet_data/windows.h"
#include "graphing/windows.h"
#include "toolkit/numberinput.h"
#include "toolkit/program.h"

#include <optional>

namespace app {

namespace {

std::optional<QString> rifleNamed(const QStringList& arguments)
{
    bool options = true;
    for (const QString& argument : arguments.mid(1)) {
        if (options && argument == QLatin1String("--"))
            options = false;
        else if (!options || !argument.startsWith(QLatin1Char('-')))
            return argument;
    }
    return std::nullopt;
}

} // namespace

void registerProgramWindows()
{
    trajectorywindow::registerWindows();
    bulletdata::registerWindows();
    // Asked once the main window is on screen: the file's check waits until then.
    trajectorywindow::setBulletLookupCheck([] { return bulletdata::databaseStatus().lookupsOffered(); });
    // The first picture needs the first tab only; the others are built once it is on screen.
    trajectorywindow::setHiddenTabsAfterStartUp(true);
    graphing::registerWindows();
    trajectorywindow::setPlotHandler([](int PlotKind, const engine::TrajectoryInputs& inputs,
                                        const QString& CurBulletName, engine::Units units) {
        return graphing::plotCommand(PlotKind, inputs, CurBulletName, toolkit::userNumberFormat(), units);
    });
    trajectorywindow::registerSplash();
}

void startProgram(const QStringList& arguments)
{
    toolkit::window(QStringLiteral("SplashForm"));
    const std::optional<QString> rifle = rifleNamed(arguments);
    auto* main = qobject_cast<trajectorywindow::Form1*>(toolkit::existingWindow(QStringLiteral("Form1")));
    if (rifle && main)
        main->openRifle(*rifle);
}

} // namespace app
