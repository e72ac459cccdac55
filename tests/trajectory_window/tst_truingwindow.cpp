// The "True to the range" window over the main window's rifle: observations typed in the user's
// decimal mark, the fit's errors, the fit applied to the rifle's boxes and the table naming itself
// trued; and the messages of observations that do not read.
#include "engine/flight/distancerows.h"
#include "engine/output/metric.h"
#include "engine/output/rangecard.h"
#include "engine/read/shot.h"
#include "engine/read/units.h"
#include "toolkit/messagebox.h"
#include "toolkit/numberinput.h"
#include "toolkit/program.h"
#include "toolkit/settings.h"
#include "trajectory_window/form1.h"
#include "trajectory_window/windows.h"

#include "../i18n/shown.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using trajectorywindow::Form1;

namespace {

QString typedIn(QString text)
{
    return text.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

double readBack(const QString& text)
{
    return QLocale().toDouble(text);
}

// The truing window's own text as the run's language shows it.
QString truingText(const char* english)
{
    return testsupport::shown("trajectorywindow::TruingWindow", english);
}

} // namespace

class TestTruingWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void fitAppliedToTheRifle();
    void observationsThatDoNotRead_data();
    void observationsThatDoNotRead();
    void boxesChangedSinceTheFit();
    void metricRifleTruedInMetres();

private:
    template <class T> T* child(QWidget* in, const QString& name) const { return in->findChild<T*>(name); }
    void type(QWidget* in, const QString& name, const QString& text);
    void fillRifle();
    QWidget* openTruing();
    // The come-up (MOA) the engine gives this rifle at `yards` with its real velocity and drag.
    double seen(double yards) const;

    std::unique_ptr<toolkit::MessageRecorder> m_messages;
    Form1* m_form = nullptr;
};

void TestTruingWindow::init()
{
    QLocale::setDefault(QLocale::system());
    toolkit::setExitHandler([](int) {});
    trajectorywindow::registerWindows();
    m_messages = std::make_unique<toolkit::MessageRecorder>();
    m_form = qobject_cast<Form1*>(toolkit::window(QStringLiteral("Form1")));
    QVERIFY(m_form);
}

void TestTruingWindow::cleanup()
{
    toolkit::resetWindows();
    m_form = nullptr;
    m_messages.reset();
    toolkit::setExitHandler({});
}

void TestTruingWindow::type(QWidget* in, const QString& name, const QString& text)
{
    auto* box = child<QLineEdit>(in, name);
    QVERIFY2(box, qPrintable(name));
    box->setText(text);
}

// A 6.5 mm G7 bullet typed at 2800 ft/s.
void TestTruingWindow::fillRifle()
{
    auto* model = child<QComboBox>(m_form, QStringLiteral("cboDragModel"));
    model->setCurrentIndex(model->findData(QStringLiteral("G7")));
    type(m_form, QStringLiteral("txtMuzVel"), QStringLiteral("2800"));
    type(m_form, QStringLiteral("txtBallCoef"), typedIn(QStringLiteral("0.305")));
    type(m_form, QStringLiteral("txtBulWt"), QStringLiteral("140"));
    type(m_form, QStringLiteral("txtFinDist"), QStringLiteral("1400"));
    type(m_form, QStringLiteral("txtDistInt"), QStringLiteral("100"));
    type(m_form, QStringLiteral("txtSiteIn"), QStringLiteral("100"));
    type(m_form, QStringLiteral("txtAtmPress"), typedIn(QStringLiteral("29.92")));
}

QWidget* TestTruingWindow::openTruing()
{
    m_form->findChild<QAction*>(QStringLiteral("mnuCalculateTrue"))->trigger();
    QWidget* truing = toolkit::existingWindow(QStringLiteral("frmTruing"));
    if (truing && truing->windowTitle() != truingText("True to the range"))
        return nullptr;
    return truing;
}

double TestTruingWindow::seen(double yards) const
{
    engine::TrajectoryInputs in;
    in.DragModel = "G7";
    in.MuzzleVel = "2730";
    in.BallCoef = "0.305";
    in.BulWt = "140";
    in.SiteIn = "100";
    in.AtmPress = "29.92";
    in.Truing = "1:1.25"; // a quarter more drag at Mach 1 than the table's
    const engine::DistanceRowsOutcome out = engine::CalcTrajectoryAt(engine::readShot(in), {yards * 3});
    return engine::inchesToMOA(-out.rows->table.TrajPath[1], yards);
}

