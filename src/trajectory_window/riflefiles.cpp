#include "riflefiles.h"

#include "toolkit/messagebox.h"
#include "toolkit/safefile.h"

#include <QCoreApplication>
#include <QDir>

namespace trajectorywindow {

QString rifleFileSuffix()
{
    // New rifles are saved under the name of their own kind, which the desktop knows; the files'
    // text is the same either way, and rifles saved as .json before still open.
    return QStringLiteral("korvane");
}

QString rifleSaveFilter()
{
    return QCoreApplication::translate("Form1",
                                       "Rifle files (*.korvane);;Rifle files (*.json);;All files (*)");
}

QString rifleOpenFilter()
{
    return QCoreApplication::translate("Form1", "Rifle files (*.korvane *.json);;All files (*)");
}

RifleFromFile readRifleAt(QWidget* parent, const QString& path)
{
    auto refuse = [&](const std::string& reason, bool unreadable) {
        const std::string shown = QDir::toNativeSeparators(path).toStdString();
        toolkit::showMessage(parent, QString::fromStdString(engine::rifleRefusalText(shown, reason)),
                             toolkit::MsgIcon::Warning);
        return RifleFromFile{std::nullopt, unreadable};
    };
    // A pipe or a device could block or never end: only a plain file is read, one byte past the
    // largest rifle file so that the engine can say it is too large.
    QByteArray bytes;
    const toolkit::FileFault fault =
        toolkit::readRegularFile(path, qint64(engine::MaxRifleFileBytes) + 1, &bytes);
    if (fault != toolkit::FileFault::None)
        // A reason inside the engine's refusal, which is English in every language.
        return refuse(fault == toolkit::FileFault::NotRegular ? std::string(engine::NotRegularReason)
                                                              : std::string("it cannot be read"),
                      true);
    engine::RifleReading reading =
        engine::readRifleFile(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (!reading.rifle)
        return refuse(reading.reason, false);
    return {std::move(reading.rifle), false};
}

bool writeRifleAt(QWidget* parent, const QString& path, const engine::Rifle& rifle)
{
    const std::string text = engine::writeRifleFile(rifle);
    // Written whole or not at all: a rifle file half overwritten would be neither rifle.
    QString why = QCoreApplication::translate("Form1", "a box holds text that cannot be written");
    if (!text.empty() && toolkit::writeWholeFile(path, QByteArray::fromStdString(text), &why))
        return true;
    toolkit::showMessage(parent,
                         QCoreApplication::translate("Form1", "The rifle could not be saved to \"%1\": %2")
                             .arg(QDir::toNativeSeparators(path), why),
                         toolkit::MsgIcon::Warning);
    return false;
}

} // namespace trajectorywindow
