#include "windows.h"

#include "frmgraph.h"
#include "graphseries.h"
#include "toolkit/handover.h"
#include "toolkit/messagebox.h"
#include "toolkit/numberinput.h"
#include "toolkit/program.h"

namespace graphing {

void registerWindows()
{
    toolkit::registerWindow(QStringLiteral("frmGraph"), [] { return new frmGraph; });
}

PlotOutcome plotFromMainWindow(const engine::TrajectoryInputs& inputs, int PlotKind,
                               const QString& curBulletName, QWidget* mainWindow, engine::NumberFormat format,
                               engine::Units units)
{
    if (const auto* shown = qobject_cast<frmGraph*>(toolkit::existingWindow(QStringLiteral("frmGraph"))))
        if (const std::optional<QString> refusal = shown->unitsRefusal(units)) {
            toolkit::showMessage(mainWindow, *refusal, toolkit::MsgIcon::Information);
            return {false, QString::fromStdString(inputs.AtmPress), QString::fromStdString(inputs.Temp)};
        }

    const std::string name = curBulletName.toStdString();
    const GraphSeriesOutcome series = units == engine::Units::Metric
                                          ? CalcMetricGraphLine(inputs, PlotKind, name, format)
                                          : CalcGraphLine(inputs, PlotKind, name, format);
    PlotOutcome out;
    out.AtmPress = QString::fromStdString(series.AtmPress);
    out.Temp = QString::fromStdString(series.Temp);
    toolkit::showMessages(mainWindow, series.messages);
    if (!series.line)
        return out;

    auto* main = dynamic_cast<toolkit::MainWindowPort*>(mainWindow);
    if (!main)
        main = toolkit::windowAs<toolkit::MainWindowPort>(QStringLiteral("Form1"));
    if (main)
        main->setFinalDistanceEnabled(false);

    QWidget* graph = toolkit::window(QStringLiteral("frmGraph"));
    toolkit::showWindow(graph);
    if (auto* window = qobject_cast<frmGraph*>(graph))
        window->AddALine(series.line->values, QString::fromStdString(series.line->legend), units,
                         series.line->drift);
    out.plotted = true;
    return out;
}

engine::TrajectoryInputs plotCommand(int PlotKind, const engine::TrajectoryInputs& inputs,
                                     const QString& CurBulletName, engine::NumberFormat format,
                                     engine::Units units)
{
    const PlotOutcome out = plotFromMainWindow(inputs, PlotKind, CurBulletName,
                                               toolkit::window(QStringLiteral("Form1")), format, units);
    engine::TrajectoryInputs after = inputs;
    after.AtmPress = out.AtmPress.toStdString();
    after.Temp = out.Temp.toStdString();
    return after;
}

void redisplayGraph()
{
    toolkit::showWindow(toolkit::window(QStringLiteral("frmGraph")));
}

} // namespace graphing
