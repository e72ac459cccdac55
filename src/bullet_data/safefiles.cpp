#include "safefiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace bulletdata {

namespace {

// Named as Text::tr so that lupdate files the texts under the context they are looked up in.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(BulletDatabase)
};

QString inTheWay(const QString& path)
{
    switch (pathKind(path)) {
    case PathKind::Link:
        return Text::tr("a link is in its place");
    case PathKind::Other:
        return Text::tr("something that is not a file is in its place");
    default:
        return Text::tr("another file is in its place");
    }
}

void say(QString* why, const QString& text)
{
    if (why)
        *why = text;
}

} // namespace

PathKind pathKind(const QString& path)
{
#ifdef Q_OS_UNIX
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? PathKind::None : PathKind::Other;
    if (S_ISLNK(st.st_mode))
        return PathKind::Link;
    return S_ISREG(st.st_mode) ? PathKind::File : PathKind::Other;
#else
    const QFileInfo info(path);
    if (info.isSymLink() || info.isShortcut() || info.isJunction())
        return PathKind::Link;
    if (!info.exists())
        return PathKind::None;
    return info.isFile() ? PathKind::File : PathKind::Other;
#endif
}

QString freeName(const QString& base)
{
    QString candidate = base;
    for (int n = 2; pathKind(candidate) != PathKind::None; ++n)
        candidate = base + QStringLiteral("-%1").arg(n);
    return candidate;
}

bool placeNewFile(const QString& made, const QString& path, QString* why)
{
#ifdef Q_OS_UNIX
    const QByteArray from = QFile::encodeName(made);
    const QByteArray to = QFile::encodeName(path);
    // A hard link is made only where no name is, a dangling link included.
    if (::link(from.constData(), to.constData()) == 0) {
        ::unlink(from.constData());
        return true;
    }
    if (errno == EEXIST) {
        say(why, inTheWay(path));
        return false;
    }
    // A file system without hard links: looked at, then moved, which leaves a moment between.
    if ((errno == EPERM || errno == EOPNOTSUPP || errno == EMLINK) && pathKind(path) == PathKind::None &&
        ::rename(from.constData(), to.constData()) == 0)
        return true;
    say(why, QString::fromLocal8Bit(std::strerror(errno)));
    return false;
#else
    if (pathKind(path) != PathKind::None) {
        say(why, inTheWay(path));
        return false;
    }
    QFile file(made);
    if (file.rename(path))
        return true;
    say(why, file.errorString());
    return false;
#endif
}

bool replaceFile(const QString& made, const QString& path, QString* why)
{
    if (pathKind(path) != PathKind::File) {
        say(why, inTheWay(path));
        return false;
    }
#ifdef Q_OS_UNIX
    // rename() replaces the name itself, never what a link there points to.
    if (::rename(QFile::encodeName(made).constData(), QFile::encodeName(path).constData()) == 0)
        return true;
    say(why, QString::fromLocal8Bit(std::strerror(errno)));
    return false;
#else
    if (!QFile::remove(path) || !QFile::rename(made, path)) {
        say(why, Text::tr("it could not be replaced"));
        return false;
    }
    return true;
#endif
}

} // namespace bulletdata
