// Every window with something in it, at its design size and enlarged, grabbed into PNG files for a
// look (not a test). Run it once plainly and once with QT_SCALE_FACTOR=2:
//   windows_look OUT_FOLDER [live] [metric]
// "live" leaves the main window open with its table instead, for a screenshot of the screen;
// "metric" does it all in metric units.
#include "standins.h"

#include "toolkit/filedialog.h"
#include "toolkit/messagebox.h"
#include "toolkit/numberinput.h"
#include "toolkit/program.h"
#include "toolkit/translations.h"
#include "trajectory_window/form1.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include "graphing/windows.h"

namespace {

void grab(QWidget* w, const QString& folder, const QString& name)
{
    QCoreApplication::processEvents();
    const qreal ratio = w->devicePixelRatioF();
    w->grab().save(QDir(folder).filePath(
        QStringLiteral("%1%2.png").arg(name, ratio > 1 ? QStringLiteral("@2x") : QString())));
}

void both(QWidget* w, const QString& folder, const QString& name, QSize enlarged)
{
    toolkit::showWindow(w);
    grab(w, folder, name);
    if (enlarged.isValid()) {
        const QSize opened = w->size();
        w->resize(enlarged);
        grab(w, folder, name + QStringLiteral("-enlarged"));
        w->resize(opened);
    }
}

// As the user types it, in the user's decimal mark.
void type(QWidget* w, const char* box, const char* text)
{
    w->findChild<QLineEdit*>(QString::fromLatin1(box))
        ->setText(toolkit::inUserDecimal(QString::fromLatin1(text)));
}

} // namespace

