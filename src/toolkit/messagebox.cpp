#include "messagebox.h"

#include <QMessageBox>

namespace toolkit {

namespace {
MessageRecorder* activeRecorder = nullptr;
}

QString programTitle()
{
    return QStringLiteral("Korvane");
}

void showMessage(QWidget* parent, const QString& text, MsgIcon icon)
{
    if (activeRecorder) {
        activeRecorder->m_messages.append({text, icon});
        return;
    }
    QMessageBox box(parent);
    box.setWindowTitle(programTitle());
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    switch (icon) {
    case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MsgIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    }
    box.exec();
}

MessageRecorder::MessageRecorder() : m_previous(activeRecorder)
{
    activeRecorder = this;
}

MessageRecorder::~MessageRecorder()
{
    activeRecorder = m_previous;
}

QStringList MessageRecorder::texts() const
{
    QStringList out;
    for (const auto& m : m_messages)
        out << m.text;
    return out;
}

} // namespace toolkit
