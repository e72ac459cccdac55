#pragma once
// Message boxes with one OK button and the program's title. A test installs a MessageRecorder
// and reads the messages shown, in order, instead of facing a modal box.
#include <QList>
#include <QString>

class QWidget;

namespace toolkit {

enum class MsgIcon { None, Warning, Information };

struct ShownMessage {
    QString text;
    MsgIcon icon = MsgIcon::None;
    bool operator==(const ShownMessage&) const = default;
};

// The program's title, on every message box.
QString programTitle();

// Shows `text` (line feeds allowed) modally, or records it while a MessageRecorder lives.
void showMessage(QWidget* parent, const QString& text, MsgIcon icon = MsgIcon::None);

// While alive, messages are recorded here instead of shown.
class MessageRecorder {
public:
    MessageRecorder();
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    const QList<ShownMessage>& messages() const { return m_messages; }
    QStringList texts() const;
    void clear() { m_messages.clear(); }

private:
    friend void showMessage(QWidget*, const QString&, MsgIcon);
    QList<ShownMessage> m_messages;
    MessageRecorder* m_previous = nullptr;
};

} // namespace toolkit
