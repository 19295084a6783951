#include "transactions/fSales.h"

#include "core/Angka.h"
#include "core/Module1.h"
#include "core/Pesan.h"
#include "core/Tanggal.h"
#include "masterdata/fBarang.h"
#include "masterdata/fCustomer.h"
#include "masterdata/fDaftarBarang.h"
#include "masterdata/fDaftarCustomer.h"
#include "masterdata/fHarga.h"
#include "masterdata/fStokAwal.h"
#include "platform/ui/Handlers.h"
#include "platform/ui/Input.h"
#include "platform/ui/Printer.h"

#include <QDate>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QStyle>

#include <cmath>

using namespace Module1;

const QString fSales::kNamaToko = QStringLiteral("TOKO MAJU BERSAMA");
const QString fSales::kAlamatWeb = QStringLiteral("www.tokomaju.example");
const QString fSales::kNotaTidakTercetak =
    QStringLiteral("Nota tidak tercetak! Periksa printer anda. Data penjualan sudah tersimpan.");

namespace {

const QString kMask = QStringLiteral("###,###,###");
const QString kLebar30 = QString(30, QLatin1Char('-'));   // the receipt's separator

// The running number of the sale stored last (greatest id_sales, found by the
// key without reading the table) plus one; 1 for an empty table. The running
// number is what follows the eight-digit date, up to ten characters; one that
// is not a number (a row this window did not make) starts again from 1.
qint64 NomorUrutBerikut(db::Connection& c)
{
    db::Statement st = c.prepare("Select no_nota From Sales Order By id_sales Desc Limit 1");
    if (!st.step()) return 1;
    const QString urut = st.columnText(0).mid(8, 10).trimmed();
    bool angka = !urut.isEmpty();
    for (const QChar ch : urut) angka = angka && ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
    if (!angka) return 1;
    return urut.toLongLong() + 1;
}

QString TanggalNota()
{
    return QDate::currentDate().toString(QStringLiteral("ddMMyyyy"));
}

bool NotaTerpakai(db::Connection& c, const QString& nota)
{
    return c.scalar("Select count(*) From Sales Where no_nota = ?", {nota}) != 0;
}

// The number the window proposes now, or the next after it that no stored
// sale carries.
QString NotaBebas(db::Connection& c)
{
    const QString tanggal = TanggalNota();
    for (qint64 n = NomorUrutBerikut(c);; ++n) {
        const QString nota = tanggal + QString::number(n);
        if (!NotaTerpakai(c, nota)) return nota;
    }
}

QString Tengah(const QString& teks)
{
    const qsizetype sisa = std::max<qsizetype>(0, 30 - teks.size());
    return QString(sisa / 2, QLatin1Char(' ')) + teks + QString(sisa - sisa / 2, QLatin1Char(' '));
}

// "Rp." right-aligned in 18 characters behind a 12-character caption; empty
// when the amount does not fit.
QString Rata(const QString& judul, qint64 jumlah)
{
    const QString a = Angka::Format(jumlah, kMask);
    if (a.size() > 15) return QString();
    return judul + QString(15 - a.size(), QLatin1Char(' ')) + QStringLiteral("Rp.") + a;
}

// A digits-only quantity as a whole number; nothing when it is too large for
// 64 bits.
std::optional<qint64> BacaQty(const QString& teks)
{
    bool ok = false;
    const qint64 q = teks.toLongLong(&ok);
    if (!ok) return std::nullopt;
    return q;
}

void Peringatan(const QString& teks)
{
    Pesan::Warn(teks);
}

}  // namespace

