// Putting what was written on the disk itself, for files that must outlive a
// power cut once the program has said they are saved. A new file is written
// beside its target, flushed, and renamed into place; the rename is a change
// of the folder, which is on disk only once the folder is flushed too: before
// that a power cut may leave the old file, or none.
#pragma once

#include <QByteArray>
#include <QString>

namespace disk {

// The file at path (its local 8-bit name) flushed to disk. False when it
// cannot be opened or flushed; errno says why.
bool syncFile(const QByteArray& path);

// The folder at path (its local 8-bit name) flushed to disk, so that the
// names in it (a file just renamed into it) are there after a power cut.
// False when it cannot be flushed; errno says why. A folder this program may
// not open for reading (EACCES), or one on a file system that cannot flush a
// folder (EINVAL), is as flushed as it can be and counts as flushed.
bool syncFolder(const QByteArray& path);

// The folder that holds file, flushed as syncFolder does.
bool syncFolderOf(const QString& file);

}  // namespace disk
