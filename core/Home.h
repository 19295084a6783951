// The home folder: the fixed folder that holds db.txt, the database password
// setting and the default database file. It is fixed when the program is built
// (SARVEL_HOME_DIR, or the user's data folder ~/.local/share/sarvel-pos); it is
// never taken from the command line or the environment. Tests point it at a
// temporary folder with setDir().
#pragma once

#include <QByteArray>
#include <QString>

namespace Home {

QString dir();
void setDir(const QString& dir);   // tests only

QString dbTxtPath();          // <home>/db.txt
QString defaultDatabasePath();// <home>/sarvel.db
QString passwordPath();       // <home>/db.key

// The database password setting: the content of db.key (one line; a trailing
// line end is not part of it). Empty when the file cannot be read.
QByteArray databasePassword();

// How db.key stands towards the other users of the machine.
enum class KeyFile {
    Private,        // readable by its owner only (or not there)
    MadePrivate,    // was open to others; owned by the running user, so made owner-only now
    OpenToOthers,   // open to others and owned by someone else: left as it is
};
// Makes db.key owner-only when it is open to other users and the running user
// owns it; tells how it stands.
KeyFile securePasswordFile();

// The file filters of the database dialogs.
inline constexpr const char* kDefaultDatabaseFilter = "Database Sarvel POS|sarvel.db";
inline constexpr const char* kDatabaseFilter = "Database Sarvel POS|*.db";

}  // namespace Home
