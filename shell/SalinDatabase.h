// Whole-file copies of the database file, for backup and restore.
//
// A copy is byte for byte. It is made consistent and safe:
// - the file that is read is held under a read transaction of a connection
//   of its own, so no workstation sharing it can commit half way through;
// - the copy is written to a new file beside the target, flushed to disk and
//   only then renamed into place, so a failure leaves the target as it was;
//   the target's folder is flushed after the rename, so the new name is on
//   disk too (a backup whose folder cannot be flushed is a failed one);
// - a copy of a file onto itself is refused (it would destroy the file);
// - a copy is never written over the program's own files (core/FileProgram.h:
//   db.key, db.txt, the database's journal, any file of the home folder but
//   a database file).
// The program's shared connection must be closed before (TutupKoneksi).
#pragma once

#include <QString>

#include <stdexcept>

namespace SalinDatabase {

enum class Alasan {
    FileSama,        // source and target are one and the same file
    FileProgram,     // the target is one of the program's own files
    BukanDatabase,   // the file does not open as a database with the password setting,
                     // or lacks a table of this program
    TidakUtuh,       // it opens, but fails the integrity check
    GagalSalin,      // reading, writing or putting the copy in place failed
};

class Gagal : public std::runtime_error {
public:
    Gagal(Alasan alasan, const QString& rincian);
    Alasan alasan() const { return alasan_; }
    const QString& rincian() const { return rincian_; }

private:
    Alasan alasan_;
    QString rincian_;
};

// Copies the database file to tujuan, replacing tujuan when it exists.
// Throws Gagal; tujuan is untouched then, unless only the flush of its folder
// failed (the copy may stand there, not known to be on disk).
void Backup(const QString& database, const QString& tujuan);

// Checks that backup opens with the password setting, passes the integrity
// check and holds the twelve tables, then copies it over the database file.
// Throws Gagal; the database file is untouched then.
void Restore(const QString& backup, const QString& database);

}  // namespace SalinDatabase
