#include "transactions/fSupply.h"

#include "core/Angka.h"
#include "core/Module1.h"
#include "core/Pesan.h"
#include "core/Tanggal.h"
#include "masterdata/fBarang.h"
#include "masterdata/fDaftarBarang.h"
#include "masterdata/fDaftarSupplier.h"
#include "masterdata/fHarga.h"
#include "masterdata/fSupplier.h"
#include "platform/ui/Handlers.h"
#include "platform/ui/Input.h"
#include "transactions/fDaftarSupply.h"

#include <QDateTime>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QStyle>

#include <map>
#include <optional>

using namespace Module1;

namespace {

const QString kMask = QStringLiteral("###,###,###");

// The list's columns, by position.
enum Kolom { kNama, kKategori, kSatuan, kJumlah, kHargaSatuan, kJumlahHarga, kIdBarang, kStok };

const QString kJumlahKosong = QStringLiteral("Jumlah barang/cacah tidak boleh kosong!");
const QString kHargaKosong = QStringLiteral("Harga Beli tidak boleh kosong!");
const QString kTotalBarisTidakSah = QStringLiteral("Harga Total Per Item tidak valid! Tulis angka rupiah, "
                                                   "misalnya 15000 atau 15.000.");
const QString kBayarTidakSah = QStringLiteral("Jumlah Pembayaran tidak valid! Tulis angka rupiah, "
                                              "misalnya 15000 atau 15.000.");

// Closes koneksi when the database step ends, also when it throws.
struct TutupNanti {
    ~TutupNanti() { TutupKoneksi(); }
};

// A whole quantity goes in as an integer, so the stock stays exact.
QVariant nilaiJumlah(double v)
{
    if (v == double(qint64(v))) return QVariant(qint64(v));
    return QVariant(v);
}

qint64 nilaiSel(const QString& teks)
{
    return Angka::ParseWhole(teks).value_or(0);
}

// What a stored purchase is compared by: its header and its lines, one row
// per line (one row with empty line columns when it has none), in stored
// order. The same columns lead both reads of it.
#define KOLOM_SIDIK                                                                                  \
    "S.no_nota, S.tgl_nota, S.id_supplier, S.total_tagihan, S.sudah_bayar, S.kurang_bayar, "         \
    "D.id_barang, D.jumlah_barang, D.harga_satuan, D.total_harga "
constexpr int kKolomSidik = 10;

// Appends the fingerprint columns of the current row, each with its kind, so
// that 5, 5.0 and '5' differ and no text can pass for two values.
void tambahSidik(QByteArray& sidik, const db::Statement& st)
{
    for (int i = 0; i < kKolomSidik; ++i) {
        const QVariant v = st.column(i);
        switch (v.typeId()) {
        case QMetaType::LongLong:
            sidik.append('I').append(QByteArray::number(v.toLongLong()));
            break;
        case QMetaType::Double:
            sidik.append('R').append(QByteArray::number(v.toDouble(), 'g', 17));
            break;
        case QMetaType::QString: {
            const QByteArray u = v.toString().toUtf8();
            sidik.append('T').append(QByteArray::number(u.size())).append(':').append(u);
            break;
        }
        case QMetaType::QByteArray: {
            const QByteArray b = v.toByteArray();
            sidik.append('B').append(QByteArray::number(b.size())).append(':').append(b);
            break;
        }
        default:
            sidik.append('N');
        }
        sidik.append('\x1f');
    }
    sidik.append('\x1e');
}

}  // namespace