fSales::fSales()
{
    ui.setupUi(this);
    setKeyPreview(true);
    setCancelButton(ui.Command4);

    QStyle* s = style();
    ui.Picture1->setPixmap(s->standardIcon(QStyle::SP_ComputerIcon).pixmap(64, 64));
    ui.Command2->setIcon(s->standardIcon(QStyle::SP_FileDialogListView));
    ui.Command5->setIcon(s->standardIcon(QStyle::SP_FileDialogListView));
    ui.Command9->setIcon(s->standardIcon(QStyle::SP_FileDialogNewFolder));
    ui.Command11->setIcon(s->standardIcon(QStyle::SP_FileDialogNewFolder));
    ui.Command8->setIcon(s->standardIcon(QStyle::SP_FileDialogDetailedView));
    ui.Command10->setIcon(s->standardIcon(QStyle::SP_FileDialogDetailedView));
    ui.Command12->setIcon(s->standardIcon(QStyle::SP_BrowserReload));
    ui.Command13->setIcon(s->standardIcon(QStyle::SP_BrowserReload));
    ui.ListView1->setIcons({s->standardIcon(QStyle::SP_FileIcon)});
    QFont judul = ui.Label9->font();
    judul.setPointSizeF(14.25);
    ui.Label9->setFont(judul);

    gui::on(ui.Command1, &QPushButton::clicked, [this] { Command1_Click(); });
    gui::on(ui.Command2, &QPushButton::clicked, [this] { Command2_Click(); });
    gui::on(ui.Command3, &QPushButton::clicked, [this] { Command3_Click(); });
    gui::on(ui.Command4, &QPushButton::clicked, [this] { Command4_Click(); });
    gui::on(ui.Command5, &QPushButton::clicked, [this] { Command5_Click(); });
    gui::on(ui.Command6, &QPushButton::clicked, [this] { Command6_Click(); });
    gui::on(ui.Command7, &QPushButton::clicked, [this] { Command7_Click(); });
    gui::on(ui.Command8, &QPushButton::clicked, [this] { Command8_Click(); });
    gui::on(ui.Command9, &QPushButton::clicked, [this] { Command9_Click(); });
    gui::on(ui.Command10, &QPushButton::clicked, [this] { Command10_Click(); });
    gui::on(ui.Command11, &QPushButton::clicked, [this] { Command11_Click(); });
    gui::on(ui.Command12, &QPushButton::clicked, [this] { Command12_Click(); });
    gui::on(ui.Command13, &QPushButton::clicked, [this] { Command13_Click(); });
    gui::on(ui.ListView1, &gui::ListView::itemClicked, [this](int row) { ListView1_ItemClick(row); });
    gui::on(ui.ListView1, &gui::ListView::enterPressed, [this] {
        if (ui.ListView1->selectedRow() >= 0) ListView1_ItemClick(ui.ListView1->selectedRow());
    });
    gui::on(ui.Text7, &QLineEdit::textChanged, [this] { Text7_Change(); });

    // Quantity and payment: digits only, typed or pasted; Enter adds the line
    // or saves.
    gui::FilterChars(ui.Text5, gui::rules::digits);
    gui::FilterChars(ui.Text7, gui::rules::digits);
    gui::OnEnter(ui.Text5, [this] { Command1_Click(); });
    gui::OnEnter(ui.Text7, [this] { Command6_Click(); });
    gui::SelectAllOnFocus(ui.Text5);
    gui::SelectAllOnFocus(ui.Text7);
}

void fSales::Form_Load()
{
    AturKolom();
    Bersihkan();
}

void fSales::AturKolom()
{
    ui.ListView1->setColumns({
        {QStringLiteral("Nama Produk"), 6000, Qt::AlignLeft},
        {QStringLiteral("Kategori"), 2000, Qt::AlignLeft},
        {QStringLiteral("Satuan"), 1500, Qt::AlignHCenter},
        {QStringLiteral("Quantity"), 1500, Qt::AlignHCenter},
        {QStringLiteral("Harga Satuan"), 1500, Qt::AlignRight},
        {QStringLiteral("Jumlah Harga"), 1500, Qt::AlignRight},
        {QStringLiteral("ID Barang"), 0, Qt::AlignLeft},
        {QStringLiteral("Stok Awal"), 0, Qt::AlignLeft},
    });
}

void fSales::Bersihkan()
{
    totalHarga = 0;
    ui.Text1->clear();
    ui.Text2->clear();
    ui.Text3->setText(QStringLiteral("0"));
    ui.Text4->clear();
    for (QLineEdit* t : {ui.Text5, ui.Text6, ui.Text7, ui.Text8, ui.Text9}) t->setText(QStringLiteral("0"));
    ui.ListView1->clear();
    ui.DTPicker1->setDateTime(QDateTime::currentDateTime());
    idCustomer = 0;
    idBarang = 0;
    barisDipilih = false;
    ui.Label10->setText(Angka::Rupiah(0));
    BuatNomorNota();
}