void TestTruingWindow::fitAppliedToTheRifle()
{
    fillRifle();
    QWidget* truing = openTruing();
    QVERIFY(truing && truing->isVisible());
    const double yards[] = {600, 1000, 1300};
    for (int r = 0; r < 3; ++r) {
        type(truing, QStringLiteral("txtObsDist%1").arg(r + 1), QString::number(yards[r]));
        type(truing, QStringLiteral("txtObsComeUp%1").arg(r + 1),
             typedIn(QString::number(seen(yards[r]), 'f', 3)));
    }
    QTest::mouseClick(child<QPushButton>(truing, QStringLiteral("cmdFit")), Qt::LeftButton);
    QCOMPARE(m_messages->texts(), QStringList());
    for (int r = 1; r <= 3; ++r) {
        QVERIFY(std::abs(readBack(child<QLabel>(truing, QStringLiteral("lblObsBefore%1").arg(r))->text())) >
                0.3);
        QVERIFY(std::abs(readBack(child<QLabel>(truing, QStringLiteral("lblObsAfter%1").arg(r))->text())) <=
                0.01);
    }
    auto* apply = child<QPushButton>(truing, QStringLiteral("cmdApply"));
    QVERIFY(apply->isEnabled());
    QTest::mouseClick(apply, Qt::LeftButton);
    QVERIFY(std::abs(readBack(child<QLineEdit>(m_form, QStringLiteral("txtMuzVel"))->text()) - 2730) < 2);
    QVERIFY(!child<QLineEdit>(m_form, QStringLiteral("txtTruing"))->text().isEmpty());

    m_form->findChild<QAction*>(QStringLiteral("mnuCalculateTrajectory"))->trigger();
    const auto namedTrued = [this] {
        const QString status = child<QLabel>(m_form, QStringLiteral("lblStatus"))->text();
        return status.startsWith(testsupport::shownEngine("G7 table") + testsupport::shownEngine(", trued"));
    };
    QVERIFY(namedTrued());

    // Kept in the library, the trued rifle comes back after a restart with the trued come-up.
    QTemporaryDir data;
    toolkit::setUserDataFolder(data.path());
    const std::vector<double> trued = m_form->table()->TrajPath;
    QWidget* library = toolkit::window(QStringLiteral("frmRifleLibrary"));
    toolkit::showWindow(library);
    library->findChild<QPushButton*>(QStringLiteral("cmdNewRifle"))->click();
    toolkit::resetWindows();
    trajectorywindow::registerWindows();
    m_form = qobject_cast<Form1*>(toolkit::window(QStringLiteral("Form1")));
    // The day's boxes are today's, not the rifle's: the same day again.
    type(m_form, QStringLiteral("txtFinDist"), QStringLiteral("1400"));
    type(m_form, QStringLiteral("txtDistInt"), QStringLiteral("100"));
    type(m_form, QStringLiteral("txtAtmPress"), typedIn(QStringLiteral("29.92")));
    auto* use = m_form->findChild<QMenu*>(QStringLiteral("mnuFileUseRifle"));
    emit use->aboutToShow();
    QCOMPARE(use->actions().size(), 1);
    use->actions()[0]->trigger();
    m_form->findChild<QAction*>(QStringLiteral("mnuCalculateTrajectory"))->trigger();
    toolkit::setUserDataFolder(QString());
    QCOMPARE(m_messages->texts(), QStringList());
    QVERIFY(namedTrued());
    QCOMPARE(m_form->table()->TrajPath, trued);
}

void TestTruingWindow::observationsThatDoNotRead_data()
{
    QTest::addColumn<QString>("distance");
    QTest::addColumn<QString>("comeUp");
    QTest::addColumn<QString>("velocity");
    QTest::addColumn<QString>("message");
    QTest::newRow("distance in words")
        << "far"
        << "10"
        << "" << truingText("\"%1\" of row %2 must hold a distance.").arg(truingText("Distance, yd")).arg(1);
    QTest::newRow("come-up missing")
        << "600"
        << ""
        << "" << truingText("\"Come-up\" of row %1 must hold the come-up that hit.").arg(1);
    QTest::newRow("velocity with a unit") << "600"
                                          << "14"
                                          << "1900 fps"
                                          << truingText("\"%1\" of row %2 must hold a velocity, or nothing.")
                                                 .arg(truingText("Velocity, ft/s"))
                                                 .arg(1);
    QTest::newRow("only past Mach 1.2")
        << "1900"
        << "80"
        << ""
        << "Truing needs at least one observation where the bullet still flies at Mach 1.2 or faster, to fit "
           "the muzzle velocity: add one nearer in.";
}

