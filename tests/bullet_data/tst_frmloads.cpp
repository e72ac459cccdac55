// frmLoads: each hand-over lists exactly that bullet's loads; a new load belongs to the bullet on
// show and is listed again after a restart; Use hands the muzzle velocity over.
#include "testsupport.h"

#include "bullet_data/frmloads.h"
#include "bullet_data/gridview.h"
#include "bullet_data/sqlgridmodel.h"
#include "bullet_data/windows.h"
#include "toolkit/numberinput.h"

#include "toolkit/commands.h"
#include "toolkit/help.h"
#include "toolkit/messagebox.h"
#include "toolkit/twips.h"

#include "../i18n/shown.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QTest>
#include <QToolBar>

using namespace bulletdata;
using testsupport::handOvers;
using testsupport::TempDatabase;

namespace {

frmLoads* openWindow()
{
    registerWindows();
    return dynamic_cast<frmLoads*>(toolkit::window(QStringLiteral("frmLoads")));
}

GridView* gridOf(QWidget* w)
{
    return w->findChild<GridView*>(QStringLiteral("DBGrid1"));
}

QStringList powders(QWidget* w)
{
    SqlGridModel* m = gridOf(w)->gridModel();
    QStringList p;
    for (int r = 0; r < m->dataRowCount(); ++r)
        p << m->cellText(r, 0) + QLatin1Char('/') + m->cellText(r, 1);
    return p;
}

QString box(QWidget* w, const char* name)
{
    return w->findChild<QLineEdit*>(QString::fromLatin1(name))->text();
}

void handOver(frmLoads* w, const QString& id)
{
    w->setCaliber(QStringLiteral("0.308"));
    w->setWeight(QStringLiteral("168"));
    w->setBullName(QStringLiteral("ELD Match"));
    w->setBrand(QStringLiteral("Hornady"));
    w->setBullID(id);
}

} // namespace

class tst_frmLoads : public QObject {
    Q_OBJECT
private slots:
    void init() { handOvers().clear(); }

    void layout()
    {
        TempDatabase db;
        frmLoads* w = openWindow();
        QCOMPARE(w->windowTitle(),
                 testsupport::shown("bulletdata::frmLoads", "Loads..........Press F1 for Help"));
        QCOMPARE(toolkit::helpTopic(w), std::optional<int>(9));
        QCOMPARE(w->findChild<QGroupBox*>(QStringLiteral("Frame1"))->title(),
                 testsupport::shown("bulletdata::frmLoads", "Bullet"));
        for (const char* name : {"txtBrand", "txtName", "txtCaliber", "txtWeight"})
            QCOMPARE(box(w, name), QStringLiteral("Text1"));
        QStringList labels;
        for (const char* name : {"Label1", "lblName", "Label2", "Label3"}) {
            auto* label = w->findChild<QLabel*>(QString::fromLatin1(name));
            QVERIFY(label->font().bold());
            labels << label->text();
        }
        QCOMPARE(labels, testsupport::shownAll("bulletdata::frmLoads",
                                               {"Brand", "Name", "Caliber", "Weight, grains"}));
        QStringList headers;
        for (int c = 0; c < gridOf(w)->model()->columnCount(); ++c)
            headers << gridOf(w)->model()->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(headers, testsupport::shownAll("bulletdata::GridView",
                                                {"BulletID", "Powder", "gm Powder", "Muzzle Velocity"}));
        QCOMPARE(gridOf(w)->columnWidth(0), toolkit::twipsToPixelsX(45));
        QStringList buttons;
        for (QAction* a : w->findChild<QToolBar*>(QStringLiteral("Toolbar1"))->actions())
            buttons << a->text() + QLatin1Char('/') + a->data().toString() + QLatin1Char('/') + a->toolTip();
        const auto bd = [](const char* english) { return testsupport::shown("bulletdata", english); };
        QCOMPARE(buttons, (QStringList{bd("Use") + "/UseThisMuzVel/" +
                                           bd("Use Muzzle Velocity for selected record & Exit"),
                                       bd("Exit") + "/Exit/" + bd("Exit this window")}));
        // No bullet yet: nothing listed, nowhere to add a load.
        QCOMPARE(gridOf(w)->model()->rowCount(), 0);
    }

    void eachHandOverListsThatBullet()
    {
        TempDatabase db;
        frmLoads* w = openWindow();
        handOver(w, QStringLiteral("1"));
        QCOMPARE(powders(w), (QStringList{"1/Test Powder A", "1/Test Powder B"}));
        QCOMPARE(box(w, "txtBrand"), QStringLiteral("Hornady"));
        QCOMPARE(box(w, "txtCaliber"), QStringLiteral("0.308"));
        QCOMPARE(box(w, "txtMuzVel"), QStringLiteral("2750")); // first load current
        handOver(w, QStringLiteral("2"));
        QCOMPARE(powders(w), QStringList{"2/Test Powder C"});
        handOver(w, QStringLiteral("5"));
        QCOMPARE(powders(w), QStringList{});
        QVERIFY(gridOf(w)->gridModel()->newRowsAllowed());
        QCOMPARE(box(w, "txtMuzVel"), QString());
    }

