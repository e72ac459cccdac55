#include "librarystore.h"

#include "toolkit/messagebox.h"
#include "toolkit/safefile.h"
#include "toolkit/settings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>

namespace trajectorywindow {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("frmRifleLibrary", text);
}

// A library that could not be set aside stays where it is, and nothing is saved over it this run.
QString& blockedPath()
{
    static QString path;
    return path;
}

void setAside(QWidget* parent, const QString& path, const QString& reason)
{
    const QString aside = path + QStringLiteral(".") +
                          QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss")) +
                          QStringLiteral(".refused");
    const bool moved = QFile::rename(path, aside);
    if (!moved)
        blockedPath() = path;
    toolkit::showMessage(
        parent,
        moved ? tr("The rifle library \"%1\" cannot be read: %2. It was kept as \"%3\", and the library "
                   "starts empty.")
                    .arg(QDir::toNativeSeparators(path), reason, QDir::toNativeSeparators(aside))
              : tr("The rifle library \"%1\" cannot be read: %2. It is left as it stands, and nothing is "
                   "saved over it until Korvane is started again.")
                    .arg(QDir::toNativeSeparators(path), reason),
        toolkit::MsgIcon::Warning);
}

} // namespace

QString rifleLibraryPath()
{
    return toolkit::userDataFolder() + QStringLiteral("/rifles.korvane-library");
}

engine::RifleLibrary loadRifleLibrary(QWidget* parent)
{
    const QString path = rifleLibraryPath();
    if (toolkit::pathKind(path) == toolkit::PathKind::Missing || blockedPath() == path)
        return {};
    QByteArray bytes;
    const toolkit::FileFault fault =
        toolkit::readRegularFile(path, qint64(engine::MaxRifleLibraryBytes) + 1, &bytes);
    if (fault != toolkit::FileFault::None) {
        setAside(parent, path,
                 fault == toolkit::FileFault::NotRegular ? QString::fromLatin1(engine::NotRegularReason)
                                                         : tr("it cannot be read"));
        return {};
    }
    engine::LibraryReading reading =
        engine::readRifleLibrary(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (!reading.library) {
        setAside(parent, path, QString::fromStdString(reading.reason));
        return {};
    }
    return std::move(*reading.library);
}

bool saveRifleLibrary(QWidget* parent, const engine::RifleLibrary& library)
{
    const QString path = rifleLibraryPath();
    const std::string text = engine::writeRifleLibrary(library);
    QString why = tr("a name holds text that cannot be written");
    if (blockedPath() == path)
        why = tr("the library that stands there could not be read");
    else if (!text.empty() && !QDir().mkpath(toolkit::userDataFolder()))
        why = tr("its folder cannot be made");
    else if (!text.empty() && toolkit::writeWholeFile(path, QByteArray::fromStdString(text), &why))
        return true;
    toolkit::showMessage(parent,
                         tr("The rifle library could not be saved to \"%1\": %2. It stays as it was.")
                             .arg(QDir::toNativeSeparators(path), why),
                         toolkit::MsgIcon::Warning);
    return false;
}

} // namespace trajectorywindow