fSupply::fSupply()
{
    ui.setupUi(this);
    setKeyPreview(true);
    setCancelButton(ui.Command4);

    QStyle* s = style();
    ui.Picture1->setPixmap(s->standardIcon(QStyle::SP_DriveHDIcon).pixmap(64, 64));
    ui.Command2->setIcon(s->standardIcon(QStyle::SP_FileDialogListView));
    ui.Command8->setIcon(s->standardIcon(QStyle::SP_FileDialogListView));
    ui.Command7->setIcon(s->standardIcon(QStyle::SP_FileDialogNewFolder));
    ui.Command5->setIcon(s->standardIcon(QStyle::SP_FileDialogNewFolder));
    ui.Command9->setIcon(s->standardIcon(QStyle::SP_FileDialogDetailedView));
    ui.Command10->setIcon(s->standardIcon(QStyle::SP_BrowserReload));
    ui.Command12->setIcon(s->standardIcon(QStyle::SP_DialogOpenButton));
    ui.ListView1->setIcons({s->standardIcon(QStyle::SP_FileIcon)});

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
    gui::on(ui.ListView1, &gui::ListView::itemClicked, [this](int row) { ListView1_ItemClick(row); });
    gui::on(ui.Text3, &QLineEdit::textChanged, [this] { Text3_Change(); });

    gui::OnEnter(ui.Text1, [this] { CekNomorNota(); });
    gui::OnEnter(ui.Text3, [this] { Command6_Click(); });
    gui::OnEnter(ui.Text5, [this] { ui.Text9->setFocus(); });
    gui::OnEnter(ui.Text9, [this] { HitungHargaSatuan(); });

    gui::FilterChars(ui.Text1, gui::rules::noSpace);
    gui::FilterChars(ui.Text3, gui::rules::digitsAndDot);
    gui::FilterChars(ui.Text5, gui::rules::digits, 4);
    gui::FilterChars(ui.Text9, gui::rules::digitsAndDot, 11);
    for (QLineEdit* t : {ui.Text1, ui.Text3, ui.Text5, ui.Text9}) gui::SelectAllOnFocus(t);
}

void fSupply::Form_Load()
{
    AturKolom();
    Bersihkan();
    ui.Text1->setFocus();
}

void fSupply::AturKolom()
{
    ui.ListView1->setColumns({
        {QStringLiteral("Nama Produk"), 6000, Qt::AlignLeft},
        {QStringLiteral("Kategori"), 2000, Qt::AlignLeft},
        {QStringLiteral("Satuan"), 2000, Qt::AlignLeft},
        {QStringLiteral("Quantity Supply"), 2000, Qt::AlignHCenter},
        {QStringLiteral("Harga Satuan"), 2000, Qt::AlignRight},
        {QStringLiteral("Jumlah Harga"), 2000, Qt::AlignRight},
        {QStringLiteral("ID Barang"), 0, Qt::AlignLeft},
        {QStringLiteral("Stok Barang"), 0, Qt::AlignLeft},
    });
}

// Empties the window: a new, empty purchase.
void fSupply::Bersihkan()
{
    ui.Text1->setText(QStringLiteral("RQ-"));
    ui.Text2->clear();
    ui.Text3->setText(QStringLiteral("0"));
    ui.Text4->clear();
    for (QLineEdit* t : {ui.Text5, ui.Text6, ui.Text7, ui.Text8, ui.Text9, ui.Text10}) t->setText(QStringLiteral("0"));
    ui.ListView1->clear();
    ui.DTPicker1->setDateTime(QDateTime::currentDateTime());
    idSupplier = 0;
    idBarang = 0;
    ui.Label10->setText(QStringLiteral("Rp. 0,-"));
    total = 0;
    stokC = QStringLiteral("0");
    idSupply = 0;
    barisDipilih = -1;
    sidikDibawa.clear();
}

// Whether the window holds something of a purchase the user entered or
// chose: an invoice number, a supplier, a stored purchase brought back, a
// line, a product being entered, a quantity, a line total or a payment.
bool fSupply::AdaIsian() const
{
    return ui.Text1->text() != QStringLiteral("RQ-") || idSupplier != 0 || !ui.Text2->text().isEmpty() ||
           idSupply != 0 || ui.ListView1->count() > 0 || idBarang != 0 || !ui.Text4->text().isEmpty() ||
           gui::NumberTyped(ui.Text3) || gui::NumberTyped(ui.Text5) || gui::NumberTyped(ui.Text9);
}

// The purchase in the window was entered against the database before: its
// supplier, product and purchase ids name other records, or none, in the one
// in use now. It is dropped, as a new purchase starts; the user is told when
// there was something to drop.
void fSupply::LupakanDatabase()
{
    if (!isLoaded()) return;
    const bool adaIsian = AdaIsian();
    Bersihkan();
    if (adaIsian) IsianDikosongkan(QStringLiteral("Pembelian"));
}

// Empties the entry of one line.
void fSupply::BersihkanBaris(bool stokJuga)
{
    ui.Text4->clear();
    for (QLineEdit* t : {ui.Text5, ui.Text9, ui.Text10, ui.Text6, ui.Text8}) t->setText(QStringLiteral("0"));
    idBarang = 0;
    barisDipilih = -1;
    if (stokJuga) stokC = QStringLiteral("0");
}