// Whether the window holds something of a sale the user entered or chose:
// a customer, a line, a product being entered, a quantity or a payment.
bool fSales::AdaIsian() const
{
    return idCustomer != 0 || !ui.Text2->text().isEmpty() || ui.ListView1->count() > 0 || idBarang != 0 ||
           !ui.Text4->text().isEmpty() || gui::NumberTyped(ui.Text5) || gui::NumberTyped(ui.Text7);
}

// The sale in progress was entered against the database before: its
// customer and product ids name other records, or none, in the one in use
// now. It is dropped, as a new sale starts, with a number proposed from the
// database in use; the user is told when there was something to drop.
void fSales::LupakanDatabase()
{
    if (!isLoaded()) return;
    const bool adaIsian = AdaIsian();
    notaBerikut.clear();
    Bersihkan();
    if (adaIsian) IsianDikosongkan(QStringLiteral("Penjualan"));
}

void fSales::BuatNomorNota()
{
    // Right after a save the number is known already: the save read it in
    // its own transaction, after its sale.
    if (!notaBerikut.isEmpty()) {
        ui.Text1->setText(notaBerikut);
        notaBerikut.clear();
        return;
    }
    if (!BukaKoneksi()) return;
    try {
        const qint64 n = NomorUrutBerikut(koneksi);
        ui.Text1->setText(TanggalNota() + QString::number(n));
    } catch (const db::Error& e) {
        TutupKoneksi();
        Pesan::ShowError(e);
        return;
    }
    TutupKoneksi();
}

// ---------------------------------------------------------------- keys

bool fSales::Form_KeyDown(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_F2: Command2_Click(); return true;
    case Qt::Key_F3: Command5_Click(); return true;
    case Qt::Key_F4: Command1_Click(); return true;
    case Qt::Key_F5: Command3_Click(); return true;
    case Qt::Key_F6:
        ui.Text7->setFocus();
        ui.Text7->selectAll();
        return true;
    case Qt::Key_F7: Command6_Click(); return true;
    case Qt::Key_F8: Command7_Click(); return true;
    case Qt::Key_F9: Command8_Click(); return true;
    default: return false;
    }
}

// ---------------------------------------------------------------- customer and product

void fSales::Command2_Click()
{
    ui.Text2->clear();
    idCustomer = 0;
    fDaftarCustomer::instance().showModal();
    ui.Command5->setFocus();
}

void fSales::ResetBaris(const QString& kosong)
{
    ui.Text4->clear();
    ui.Text5->setText(kosong);
    ui.Text6->setText(kosong);
    ui.Text9->setText(kosong);
    idBarang = 0;
    barisDipilih = false;
}

void fSales::Command5_Click()
{
    formAktif = QStringLiteral("Sales");
    ResetBaris(QStringLiteral("0"));
    fDaftarBarang::instance().showModal();
    ui.Text5->setFocus();
    ui.Text5->selectAll();
    formAktif.clear();
}

// ---------------------------------------------------------------- lines

