/*
 * Holds the program's shared state (the connection koneksi, the database path last read from
 * db.txt, the signed-in user) and the ways to open that connection. BukaKoneksiDiam reads db.txt's
 * last line into lokasiDatabase, then opens with db.key's password; BukaKoneksi does the same on
 * koneksi and turns a failure into a message through PesanGagalBuka. CekAkses checks a menu right
 * against Akses and Pengguna before showing a window. DatabaseDiganti bumps a generation counter,
 * drops the lists' keys and calls each live SaatDatabaseDiganti, while IsianDikosongkan gathers
 * cleared entry kinds for one combined warning.
 */
#include "core/Module1.h"

#include "core/FileProgram.h"
#include "core/Home.h"
#include "core/Pesan.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListView.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <vector>

namespace Module1 {

db::Connection koneksi;
db::Recordset rs;
QString lokasiDatabase;
QString formAktif;
qint64 idUser = 0;
QString namaUser;
QString namaAkses;
QString modeForm;

namespace {

// The line after the last line end, or the line before it when the text ends with one; "\r\n"
// counts as one end. E.g. "a\r\nb\n" gives "b", "a\nb" gives "b", "a\n\n" gives "".
QString lastLine(const QString& text)
{
    QString last;
    QString current;
    bool any = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ++i;
            last = current;
            current.clear();
            any = true;
        } else {
            current.append(c);
        }
    }
    // A text with no line end at all is its own last line.
    if (!current.isEmpty() || !any) last = current;
    return last;
}

}  // namespace

// Busy is checked before the number, whatever the number; a number not listed here goes to
// ShowError.
void PesanGagalBuka(const db::Error& e)
{
    // Locked by another workstation past the waiting time: the file is
    // there, only not free now.
    if (db::isBusy(e)) {
        Pesan::DatabaseSibuk();
        return;
    }
    switch (e.number()) {
    case db::ErrorNumber::FileNotFound:
    case 3709:
        Pesan::Notice(QStringLiteral("File db.txt tidak ditemukan!"));
        break;
    case db::ErrorNumber::PathNotFound:
        Pesan::Notice(QStringLiteral("File database tidak ditemukan!"));
        break;
    case db::ErrorNumber::Unspecified:
        // lokasiDatabase is what the failed opening left: the path just read from db.txt, or empty
        // when db.txt could not be read.
        Pesan::Info(QStringLiteral("File Database tidak ditemukan di ") + lokasiDatabase + QStringLiteral(" ") +
                        QLatin1Char('\r') + QStringLiteral("Hubungi Programmer! ") + QLatin1Char('\r') +
                        QStringLiteral("Cek db.txt!"),
                    QStringLiteral("Informasi"));
        break;
    case db::ErrorNumber::MultipleStep:
        Pesan::Notice(QStringLiteral("Jangan memasukkan karakter aneh!"));
        break;
    case db::ErrorNumber::Authentication:
        Pesan::Notice(QStringLiteral("File db.txt masih kosong isinya!"));
        break;
    default:
        Pesan::ShowError(e);
        break;
    }
}

namespace {

// The database password setting must not be readable by the other users of
// the machine: made owner-only when it is ours, otherwise said once per run.
void periksaFileKunci()
{
    static bool sudahDiperingatkan = false;
    // securePasswordFile still runs on every opening, so a key file that we own is narrowed even
    // after the warning has been given.
    if (Home::securePasswordFile() != Home::KeyFile::OpenToOthers || sudahDiperingatkan) return;
    sudahDiperingatkan = true;
    Pesan::Warn(QStringLiteral("File db.key (kata sandi database) di ") + Home::dir() +
                QStringLiteral(" dapat dibaca oleh pengguna lain di komputer ini. Minta pemilik file itu "
                               "membuatnya hanya bisa dibaca oleh pemiliknya (chmod 600)."));
}

}  // namespace