bool fSupply::Form_KeyDown(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_F2:
        Command2_Click();
        return true;
    case Qt::Key_F3:
        Command8_Click();
        return true;
    case Qt::Key_F4:
        Command1_Click();
        return true;
    case Qt::Key_F5:
        Command3_Click();
        return true;
    case Qt::Key_F6:
        ui.Text3->setFocus();
        ui.Text3->selectAll();
        return true;
    case Qt::Key_F7:
        Command6_Click();
        return true;
    default:
        return false;
    }
}

void fSupply::Form_Unload(bool& cancel)
{
    if (!Pesan::Ask(QStringLiteral("Anda yakin ingin keluar?"))) cancel = true;
}

// Enter in the invoice-number box: a number already stored is told at once.
void fSupply::CekNomorNota()
{
    if (!BukaKoneksi()) return;
    qint64 n = 0;
    {
        TutupNanti tutup;
        rs = koneksi.query("Select count(*) From Supply Where no_nota = ?", {ui.Text1->text()});
        n = rs.fields(0).toInt64();
    }
    if (n > 0) {
        Pesan::Notice(QStringLiteral("Nomer Nota ") + ui.Text1->text() +
                      QStringLiteral(" sudah ada. Anda tidak diijinkan untuk mengubah data."));
        ui.Text1->setFocus();
        return;
    }
    ui.Command2->setFocus();
}

void fSupply::Command2_Click()
{
    idSupplier = 0;
    ui.Text2->clear();
    fDaftarSupplier::instance().showModal();
    ui.Command8->setFocus();
}

void fSupply::Command8_Click()
{
    formAktif = QStringLiteral("Supply");
    BersihkanBaris(true);
    struct Kosongkan {
        ~Kosongkan() { formAktif.clear(); }
    } kosongkan;
    fDaftarBarang::instance().showModal();
    ui.Text5->setFocus();
}

// Enter in the line-total box: the unit price, the line total divided by the
// quantity and rounded to whole rupiah (half away from zero), shown before the
// line is added. "&Tambah [F4]" works it out again from what the boxes hold
// then, so a quantity or total changed after this Enter never leaves a price
// of other numbers beside them.
void fSupply::HitungHargaSatuan()
{
    const std::optional<qint64> jumlah = Angka::ParseWhole(ui.Text5->text());
    if (!jumlah || *jumlah <= 0) {
        Pesan::Warn(kJumlahKosong);
        ui.Text5->setFocus();
        return;
    }
    const std::optional<qint64> totalBaris = BacaTotalBaris();
    if (!totalBaris) return;
    ui.Text10->setText(Angka::Format(Angka::RoundHalfAway(double(*totalBaris) / double(*jumlah)), kMask));
    ui.Command1->setFocus();
}

// The line total as whole rupiah; text that is no such amount is refused
// with a message and the focus goes back to the box.
std::optional<qint64> fSupply::BacaTotalBaris()
{
    const std::optional<qint64> totalBaris = Angka::ParseWhole(ui.Text9->text());
    if (!totalBaris) {
        Pesan::Warn(kTotalBarisTidakSah);
        ui.Text9->setFocus();
    }
    return totalBaris;
}

void fSupply::HitungKurangBayar()
{
    // A payment that is no number (yet) leaves the owed amount as it was.
    const std::optional<qint64> bayar = Angka::ParseWhole(ui.Text3->text());
    if (!bayar) return;
    ui.Text7->setText(Angka::FormatOrZero(total - *bayar, kMask));
}

void fSupply::Text3_Change()
{
    if (ui.Text3->text().isEmpty()) {
        ui.Text3->setText(QStringLiteral("0"));   // runs this handler again
        ui.Text3->selectAll();
        return;
    }
    HitungKurangBayar();
}

