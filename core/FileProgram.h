// The program's own files as targets of a write: a file the program writes
// for the user (a backup copy, an exported sheet) must never land on the
// password setting (db.key), the database location (db.txt), the database's
// journal, or any file of the home folder but a database file (*.db). The
// database password exists only in db.key: written over, the shop's database
// could never be opened again.
// Paths are compared as the file system resolves them (links, "..", another
// spelling of one file).
#pragma once

#include <QString>

namespace FileProgram {

// Whether a and b name one file (the same file reached through other texts,
// links included). A path that does not exist names no file.
bool FileSama(const QString& a, const QString& b);

// Whether writing to tujuan would replace one of the program's own files
// (see above); database is the database file in use, which itself is not
// counted (a restore writes it).
bool Termasuk(const QString& tujuan, const QString& database);

// Whether a file the program makes for the user may not be written to
// tujuan: the database in use or one of the program's own files.
bool Terlarang(const QString& tujuan, const QString& database);

// The sentence shown when a target is refused as one of the program's own
// files.
QString Teks();

// Whether a file the program makes for the user may be written to tujuan
// (not Terlarang); when not, tells the user so, as the backup does: Teks()
// and the path (information icon, title "Informasi").
bool BolehDitulis(const QString& tujuan, const QString& database);

}  // namespace FileProgram
