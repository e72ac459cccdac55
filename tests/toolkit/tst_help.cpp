// F1 opens help at the active window's topic, or at the contents when it has none.
#include "toolkit/help.h"

#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

class TestHelp : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void f1GivesTheWindowsTopic();
    void windowWithoutTopicOpensTheContents();
    void viewerReceivesTheRequest();
};

void TestHelp::initTestCase()
{
    toolkit::installHelpKey();
    toolkit::setHelpFile(QStringLiteral("/opt/korvane/help.txt"));
}

void TestHelp::f1GivesTheWindowsTopic()
{
    QWidget window;
    auto* box = new QLineEdit(&window);
    toolkit::setHelpTopic(&window, 7);
    window.show();
    box->setFocus();
    toolkit::clearHelpRequests();
    QTest::keyClick(box, Qt::Key_F1);
    QVERIFY(toolkit::lastHelpRequest());
    QCOMPARE(toolkit::lastHelpRequest()->file, QStringLiteral("/opt/korvane/help.txt"));
    QCOMPARE(toolkit::lastHelpRequest()->topic, std::optional<int>(7));
}

void TestHelp::windowWithoutTopicOpensTheContents()
{
    QWidget window;
    window.show();
    toolkit::clearHelpRequests();
    toolkit::sendHelpKey(&window);
    QVERIFY(toolkit::lastHelpRequest());
    QCOMPARE(toolkit::lastHelpRequest()->topic, std::nullopt);
}

void TestHelp::viewerReceivesTheRequest()
{
    std::optional<toolkit::HelpRequest> seen;
    toolkit::setHelpViewer([&seen](const toolkit::HelpRequest& r) { seen = r; });
    QWidget window;
    toolkit::setHelpTopic(&window, 3);
    toolkit::showHelpFor(&window);
    toolkit::setHelpViewer({});
    QVERIFY(seen);
    QCOMPARE(seen->topic, std::optional<int>(3));
}

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
