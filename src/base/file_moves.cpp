#include "base/file_moves.h"

#include <QDir>
#include <QFile>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace dg {

#ifdef _WIN32

namespace {

const wchar_t* nativeOf(const QString& path)
{
    return reinterpret_cast<const wchar_t*>(path.utf16());
}

} // namespace

bool moveFileNoReplace(const QString& from, const QString& to)
{
    // Without MOVEFILE_COPY_ALLOWED a move to another volume fails, and without MOVEFILE_REPLACE_EXISTING one onto a
    // file that is there does.
    const QString source = QDir::toNativeSeparators(from);
    const QString target = QDir::toNativeSeparators(to);
    return MoveFileExW(nativeOf(source), nativeOf(target), MOVEFILE_WRITE_THROUGH) != 0;
}

bool syncFolder(const QString&)
{
    return true;
}

#else

bool moveFileNoReplace(const QString& from, const QString& to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // A file system that knows no such flag: a second name, which is refused where one is there, and then the old one
    // goes. Never a copy.
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return false;
    if (::link(source.constData(), target.constData()) != 0)
        return false;
    if (::unlink(source.constData()) == 0)
        return true;
    ::unlink(target.constData());
    return false;
}

bool syncFolder(const QString& folder)
{
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    // Some file systems keep no folder to sync, and say so.
    const bool synced = ::fsync(descriptor) == 0 || errno == EINVAL || errno == ENOTSUP;
    ::close(descriptor);
    return synced;
}

#endif

} // namespace dg
