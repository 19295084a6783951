#include "core/Setup.h"

#include "core/Home.h"
#include "core/Schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <sodium.h>
#include <sys/stat.h>

#include <stdexcept>

namespace Setup {

namespace {

// A 14-character password from letters and digits.
QByteArray randomPassword()
{
    if (sodium_init() < 0) throw std::runtime_error("libsodium could not start");
    static const char alphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789";
    constexpr uint32_t n = sizeof(alphabet) - 1;
    QByteArray p;
    for (int i = 0; i < 14; ++i) p.append(alphabet[randombytes_uniform(n)]);
    return p;
}

}  // namespace

bool writeFileAtomically(const QString& path, const QByteArray& content, int mode)
{
    // A file readable by its owner only must never exist readable by others,
    // not even as the temporary file that is renamed into place.
    const mode_t oldMask = mode != 0 ? ::umask(mode_t(0777 & ~mode)) : 0;
    QSaveFile f(path);
    bool ok = f.open(QIODevice::WriteOnly);
    if (ok && f.write(content) != content.size()) {
        f.cancelWriting();
        ok = false;
    }
    if (ok) ok = f.commit();
    if (mode != 0) ::umask(oldMask);
    return ok;
}

Result layOutHome(const QString& dir)
{
    Result r;
    if (!QDir().mkpath(dir)) throw std::runtime_error("cannot create the home folder " + dir.toStdString());
    const QString previous = Home::dir();
    Home::setDir(dir);
    struct Restore {
        QString d;
        ~Restore() { Home::setDir(d); }
    } restore{previous};

    if (!QFileInfo::exists(Home::passwordPath())) {
        if (!writeFileAtomically(Home::passwordPath(), randomPassword() + "\n", 0600))
            throw std::runtime_error("cannot write the database password setting");
        r.createdPassword = true;
    }
    if (!QFileInfo::exists(Home::dbTxtPath())) {
        if (!writeFileAtomically(Home::dbTxtPath(), Home::defaultDatabasePath().toUtf8() + "\r\n"))
            throw std::runtime_error("cannot write db.txt");
        r.createdDbTxt = true;
    }
    if (!QFileInfo::exists(Home::defaultDatabasePath())) {
        Schema::createDatabase(Home::defaultDatabasePath(), Home::databasePassword());
        ::chmod(QFile::encodeName(Home::defaultDatabasePath()).constData(), 0600);
        r.createdDatabase = true;
    }
    return r;
}

}  // namespace Setup