void fSupply::Command1_Click()
{
    if (ui.Text4->text().isEmpty()) {
        Pesan::Warn(QStringLiteral("Nama barang harus diisi!"));
        ui.Command8->setFocus();
        return;
    }
    const std::optional<qint64> jumlah = Angka::ParseWhole(ui.Text5->text());
    if (!jumlah || *jumlah == 0) {
        Pesan::Warn(kJumlahKosong);
        ui.Text5->setFocus();
        return;
    }
    // The unit price of the quantity and line total this line is added with.
    const std::optional<qint64> totalBaris =
        ui.Text9->text().isEmpty() ? std::optional<qint64>(0) : BacaTotalBaris();
    if (!totalBaris) return;
    const QString hargaSatuan = Angka::Format(Angka::RoundHalfAway(double(*totalBaris) / double(*jumlah)), kMask);
    ui.Text10->setText(hargaSatuan);
    if (hargaSatuan.isEmpty()) {
        Pesan::Warn(kHargaKosong);
        ui.Text9->setFocus();
        return;
    }
    gui::ListView* lv = ui.ListView1;
    for (int r = 0; r < lv->count(); ++r) {
        if (lv->text(r, kIdBarang).toLongLong() == idBarang) {
            Pesan::Warn(QStringLiteral("Produk ") + ui.Text4->text() + QStringLiteral(" sudah ada! Pilih produk lainnya!"));
            BersihkanBaris(false);
            ui.Command8->setFocus();
            return;
        }
    }

    if (!BukaKoneksi()) return;
    std::optional<QStringList> baris;
    {
        TutupNanti tutup;
        rs = koneksi.query("Select count(*) From Barang Where id_barang = ?", {idBarang});
        if (rs.fields(0).toInt64() == 0) return;   // the product is gone: nothing is added
        rs = koneksi.query("Select B.id_barang, B.nm_barang, K.nm_kategori, S.nm_satuan From Barang B "
                           "Inner Join Kategori K On K.id_kategori = B.id_kategori "
                           "Inner Join Satuan S On S.id_satuan = B.id_satuan "
                           "Where B.id_barang = ? Order By B.id_barang",
                           {idBarang});
        if (!rs.eof())
            baris = QStringList{rs.fields(1).toString(), rs.fields(2).toString(), rs.fields(3).toString(),
                                ui.Text5->text(),       hargaSatuan,             Angka::Format(*totalBaris, kMask),
                                QString::number(rs.fields(0).toInt64()), stokC};
    }
    if (baris) lv->addRow(*baris);

    total = 0;
    for (int r = 0; r < lv->count(); ++r) total += nilaiSel(lv->text(r, kJumlahHarga));
    ui.Label10->setText(Angka::Rupiah(total));
    HitungKurangBayar();
    BersihkanBaris(true);
    ui.Command8->setFocus();
}

void fSupply::ListView1_ItemClick(int row)
{
    if (row < 0 || row >= ui.ListView1->count()) return;
    idBarang = ui.ListView1->text(row, kIdBarang).toLongLong();
    barisDipilih = row;
}

// Removes the line the user picked in the list, and only that one: the row
// that happens to be selected after the list was filled is no choice.
void fSupply::Command3_Click()
{
    gui::ListView* lv = ui.ListView1;
    if (lv->count() == 0) {
        Pesan::Warn(QStringLiteral("Daftar Supply masih kosong!"));
        ui.Command8->setFocus();
        return;
    }
    const int r = lv->selectedRow();
    if (idBarang == 0 || barisDipilih < 0 || r != barisDipilih) {
        Pesan::Warn(QStringLiteral("Data yang ingin dihapus belum dipilih, klik pada daftar!"));
        lv->setFocus();
        return;
    }
    total -= nilaiSel(lv->text(r, kJumlahHarga));
    lv->removeRow(r);
    ui.Label10->setText(Angka::Rupiah(total));
    HitungKurangBayar();
    idBarang = 0;
    barisDipilih = -1;
}

void fSupply::Command4_Click()
{
    unload();
}

void fSupply::Command5_Click()
{
    BersihkanBaris(false);
    namaAkses = QStringLiteral("Data Produk");
    CekAkses(&fBarang::instance());
}

void fSupply::Command7_Click()
{
    namaAkses = QStringLiteral("Data Supplier");
    CekAkses(&fSupplier::instance());
}

void fSupply::Command9_Click()
{
    namaAkses = QStringLiteral("Data Harga Jual");
    CekAkses(&fHarga::instance());
}

