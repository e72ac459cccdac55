// frmCommAmmo: the cartridge list and its first choice at load, and Use's seven steps in order,
// through to the coefficient the coefficient window computes.
#include "testsupport.h"

#include "bullet_data/frmcommammo.h"
#include "bullet_data/gridview.h"
#include "bullet_data/sqlgridmodel.h"
#include "bullet_data/windows.h"

#include "toolkit/commands.h"
#include "toolkit/help.h"
#include "toolkit/messagebox.h"
#include "toolkit/twips.h"

#include "../i18n/shown.h"

#include <QAction>
#include <QComboBox>
#include <QTest>
#include <QToolBar>

using namespace bulletdata;
using testsupport::handOvers;
using testsupport::TempDatabase;

namespace {

frmCommAmmo* openWindow()
{
    registerWindows();
    return qobject_cast<frmCommAmmo*>(toolkit::window(QStringLiteral("frmCommAmmo")));
}

GridView* gridOf(QWidget* w)
{
    return w->findChild<GridView*>(QStringLiteral("DBGrid1"));
}

QComboBox* comboOf(QWidget* w)
{
    return w->findChild<QComboBox*>(QStringLiteral("cboCartridge"));
}

void choose(QWidget* w, const QString& cartridge)
{
    QComboBox* combo = comboOf(w);
    const int index = combo->findText(cartridge);
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

QStringList rows(QWidget* w)
{
    SqlGridModel* m = gridOf(w)->gridModel();
    QStringList r;
    for (int i = 0; i < m->dataRowCount(); ++i)
        r << m->cellText(i, 3) + QLatin1Char('/') + m->cellText(i, 0);
    return r;
}

QString coefBox(const char* name)
{
    return toolkit::window(QStringLiteral("frmBallCoef"))
        ->findChild<QLineEdit*>(QString::fromLatin1(name))
        ->text();
}

} // namespace

class tst_frmCommAmmo : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        QLocale::setDefault(QLocale::system()); // C or de_DE, as CTest runs it
        handOvers().clear();
    }

    void layout()
    {
        TempDatabase db;
        frmCommAmmo* w = openWindow();
        QCOMPARE(w->windowTitle(), testsupport::shown("bulletdata::frmCommAmmo",
                                                      "Commercial Ammunition.............Press F1 for Help"));
        QCOMPARE(toolkit::helpTopic(w), std::optional<int>(10));
        QStringList headers;
        QList<int> widths;
        for (int c = 0; c < gridOf(w)->model()->columnCount(); ++c) {
            headers << gridOf(w)->model()->headerData(c, Qt::Horizontal).toString();
            widths << gridOf(w)->columnWidth(c);
        }
        QCOMPARE(headers,
                 testsupport::shownAll("bulletdata::GridView",
                                       {"Brand", "Cartridge", "Type", "Weight", "Muzzle Velocity (Ft/s)",
                                        "Velocity @ 100 yds", "Velocity @ 200 yds", "Velocity @ 300 yds",
                                        "Velocity @ 400 yds", "Velocity @ 500 yds"}));
        QCOMPARE(widths.first(), toolkit::twipsToPixelsX(1005));
        QCOMPARE(widths.last(), toolkit::twipsToPixelsX(675));
        QCOMPARE(w->findChild<QLineEdit*>(QStringLiteral("Text1"))->text(),
                 testsupport::shown("bulletdata::frmCommAmmo", "Select Cartridge:"));
        QStringList buttons;
        for (QAction* a : w->findChild<QToolBar*>(QStringLiteral("Toolbar1"))->actions())
            buttons << a->data().toString() + QLatin1Char('/') + a->toolTip();
        QCOMPARE(buttons, testsupport::shownButtons("bulletdata",
                                                    {"Use/Use selected data for ballistic coeff calculation",
                                                     "Exit/Exit this window"}));
    }

    void loadChoosesTheFirstCartridge()
    {
        TempDatabase db;
        frmCommAmmo* w = openWindow();
        QComboBox* combo = comboOf(w);
        QCOMPARE(combo->count(), 3);
        QCOMPARE(combo->currentText(), QStringLiteral("Alpha Test"));
        QCOMPARE(rows(w), QStringList{"100/Maker A"});
        choose(w, QStringLiteral("Test Magnum"));
        // Lightest first, equal weights by brand without regard to case.
        QCOMPARE(rows(w), (QStringList{"150/Maker C", "180/maker a", "180/Maker B"}));
        QCOMPARE(gridOf(w)->currentDataRow(), 0);
    }

    void useStepsInOrder()
    {
        TempDatabase db;
        testsupport::registerFakeMain();
        frmCommAmmo* w = openWindow();
        toolkit::registerWindow(QStringLiteral("frmBallCoef"),
                                [] { return new testsupport::FakeCoefficientWindow; });
        w->show();
        choose(w, QStringLiteral("Test Magnum"));
        gridOf(w)->setCurrentIndex(gridOf(w)->model()->index(2, 0));
        QVERIFY(toolkit::clickToolbarButton(w, QStringLiteral("Use")));
        QCOMPARE(handOvers(), (QStringList{"Form1.BulWeight=180", "frmBallCoef.MuzzleVelocity=2900",
                                           "frmBallCoef.Distance=300", "frmBallCoef.Velocity=2300",
                                           "frmBallCoef.mnuCalcBC_Click", "Form1.BulletName=Soft Point"}));
        QVERIFY(!w->isVisible());
    }

    void typedFactoryRowThroughToTheCoefficient()
    {
        // The user types the box's figures (2820 ft/s, 2190 ft/s at 300 yards) and chooses Use.
        TempDatabase db;
        testsupport::registerFakeMain();
        frmCommAmmo* w = openWindow();
        w->show();
        choose(w, QStringLiteral("Test Short"));
        GridView* grid = gridOf(w);
        SqlGridModel* m = grid->gridModel();
        const int line = m->dataRowCount();
        grid->setCurrentIndex(m->index(line, 0));
        const QStringList typed{"Maker E", "Test Short", "Typed Point", "165",
                                "2820",    "2590",       "2380",        "2190"};
        for (int c = 0; c < typed.size(); ++c)
            QVERIFY(m->setData(m->index(line, c), typed[c]));
        toolkit::MessageRecorder recorder;
        w->mnuFileUse_Click();
        QCOMPARE(recorder.messages().size(), 0);
        QCOMPARE(coefBox("txtMuzVel"), QStringLiteral("2820"));
        QCOMPARE(coefBox("txtFinDist"), QStringLiteral("300"));
        QCOMPARE(coefBox("txtFinVel"), QStringLiteral("2190"));
        QCOMPARE(coefBox("txtBallCoef"), QLocale().decimalPoint() + QStringLiteral("414"));
        // Form1 has the weight and the type, and neither coefficient nor muzzle velocity.
        QCOMPARE(handOvers(), (QStringList{"Form1.BulWeight=165", "Form1.BulletName=Typed Point"}));
        // The row was written on the way.
        QCOMPARE(
            db.scalar(QStringLiteral("SELECT Vel300 FROM CommAmmo WHERE Type = 'Typed Point'")).toDouble(),
            2190.0);
    }

    // Under de_DE the coefficient window refused the grid's "2190.5" as no number.
    void fractionalVelocitiesReachTheCoefficient()
    {
        TempDatabase db;
        testsupport::registerFakeMain();
        frmCommAmmo* w = openWindow();
        w->show();
        choose(w, QStringLiteral("Test Short"));
        GridView* grid = gridOf(w);
        SqlGridModel* m = grid->gridModel();
        const int line = m->dataRowCount();
        grid->setCurrentIndex(m->index(line, 0));
        const QStringList typed{"Maker E", "Test Short", "Half Point", "165",
                                "2820.5",  "2590",       "2380",       "2190.5"};
        for (int c = 0; c < typed.size(); ++c)
            QVERIFY(m->setData(m->index(line, c), typed[c]));
        toolkit::MessageRecorder recorder;
        w->mnuFileUse_Click();
        QCOMPARE(recorder.texts(), QStringList{});
        const QString mark = QLocale().decimalPoint();
        QCOMPARE(coefBox("txtMuzVel"), QStringLiteral("2820") + mark + QStringLiteral("5"));
        QCOMPARE(coefBox("txtFinVel"), QStringLiteral("2190") + mark + QStringLiteral("5"));
        QCOMPARE(coefBox("txtBallCoef"), mark + QStringLiteral("414"));
    }

    void emptyVelocityAt300()
    {
        TempDatabase db;
        testsupport::registerFakeMain();
        frmCommAmmo* w = openWindow();
        w->show();
        choose(w, QStringLiteral("Test Short"));
        toolkit::MessageRecorder recorder;
        w->mnuFileUse_Click();
        QCOMPARE(recorder.texts(), QStringList{"All entries must be numeric"});
        QCOMPARE(coefBox("txtFinVel"), QString());
        QCOMPARE(coefBox("txtBallCoef"), QString()); // no coefficient to hand over
        QCOMPARE(handOvers(), (QStringList{"Form1.BulWeight=150", "Form1.BulletName=No 300"}));
        QVERIFY(!w->isVisible());
    }

    void useWithoutARow()
    {
        TempDatabase db;
        testsupport::registerFakeMain();
        frmCommAmmo* w = openWindow();
        w->show();
        GridView* grid = gridOf(w);
        grid->setCurrentIndex(grid->model()->index(grid->gridModel()->dataRowCount(), 0)); // the new-row line
        toolkit::MessageRecorder recorder;
        w->Toolbar1_ButtonClick(QStringLiteral("Use"));
        QCOMPARE(handOvers(), QStringList{});
        QCOMPARE(recorder.messages().size(), 1);
        QVERIFY(recorder.texts().first().startsWith(
            testsupport::shown(
                "bulletdata::frmCommAmmo",
                "No cartridge is selected, so nothing was handed over.\nChoose a cartridge and "
                "click its row in the grid (or type one on the line marked *), then choose Use.")
                .section(QLatin1Char(','), 0, 0)));
        QVERIFY(w->isVisible());
        w->Toolbar1_ButtonClick(QStringLiteral("Exit"));
        QVERIFY(!w->isVisible());
    }

    void emptyTable()
    {
        // As shipped: no cartridges, an empty list and grid, no message.
        TempDatabase db;
        {
            QSqlQuery q(connection());
            QVERIFY(q.exec(QStringLiteral("DELETE FROM CommAmmo")));
        }
        toolkit::MessageRecorder recorder;
        frmCommAmmo* w = openWindow();
        QCOMPARE(recorder.messages().size(), 0);
        QCOMPARE(comboOf(w)->count(), 0);
        QCOMPARE(comboOf(w)->currentText(), QString());
        QCOMPARE(gridOf(w)->gridModel()->dataRowCount(), 0);
        QVERIFY(gridOf(w)->gridModel()->newRowsAllowed());
    }
};

QTEST_MAIN(tst_frmCommAmmo)
#include "tst_frmcommammo.moc"
