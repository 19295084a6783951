// The program's message boxes, in the forms its windows use again and again.
#pragma once

#include "platform/ui/MsgBox.h"

#include <QString>

namespace db {
class Error;
}

namespace Pesan {

// Information icon with the window's title ("Info", "Informasi", ...).
void Info(const QString& text, const QString& title);
// Exclamation icon, title "Perhatian!" (purchase and sales windows).
void Warn(const QString& text, const QString& title = QStringLiteral("Perhatian!"));
// No icon, no title.
void Notice(const QString& text);
// Yes/No, no icon, title "Konfirmasi" unless another is given; true on Yes.
bool Ask(const QString& text, const QString& title = QStringLiteral("Konfirmasi"));

// The database is locked by another workstation past the waiting time:
// information icon, title "Informasi". ShowError and ShowSearchError show it
// for such an error too.
inline const QString kDatabaseSibuk =
    QStringLiteral("Database sedang dipakai (dikunci) oleh komputer lain. Coba lagi sebentar lagi.");
void DatabaseSibuk();

// A long list read in parts lost rows to another workstation while it was
// read (a reset of the transactions, say): nothing of it is shown.
inline const QString kDataBerubah =
    QStringLiteral("Data telah berubah di komputer lain selama laporan dicetak. Silahkan cetak ulang.");

// "Nomor Error : " + number + CR + label + description, no icon, no title.
// label is "Deskripsi Error : " (the sign-in uses "Pesan Error : ").
QString ErrorText(int number, const QString& description,
                  const QString& label = QStringLiteral("Deskripsi Error : "));
void ShowError(const db::Error& e, const QString& label = QStringLiteral("Deskripsi Error : "));

// The name searches' error mapping: the provider's unspecified error shows
// "Database tidak ada!", its multiple-step error "Jangan memasukkan karakter
// aneh!" (returns true: the caller then puts the focus back in the search
// box), anything else the error number and description.
bool ShowSearchError(const db::Error& e);

// Shows errors that escape a window's handler (installed once at start-up).
void InstallErrorReporter();

}  // namespace Pesan