void fSupply::Command10_Click()
{
    if (idBarang == 0) return;
    if (!BukaKoneksi()) return;
    {
        TutupNanti tutup;
        rs = koneksi.query("Select count(*) From Barang Where id_barang = ?", {idBarang});
        if (rs.fields(0).toInt64() > 0) {
            rs = koneksi.query("Select harga_beli From Barang Where id_barang = ?", {idBarang});
            ui.Text6->setText(QString::number(rs.fields(0).toInt64()));
        }
    }
    ui.Command1->setFocus();
}

void fSupply::Command11_Click()
{
    Bersihkan();
}

void fSupply::Command12_Click()
{
    Command11_Click();
    fDaftarSupply::instance().showModal();
    TampilDetail();
}

// The stored purchase idSupply as it stands now: its header (written over
// what the saved-purchase list handed back, which may be older) and its
// lines, each with its product's present stock, all from one statement, so
// the total, the amounts and the lines belong together; the total is the sum
// of the lines shown. A line whose category or unit row is missing still
// shows (with an empty name there), so a save of the change never drops it
// unseen. What was read is kept as the fingerprint the save compares.
void fSupply::TampilDetail()
{
    ui.ListView1->clear();
    barisDipilih = -1;
    sidikDibawa.clear();
    if (idSupply == 0) return;

    bool ada = false;
    QString noNota, tglNota, nmSupplier;
    qint64 idSup = 0, sudah = 0, kurang = 0, jumlahBaris = 0;
    QByteArray sidik;
    std::vector<gui::ListModel::Row> rows;
    if (!BukaKoneksi()) {
        Bersihkan();
        return;
    }
    try {
        TutupNanti tutup;
        db::Statement st = koneksi.prepare(
            "Select " KOLOM_SIDIK ", P.nm_supplier, B.id_barang, B.nm_barang, K.nm_kategori, T.nm_satuan, B.stok "
            "From Supply S "
            "Left Join Supplier P On P.id_supplier = S.id_supplier "
            "Left Join Detail_Supply D On D.id_supply = S.id_supply "
            "Left Join Barang B On B.id_barang = D.id_barang "
            "Left Join Kategori K On K.id_kategori = B.id_kategori "
            "Left Join Satuan T On T.id_satuan = B.id_satuan "
            "Where S.id_supply = ? Order By D.rowid");
        st.bind(1, idSupply);
        while (st.step()) {
            if (!ada) {
                ada = true;
                noNota = st.columnText(0);
                tglNota = st.columnText(1);
                idSup = st.columnInt64(2);
                sudah = Angka::Bulat(st.column(4));
                kurang = Angka::Bulat(st.column(5));
                nmSupplier = st.columnText(10);
            }
            tambahSidik(sidik, st);
            if (st.isNull(11)) continue;   // no line, or a line whose product is gone
            jumlahBaris += Angka::Bulat(st.column(9));
            rows.push_back({QStringList{st.columnText(12), st.columnText(13), st.columnText(14),
                                        Angka::Plain(st.column(7).toDouble()),
                                        Angka::Format(Angka::Bulat(st.column(8)), kMask),
                                        Angka::Format(Angka::Bulat(st.column(9)), kMask), QString::number(st.columnInt64(11)),
                                        Angka::Plain(st.column(15).toDouble())},
                            1});
        }
    } catch (...) {
        Bersihkan();
        throw;
    }
    if (!ada) {
        TolakBawaKembali(QStringLiteral("Data pembelian ini sudah tidak ada."));
        return;
    }
    // The date the save will store is the one the user sees: a stored date
    // that cannot be read, or that the date box cannot hold, is refused.
    // A fraction of a second, which the box does not show, is dropped.
    QDateTime tanggal = Tanggal::FromDb(tglNota);
    if (tanggal.isValid()) {
        tanggal = tanggal.addMSecs(-tanggal.time().msec());
        ui.DTPicker1->setDateTime(tanggal);
    }
    if (!tanggal.isValid() || ui.DTPicker1->dateTime() != tanggal) {
        TolakBawaKembali(QStringLiteral("Tanggal Nota \"") + tglNota +
                         QStringLiteral("\" pada data pembelian ini tidak dapat dibaca. Data pembelian tidak ditampilkan."));
        return;
    }

    ui.Text1->setText(noNota);
    ui.Text2->setText(nmSupplier);
    idSupplier = idSup;
    total = jumlahBaris;
    ui.Label10->setText(Angka::Rupiah(total));
    ui.Text3->setText(Angka::FormatOrZero(sudah, kMask));   // works the owed amount out ...
    ui.Text7->setText(Angka::FormatOrZero(kurang, kMask));  // ... and the stored one is shown
    if (!rows.empty()) ui.ListView1->addRows(std::move(rows));
    sidikDibawa = sidik;
}