void fSales::Command1_Click()
{
    const int jumlahBaris = ui.ListView1->count();

    if (ui.Text4->text().isEmpty()) {
        Peringatan(QStringLiteral("Nama barang harus diisi!"));
        ui.Command5->setFocus();
        return;
    }
    // "0", "00" and an empty box are all no quantity.
    const QString qtyTeks = ui.Text5->text();
    const std::optional<qint64> qty = BacaQty(qtyTeks);
    const bool qtyNol = qtyTeks.isEmpty() || (qty && *qty == 0);
    if (qtyNol) {
        Peringatan(QStringLiteral("Quantity Penjualan tidak boleh kosong."));
        ui.Text5->setFocus();
        return;
    }
    const std::optional<qint64> harga = Angka::ParseWhole(ui.Text6->text());
    if (!harga || *harga == 0) {
        Peringatan(QStringLiteral("Harga satuan tidak boleh kosong. Periksa data harga penjualan!"));
        ui.Command8->setFocus();
        return;
    }
    const std::optional<double> stok = Angka::ParseNumber(ui.Text9->text());
    if (!stok || *stok == 0) {
        Peringatan(QStringLiteral("Stok Barang kosong. Periksa data stok/gudang anda!"));
        ui.Command10->setFocus();
        return;
    }
    // Whole parts only: 2 of a stock of 2,5 pass, 3 do not. A quantity too
    // long for 64 bits is more than any stock.
    if (!qty || double(*qty) > std::floor(*stok)) {
        Peringatan(QStringLiteral("Stok Barang Tidak Cukup. Periksa data stok/gudang anda!"));
        ui.Command10->setFocus();
        return;
    }
    const QString id = QString::number(idBarang);
    for (int r = 0; r < jumlahBaris; ++r) {
        if (ui.ListView1->text(r, kIdBarang) == id) {
            Peringatan(QStringLiteral("Barang ") + ui.Text4->text() + QStringLiteral(" sudah ada! Isi Barang lainnya!"));
            ui.Command5->setFocus();
            return;
        }
    }
    qint64 jumlah = 0;
    qint64 totalBaru = 0;
    if (__builtin_mul_overflow(*qty, *harga, &jumlah) || __builtin_add_overflow(totalHarga, jumlah, &totalBaru)) {
        Peringatan(QStringLiteral("Jumlah Harga terlalu besar!"));
        ui.Text5->setFocus();
        return;
    }

    if (!BukaKoneksi()) return;
    QStringList baris;
    try {
        if (koneksi.scalar("Select count(*) From Barang Where id_barang = ?", {idBarang}) == 0) {
            // The product is gone: no line, no message, the boxes as they are.
            TutupKoneksi();
            return;
        }
        db::Statement st = koneksi.prepare(
            "Select b.id_barang, b.nm_barang, k.nm_kategori, s.nm_satuan From Barang b "
            "Inner Join Kategori k On k.id_kategori = b.id_kategori "
            "Inner Join Satuan s On s.id_satuan = b.id_satuan Where b.id_barang = ? Order By b.id_barang");
        st.bind(1, idBarang);
        if (st.step())
            baris = {st.columnText(1), st.columnText(2), st.columnText(3), qtyTeks, Angka::Format(*harga, kMask),
                     Angka::Format(jumlah, kMask), QString::number(st.columnInt64(0)), ui.Text9->text()};
    } catch (...) {
        TutupKoneksi();
        throw;
    }
    TutupKoneksi();

    // A product whose category or unit row is gone gives no line; the rest
    // runs all the same.
    if (!baris.isEmpty()) ui.ListView1->addRow(baris, 1, true);
    HitungTotal();
    TampilTotal();
    ResetBaris(QString());
    ui.Command5->setFocus();
}

void fSales::HitungTotal()
{
    totalHarga = 0;
    for (int r = 0; r < ui.ListView1->count(); ++r)
        totalHarga += Angka::ParseWhole(ui.ListView1->text(r, kJumlah)).value_or(0);
}

void fSales::TampilTotal()
{
    ui.Label10->setText(Angka::Rupiah(totalHarga));
    ui.Text3->setText(Angka::FormatOrZero(totalHarga, kMask));
    HitungKembali();
}

void fSales::HitungKembali()
{
    const std::optional<qint64> bayar = Angka::ParseWhole(ui.Text7->text());
    // A payment too long to read shows no change; the save refuses it.
    ui.Text8->setText(bayar ? Angka::FormatOrZero(*bayar - totalHarga, kMask) : QString());
}

void fSales::ListView1_ItemClick(int row)
{
    idBarang = ui.ListView1->text(row, kIdBarang).toLongLong();
    barisDipilih = true;
}

void fSales::Command3_Click()
{
    if (ui.ListView1->count() == 0) {
        Peringatan(QStringLiteral("Daftar Belanja masih kosong!"));
        ui.Command5->setFocus();
        return;
    }
    // Only a line the user picked (a click or Enter on the list) is removed;
    // a product just chosen, or the list's first line selected by itself, is
    // no choice.
    int baris = -1;
    if (idBarang != 0 && barisDipilih) {
        const QString id = QString::number(idBarang);
        for (int r = 0; r < ui.ListView1->count() && baris < 0; ++r)
            if (ui.ListView1->text(r, kIdBarang) == id) baris = r;
    }
    if (baris < 0) {
        Peringatan(QStringLiteral("Data yang ingin dihapus belum dipilih, klik atau enter pada daftar!"));
        ui.ListView1->setFocus();
        return;
    }
    totalHarga -= Angka::ParseWhole(ui.ListView1->text(baris, kJumlah)).value_or(0);
    ui.ListView1->removeRow(baris);
    TampilTotal();
    idBarang = 0;
    barisDipilih = false;
}

void fSales::Text7_Change()
{
    if (ui.Text7->text().isEmpty()) ui.Text7->setText(QStringLiteral("0"));
    HitungKembali();
}

