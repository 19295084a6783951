/*
 * Flushes a file or folder to disk with POSIX open and fsync, keeping errno of the failing step;
 * for a folder, EACCES on open or EINVAL on fsync counts as flushed.
 */
#include "platform/file/Disk.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace disk {

namespace {

// Opens path with flags and flushes it; errno of the failing step.
bool sync(const QByteArray& path, int flags, bool folder)
{
    const int fd = ::open(path.constData(), flags | O_CLOEXEC);
    if (fd < 0) return folder && errno == EACCES;
    bool ok = ::fsync(fd) == 0;
    if (!ok && folder && errno == EINVAL) ok = true;
    // close may change errno, so the fsync's errno is kept across it.
    const int saved = errno;
    ::close(fd);
    errno = saved;
    return ok;
}

}  // namespace

bool syncFile(const QByteArray& path)
{
    return sync(path, O_RDONLY, false);
}

bool syncFolder(const QByteArray& path)
{
    return sync(path, O_RDONLY | O_DIRECTORY, true);
}

bool syncFolderOf(const QString& file)
{
    return syncFolder(QFile::encodeName(QFileInfo(file).absolutePath()));
}

}  // namespace disk