void fSupply::TolakBawaKembali(const QString& pesan)
{
    Bersihkan();
    Pesan::Warn(pesan);
    ui.Text1->setFocus();
}

void fSupply::Command6_Click()
{
    const auto pilihBayar = [this] {
        ui.Text3->setFocus();
        ui.Text3->selectAll();
    };
    if (ui.Text1->text().isEmpty()) {
        Pesan::Warn(QStringLiteral("Nomer nota tidak boleh kosong!"));
        ui.Text1->setFocus();
        return;
    }
    if (ui.Text2->text().isEmpty() || idSupplier == 0) {
        Pesan::Warn(QStringLiteral("Pilih nama supplier!"));
        ui.Command2->setFocus();
        return;
    }
    gui::ListView* lv = ui.ListView1;
    if (lv->count() == 0) {
        Pesan::Warn(QStringLiteral("Daftar Supply masih kosong, tidak ada data yang akan disimpan!"));
        return;
    }
    // The total is the sum of the listed lines, as they will be stored.
    total = 0;
    for (int r = 0; r < lv->count(); ++r) total += nilaiSel(lv->text(r, kJumlahHarga));
    const std::optional<qint64> bayar = Angka::ParseWhole(ui.Text3->text());
    if (!bayar) {
        Pesan::Warn(kBayarTidakSah);
        pilihBayar();
        return;
    }
    if (*bayar < total) {
        if (!Pesan::Ask(QStringLiteral("Jumlah Pembayaran KURANG dari yang harus anda bayar. ") + QLatin1Char('\r') +
                        QStringLiteral("Apakah anda ingin melanjutkan?"))) {
            pilihBayar();
            return;
        }
    }
    if (*bayar > total) {
        gui::MsgBox(QStringLiteral("Jumlah Pembayaran LEBIH dari yang harus anda bayar. ") + QLatin1Char('\r') +
                        QStringLiteral("Silahkan CEK KEMBALI."),
                    gui::Buttons::Ok, gui::Icon::None, QStringLiteral("Konfirmasi"));
        pilihBayar();
        return;
    }

    Pembelian p;
    p.idSupply = idSupply;
    p.noNota = ui.Text1->text();
    p.tglNota = Tanggal::ToDb(ui.DTPicker1->dateTime());
    p.idSupplier = idSupplier;
    p.totalTagihan = total;   // the sum of p.baris, worked out above
    p.sudahBayar = *bayar;
    p.kurangBayar = total - *bayar;
    p.baris.reserve(size_t(lv->count()));
    for (int r = 0; r < lv->count(); ++r) {
        p.baris.push_back({lv->text(r, kIdBarang).toLongLong(), lv->text(r, kNama),
                           Angka::ParseNumber(lv->text(r, kJumlah)).value_or(0), nilaiSel(lv->text(r, kHargaSatuan)),
                           nilaiSel(lv->text(r, kJumlahHarga))});
    }

    const QString berhasil = QStringLiteral("Data berhasil disimpan...");
    if (idSupply == 0) {
        if (SimpanPembelian(p) != Hasil::Tersimpan) return;
        idSupply = p.idSupply;
        Bersihkan();
        Pesan::Info(berhasil, QStringLiteral("Informasi"));
        ui.Text1->setFocus();
    } else {
        if (!Pesan::Ask(QStringLiteral("Apakah anda ingin mengubah Data Pembelian?"))) {
            ui.Text1->setFocus();
            return;
        }
        if (SimpanPembelian(p) != Hasil::Tersimpan) return;
        Pesan::Info(berhasil, QStringLiteral("Informasi"));
        Bersihkan();
        ui.Text1->setFocus();
    }
}