// ---------------------------------------------------------------- price and stock

void fSales::Command12_Click()
{
    if (BukaKoneksi()) {
        try {
            rs = koneksi.query("Select id_barang, harga_jual From Barang Where id_barang = ?", {idBarang});
            if (!rs.eof()) ui.Text6->setText(Angka::Format(rs.fields(1).toInt64(), kMask));
        } catch (...) {
            TutupKoneksi();
            throw;
        }
        TutupKoneksi();
    }
    ui.Command1->setFocus();
}

void fSales::Command13_Click()
{
    if (BukaKoneksi()) {
        try {
            rs = koneksi.query("Select id_barang, stok From Barang Where id_barang = ?", {idBarang});
            if (!rs.eof()) ui.Text9->setText(Angka::Plain(rs.fields(1).toDouble()));
        } catch (...) {
            TutupKoneksi();
            throw;
        }
        TutupKoneksi();
    }
    ui.Command1->setFocus();
}

// The selling price of the latest tgl_update in Harga; the box keeps its text
// when the product has no dated price.
void fSales::AmbilHargaJualTerbaru()
{
    if (!BukaKoneksi()) return;
    try {
        rs = koneksi.query(
            "Select tgl_update, id_barang, harga_jual From Harga Where id_barang = ? "
            "Order By tgl_update Desc Limit 1",
            {idBarang});
        if (!rs.eof()) ui.Text6->setText(QString::number(rs.fields(2).toInt64()));
    } catch (...) {
        TutupKoneksi();
        throw;
    }
    TutupKoneksi();
}

// ---------------------------------------------------------------- editors

void fSales::Command8_Click()
{
    namaAkses = QStringLiteral("Data Harga Jual");
    CekAkses(&fHarga::instance());
    AmbilHargaJualTerbaru();
}

void fSales::Command9_Click()
{
    ui.Text2->clear();
    idCustomer = 0;
    namaAkses = QStringLiteral("Data Kustomer");
    CekAkses(&fCustomer::instance());
}

void fSales::Command10_Click()
{
    namaAkses = QStringLiteral("Data Stok Awal");
    CekAkses(&fStokAwal::instance());
}

void fSales::Command11_Click()
{
    ResetBaris(QStringLiteral("0"));
    namaAkses = QStringLiteral("Data Produk");
    CekAkses(&fBarang::instance());
}

// ---------------------------------------------------------------- cancel and close

void fSales::Command7_Click()
{
    Bersihkan();
    ui.Command2->setFocus();
}

void fSales::Command4_Click()
{
    unload();
}

void fSales::Form_Unload(bool& cancel)
{
    if (!Pesan::Ask(QStringLiteral("Anda yakin ingin keluar?"))) cancel = true;
}

// ---------------------------------------------------------------- the save

void fSales::Command6_Click()
{
    if (ui.Text1->text().isEmpty()) {
        Peringatan(QStringLiteral("Nomer nota tidak boleh kosong!"));
        return;
    }
    if (ui.Text2->text().isEmpty()) {
        Peringatan(QStringLiteral("Nama member tidak boleh kosong! Isi dengan 'Not Member'!"));
        ui.Command2->setFocus();
        return;
    }
    if (ui.ListView1->count() == 0) {
        Peringatan(QStringLiteral("Daftar Penjualan masih kosong, tidak ada data yang akan disimpan!"));
        return;
    }
    if (ui.Text3->text() == QStringLiteral("0") || ui.Text3->text().isEmpty()) {
        Peringatan(QStringLiteral("Total Harga tidak boleh kosong!"));
        ui.Command2->setFocus();
        return;
    }
    const std::optional<qint64> bayar = Angka::ParseWhole(ui.Text7->text());
    if (!bayar || totalHarga > *bayar) {
        Peringatan(bayar ? QStringLiteral("Total Bayar tidak boleh lebih kecil dari Total Harga!")
                         : QStringLiteral("Total Bayar terlalu besar!"));
        ui.Text7->setFocus();
        ui.Text7->selectAll();
        return;
    }
    if (!Pesan::Ask(QStringLiteral("Simpan Data Penjualan?"))) return;

    if (!SimpanData()) return;
    // The receipt belongs to a stored sale: it is printed after the commit.
    const bool tercetak = CetakNota();
    Bersihkan();
    gui::MsgBox(QStringLiteral("Data telah disimpan!"), gui::Buttons::Ok, gui::Icon::None, QStringLiteral("Info"));
    // The sale stays stored; the cashier must know the customer got no receipt.
    if (!tercetak) Peringatan(kNotaTidakTercetak);
    ui.Command2->setFocus();
}