void BacaFileDb()
{
    const QString path = Home::dbTxtPath();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        // No folder gives PathNotFound and no file gives FileNotFound, the numbers PesanGagalBuka
        // names; any other failed open, such as one without read permission, gives 75.
        if (!QFileInfo(path).dir().exists()) throw db::Error(db::ErrorNumber::PathNotFound, QStringLiteral("Path not found"));
        if (!f.exists()) throw db::Error(db::ErrorNumber::FileNotFound, QStringLiteral("File not found"));
        throw db::Error(75, QStringLiteral("Path/File access error"));
    }
    // Only the last line is the path, so a db.txt ending in a blank line gives an empty path.
    lokasiDatabase = lastLine(QString::fromUtf8(f.readAll()));
}

QString LokasiDiDbTxt()
{
    // The path in use is saved and put back, so reading db.txt here never changes lokasiDatabase;
    // an unreadable db.txt gives an empty text.
    const QString dipakai = lokasiDatabase;
    QString lokasi;
    try {
        BacaFileDb();
        lokasi = lokasiDatabase;
    } catch (const db::Error&) {
    }
    lokasiDatabase = dipakai;
    return lokasi;
}

bool DatabaseSama(const QString& a, const QString& b)
{
    return a == b || FileProgram::FileSama(a, b);
}

bool BukaKoneksi()
{
    lokasiDatabase.clear();
    koneksi.close();
    periksaFileKunci();
    try {
        BukaKoneksiDiam(koneksi);
        return true;
    } catch (const db::Error& e) {
        koneksi.close();
        PesanGagalBuka(e);
        return false;
    }
}

void BukaKoneksiDiam(db::Connection& c)
{
    lokasiDatabase.clear();
    c.close();
    // If db.txt cannot be read, lokasiDatabase stays empty; if only the open fails, it already
    // holds the new path.
    BacaFileDb();
    c.open(lokasiDatabase, Home::databasePassword());
}

void TutupKoneksi()
{
    koneksi.close();
}

void CekAkses(gui::Form* window)
{
    // Taken and cleared up front, so one window's mode never carries over to the next call, even
    // when access is refused.
    const QString mode = modeForm;
    modeForm.clear();

    if (idUser == 0) {
        Pesan::Info(QStringLiteral("Anda Harus Login Terlebih Dahulu!"), QStringLiteral("Informasi"));
        return;
    }

    // -1 means the right could not be checked: after a failed opening BukaKoneksi has already said
    // why, while a failed query is silent; either way no window opens.
    qint64 count = -1;
    if (BukaKoneksi()) {
        try {
            // The right must belong to the signed-in user as that user still
            // stands in Pengguna: a session left over from before a reset,
            // a restore or a change of database inherits nobody's rights.
            rs = koneksi.query(
                "Select count(A.Id_User) From Akses A Inner Join Pengguna P On P.Id_User = A.Id_User "
                "Where A.Id_User = ? And A.Akses = ? And P.Nm_User = ?",
                {idUser, namaAkses, namaUser});
            count = rs.fields(0).toInt64();
        } catch (const db::Error&) {
            count = -1;
        }
    }
    // The shared connection is closed after the check, whatever its outcome.
    TutupKoneksi();
    if (count < 0) return;
    if (count == 0) {
        Pesan::Info(QStringLiteral("Anda tidak diijinkan untuk mengakses menu ini!"), QStringLiteral("Informasi"));
        return;
    }
    if (!window) return;
    // An empty mode counts as kFormBesar, opening the window modeless; any other mode opens it
    // modal.
    if (mode == kFormBesar || mode.isEmpty())
        window->showModeless();
    else
        window->showModal();
}

namespace {

// Each SaatDatabaseDiganti adds itself when made and removes itself when destroyed, so the list
// holds live listeners only.
std::vector<SaatDatabaseDiganti*>& pendengar()
{
    static std::vector<SaatDatabaseDiganti*> v;
    return v;
}

quint64 g_generasi = 0;
QStringList g_isianDikosongkan;

}  // namespace