int main(int argc, char** argv)
{
    toolkit::Application app(argc, argv);
    toolkit::installTranslations(); // as the program: LANG=de_DE.UTF-8 windows_look ... grabs it in German
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    bool live = false, metric = false;
    for (int i = 2; i < argc; ++i) {
        live = live || QLatin1String(argv[i]) == QLatin1String("live");
        metric = metric || QLatin1String(argv[i]) == QLatin1String("metric");
    }
    QDir().mkpath(folder);
    toolkit::setExitHandler([](int) { QCoreApplication::quit(); });
    // A message would wait for a click no one gives; the grabs go on without it.
    toolkit::MessageRecorder messages;
    QTemporaryDir programFolder;
    startuptest::useProgramFolder(programFolder.path());
    startuptest::registerProgramWindows();
    trajectorywindow::setPlotHandler(
        [](int kind, const engine::TrajectoryInputs& inputs, const QString& name, engine::Units units) {
            return graphing::plotCommand(kind, inputs, name, toolkit::userNumberFormat(), units);
        });
    toolkit::window(QStringLiteral("SplashForm"));
    auto* main = qobject_cast<trajectorywindow::Form1*>(toolkit::window(QStringLiteral("Form1")));
    if (metric) {
        // 822.96 m/s, .523, 10.9 g, zeroed at 100 m, in a 4 m/s crosswind.
        main->setUnits(engine::Units::Metric);
        main->setBulletName(QStringLiteral("Match 168 gr .308"));
        type(main, "txtMuzVel", "822.96");
        type(main, "txtBallCoef", ".523");
        type(main, "txtBulWt", "10.9");
        type(main, "txtCrossWindVel", "4");
        type(main, "txtCrossWindAng", "90");
        type(main, "txtFinDist", "300");
        type(main, "txtDistInt", "25");
        type(main, "txtSiteIn", "100");
        type(main, "txtSiteHt", "3.8");
        type(main, "txtTemp", "15");
        type(main, "txtAtmPress", "1013.2");
        type(main, "txtPBD", "25");
    } else {
        // The README's case: a 150-grain bullet at 2700 ft/s, coefficient 0.4, in a 10 mph crosswind.
        main->setUnits(engine::Units::Imperial);
        main->setBulletName(QStringLiteral("Spitzer 150 gr .308"));
        type(main, "txtMuzVel", "2700");
        type(main, "txtBallCoef", "0.4");
        type(main, "txtBulWt", "150");
        type(main, "txtCrossWindVel", "10");
        type(main, "txtCrossWindAng", "90");
    }
    main->mnuCalculateTrajectory_Click();
    if (live) {
        toolkit::showWindow(main);
        main->resize(1200, 900);
        return app.exec();
    }
    auto* tabs = main->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    tabs->setCurrentIndex(0);
    both(main, folder, QStringLiteral("main-bullet-data"), {});
    tabs->setCurrentIndex(1);
    both(main, folder, QStringLiteral("main-table"), QSize(1200, 900));
    tabs->setCurrentIndex(2);
    both(main, folder, QStringLiteral("main-range-card"), QSize(900, 700));
    tabs->setCurrentIndex(3);
    both(main, folder, QStringLiteral("main-ballistics-model"), {});
    for (int i = 4; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        both(main, folder, QStringLiteral("main-") + tabs->widget(i)->objectName(), {});
    }
    if (auto* help = main->findChild<QMenu*>(QStringLiteral("mnuHelp"))) {
        help->adjustSize();
        grab(help, folder, QStringLiteral("main-help-menu"));
    }
    tabs->setCurrentIndex(2);
    // The exports too, to open beside the grabs.
    toolkit::setSaveFileAnswer(QDir(folder).filePath(QStringLiteral("range-card.pdf")));
    main->mnuFileExportCard_Click();
    toolkit::setSaveFileAnswer(QDir(folder).filePath(QStringLiteral("table.csv")));
    main->mnuFileExportCSV_Click();
    toolkit::setSaveFileAnswer(std::nullopt);

    QWidget* coef = toolkit::window(QStringLiteral("frmBallCoef"));
    QMetaObject::invokeMethod(coef, "mnuCalcBC_Click");
    both(coef, folder, QStringLiteral("coefficient"), {});
    coef->hide();

    {
        QWidget* lookup = toolkit::window(QStringLiteral("FindCoeff"));
        toolkit::showWindow(lookup); // the lookup makes its parts on its first show
        auto* calibers = lookup->findChild<QComboBox*>(QStringLiteral("cboCaliber"));
        const int at = calibers ? calibers->findText(QStringLiteral(".308")) : -1;
        if (at >= 0) {
            calibers->setCurrentIndex(at);
            emit calibers->activated(at);
        }
        both(lookup, folder, QStringLiteral("lookup"), QSize(900, 600));
        QMetaObject::invokeMethod(lookup, "mnuShowLoads_Click");
        both(toolkit::window(QStringLiteral("frmLoads")), folder, QStringLiteral("loads"), QSize(600, 450));
        toolkit::window(QStringLiteral("frmLoads"))->hide();
        lookup->hide();
        both(toolkit::window(QStringLiteral("frmCommAmmo")), folder, QStringLiteral("commercial-ammunition"),
             QSize(900, 500));
        toolkit::window(QStringLiteral("frmCommAmmo"))->hide();
    }
    {
        main->findChild<QAction*>(QStringLiteral("mnuGraphPlotLOSerr"))->trigger();
        main->findChild<QAction*>(QStringLiteral("mnuGraphPlotDrop"))->trigger();
        QWidget* graph = toolkit::window(QStringLiteral("frmGraph"));
        both(graph, folder, QStringLiteral("graph"), graph->size() * 3 / 2);
    }
    main->findChild<QAction*>(QStringLiteral("mnuCalculateTrue"))->trigger();
    if (QWidget* truing = toolkit::existingWindow(QStringLiteral("frmTruing"))) {
        both(truing, folder, QStringLiteral("truing"), {});
        truing->hide();
    }
    both(toolkit::window(QStringLiteral("SplashForm")), folder, QStringLiteral("about"), {});
    for (const QString& text : messages.texts())
        qInfo("message: %s", qPrintable(text));
    toolkit::resetWindows();
    return 0;
}