// The whole sale in one transaction: the invoice number checked (another
// workstation may have stored it since it was proposed: then the next free
// one is taken and shown), the Sales row, its lines in list order, and every
// product's stock lowered, each only while the product still holds the
// line's quantity. Any failure rolls all of it back, tells the user and
// leaves the window as it was. True when the sale is stored.
bool fSales::SimpanData()
{
    if (!BukaKoneksi()) return false;
    QString nota = ui.Text1->text();
    QString berikut;
    int gagal = -1;        // the first line whose product is gone or short
    bool hilang = false;   // ... gone, rather than short
    try {
        db::Transaction t(koneksi);
        if (NotaTerpakai(koneksi, nota)) nota = NotaBebas(koneksi);
        koneksi.execute(
            "Insert Into Sales (no_nota, tgl_jual, id_customer, total_harga, total_bayar) Values (?, ?, ?, ?, ?)",
            {nota, Tanggal::ToDb(ui.DTPicker1->dateTime()), idCustomer, totalHarga,
             Angka::ParseWhole(ui.Text7->text()).value_or(0)});
        idSales = koneksi.lastInsertId();
        SimpanDetail();
        gagal = KurangiStok();
        if (gagal < 0) {
            berikut = TanggalNota() + QString::number(NomorUrutBerikut(koneksi));
            t.commit();
        } else {
            hilang = koneksi.scalar("Select count(*) From Barang Where id_barang = ?",
                                    {ui.ListView1->text(gagal, kIdBarang).toLongLong()}) == 0;
        }
    } catch (const db::Error& e) {
        TutupKoneksi();
        idSales = 0;
        // Another workstation held the database past the waiting time: said
        // so, and the sale stays in the window to be stored again.
        if (db::isBusy(e))
            Pesan::DatabaseSibuk();
        else
            Pesan::Notice(QStringLiteral("Penyimpanan Data Penjualan GAGAL!") + QLatin1Char('\r') +
                          Pesan::ErrorText(e.number(), e.description()));
        return false;
    }
    TutupKoneksi();

    if (gagal >= 0) {
        // Nothing was stored: the line must go (or its quantity come down)
        // before the sale can be.
        idSales = 0;
        if (hilang)
            Peringatan(QStringLiteral("Barang ") + ui.ListView1->text(gagal, kNama) +
                       QStringLiteral(" sudah tidak ada di database! Hapus dari daftar penjualan."));
        else
            Peringatan(QStringLiteral("Stok Barang Tidak Cukup. Periksa data stok/gudang anda!"));
        ui.ListView1->selectRow(gagal);
        ui.ListView1->setFocus();
        return false;
    }
    ui.Text1->setText(nota);
    notaBerikut = berikut;
    return true;
}

void fSales::SimpanDetail()
{
    db::Statement st = koneksi.prepare(
        "Insert Into Detail_Sales (id_sales, id_barang, cacah_jual, harga_satuan, total_harga) Values (?, ?, ?, ?, ?)");
    for (int r = 0; r < ui.ListView1->count(); ++r) {
        const auto sel = [&](int c) { return ui.ListView1->text(r, c); };
        st.execute({idSales, sel(kIdBarang).toLongLong(), BacaQty(sel(kQty)).value_or(0),
                    Angka::ParseWhole(sel(kHarga)).value_or(0), Angka::ParseWhole(sel(kJumlah)).value_or(0)});
    }
}

// Lowers each product's stored stock by its line's quantity (relative, so a
// change made meanwhile elsewhere stays counted). The stock is tested again
// here, in the statement that lowers it and under the save's write lock: the
// test when the line was added may be long past, and another till may have
// sold the same units since. Returns the first line whose product no longer
// exists or no longer holds the quantity, or -1.
int fSales::KurangiStok()
{
    db::Statement st = koneksi.prepare("Update Barang Set stok = stok - ? Where id_barang = ? And stok >= ?");
    for (int r = 0; r < ui.ListView1->count(); ++r) {
        const qint64 qty = BacaQty(ui.ListView1->text(r, kQty)).value_or(0);
        if (st.execute({qty, ui.ListView1->text(r, kIdBarang).toLongLong(), qty}) == 0) return r;
    }
    return -1;
}

