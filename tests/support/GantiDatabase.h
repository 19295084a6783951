// The ways this workstation puts another database in use, each done as a
// user does it, through its own window: a restore, a new database location,
// a reset of every table.
#pragma once

#include "tests/support/Fixture.h"

#include <QString>

#include <functional>

namespace test {

enum class CaraGanti { Restore, Lokasi, Reset };

// A new database file in the home folder, made with the home's database
// password and filled by isi; its path.
QString buatDatabaseLain(Fixture& fx, const QString& nama, const std::function<void(db::Connection&)>& isi);

// Restore: lain is copied over the database in use ("Restore Database");
// Lokasi: lain is saved as the database location ("Setting Database
// Server"); Reset: every table of the database in use is emptied ("Reset
// Database"; lain is not used). Each window is opened as its menu item opens
// it, without the access check, and answered; the messages it shows are
// checked: its question (a reset's), the one message it ends with, then
// exactly `kabar` more (the notice that a sale or purchase being entered
// was emptied: 0 or 1). The test's own connection (fx.db()) is closed: it
// opens the home's database again when next used.
void gantiDatabase(Fixture& fx, CaraGanti cara, const QString& lain, int kabar = 0);

// Every row of every table of the database file at path, opened with the
// home's password setting on a connection of its own, as text a row a line
// (table name, then the columns in order, NULL as such), the sqlite_sequence
// counters included: two snapshots compare equal exactly when nothing in the
// file was stored, changed or deleted in between.
QStringList isiSemuaTabel(const QString& path);

// The column "cara" (a CaraGanti as int) and a row for each of the three
// ways, for a data-driven test.
void barisCaraGanti();
// The columns "kasus" (a position in kasus) and "cara", and a row for each
// case with each of the three ways, named "case, way".
void barisCaraGanti(const QStringList& kasus);

// Another child window of the main window shown and made the active one, as
// a user goes to another window; kembali makes f the active one again (f's
// activation runs) and closes the other.
void pergiKeJendelaLain();
void kembali(gui::Form& f);
// Both.
void pergiLaluKembali(gui::Form& f);

}  // namespace test