fSupply::Hasil fSupply::SimpanPembelian(Pembelian& p)
{
    enum class Alasan { Tidak, NotaAda, TanpaKunci, PembelianHilang, SudahDiubah, ProdukHilang };
    Alasan alasan = Alasan::Tidak;
    int barisHilang = -1;
    std::optional<db::Error> galat;

    if (!BukaKoneksi()) return Hasil::Gagal;
    try {
        db::Transaction t(koneksi);
        std::vector<Baris> lama;
        if (p.idSupply == 0) {
            rs = koneksi.query("Select count(*) From Supply Where no_nota = ?", {p.noNota});
            if (rs.fields(0).toInt64() > 0) {
                alasan = Alasan::NotaAda;
            } else {
                SimpanData(p);
                if (p.idSupply == 0) alasan = Alasan::TanpaKunci;
            }
        } else {
            // Compared inside the transaction, which holds the write lock, so
            // no other save can come between this test and the writes.
            const std::optional<QByteArray> sidik = SidikTersimpan(p.idSupply);
            if (!sidik)
                alasan = Alasan::PembelianHilang;
            else if (*sidik != sidikDibawa)
                alasan = Alasan::SudahDiubah;
            else if (!UbahData(p))
                alasan = Alasan::PembelianHilang;
            if (alasan == Alasan::Tidak) {
                lama = BacaDetailLama(p.idSupply);
                HapusDetail(p.idSupply);
            }
        }
        if (alasan == Alasan::Tidak) {
            SimpanDetail(p);
            barisHilang = TambahStok(p, lama);
            if (barisHilang >= 0) alasan = Alasan::ProdukHilang;
        }
        if (alasan == Alasan::Tidak) t.commit();
    } catch (const db::Error& e) {
        galat = e;
    }
    TutupKoneksi();

    if (galat) {
        // Locked by another workstation past the waiting time: said so; the
        // purchase stays in the window to be stored again.
        if (db::isBusy(*galat))
            Pesan::DatabaseSibuk();
        else
            Pesan::Notice(Pesan::ErrorText(galat->number(), galat->description()) + QLatin1Char('\r') +
                          QStringLiteral("Data pembelian tidak disimpan."));
        return Hasil::Gagal;
    }
    switch (alasan) {
    case Alasan::Tidak:
        return Hasil::Tersimpan;
    case Alasan::NotaAda:
        Pesan::Notice(QStringLiteral("Nomer Nota ") + p.noNota + QStringLiteral(" sudah ada."));
        ui.Text1->setFocus();
        break;
    case Alasan::TanpaKunci:
        Pesan::Notice(QStringLiteral("Tidak ada data supply terbaru. Call programmer!"));
        break;
    case Alasan::PembelianHilang:
        Pesan::Warn(QStringLiteral("Data pembelian yang diubah sudah tidak ada. Data pembelian tidak disimpan!"));
        ui.Text1->setFocus();
        break;
    case Alasan::SudahDiubah:
        Pesan::Warn(QStringLiteral("Data pembelian ini telah diubah di komputer lain. Tampilkan lagi data pembelian "
                                   "ini, lalu ulangi perubahan."));
        ui.Command12->setFocus();
        break;
    case Alasan::ProdukHilang:
        Pesan::Warn(QStringLiteral("Produk ") + p.baris[size_t(barisHilang)].nama +
                    QStringLiteral(" tidak ada lagi di Data Produk. Data pembelian tidak disimpan!"));
        ui.ListView1->selectRow(barisHilang);
        ui.ListView1->setFocus();
        break;
    }
    return Hasil::Ditolak;
}

void fSupply::SimpanData(Pembelian& p)
{
    const qint64 n = koneksi.execute(
        "Insert Into Supply (no_nota, tgl_nota, id_supplier, total_tagihan, sudah_bayar, kurang_bayar) "
        "Values (?, ?, ?, ?, ?, ?)",
        {p.noNota, p.tglNota, p.idSupplier, p.totalTagihan, p.sudahBayar, p.kurangBayar});
    p.idSupply = n == 1 ? koneksi.lastInsertId() : 0;
}

bool fSupply::UbahData(const Pembelian& p)
{
    return koneksi.execute("Update Supply Set no_nota = ?, tgl_nota = ?, id_supplier = ?, total_tagihan = ?, "
                           "sudah_bayar = ?, kurang_bayar = ? Where id_supply = ?",
                           {p.noNota, p.tglNota, p.idSupplier, p.totalTagihan, p.sudahBayar, p.kurangBayar,
                            p.idSupply}) == 1;
}

