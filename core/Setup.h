// Lays out a home folder: db.txt naming the default database, the database
// password setting (a random value, readable by its owner only) and the
// default database with the twelve empty tables. Nothing that exists is ever
// overwritten.
#pragma once

#include <QString>

namespace Setup {

struct Result {
    bool createdDbTxt = false;
    bool createdPassword = false;
    bool createdDatabase = false;
};

// Throws std::runtime_error when a step fails.
Result layOutHome(const QString& dir);

// Writes text to path through a new file beside it that is flushed to disk,
// renamed into place, and its folder flushed after the rename: a failure never
// leaves the file empty or half written, and once this returns true a power
// cut leaves the new file. False when a step failed; after a failed flush of
// the folder the new file may stand in place, but is not known to be on disk.
// mode: POSIX permission bits for a new file (0 keeps the default).
bool writeFileAtomically(const QString& path, const QByteArray& content, int mode = 0);

}  // namespace Setup
