// What the purchase and sales reports have in common: the search frame (the
// search mode in Combo1, the keyword box, the two period pickers and "&Cari!"),
// the main list with its record count and total, the detail list of the
// double-clicked row with its total, and the close button.
//
// A report window derives from its form base and from this class, hands over
// its controls and its search modes once in its constructor (pasang), and
// writes its own list, total and detail procedures with IsiDaftar, IsiTotal
// and IsiDetail. Shared here:
//   Combo1_Click       the chosen mode enables the keyword box or the pickers
//   Command1_Click     "&Cari!" and Enter in Text1: the mode's search, then the
//                      focus where the mode needs it
//   ListView1_DblClick the lines of the selected row (the window's PilihNota)
//   Command2_Click     "&Keluar" and Esc: closes the window
//   Bersihkan          the whole window back to no mode, empty lists
//   PeriksaPeriode     the period check of the period search
#pragma once

#include "core/Module1.h"
#include "platform/db/Database.h"
#include "platform/report/DeBarang.h"
#include "platform/ui/ListView.h"
#include "reports/transactions/Total.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QComboBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace gui {
class Form;
}
namespace rpt {
class DataReport;
}

class LaporanTransaksi {
public:
    // The controls, by the names the report windows give them.
    struct Kontrol {
        QComboBox* Combo1 = nullptr;         // search mode (pick only)
        QLineEdit* Text1 = nullptr;          // keyword
        QPushButton* Command1 = nullptr;     // "&Cari!"
        QDateTimeEdit* DTPicker1 = nullptr;  // first day of the period
        QDateTimeEdit* DTPicker2 = nullptr;  // last day of the period
        gui::ListView* ListView1 = nullptr;  // the listed rows; key in the last (hidden) column
        gui::ListView* ListView2 = nullptr;  // the lines of the double-clicked row
        QLineEdit* Text2 = nullptr;          // total of the search
        QLineEdit* Text3 = nullptr;          // total of the lines
        QLabel* Label8 = nullptr;            // record count of ListView1
        QPushButton* Command2 = nullptr;     // "&Keluar", the cancel button
    };

    // What a search mode asks of the user, and where the focus goes after its
    // search has run.
    enum class Masukan { Tidak, KataKunci, Periode };
    struct Mode {
        QString item;                  // its text in Combo1
        Masukan masukan = Masukan::Tidak;
        std::function<void()> cari;    // the mode's list and total
    };

    struct Aturan {
        std::vector<Mode> mode;        // Combo1's items, in order
        QString labelJumlah;           // "Jumlah record data ... = "; then n + " record."
        QString labelKosong;           // Label8 after Bersihkan
        bool pickerDenganJam = false;  // pickers reset to now (else today at 00:00)
        QWidget* fokusPilihSemua = nullptr;   // focus after choosing a mode without input
        QWidget* fokusCariSemua = nullptr;    // focus after searching in such a mode
    };

    // The search state, as the prints read it.
    QString polaCari;       // "%" + keyword + "%"
    QString kataKunci;      // the keyword as typed
    QDateTime tanggalAwal;  // first day of the period, 00:00:00
    QDateTime tanggalAkhir; // last day of the period, 23:59:59
    QString totalDetail;    // "Rp. " + the line total in "###,###,##0"

    // Handlers (public so that tests and the windows' menus can press them).
    void Combo1_Click();
    void Command1_Click();
    void ListView1_DblClick();
    void Command2_Click();

    int modeCari() const;   // Combo1's index; -1 when no mode is chosen

    // A list query's rows: one ListModel row per statement row.
    using BuatBaris = std::function<gui::ListModel::Row(const db::Statement&)>;

protected:
    explicit LaporanTransaksi(gui::Form& form);
    virtual ~LaporanTransaksi();
    LaporanTransaksi(const LaporanTransaksi&) = delete;
    LaporanTransaksi& operator=(const LaporanTransaksi&) = delete;

    // Takes the controls and the modes, and connects Combo1, Command1, Enter
    // in Text1, the double-click on ListView1 and Command2 (also Esc).
    void pasang(const Kontrol& k, Aturan aturan);
    const Kontrol& kontrol() const { return k_; }

    // The window's own parts of the shared steps.
    virtual void LupakanPilihan() = 0;       // a search forgets the chosen row's key
    virtual void BersihkanNota() = 0;        // empties the chosen row's header members
    virtual void PilihNota(qint64 id) = 0;   // header, lines and line total of row id

    // Resets the window: mode items, no mode, boxes, pickers, members, both
    // lists, the record count.
    void Bersihkan();
    // The chosen row's header as its double-click read it (laporan::TeksBaris
    // of the header query); empty when none is chosen.
    QString kepalaNota;
    // A print of the chosen row has read it again, in one read: its header
    // (kepala: laporan::TeksBaris of the same query, empty when it is gone),
    // the number of its lines and their total. True while that is what the
    // window shows: the same header, as many lines as ListView2, the line
    // total of the double-click. Otherwise the user is told to show the rows
    // again and choose the record anew (jenis: "pembelian", "penjualan").
    bool NotaMasihSama(const QString& kepala, qint64 baris, qint64 total, const QString& jenis);
    // The per-invoice print of the chosen row (key id) with design desain:
    // its header (sqlKepala of id: number, date, name and three amounts), its
    // lines (sqlBaris of id, into rs) and their total (sqlTotal of id) read
    // again in one read, and shown only while NotaMasihSama holds. The header
    // goes into Label22 to Label27 (the amounts as "Rp. 1.250.000,-"), the
    // total into Label28 of the footer.
    void CetakNota(const QString& desain, rpt::Recordset& rs, qint64 id, const char* sqlKepala, const QString& sqlBaris,
                   const char* sqlTotal, const QString& jenis);
    // The list design's heading for a period print: its title and the
    // pickers' days, the search labels hidden.
    void JudulPeriode(rpt::DataReport& r, const QString& judul) const;

