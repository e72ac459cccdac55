#pragma once
// An up/down arrow pair attached to a text box. Each click writes the stepped whole number into
// the box, which fires the box's own change handling as typing does. Steps start from the number
// in the box, so the user sees the step from what is typed.
#include <QWidget>

class QLineEdit;
class QToolButton;

namespace toolkit {

class UpDown : public QWidget {
    Q_OBJECT
public:
    explicit UpDown(QWidget* parent = nullptr);

    void attach(QLineEdit* buddy);
    QLineEdit* buddy() const { return m_buddy; }

    void setIncrement(int increment) { m_increment = increment; }
    void setRange(int lowest, int highest);
    void setValue(int value) { m_value = value; } // the control's own value
    int increment() const { return m_increment; }
    int lowest() const { return m_lowest; }
    int highest() const { return m_highest; }
    int value() const { return m_value; }

public slots:
    void stepUp();
    void stepDown();

private:
    void step(int direction);

    QLineEdit* m_buddy = nullptr;
    QToolButton* m_up;
    QToolButton* m_down;
    int m_increment = 1;
    int m_lowest = 0;
    int m_highest = 100;
    int m_value = 0;
};

} // namespace toolkit