SaatDatabaseDiganti::SaatDatabaseDiganti(std::function<void()> lupakan) : lupakan_(std::move(lupakan))
{
    pendengar().push_back(this);
}

SaatDatabaseDiganti::~SaatDatabaseDiganti()
{
    auto& v = pendengar();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

quint64 GenerasiDatabase()
{
    return g_generasi;
}

void DatabaseDiganti()
{
    // Bumped first: a Halaman fetch made earlier compares its own generation and refuses to read,
    // and the lists drop their keys before any window is told.
    ++g_generasi;
    gui::ListModel::dropAllKeys();
    // A window may close another while it forgets: each one still there is told.
    const std::vector<SaatDatabaseDiganti*> semua = pendengar();
    // Each listener is looked up again in the live list, so one destroyed by an earlier callback
    // is skipped rather than called.
    for (SaatDatabaseDiganti* p : semua)
        if (std::find(pendengar().begin(), pendengar().end(), p) != pendengar().end() && p->lupakan_) p->lupakan_();
}

void IsianDikosongkan(const QString& jenis)
{
    // Each kind is kept once, however many windows report it, until KabarkanIsianDikosongkan takes
    // the list.
    if (!g_isianDikosongkan.contains(jenis)) g_isianDikosongkan << jenis;
}

void KabarkanIsianDikosongkan()
{
    if (g_isianDikosongkan.isEmpty()) return;
    QStringList jenis;
    // Swapping empties the pending list before the warning shows, so kinds reported meanwhile
    // start a new one.
    jenis.swap(g_isianDikosongkan);
    jenis.sort();   // the same text whichever window was opened first
    // "A", "A dan B", "A, B dan C"
    QString daftar = jenis.takeLast();
    // E.g. Penjualan, Kustomer and Pembelian sort to Kustomer, Pembelian, Penjualan; the last is
    // taken off, giving "Kustomer, Pembelian dan Penjualan".
    if (!jenis.isEmpty()) daftar = jenis.join(QStringLiteral(", ")) + QStringLiteral(" dan ") + daftar;
    Pesan::Warn(QStringLiteral("Data ") + daftar +
                QStringLiteral(" yang sedang diisi belum disimpan dan telah dikosongkan. Silahkan isi kembali."));
}

const QStringList& DaftarAkses()
{
    // Built once, on the first call, and shared by every caller afterwards.
    static const QStringList names = {
        QStringLiteral("Data Produk"),
        QStringLiteral("Data Stok Awal"),
        QStringLiteral("Data Harga Jual"),
        QStringLiteral("Data Kategori"),
        QStringLiteral("Data Satuan"),
        QStringLiteral("Data Supplier"),
        QStringLiteral("Data Kustomer"),
        QStringLiteral("Transaksi Pembelian Produk"),
        QStringLiteral("Transaksi Penjualan Produk"),
        QStringLiteral("Report Daftar Produk"),
        QStringLiteral("Report Daftar Stok Produk"),
        QStringLiteral("Report Daftar Harga Beli Produk"),
        QStringLiteral("Report Daftar Harga Jual Produk"),
        QStringLiteral("Report Harga dan Stok Produk"),
        QStringLiteral("Report Pembelian Produk"),
        QStringLiteral("Report Penjualan Produk"),
        QStringLiteral("Report Hutang"),
        QStringLiteral("Daftar Supplier"),
        QStringLiteral("Laporan Supply per Nota"),
        QStringLiteral("Laporan Supply per Periode"),
        QStringLiteral("Laporan Supply per Supplier"),
        QStringLiteral("Laporan Penjualan per Nota"),
        QStringLiteral("Laporan Penjualan per Periode"),
        QStringLiteral("Laporan Penjualan per Pelanggan"),
        QStringLiteral("User Management"),
        QStringLiteral("Ubah Password"),
        QStringLiteral("Setting Database"),
        QStringLiteral("Backup Database"),
        QStringLiteral("Reset Database"),
        QStringLiteral("Restore Database"),
    };
    return names;
}

}  // namespace Module1
