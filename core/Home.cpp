/*
 * Works out the home folder once, on first use, from the build setting or the account's own data
 * folder, and keeps it in one static that setDir replaces for every later call. The db.txt, db.key
 * and default database paths are all built from it. databasePassword reads db.key's first line,
 * and securePasswordFile narrows db.key's permissions to its owner's.
 */
#include "core/Home.h"

#include <QDir>
#include <QFile>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Home {

namespace {

QString builtInDir()
{
#ifdef _WIN32
    return QStringLiteral("C:/Program Files/Sarvel POS");
#else
    const QString fixed = QStringLiteral(SARVEL_HOME_DIR);
    if (!fixed.isEmpty()) return fixed;
    // The account's own home from the user database, not from $HOME.
    const passwd* pw = getpwuid(getuid());
    const QString userHome = pw && pw->pw_dir ? QFile::decodeName(pw->pw_dir) : QDir::homePath();
    return userHome + QStringLiteral("/.local/share/sarvel-pos");
#endif
}

QString& current()
{
    static QString d = builtInDir();
    return d;
}

}  // namespace

QString dir()
{
    return current();
}

void setDir(const QString& d)
{
    current() = d;
}

QString dbTxtPath()
{
    return dir() + QStringLiteral("/db.txt");
}

QString defaultDatabasePath()
{
    return QDir::toNativeSeparators(dir() + QStringLiteral("/sarvel.db"));
}

QString passwordPath()
{
    return dir() + QStringLiteral("/db.key");
}

QByteArray databasePassword()
{
    QFile f(passwordPath());
    if (!f.open(QIODevice::ReadOnly)) return {};
    QByteArray p = f.readLine(4096);
    while (p.endsWith('\n') || p.endsWith('\r')) p.chop(1);
    return p;
}

KeyFile securePasswordFile()
{
#ifdef _WIN32
    return KeyFile::Private;
#else
    const QByteArray path = QFile::encodeName(passwordPath());
    struct stat st {};
    // No group or other bits, or no file at all, counts as Private.
    if (::stat(path.constData(), &st) != 0 || (st.st_mode & 077) == 0) return KeyFile::Private;
    // Only the owner's bits are kept, e.g. 0644 becomes 0600; a failed chmod also reports
    // OpenToOthers.
    if (st.st_uid != ::geteuid() || ::chmod(path.constData(), st.st_mode & 0700) != 0) return KeyFile::OpenToOthers;
    return KeyFile::MadePrivate;
#endif
}

}  // namespace Home
