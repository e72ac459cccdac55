#include "safefile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace toolkit {

namespace {

// Named as Text::tr so that lupdate files the texts under the context they are looked up in.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(toolkit::SafeFile)
};

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// A new file beside `target`, made by this call alone: O_EXCL never opens what stands there, a
// link included. -1, with errno, when none can be made.
int createBeside(const QString& target, mode_t mode, QString* made)
{
    const QFileInfo info(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        *made = info.absolutePath() + QStringLiteral("/.") + info.fileName() + QLatin1Char('.') +
                QString::number(QRandomGenerator::global()->generate(), 16);
        const int fd = ::open(QFile::encodeName(*made).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

} // namespace

FileFault readRegularFile(const QString& path, qint64 maxBytes, QByteArray* bytes, bool* truncated,
                          bool followLink)
{
    engine::FileReading reading = engine::readRegularFile(
        QFile::encodeName(path).toStdString(), std::size_t(std::max<qint64>(maxBytes, 0)), followLink);
    *bytes = QByteArray::fromStdString(reading.bytes);
    if (truncated)
        *truncated = reading.truncated;
    return reading.fault;
}

PathKind pathKind(const QString& path)
{
    struct stat st {};
    if (path.isEmpty() || ::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return PathKind::Missing;
    if (S_ISLNK(st.st_mode))
        return PathKind::Link;
    return S_ISREG(st.st_mode) ? PathKind::Regular : PathKind::Special;
}

QString refusedPathReason(PathKind kind)
{
    switch (kind) {
    case PathKind::Link:
        return Text::tr("it is a symbolic link, which Korvane does not write through");
    case PathKind::Special:
        return Text::tr("it is not a file but a folder, a device, a pipe or the like");
    case PathKind::Missing:
    case PathKind::Regular:
        break;
    }
    return QString();
}

bool writeWholeFile(const QString& path, const FileContents& contents, QString* why)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    const bool replacing = ::lstat(name.constData(), &st) == 0;
    const PathKind kind = pathKind(path);
    if (kind == PathKind::Link || kind == PathKind::Special) {
        *why = refusedPathReason(kind);
        return false;
    }
    QString made;
    const int fd = createBeside(path, replacing ? (st.st_mode & 07777) : 0666, &made);
    if (fd < 0) {
        *why = systemError(errno);
        return false;
    }
    // The replaced file's permissions, whatever the umask took from them.
    if (replacing)
        ::fchmod(fd, st.st_mode & 07777);
    QFile file;
    bool written = file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle);
    if (!written)
        ::close(fd);
    written = written && contents(file, why) && file.flush() && file.error() == QFileDevice::NoError;
    if (written && ::fsync(fd) != 0) {
        *why = systemError(errno);
        written = false;
    } else if (!written && why->isEmpty()) {
        *why = file.errorString();
    }
    file.close();
    // rename() replaces whatever stands at the name by then, a link planted meanwhile too, and
    // never writes through it.
    if (written && ::rename(QFile::encodeName(made).constData(), name.constData()) != 0) {
        *why = systemError(errno);
        written = false;
    }
    if (!written)
        ::unlink(QFile::encodeName(made).constData());
    return written;
}

bool writeWholeFile(const QString& path, const QByteArray& bytes, QString* why)
{
    return writeWholeFile(
        path,
        [&bytes](QIODevice& file, QString* failure) {
            if (file.write(bytes) == bytes.size())
                return true;
            *failure = file.errorString();
            return false;
        },
        why);
}

} // namespace toolkit
