// The twelve tables of the database, in one place: the set-up step and the
// tests both create databases from this script.
//
// Keys are INTEGER PRIMARY KEY AUTOINCREMENT: 64-bit, assigned by the
// database, never reused (also after the tables are emptied). Names and
// access names compare without regard to letter case. Amounts are whole
// rupiah (INTEGER); stock may hold decimals (NUMERIC); dates are ISO text
// "YYYY-MM-DD HH:MM:SS", so they sort and filter as text.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace db {
class Connection;
}

namespace Schema {

extern const char* const kScript;

// The table names in their order.
QStringList tableNames();

// Whether the database open on c holds the twelve tables (names compared
// without regard to letter case; tables of its own beside them do no harm).
// A file that opens and is sound but lacks one is another program's, or made
// by hand: no window of this program could work on it. Throws db::Error when
// the file cannot be read.
bool hasAllTables(db::Connection& c);

// Creates a new encrypted database file with the twelve empty tables.
void createDatabase(const QString& path, const QByteArray& password);

}  // namespace Schema
