#pragma once
// Where the engine's number rules meet the windows: the user's number format taken from the
// locale, the engine's messages shown as message boxes, and the marks on boxes read by their
// leading number whose text is not wholly the number read. Every window goes through here, so
// a box reads the same in each of them.
#include "messagebox.h"

#include "engine/read/messages.h"
#include "engine/read/numbers.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QLineEdit;
class QLocale;

namespace toolkit {

// The decimal and group marks of `locale`, as UTF-8 for the engine's strict reading.
engine::NumberFormat numberFormatOf(const QLocale& locale);
// Those of the default locale: the system's, unless a test has set another.
engine::NumberFormat userNumberFormat();

MsgIcon iconOf(engine::Icon icon);
// Shows each message in order, as the engine gave them.
void showMessages(QWidget* parent, const engine::Messages& messages);

// The leading number of a box's text in the user's format, as the engine reads it.
double leadingValue(const QString& text);
// A plain decimal such as a box's default ("1.5") in the user's decimal mark ("1,5" in de_DE).
QString inUserDecimal(const QString& plain);
// A box's text between the user's format and the C format that files, settings and the windows'
// hand-overs hold ("." decimals), read as the same number (engine::textInFormat). `strict`: the
// box is read strictly.
QString fromCFormat(const QString& text, bool strict = false);
QString toCFormat(const QString& text, bool strict = false);

// Marks the watched boxes whose text is not wholly the number they are read as ("29,92" read as
// 29, "abc" as 0, "2700 fps" as 2700): a warning frame, a tooltip and an accessible description
// saying "Barometer, in Hg: read as 29". Nothing is refused; the computation reads as before.
// A mark is set when the user leaves the box and when check() is called (before a computation
// or after a hand-over), and goes as soon as the text is wholly a number again, so typing alone
// never raises one.
class ReadingMarks : public QObject {
    Q_OBJECT
public:
    explicit ReadingMarks(QObject* parent = nullptr);

    // `label`: the box's label as the user reads it.
    void watch(QLineEdit* box, const QString& label);
    // A watched box's label has changed (its units, say): its note names the new one.
    void setLabel(QLineEdit* box, const QString& label);
    void check(QLineEdit* box);
    void checkAll();

    bool isMarked(const QLineEdit* box) const;
    // The notes of the marked boxes in the order they were watched, "; " between them.
    QString summary() const;

signals:
    void summaryChanged(const QString& summary);

private:
    struct Watched {
        QPointer<QLineEdit> box;
        QString label;
        QString toolTip; // the box's own, kept while the note stands in front of it
        QString note;    // empty while not marked
    };
    Watched* find(const QLineEdit* box);
    const Watched* find(const QLineEdit* box) const;
    void update(Watched& w, bool mayMark);

    QList<Watched> m_boxes;
    QString m_summary;
};

} // namespace toolkit
