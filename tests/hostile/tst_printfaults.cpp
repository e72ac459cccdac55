// Printing when it cannot be done: no printer at all, the set-up dialog cancelled, a PDF file that
// cannot be written. Form1's report and frmGraph's picture each end in a message (or, for the
// user's own cancel, in nothing printed), never a crash, with the pointer restored; and the next
// print works again.
#include "hostilesupport.h"

#include "graphing/frmgraph.h"
#include "toolkit/messagebox.h"
#include "toolkit/picturebox.h"
#include "toolkit/printer.h"

#include <QPrinterInfo>
#include <QtTest>

using namespace hostile;

namespace {

enum class Fault { MissingFolder, ProcFile, NoPrinter, Cancelled };

} // namespace
Q_DECLARE_METATYPE(Fault)

class tst_PrintFaults : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale::c());
        QVERIFY(m_out.isValid());
    }
    void cleanup()
    {
        toolkit::setPrintToFile(QString());
        toolkit::setPrintDialogAnswer(std::nullopt);
    }

    void faults_data();
    void faults();

private:
    QTemporaryDir m_out;
};

void tst_PrintFaults::faults_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<Fault>("fault");
    for (const char* window : {"Form1", "frmGraph"}) {
        const QString w = QString::fromLatin1(window);
        QTest::newRow(qPrintable(w + QStringLiteral(": PDF in a folder that does not exist")))
            << w << Fault::MissingFolder;
        QTest::newRow(qPrintable(w + QStringLiteral(": PDF under /proc"))) << w << Fault::ProcFile;
        QTest::newRow(qPrintable(w + QStringLiteral(": no printer and no file"))) << w << Fault::NoPrinter;
    }
    // The graph prints without a dialog, to the printer as it stands.
    QTest::newRow("Form1: set-up dialog cancelled") << QStringLiteral("Form1") << Fault::Cancelled;
}

void tst_PrintFaults::faults()
{
    QFETCH(QString, window);
    QFETCH(Fault, fault);
    if (fault == Fault::NoPrinter && !QPrinterInfo::availablePrinters().isEmpty())
        QSKIP("A printer is installed here; this case would print on it.");

    Program program;
    QVERIFY(program.ok());
    toolkit::MessageRecorder messages;
    trajectorywindow::Form1* form = program.form1();
    QVERIFY(form);
    toolkit::showWindow(form);
    QVERIFY(QTest::qWaitForWindowExposed(form));
    // A table to print, and a line on the graph.
    const QList<QPair<QString, QString>> inputs = {
        {"txtMuzVel", "2700"}, {"txtBallCoef", "0.45"}, {"txtBulWt", "150"}};
    for (const auto& [name, text] : inputs)
        form->findChild<QLineEdit*>(name)->setText(text);
    form->mnuCalculateTrajectory_Click();
    QVERIFY(form->table());
    form->mnuGraphPlotLOSerr_Click();
    auto* graph = qobject_cast<graphing::frmGraph*>(toolkit::existingWindow(QStringLiteral("frmGraph")));
    QVERIFY(graph && graph->isVisible() && graph->NumLines() == 1);
    QVERIFY(QTest::qWaitForWindowExposed(graph));
    QVERIFY2(messages.messages().isEmpty(), qPrintable(messages.texts().join(QLatin1Char('|'))));

    QString pdf;
    switch (fault) {
    case Fault::MissingFolder:
        pdf = m_out.filePath(QStringLiteral("no-such-folder/report.pdf"));
        break;
    case Fault::ProcFile:
        pdf = QStringLiteral("/proc/korvane-report.pdf");
        break;
    case Fault::NoPrinter:
    case Fault::Cancelled:
        break;
    }
    // Without a recorder and without a file the surface goes to the system's printer, of which
    // there is none here.
    std::optional<toolkit::PrintRecorder> recorder;
    if (fault != Fault::NoPrinter)
        recorder.emplace();
    toolkit::setPrintToFile(pdf);
    toolkit::setPrintDialogAnswer(fault != Fault::Cancelled);

    const QStringList boxesBefore = [&] {
        QStringList t;
        for (QLineEdit* b : form->findChildren<QLineEdit*>())
            t << b->objectName() + QLatin1Char('=') + b->text();
        return t;
    }();
    if (window == QLatin1String("Form1"))
        form->mnuFilePrint_Click();
    else
        graph->mnuFilePrint_Click();

    QVERIFY(!toolkit::pointerIsBusy());
    QVERIFY(!toolkit::printer().documentOpen());
    if (recorder)
        for (const toolkit::PrintedDocument& d : recorder->documents())
            QVERIFY(!d.printed);
    if (!pdf.isEmpty())
        QVERIFY(!QFile::exists(pdf));
    if (fault == Fault::Cancelled) {
        // The user's own choice: nothing printed and nothing to tell.
        QVERIFY(recorder->documents().isEmpty());
        QVERIFY(messages.messages().isEmpty());
    } else {
        QCOMPARE(messages.messages().size(), 1);
        QCOMPARE(messages.messages().first().icon, toolkit::MsgIcon::Warning);
        const QString text = messages.messages().first().text;
        QVERIFY2(text.startsWith(QLatin1String("Korvane could not print")), qPrintable(text));
        if (!pdf.isEmpty())
            QVERIFY2(text.contains(pdf), qPrintable(text));
    }
    if (window == QLatin1String("frmGraph")) {
        QVERIFY(!graph->findChild<toolkit::PictureBox*>(QStringLiteral("Picture2"))->picture());
        QCOMPARE(graph->NumLines(), 1);
    }
    QStringList boxesAfter;
    for (QLineEdit* b : form->findChildren<QLineEdit*>())
        boxesAfter << b->objectName() + QLatin1Char('=') + b->text();
    QCOMPARE(boxesAfter, boxesBefore);

    // The fault leaves nothing behind: the next print, to a good file, works.
    // (A printer that would not begin once stayed marked active and refused every later print.)
    messages.clear();
    toolkit::PrintRecorder again;
    const QString good = m_out.filePath(QStringLiteral("after-%1-%2.pdf").arg(window).arg(int(fault)));
    toolkit::setPrintToFile(good);
    toolkit::setPrintDialogAnswer(true);
    if (window == QLatin1String("Form1"))
        form->mnuFilePrint_Click();
    else
        graph->mnuFilePrint_Click();
    QVERIFY2(messages.messages().isEmpty(), qPrintable(messages.texts().join(QLatin1Char('|'))));
    QCOMPARE(again.documents().size(), 1);
    QVERIFY(again.documents().first().printed);
    QVERIFY(QFileInfo(good).size() > 0);
    QVERIFY(!toolkit::pointerIsBusy());
}

QTEST_MAIN(tst_PrintFaults)
#include "tst_printfaults.moc"