    void noBulletRefusesNewLoads_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("empty ID") << "";
        QTest::newRow("not a number") << "Text1";
    }

    void noBulletRefusesNewLoads()
    {
        QFETCH(QString, id);
        TempDatabase db;
        frmLoads* w = openWindow();
        handOver(w, QStringLiteral("1"));
        handOver(w, id);
        SqlGridModel* m = gridOf(w)->gridModel();
        QCOMPARE(m->rowCount(), 0);
        QVERIFY(!m->newRowsAllowed());
        QVERIFY(!m->setData(m->index(0, 1), QStringLiteral("X")));
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Loads")).toInt(), 3);
    }

    void newLoadBelongsToTheBulletOnShow()
    {
        TempDatabase db;
        {
            frmLoads* w = openWindow();
            w->show();
            handOver(w, QStringLiteral("17"));
            GridView* grid = gridOf(w);
            SqlGridModel* m = grid->gridModel();
            grid->setCurrentIndex(m->index(0, 1)); // the new-row line
            QVERIFY(m->setData(m->index(0, 1), QStringLiteral("Test Powder D")));
            QCOMPARE(m->cellText(0, 0), QStringLiteral("17"));
            QVERIFY(m->setData(m->index(0, 2), QStringLiteral("9.5")));
            QVERIFY(m->setData(m->index(0, 3), QStringLiteral("3100")));
            w->mnuExit_Click(); // hiding writes the row
            QVERIFY(!m->isRowDirty(0));
        }
        toolkit::resetWindows();
        db.reopen(); // as after a restart
        frmLoads* w = openWindow();
        handOver(w, QStringLiteral("17"));
        QCOMPARE(powders(w), QStringList{"17/Test Powder D"});
        QCOMPARE(
            db.scalar(QStringLiteral("SELECT \"Muzzle Velocity\" FROM Loads WHERE BulletID = 17")).toDouble(),
            3100.0);
        handOver(w, QStringLiteral("1"));
        QCOMPARE(powders(w).size(), 2);
    }

    void useHandsTheMuzzleVelocityOver()
    {
        TempDatabase db;
        testsupport::registerFakeMain();
        frmLoads* w = openWindow();
        w->show();
        handOver(w, QStringLiteral("1"));
        GridView* grid = gridOf(w);
        grid->setCurrentIndex(grid->model()->index(1, 1));
        QVERIFY(toolkit::clickToolbarButton(w, QStringLiteral("UseThisMuzVel")));
        QCOMPARE(handOvers(), QStringList{"Form1.MuzzleVelocity=2700"});
        QVERIFY(!w->isVisible());
        // Hidden, it keeps the bullet and its loads.
        QCOMPARE(powders(w).size(), 2);
    }

    void useWithoutALoad()
    {
        TempDatabase db;
        testsupport::registerFakeMain();
        frmLoads* w = openWindow();
        w->show();
        handOver(w, QStringLiteral("5"));
        toolkit::MessageRecorder recorder;
        w->mnuUse_Click();
        QCOMPARE(handOvers(), QStringList{});
        QCOMPARE(recorder.messages().size(), 1);
        QVERIFY(recorder.texts().first().startsWith(
            testsupport::shown(
                "bulletdata::frmLoads",
                "No load is selected, so no muzzle velocity was handed to the calculator.\nClick a "
                "load in the grid (or type one on the line marked *), then choose Use.")
                .section(QLatin1Char(','), 0, 0)));
        QVERIFY(w->isVisible());
        w->Toolbar1_ButtonClick(QStringLiteral("Other"));
        QVERIFY(w->isVisible());
        w->Toolbar1_ButtonClick(QStringLiteral("Exit"));
        QVERIFY(!w->isVisible());
    }

    // The bullet's weight comes from the table with a point and shows in the user's mark.
    void weightShownInTheUsersMark()
    {
        TempDatabase db;
        frmLoads* w = openWindow();
        w->setWeight(QStringLiteral("168.5"));
        QCOMPARE(box(w, "txtWeight"), toolkit::inUserDecimal(QStringLiteral("168.5")));
    }

    void refusedLoadStaysWhenAnotherBulletComes()
    {
        TempDatabase db;
        frmLoads* w = openWindow();
        handOver(w, QStringLiteral("1"));
        SqlGridModel* m = gridOf(w)->gridModel();
        QVERIFY(m->setData(m->index(0, 3), QStringLiteral("very fast")));
        toolkit::MessageRecorder recorder;
        w->setCaliber(QStringLiteral("0.224"));
        w->setWeight(QStringLiteral("55"));
        w->setBullName(QStringLiteral("V-MAX"));
        w->setBrand(QStringLiteral("Hornady"));
        w->setBullID(QStringLiteral("5"));
        QCOMPARE(recorder.messages().size(), 1);
        QCOMPARE(box(w, "txtName"), QStringLiteral("ELD Match"));
        QCOMPARE(box(w, "txtID"), QStringLiteral("1"));
        QCOMPARE(m->cellText(0, 3), QStringLiteral("very fast"));
    }
};

QTEST_MAIN(tst_frmLoads)
#include "tst_frmloads.moc"