    // Reads the pickers into tanggalAwal / tanggalAkhir; refuses a first day
    // after the last day with the message, focus on DTPicker1.
    bool PeriksaPeriode();
    // The period of the pickers as bound values: first day 00:00:00, last day
    // 23:59:59, in the stored form.
    QString awalPeriode() const;
    QString akhirPeriode() const;

    // ListView1, its record count and the total box (Text2), emptied and
    // filled from one pass that baca makes over the records on the open
    // shared connection (DaftarKunci::PerIrisan): the keys of the listed
    // records into kunci, in list order, their rows read by halaman when
    // drawn (DaftarKunci::Halaman); the search's total into total. The three
    // always go together: a read that fails leaves the list empty, the count
    // at 0 and no total, and is told; a sum past the range of an amount is
    // told as the database tells a sum that overflows, with the list and its
    // count as read. Without setLabel the count stays as it was, unless the
    // read failed or the connection could not be opened (BukaKoneksi has told
    // the user).
    using BacaDaftar = std::function<void(std::vector<qint64>& kunci, laporan::Total& total)>;
    void IsiDaftarDanTotal(const BacaDaftar& baca, gui::ListModel::FetchRows halaman, bool setLabel = true);
    // ListView2 emptied and filled: when the count query gives a number above
    // zero, the list query's rows are read one by one into the list in one
    // fill. A connection that cannot be opened leaves the list empty.
    void IsiDetail(const char* sqlUji, const QVariantList& paramUji, const char* sqlDaftar,
                   const QVariantList& paramDaftar, const BuatBaris& baris);
    void SetLabelJumlah();

    // Today (or now) as the pickers are reset.
    QDateTime hariIni() const;

private:
    // A restore, a new location or a reset forgets the chosen row, and
    // empties both lists and their totals.
    Module1::SaatDatabaseDiganti lupakanNota_;
    void isiList(gui::ListView* lv, const char* sqlUji, const QVariantList& paramUji, const char* sqlDaftar,
                 const QVariantList& paramDaftar, const BuatBaris& baris);
    gui::Form& form_;
    Kontrol k_;
    Aturan aturan_;
};

namespace laporan {

// One database procedure: the shared connection opened on entry (BukaKoneksi
// tells the user when it cannot be, once for one user action: the next
// procedures of that action find it closed and say nothing) and closed on
// every way out.
struct Koneksi {
    Koneksi();
    ~Koneksi();
    Koneksi(const Koneksi&) = delete;
    Koneksi& operator=(const Koneksi&) = delete;
    bool buka = false;
};
// A statement on the shared connection with its values bound.
db::Statement Siapkan(const char* sql, const QVariantList& params = {});
// The first field of the first row as a number (0 when there is no row or it
// is empty; a number not whole rounded as the list cells round it): the
// counts and sums of the report windows.
qint64 Hitung(const char* sql, const QVariantList& params = {});
// Every column's text of the statement's current row, as one text: what a
// print compares to tell whether a record is still the one it was.
QString TeksBaris(const db::Statement& st);

// A print's recordset, opened for one print and closed again on every way
// out. A list that can hold every record is read by key in ranges (slice: the
// table and its key; sql then ends in "key >= ? And key <= ? Order By key"),
// so a till that stores meanwhile waits for one short range at most.
class BukaCetak {
public:
    BukaCetak(rpt::Recordset& rs, const QString& sql, const QVariantList& params = {});
    BukaCetak(rpt::Recordset& rs, const rpt::Recordset::SliceKey& slice, const QString& sql,
              const QVariantList& params = {});
    ~BukaCetak();
    BukaCetak(const BukaCetak&) = delete;
    BukaCetak& operator=(const BukaCetak&) = delete;
    // False when records were deleted elsewhere while they were read: the
    // user has been told, and nothing is to be shown.
    bool terbuka = true;

private:
    rpt::Recordset& rs_;
};
// Landscape, the maximised preview, then its pages read again.
void Tampilkan(rpt::DataReport& r);

// The cells the report lists share.
QString Jumlah(qint64 v);        // "###,###,###", "0" for zero
QString Jumlah0(qint64 v);       // "###,###,##0"

// A total box stays disabled (nobody types in it) but is drawn in the normal
// text colour, so the amount reads as clearly as the list above it.
void TotalTerbaca(QWidget* kotak);
// A stored date "yyyy-MM-dd HH:mm:ss" as "dd MMMM yyyy" with the Indonesian
// month name (14 April 2018); other text is shown as it is.
QString TanggalPanjang(const QString& tersimpan);
QString TanggalPanjang(const QDate& d);
// A stored date in the general form: "dd/MM/yyyy", then " HH:mm:ss" unless
// the time is midnight.
QString TanggalUmum(const QString& tersimpan);

}  // namespace laporan
