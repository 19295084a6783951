/*
 * Holds the logic the transaction report windows share. pasang takes the window's controls (k_)
 * and its Aturan, a list of search modes, and wires combo, buttons, Enter and list events to the
 * handlers. The combo pick sets which inputs are open, Command1 runs the chosen mode's cari, and a
 * double-click on the main list passes the invoice key to PilihNota. CetakNota reads header, lines
 * and total in one read and prints only while they still match what the window shows. The laporan
 * namespace gives the connection guard, statement helpers, and the date and amount texts these
 * steps use.
 */
#include "reports/transactions/LaporanTransaksi.h"

#include "core/Angka.h"
#include "core/Module1.h"
#include "core/Pesan.h"
#include "core/Tanggal.h"
#include "platform/report/DataReport.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/Handlers.h"
#include "platform/ui/Input.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

using namespace Module1;

namespace {

bool digit(QChar c)
{
    // Only ASCII 0 to 9 count as digits; QChar::isDigit would also let digits of other scripts
    // through.
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// "yyyy-MM-dd..." as stored, checked without a date parse (a list may hold a
// hundred thousand of them).
bool tanggalTersimpan(const QString& t)
{
    // Positions 4 and 7 must be dashes and the other eight of the first ten must be digits. Text
    // shorter than 10 fails. The month is not range-checked here; TanggalPanjang does that.
    if (t.size() < 10 || t[4] != QLatin1Char('-') || t[7] != QLatin1Char('-')) return false;
    for (int i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (!digit(t[i])) return false;
    return true;
}


}  // namespace

namespace laporan {

// A connection that cannot be opened is told once for one user action: the
// procedures after it in the same action (the total after the list, the lines
// after the header) find it closed without a second message.
Koneksi::Koneksi()
{
    // Holds the action id of the last failed open, shared by every Koneksi.
    static quint64 gagalPada = 0;
    const quint64 aksi = gui::actionId();
    // An action id of 0 is never skipped, so outside a user action every Koneksi tries to open.
    if (aksi != 0 && aksi == gagalPada) return;
    buka = BukaKoneksi();
    // A later success does not reset gagalPada, but the next action has a new id anyway.
    if (!buka) gagalPada = aksi;
}

Koneksi::~Koneksi()
{
    // Only a connection this object opened is closed, so a skipped or failed open leaves the
    // shared connection alone.
    if (buka) TutupKoneksi();
}

db::Statement Siapkan(const char* sql, const QVariantList& params)
{
    db::Statement st = koneksi.prepare(sql);
    // Parameters bind in list order starting at 1, matching the ? marks from left to right.
    for (int i = 0; i < params.size(); ++i) st.bind(i + 1, params[i]);
    return st;
}

qint64 Hitung(const char* sql, const QVariantList& params)
{
    db::Statement st = Siapkan(sql, params);
    // A sum of amounts not whole is rounded as the list cells round them.
    return st.step() && !st.isNull(0) ? Angka::Bulat(st.column(0)) : 0;
}

QString TeksBaris(const db::Statement& st)
{
    QStringList kolom;
    for (int i = 0; i < st.columnCount(); ++i)
        kolom << (st.isNull(i) ? QStringLiteral("<null>") : QLatin1Char('=') + st.columnText(i));
    return kolom.join(QLatin1Char('\x1f'));
}

// The amount grouped by three with ".", zero as "0".
QString Jumlah(qint64 v)
{
    return Angka::Format(v, QStringLiteral("###,###,##0"));
}

QString Jumlah0(qint64 v)
{
    return Jumlah(v);   // "###,###,##0": the same text, zero included
}

BukaCetak::BukaCetak(rpt::Recordset& rs, const QString& sql, const QVariantList& params) : rs_(rs)
{
    // An open recordset is closed before it is reopened on the new query.
    if (rs_.isOpen()) rs_.close();
    rs_.open(koneksi, sql, params);
}

BukaCetak::BukaCetak(rpt::Recordset& rs, const rpt::Recordset::SliceKey& slice, const QString& sql,
                     const QVariantList& params)
    : rs_(rs)
{
    if (rs_.isOpen()) rs_.close();
    // Only the sliced open records whether it succeeded, in terbuka.
    terbuka = rs_.openSliced(koneksi, slice, sql, params);
}

BukaCetak::~BukaCetak()
{
    // The recordset is closed when the guard leaves scope, whichever constructor opened it.
    rs_.close();
}

void Tampilkan(rpt::DataReport& r)
{
    // Landscape is set before Show, and Refresh runs after it.
    r.setLandscape();
    r.Show();
    r.Refresh();
}

QString TanggalPanjang(const QString& t)
{
    if (!tanggalTersimpan(t)) return t;
    // The two month digits, for example '0' and '7', give 7. A month of 00 or 13 returns the text
    // unchanged.
    const int bulan = (t[5].unicode() - '0') * 10 + (t[6].unicode() - '0');
    if (bulan < 1 || bulan > 12) return t;
    const QStringView v(t);
    QString out;
    out.reserve(20);
    // Day digits, month name, then the four year digits, each separated by a space; any time part
    // is dropped.
    out.append(v.mid(8, 2)).append(QLatin1Char(' ')).append(Tanggal::NamaBulan(bulan)).append(QLatin1Char(' ')).append(v.left(4));
    return out;
}

QString TanggalPanjang(const QDate& d)
{
    return Tanggal::Panjang(d);
}

QString TanggalUmum(const QString& t)
{
    if (!tanggalTersimpan(t)) return t;
    // Written straight into one string: a list may hold a million dates.
    const bool jam = t.size() >= 19 && QStringView(t).mid(11, 8) != QLatin1String("00:00:00");
    // Every one of the 10 or 19 characters is written below, so the uninitialized buffer is filled
    // in full.
    QString out(jam ? 19 : 10, Qt::Uninitialized);
    QChar* o = out.data();
    const QChar* d = t.constData();
    // Day from characters 8 and 9, month from 5 and 6, year from 0 to 3, giving "dd/MM/yyyy".
    o[0] = d[8];
    o[1] = d[9];
    o[2] = QLatin1Char('/');
    o[3] = d[5];
    o[4] = d[6];
    o[5] = QLatin1Char('/');
    for (int i = 0; i < 4; ++i) o[6 + i] = d[i];
    if (jam) {
        o[10] = QLatin1Char(' ');
        // The eight characters "HH:mm:ss" are copied as stored, after a space at index 10.
        for (int i = 0; i < 8; ++i) o[11 + i] = d[11 + i];
    }
    return out;
}

void TotalTerbaca(QWidget* kotak)
{
    QPalette p = kotak->palette();
    // The Active colours are copied into the Disabled group, so a disabled total box shows its
    // text as clearly as an enabled one.
    for (const auto peran : {QPalette::Text, QPalette::WindowText})
        p.setColor(QPalette::Disabled, peran, p.color(QPalette::Active, peran));
    kotak->setPalette(p);
}

}  // namespace laporan

LaporanTransaksi::LaporanTransaksi(gui::Form& form)
    : lupakanNota_([this] {
          LupakanPilihan();
          BersihkanNota();
          kepalaNota.clear();
          totalDetail.clear();
          // The lists and their totals were those of the database before.
          if (!k_.ListView1) return;
          k_.ListView1->clear();
          k_.ListView2->clear();
          k_.Text2->clear();
          k_.Text3->clear();
          SetLabelJumlah();
      }),
      form_(form)
{
}

LaporanTransaksi::~LaporanTransaksi() = default;

void LaporanTransaksi::pasang(const Kontrol& k, Aturan aturan)
{
    k_ = k;
    aturan_ = std::move(aturan);
    // A pick by mouse or keys; a change made by the program is no pick.
    gui::on(k_.Combo1, &QComboBox::activated, [this] { Combo1_Click(); });
    gui::on(k_.Command1, &QPushButton::clicked, [this] { Command1_Click(); });
    // Enter in the keyword box runs the same search as the Command1 button.
    gui::OnEnter(k_.Text1, [this] { gui::guarded([this] { Command1_Click(); }); });
    gui::on(k_.ListView1, &gui::ListView::dblClick, [this] { ListView1_DblClick(); });
    // A list filled by keys that could not read its rows has emptied itself:
    // its count and its total go with it.
    gui::on(k_.ListView1, &gui::ListView::keysDropped, [this] {
        k_.Text2->clear();
        SetLabelJumlah();
    });
    gui::on(k_.Command2, &QPushButton::clicked, [this] { Command2_Click(); });
}

int LaporanTransaksi::modeCari() const
{
    // Gives -1 while no mode is chosen.
    return k_.Combo1->currentIndex();
}

QDateTime LaporanTransaksi::hariIni() const
{
    const QDateTime now = QDateTime::currentDateTime();
    // Without pickerDenganJam the time is dropped to midnight.
    return aturan_.pickerDenganJam ? now : QDateTime(now.date(), QTime(0, 0));
}

void LaporanTransaksi::Combo1_Click()
{
    const int i = modeCari();
    // An index of -1 or one past the modes counts as Tidak, which closes the keyword box and both
    // pickers.
    const Masukan m = i >= 0 && size_t(i) < aturan_.mode.size() ? aturan_.mode[size_t(i)].masukan : Masukan::Tidak;
    k_.Text1->clear();
    k_.Text1->setEnabled(m == Masukan::KataKunci);
    // Each pick resets both pickers to today and empties the keyword, even when they stay
    // disabled.
    k_.DTPicker1->setDateTime(hariIni());
    k_.DTPicker2->setDateTime(hariIni());
    k_.DTPicker1->setEnabled(m == Masukan::Periode);
    k_.DTPicker2->setEnabled(m == Masukan::Periode);
    // With no mode chosen the focus stays where it is.
    if (i < 0) return;
    switch (m) {
    case Masukan::KataKunci: k_.Text1->setFocus(); break;
    case Masukan::Periode: k_.DTPicker1->setFocus(); break;
    case Masukan::Tidak:
        if (aturan_.fokusPilihSemua) aturan_.fokusPilihSemua->setFocus();
        break;
    }
}

void LaporanTransaksi::Command1_Click()
{
    // The previous results go before anything else, so a refused search leaves no old detail or
    // totals behind.
    LupakanPilihan();
    k_.ListView2->clear();
    k_.Text2->clear();
    k_.Text3->clear();
    // The keyword is wrapped in % for LIKE: "sabun" becomes "%sabun%", and an empty box gives
    // "%%".
    polaCari = QLatin1Char('%') + k_.Text1->text() + QLatin1Char('%');
    kataKunci = k_.Text1->text();
    const int i = modeCari();
    // The pattern and keyword are set even when no mode is chosen; the search itself stops here.
    if (i < 0 || size_t(i) >= aturan_.mode.size()) {
        Pesan::Info(QStringLiteral("Kategori Pencarian Belum Diisi!"), QStringLiteral("Informasi"));
        k_.Combo1->setFocus();
        return;
    }
    const Mode& m = aturan_.mode[size_t(i)];
    // A mode without cari only moves the focus.
    if (m.cari) m.cari();
    switch (m.masukan) {
    case Masukan::KataKunci:
        k_.Text1->setFocus();
        k_.Text1->selectAll();
        break;
    case Masukan::Periode: k_.DTPicker1->setFocus(); break;
    case Masukan::Tidak:
        if (aturan_.fokusCariSemua) aturan_.fokusCariSemua->setFocus();
        break;
    }
}

void LaporanTransaksi::ListView1_DblClick()
{
    // The detail and the remembered header are cleared first, so a pick that fails leaves nothing
    // that NotaMasihSama could match.
    k_.ListView2->clear();
    BersihkanNota();
    kepalaNota.clear();
    gui::ListView* lv = k_.ListView1;
    const int r = lv->selectedRow();
    if (lv->count() == 0 || r < 0) return;
    // A list filled by keys has the key at hand; a list of rows carries it in
    // its last (hidden) column.
    if (lv->listModel()->byKeys()) {
        PilihNota(lv->key(r));
        return;
    }
    // The key is the last model column. Text that is not a whole number picks nothing.
    const int kunci = int(lv->listModel()->columns().size()) - 1;
    bool ok = false;
    const qint64 id = lv->text(r, kunci).toLongLong(&ok);
    if (!ok) return;
    PilihNota(id);
}

void LaporanTransaksi::Command2_Click()
{
    form_.unload();
}

void LaporanTransaksi::Bersihkan()
{
    k_.Text1->clear();
    k_.Text2->clear();
    k_.Text3->clear();
    totalDetail.clear();
    // The combo is refilled from the modes in their order, so a combo index is also an index into
    // aturan_.mode.
    k_.Combo1->clear();
    for (const Mode& m : aturan_.mode) k_.Combo1->addItem(m.item);
    polaCari.clear();
    kataKunci.clear();
    // A change made by code does not emit activated (see pasang), so Combo1_Click is called by
    // hand below.
    k_.Combo1->setCurrentIndex(-1);
    // No mode: the keyword box and the pickers as the no-mode choice leaves them.
    Combo1_Click();
    tanggalAwal = hariIni();
    tanggalAkhir = hariIni();
    k_.ListView1->clear();
    k_.ListView2->clear();
    BersihkanNota();
    k_.Label8->setText(aturan_.labelKosong);
    k_.Label8->adjustSize();   // the count grows with its text
}

bool LaporanTransaksi::PeriksaPeriode()
{
    // The period covers whole days, from 00:00:00 of the first picker to 23:59:59 of the second,
    // so one day chosen in both passes.
    tanggalAwal = QDateTime(k_.DTPicker1->date(), QTime(0, 0, 0));
    tanggalAkhir = QDateTime(k_.DTPicker2->date(), QTime(23, 59, 59));
    if (tanggalAwal > tanggalAkhir) {
        Pesan::Info(QStringLiteral("Tanggal Awal tidak boleh lebih besar dari tanggal akhir!"), QStringLiteral("Informasi"));
        k_.DTPicker1->setFocus();
        return false;
    }
    return true;
}

bool LaporanTransaksi::NotaMasihSama(const QString& kepala, qint64 baris, qint64 total, const QString& jenis)
{
    // All three must hold: the header text equals the one remembered at the pick, the line count
    // equals the rows shown, and the total text equals the one shown. An empty header (id 0 or no
    // row) always fails.
    if (!kepala.isEmpty() && kepala == kepalaNota && baris == k_.ListView2->count() &&
        QStringLiteral("Rp. ") + laporan::Jumlah0(total) == totalDetail)
        return true;
    Pesan::Warn(QStringLiteral("Data ") + jenis +
                QStringLiteral(" ini telah diubah, atau database telah diganti. Tampilkan lagi data ") + jenis +
                QStringLiteral(", klik dua kali datanya, lalu cetak lagi."));
    k_.Command1->setFocus();
    return false;
}

void LaporanTransaksi::CetakNota(const QString& desain, rpt::Recordset& rs, qint64 id, const char* sqlKepala,
                                 const QString& sqlBaris, const char* sqlTotal, const QString& jenis)
{
    laporan::Koneksi k;
    // The user has already been told when the connection fails.
    if (!k.buka) return;
    QString kepala, nota, tanggal, nama;
    qint64 jumlah[3] = {};
    // Header, lines and total are read in this one transaction, so the comparison below sees a
    // single state of the record.
    db::ReadTransaction baca(koneksi);
    {
        db::Statement st = laporan::Siapkan(sqlKepala, {id});
        // With id 0 no header is read, so kepala stays empty and the check below refuses to print.
        if (id != 0 && st.step()) {
            kepala = laporan::TeksBaris(st);
            nota = st.columnText(0);
            tanggal = laporan::TanggalPanjang(st.columnText(1));
            nama = st.columnText(2);
            // Header columns 3 to 5 are the three amounts, rounded as the list cells are.
            for (int i = 0; i < 3; ++i) jumlah[i] = Angka::Bulat(st.column(3 + i));
        }
    }
    laporan::BukaCetak baris(rs, sqlBaris, {id});
    const qint64 total = laporan::Hitung(sqlTotal, {id});
    baca.end();
    // rs keeps the lines open for the report until the guard baris leaves scope.
    if (!NotaMasihSama(kepala, rs.rows()->rowCount(), total, jenis)) return;

    const QString kepalaLaporan = QStringLiteral("Section2");
    // Header amounts carry ",-" after the number, while the total in Section5 is written without
    // it.
    const auto rupiah = [](qint64 v) { return QStringLiteral("Rp. ") + laporan::Jumlah0(v) + QStringLiteral(",-"); };
    rpt::DataReport& r = rpt::Report(desain);
    r.setCaption(kepalaLaporan, QStringLiteral("Label22"), nota);
    r.setCaption(kepalaLaporan, QStringLiteral("Label23"), tanggal);
    r.setCaption(kepalaLaporan, QStringLiteral("Label24"), nama);
    r.setCaption(kepalaLaporan, QStringLiteral("Label25"), rupiah(jumlah[0]));
    r.setCaption(kepalaLaporan, QStringLiteral("Label26"), rupiah(jumlah[1]));
    r.setCaption(kepalaLaporan, QStringLiteral("Label27"), rupiah(jumlah[2]));
    r.setCaption(QStringLiteral("Section5"), QStringLiteral("Label28"), QStringLiteral("Rp. ") + laporan::Jumlah0(total));
    laporan::Tampilkan(r);
}

void LaporanTransaksi::JudulPeriode(rpt::DataReport& r, const QString& judul) const
{
    const QString kepalaLaporan = QStringLiteral("Section2");
    r.setCaption(kepalaLaporan, QStringLiteral("Label16"), judul);
    r.setCaption(kepalaLaporan, QStringLiteral("Label1"), QStringLiteral("Dari Tanggal"));
    r.setCaption(kepalaLaporan, QStringLiteral("Label4"), QStringLiteral("Sampai Tanggal"));
    r.setCaption(kepalaLaporan, QStringLiteral("Label2"), laporan::TanggalPanjang(k_.DTPicker1->date()));
    r.setCaption(kepalaLaporan, QStringLiteral("Label5"), laporan::TanggalPanjang(k_.DTPicker2->date()));
    // Label6 and Label7 are hidden on every period report.
    r.setVisible(kepalaLaporan, QStringLiteral("Label6"), false);
    r.setVisible(kepalaLaporan, QStringLiteral("Label7"), false);
}

QString LaporanTransaksi::awalPeriode() const
{
    // The period bounds come from the picker dates alone, through Tanggal::DayStart and
    // Tanggal::DayEnd.
    return Tanggal::DayStart(k_.DTPicker1->date());
}

QString LaporanTransaksi::akhirPeriode() const
{
    return Tanggal::DayEnd(k_.DTPicker2->date());
}

void LaporanTransaksi::isiList(gui::ListView* lv, const char* sqlUji, const QVariantList& paramUji,
                               const char* sqlDaftar, const QVariantList& paramDaftar, const BuatBaris& baris)
{
    // The list is emptied first, so a failed connection or a count of 0 leaves it empty.
    lv->clear();
    std::vector<gui::ListModel::Row> rows;
    {
        laporan::Koneksi k;
        if (!k.buka) return;
        // A null sqlUji skips the count: n is -1, nothing is reserved and the list query always
        // runs.
        const qint64 n = sqlUji ? laporan::Hitung(sqlUji, paramUji) : -1;
        // A count of 0 returns before the list query runs.
        if (n == 0) return;
        if (n > 0) rows.reserve(size_t(n));
        db::Statement st = laporan::Siapkan(sqlDaftar, paramDaftar);
        while (st.step()) rows.push_back(baris(st));
    }
    // The connection is closed at the end of the block above, before the rows reach the list.
    if (!rows.empty()) lv->addRows(std::move(rows));
}

void LaporanTransaksi::IsiDaftarDanTotal(const BacaDaftar& baca, gui::ListModel::FetchRows halaman, bool setLabel)
{
    k_.ListView1->clear();
    k_.Text2->clear();
    std::vector<qint64> kunci;
    laporan::Total total;
    bool terbaca = false;
    // baca fills both the keys and the total while the connection is open.
    try {
        laporan::Koneksi k;
        if (k.buka) {
            baca(kunci, total);
            terbaca = true;
        }
    } catch (const db::Error& e) {
        // After a database error the list and the total stay empty, and the count label shows that
        // empty list.
        SetLabelJumlah();
        gui::Application::reportError(e);
        return;
    }
    // A failed open still goes through here, with no keys and an empty total.
    k_.ListView1->setKeys(std::move(kunci), std::move(halaman));
    // The label is always refreshed when nothing was read, so it never keeps the count of an older
    // list.
    if (setLabel || !terbaca) SetLabelJumlah();
    total.tampilkan(k_.Text2);
}

void LaporanTransaksi::IsiDetail(const char* sqlUji, const QVariantList& paramUji, const char* sqlDaftar,
                                 const QVariantList& paramDaftar, const BuatBaris& baris)
{
    // Same filling as the main list, but into ListView2, the lines of the chosen invoice.
    isiList(k_.ListView2, sqlUji, paramUji, sqlDaftar, paramDaftar, baris);
}

void LaporanTransaksi::SetLabelJumlah()
{
    // labelJumlah, the number of rows, then " record.": with 3 rows, labelJumlah + "3 record.".
    k_.Label8->setText(aturan_.labelJumlah + QString::number(k_.ListView1->count()) + QStringLiteral(" record."));
    k_.Label8->adjustSize();
}