void TestTruingWindow::observationsThatDoNotRead()
{
    QFETCH(QString, distance);
    QFETCH(QString, comeUp);
    QFETCH(QString, velocity);
    QFETCH(QString, message);
    fillRifle();
    QWidget* truing = openTruing();
    QVERIFY(truing);
    type(truing, QStringLiteral("txtObsDist1"), distance);
    type(truing, QStringLiteral("txtObsComeUp1"), comeUp);
    type(truing, QStringLiteral("txtObsVel1"), velocity);
    QTest::mouseClick(child<QPushButton>(truing, QStringLiteral("cmdFit")), Qt::LeftButton);
    QCOMPARE(m_messages->texts(), QStringList{message});
    QVERIFY(!child<QPushButton>(truing, QStringLiteral("cmdApply"))->isEnabled());
}

// A fit belongs to the boxes it was made from.
void TestTruingWindow::boxesChangedSinceTheFit()
{
    fillRifle();
    QWidget* truing = openTruing();
    QVERIFY(truing);
    type(truing, QStringLiteral("txtObsDist1"), QStringLiteral("600"));
    type(truing, QStringLiteral("txtObsComeUp1"), typedIn(QString::number(seen(600), 'f', 3)));
    QTest::mouseClick(child<QPushButton>(truing, QStringLiteral("cmdFit")), Qt::LeftButton);
    type(m_form, QStringLiteral("txtBulWt"), QStringLiteral("150"));
    QTest::mouseClick(child<QPushButton>(truing, QStringLiteral("cmdApply")), Qt::LeftButton);
    QCOMPARE(m_messages->texts(),
             QStringList{truingText("The rifle's boxes have changed since the fit: press Fit again.")});
    QCOMPARE(child<QLineEdit>(m_form, QStringLiteral("txtMuzVel"))->text(), QStringLiteral("2800"));
}

// In metric the rows are metres, m/s and cm, and the fitted velocity goes back in m/s.
void TestTruingWindow::metricRifleTruedInMetres()
{
    m_form->setUnits(engine::Units::Metric);
    auto* model = child<QComboBox>(m_form, QStringLiteral("cboDragModel"));
    model->setCurrentIndex(model->findData(QStringLiteral("G7")));
    type(m_form, QStringLiteral("txtMuzVel"), typedIn(QStringLiteral("853.44"))); // 2800 ft/s
    type(m_form, QStringLiteral("txtBallCoef"), typedIn(QStringLiteral("0.305")));
    type(m_form, QStringLiteral("txtBulWt"), typedIn(QStringLiteral("9.07")));
    type(m_form, QStringLiteral("txtSiteIn"), QStringLiteral("100"));
    type(m_form, QStringLiteral("txtTemp"), QStringLiteral("15"));
    type(m_form, QStringLiteral("txtAtmPress"), typedIn(QStringLiteral("1013.25")));
    QWidget* truing = openTruing();
    QVERIFY(truing);
    // The same rifle in imperial boxes at its real 2730 ft/s, sighted in at 100 m, seen at 600 m
    // with the come-up in cm at the target.
    engine::TrajectoryInputs in = engine::metricDefaults();
    in.DragModel = "G7";
    in.MuzzleVel = "832.104"; // 2730 ft/s
    in.BallCoef = "0.305";
    in.BulWt = "9.07";
    in.SiteIn = "100";
    in.Temp = "15";
    in.AtmPress = "1013.25";
    const engine::Shot real = engine::readShot(in, {}, engine::Units::Metric);
    const double feet = engine::units::feetFromMetres(600);
    const double inches = -engine::CalcTrajectoryAt(real, {feet}).rows->table.TrajPath[1];
    type(truing, QStringLiteral("txtObsDist1"), QStringLiteral("600"));
    type(truing, QStringLiteral("txtObsComeUp1"),
         typedIn(QString::number(engine::units::centimetresFromInches(inches), 'f', 3)));
    child<QComboBox>(truing, QStringLiteral("cboObsUnit1"))->setCurrentIndex(2);
    QCOMPARE(child<QComboBox>(truing, QStringLiteral("cboObsUnit1"))->currentText(), QStringLiteral("cm"));
    QTest::mouseClick(child<QPushButton>(truing, QStringLiteral("cmdFit")), Qt::LeftButton);
    QCOMPARE(m_messages->texts(), QStringList());
    QTest::mouseClick(child<QPushButton>(truing, QStringLiteral("cmdApply")), Qt::LeftButton);
    const double metresPerSecond = readBack(child<QLineEdit>(m_form, QStringLiteral("txtMuzVel"))->text());
    QVERIFY2(std::abs(metresPerSecond - 832.104) < 0.6, qPrintable(QString::number(metresPerSecond)));
}

QTEST_MAIN(TestTruingWindow)
#include "tst_truingwindow.moc"
