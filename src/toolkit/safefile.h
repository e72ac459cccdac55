#pragma once
// The files Korvane reads and writes by name, judged by what stands at the name itself: a file is
// read only when it is a regular one (engine/files.h), and written only where a regular file or
// nothing stands. A symbolic link, a pipe, a device or a folder in the place of a file Korvane
// writes is refused: never followed, blocked on or replaced. Every file Korvane writes, from the
// exports and rifle files to the settings, goes through here.
#include "engine/files/files.h"

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

namespace toolkit {

using engine::FileFault;

// At most `maxBytes` bytes of the regular file at `path` into `bytes`; `truncated`, when given,
// says the file holds more. A symbolic link is followed unless `followLink` is false.
FileFault readRegularFile(const QString& path, qint64 maxBytes, QByteArray* bytes, bool* truncated = nullptr,
                          bool followLink = true);

enum class PathKind { Missing, Regular, Link, Special };
// What stands at `path` itself, a symbolic link not followed. Special: a folder, a device, a pipe.
PathKind pathKind(const QString& path);
// Why Korvane will not write where a `kind` stands, for a message ("it is a symbolic link, which
// Korvane does not write through"); empty for Missing and Regular.
QString refusedPathReason(PathKind kind);

// Writes the file's contents into `file`; false, with the reason in `why`, when it cannot.
using FileContents = std::function<bool(QIODevice& file, QString* why)>;

// Writes `path` whole or not at all: into a new file made beside it (created afresh, never through
// a link), renamed over `path` once complete, with the permissions of the file it replaces. False,
// with the reason in `why` and the file there as it was, when a link or anything but a regular
// file stands at `path`, or when the writing fails.
bool writeWholeFile(const QString& path, const FileContents& contents, QString* why);
bool writeWholeFile(const QString& path, const QByteArray& bytes, QString* why);

} // namespace toolkit
