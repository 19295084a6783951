// The state every window shares and the procedures through which every window
// reaches the database and opens the guarded windows.
//
// One database operation, as every window runs it:
//   if (!BukaKoneksi()) return;        // reads db.txt again, opens koneksi
//   rs = koneksi.query("Select count(*) From Barang");
//   ... rs.fields(0) ...
//   TutupKoneksi();
// Values a user typed are always passed as parameters of the statement.
#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace gui {
class Form;
}

namespace Module1 {

extern db::Connection koneksi;   // open between BukaKoneksi and TutupKoneksi
extern db::Recordset rs;         // the result of the statement last run
extern QString lokasiDatabase;   // the database path: the last line of db.txt
extern QString formAktif;        // "Supply" or "Sales" while that window has the product lookup open
extern qint64 idUser;            // Id_User of the signed-in user; 0: nobody is signed in
extern QString namaUser;         // Nm_User of the signed-in user as stored
extern QString namaAkses;        // access name of the window about to open through CekAkses
extern QString modeForm;         // "Form Besar", "Form Kecil" or empty; emptied by CekAkses

inline const QString kFormBesar = QStringLiteral("Form Besar");
inline const QString kFormKecil = QStringLiteral("Form Kecil");

// Reads every line of db.txt and sets lokasiDatabase to the last one (an empty
// file gives the empty path). A line ends at CR, CR LF or LF; nothing is
// trimmed. Throws db::Error 53 (file missing), 76 (folder missing) or 75.
void BacaFileDb();

// The database db.txt names now, read as BacaFileDb reads it; empty when
// db.txt cannot be read. lokasiDatabase is left as it was.
QString LokasiDiDbTxt();

// Whether a and b are one database: the same path text, or one file reached
// through other spellings of its path (links, "..": FileProgram::FileSama).
// A save of the database location that leaves db.txt naming the database it
// named before has put no other database in use.
bool DatabaseSama(const QString& a, const QString& b);

// Empties lokasiDatabase, reads db.txt, opens koneksi on that file with the
// database password setting. On failure shows the message that belongs to it
// and returns false; koneksi is then not open.
bool BukaKoneksi();

// Closes koneksi (nothing to do when it is not open).
void TutupKoneksi();

// Opens c on the database db.txt names, as BukaKoneksi opens koneksi, but
// tells nobody: a failure is thrown as the db::Error, for the caller to show
// with PesanGagalBuka when it can (a list fetching rows while it is drawn).
void BukaKoneksiDiam(db::Connection& c);
// The message BukaKoneksi shows for a failed opening.
void PesanGagalBuka(const db::Error& e);

// The gate in front of the guarded windows. Refuses when nobody is signed in
// or the signed-in user holds no right namaAkses; opens nothing when the
// rights cannot be read; otherwise shows window modal, unless modeForm is
// "Form Besar" or empty (then modeless, as a child of the main window).
// modeForm is empty afterwards in every case. A null window passes the check
// and opens nothing.
void CekAkses(gui::Form* window);

// The thirty access names, in the order the rights editor lists them.
const QStringList& DaftarAkses();

// This workstation has put another database in use, or emptied the one in
// use: a restore, a new database location saved, a reset. Every list filled
// by keys empties itself (gui::ListModel::dropAllKeys: its keys are those of
// the database before), and every window that keeps a record chosen from the
// database forgets it, so nothing chosen before is shown, printed or
// exported from the database in use now.
void DatabaseDiganti();

// Counts DatabaseDiganti: keys read under one count belong to a database
// that is no longer in use under another.
quint64 GenerasiDatabase();

// A window that emptied, at DatabaseDiganti, what the user was entering
// (nothing of it stored) names it here: a sale or a purchase ("Penjualan",
// "Pembelian"), a change to a supplier or customer ("Supplier", "Pelanggan").
// The window that put the other database in use then calls
// KabarkanIsianDikosongkan after its own message: one notice names every
// entry emptied since it was last told, so the cashier knows to enter it
// again ("Data Pembelian, Penjualan dan Supplier yang sedang diisi ..."); with
// none, nothing is shown.
void IsianDikosongkan(const QString& jenis);
void KabarkanIsianDikosongkan();

// What a window does at DatabaseDiganti, for as long as this object lives
// (a member of the window).
class SaatDatabaseDiganti {
public:
    explicit SaatDatabaseDiganti(std::function<void()> lupakan);
    ~SaatDatabaseDiganti();
    SaatDatabaseDiganti(const SaatDatabaseDiganti&) = delete;
    SaatDatabaseDiganti& operator=(const SaatDatabaseDiganti&) = delete;

private:
    friend void DatabaseDiganti();
    std::function<void()> lupakan_;
};

}  // namespace Module1
