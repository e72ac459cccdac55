// Message boxes are recorded in order, with their icons, while a recorder lives.
#include "toolkit/messagebox.h"

#include <QtTest>

class TestMessageBox : public QObject {
    Q_OBJECT
private slots:
    void recordsInOrderWithIcons();
    void innerRecorderHandsBackToOuter();
    void titleIsTheProgramsName();
};

void TestMessageBox::recordsInOrderWithIcons()
{
    toolkit::MessageRecorder recorder;
    toolkit::showMessage(nullptr, QStringLiteral("first\nsecond line"));
    toolkit::showMessage(nullptr, QStringLiteral("careful"), toolkit::MsgIcon::Warning);
    QCOMPARE(recorder.texts(), (QStringList{"first\nsecond line", "careful"}));
    QCOMPARE(recorder.messages().at(0).icon, toolkit::MsgIcon::None);
    QCOMPARE(recorder.messages().at(1).icon, toolkit::MsgIcon::Warning);
    recorder.clear();
    QVERIFY(recorder.messages().isEmpty());
}

void TestMessageBox::innerRecorderHandsBackToOuter()
{
    toolkit::MessageRecorder outer;
    {
        toolkit::MessageRecorder inner;
        toolkit::showMessage(nullptr, QStringLiteral("inner"));
        QCOMPARE(inner.texts(), QStringList{"inner"});
    }
    toolkit::showMessage(nullptr, QStringLiteral("outer"));
    QCOMPARE(outer.texts(), QStringList{"outer"});
}

void TestMessageBox::titleIsTheProgramsName()
{
    QCOMPARE(toolkit::programTitle(), QStringLiteral("Korvane"));
}

QTEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