std::optional<QByteArray> fSupply::SidikTersimpan(qint64 id)
{
    db::Statement st = koneksi.prepare("Select " KOLOM_SIDIK "From Supply S "
                                       "Left Join Detail_Supply D On D.id_supply = S.id_supply "
                                       "Where S.id_supply = ? Order By D.rowid");
    st.bind(1, id);
    QByteArray sidik;
    bool ada = false;
    while (st.step()) {
        ada = true;
        tambahSidik(sidik, st);
    }
    if (!ada) return std::nullopt;
    return sidik;
}

// The lines as stored before this save: what their quantities added to the
// stock comes off again.
std::vector<fSupply::Baris> fSupply::BacaDetailLama(qint64 id)
{
    std::vector<Baris> lama;
    db::Statement st = koneksi.prepare("Select id_barang, jumlah_barang From Detail_Supply Where id_supply = ?");
    st.bind(1, id);
    while (st.step()) {
        Baris b;
        b.idBarang = st.columnInt64(0);
        b.jumlah = st.column(1).toDouble();
        lama.push_back(b);
    }
    return lama;
}

void fSupply::HapusDetail(qint64 id)
{
    koneksi.execute("Delete From Detail_Supply Where id_supply = ?", {id});
}

void fSupply::SimpanDetail(const Pembelian& p)
{
    db::Statement st = koneksi.prepare(
        "Insert Into Detail_Supply (id_supply, id_barang, jumlah_barang, harga_satuan, total_harga) "
        "Values (?, ?, ?, ?, ?)");
    for (const Baris& b : p.baris)
        st.execute({p.idSupply, b.idBarang, nilaiJumlah(b.jumlah), b.hargaSatuan, b.totalHarga});
}

// Every listed product gets the line's unit price as its purchase price and
// its stock moved by the line's quantity less what the old lines of this
// purchase had added for it; a product whose old line was removed loses that
// quantity again. For a new purchase there are no old lines.
int fSupply::TambahStok(const Pembelian& p, const std::vector<Baris>& lama)
{
    std::map<qint64, double> sisaLama;
    for (const Baris& b : lama) sisaLama[b.idBarang] += b.jumlah;

    db::Statement naik =
        koneksi.prepare("Update Barang Set stok = stok + ?, harga_beli = ? Where id_barang = ?");
    for (size_t i = 0; i < p.baris.size(); ++i) {
        const Baris& b = p.baris[i];
        double tambah = b.jumlah;
        if (auto it = sisaLama.find(b.idBarang); it != sisaLama.end()) {
            tambah -= it->second;
            sisaLama.erase(it);
        }
        if (naik.execute({nilaiJumlah(tambah), b.hargaSatuan, b.idBarang}) == 0) return int(i);
    }
    db::Statement turun = koneksi.prepare("Update Barang Set stok = stok - ? Where id_barang = ?");
    for (const auto& [id, jumlah] : sisaLama) turun.execute({nilaiJumlah(jumlah), id});
    return -1;
}

// Keeps the frames and the list filling the window and the buttons and key
// hints under them. Sizes follow the window's outer size in twips; a size that
// would come out negative (a very small window) is skipped.
void fSupply::Form_Resize()
{
    if (isMinimizedForm()) return;
    const int W = outerWidthTwips();
    const int H = outerHeightTwips();

    setWidthTwips(ui.Frame1, W - 345);
    setWidthTwips(ui.Frame2, W - 345);
    setWidthTwips(ui.Frame3, W - 525);
    setWidthTwips(ui.ListView1, W - 705);
    setHeightTwips(ui.Frame2, H - 2715);
    setHeightTwips(ui.Frame3, H - 5685);
    setHeightTwips(ui.ListView1, H - 6000);

    const int R = ui.Frame1->x() + ui.Frame1->width();
    const int T = ui.Frame2->y() + ui.Frame2->height() + gui::Twips(75);
    const int jarak = gui::Twips(75);
    ui.Command4->move(R - ui.Command4->width(), T);
    ui.Command11->move(R - ui.Command4->width() - ui.Command11->width() - jarak, T);
    ui.Command6->move(R - ui.Command4->width() - ui.Command6->width() - ui.Command11->width() - 2 * jarak, T);
    for (QWidget* l : {ui.Label40, ui.Label62, ui.Label63}) l->move(l->x(), T);
    for (QWidget* l : {ui.Label57, ui.Label13}) l->move(l->x(), T + gui::Twips(225));
}