// ---------------------------------------------------------------- the receipt

QStringList fSales::BarisNota() const
{
    QStringList l;
    l << Tengah(kNamaToko) << QStringLiteral("      Sarvel POS v0.2.6      ") << Tengah(kAlamatWeb) << kLebar30
      << QStringLiteral("       Nota Penjualan         ") << kLebar30
      << QStringLiteral("No. Nota  : ") + ui.Text1->text()
      << QStringLiteral("Tanggal   : ") + ui.DTPicker1->date().toString(QStringLiteral("dd/MM/yyyy"))
      << QStringLiteral("Pelanggan : ") + ui.Text2->text() << kLebar30
      << QStringLiteral("      Detail  Penjualan       ") << kLebar30;
    for (int r = 0; r < ui.ListView1->count(); ++r) {
        const auto sel = [&](int c) { return ui.ListView1->text(r, c); };
        l << sel(kNama);
        const QString q = sel(kQty), s = sel(kSatuan), h = sel(kHarga), j = sel(kJumlah);
        const qsizetype n = 23 - (q.size() + s.size() + h.size() + j.size());
        if (n >= 0)
            l << QString(n, QLatin1Char(' ')) + q + QLatin1Char(' ') + s + QStringLiteral(" x ") + h +
                     QStringLiteral(" = ") + j;
    }
    l << QString() << kLebar30;
    const auto tambah = [&l](const QString& baris) {
        if (!baris.isEmpty()) l << baris;
    };
    tambah(Rata(QStringLiteral("Total     : "), totalHarga));
    tambah(Rata(QStringLiteral("Bayar     : "), Angka::ParseWhole(ui.Text7->text()).value_or(0)));
    tambah(Rata(QStringLiteral("Kembali   : "), Angka::ParseWhole(ui.Text8->text()).value_or(0)));
    l << kLebar30 << QStringLiteral("        Terima kasih.         ") << QString();
    return l;
}

// No printer, or a printer that fails, prints nothing; the sale is stored
// already and stays stored. False when no receipt came out.
bool fSales::CetakNota()
{
    gui::PrintJob job;
    job.fontName = QStringLiteral("Courier New");
    job.pointSize = 10;
    job.boldLines = 3;
    job.lines = BarisNota();
    return gui::PrintLines(job);
}

// ---------------------------------------------------------------- layout

// The frames and the list follow the window's outer size (in twips); the
// three buttons and the key hints stand under Frame2, the buttons at the
// right edge of Frame1. A size that would come out negative (a very small
// window) is left as it is and the next step runs.
void fSales::Form_Resize()
{
    if (isMinimizedForm()) return;
    const int W = outerWidthTwips();
    const int H = outerHeightTwips();

    setWidthTwips(ui.Frame1, W - 315);
    setWidthTwips(ui.Frame2, W - 315);
    setWidthTwips(ui.Frame3, W - 495);
    setWidthTwips(ui.ListView1, W - 675);

    setHeightTwips(ui.Frame2, H - 2670);
    setHeightTwips(ui.Frame3, H - 4920);
    setHeightTwips(ui.ListView1, H - 5235);

    const int R = gui::ToTwips(ui.Frame1->x()) + gui::ToTwips(ui.Frame1->width());
    const int w4 = gui::ToTwips(ui.Command4->width()), w6 = gui::ToTwips(ui.Command6->width()), w7 = gui::ToTwips(ui.Command7->width());
    const int atas = gui::ToTwips(ui.Frame2->y()) + gui::ToTwips(ui.Frame2->height()) + 75;
    ui.Command4->move(gui::Twips(R - w4), gui::Twips(atas));
    ui.Command6->move(gui::Twips(R - w4 - w6 - w7 - 150), gui::Twips(atas));
    ui.Command7->move(gui::Twips(R - w4 - w6 - 75), gui::Twips(atas));

    const int y4 = gui::ToTwips(ui.Command4->y());
    for (QLabel* l : {ui.Label40, ui.Label62, ui.Label63}) l->move(l->x(), gui::Twips(y4));
    for (QLabel* l : {ui.Label57, ui.Label13}) l->move(l->x(), gui::Twips(y4 + 225));
}
