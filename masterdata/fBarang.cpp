#include "masterdata/fBarang.h"

#include "core/Module1.h"
#include "core/Pesan.h"
#include "masterdata/TambahNama.h"
#include "masterdata/UbahProduk.h"
#include "masterdata/fDaftarKategori.h"
#include "masterdata/fDaftarSatuan.h"
#include "masterdata/fKategori.h"
#include "masterdata/fSatuan.h"
#include "platform/ui/Handlers.h"
#include "platform/ui/Input.h"

#include <QMdiSubWindow>
#include <QStyle>

using namespace Module1;

namespace {

const QString kInfo = QStringLiteral("Info");

// The columns a change writes.
const QByteArrayList kDitulis = {"nm_barang", "id_kategori", "id_satuan"};

// One row of this window's list: name, category, unit, then the hidden id.
gui::ListModel::Row barisProduk(const DaftarProduk::Baris& b)
{
    return {{b.nama, b.kategori, b.satuan, QString::number(b.id)}, 1};
}

QString sudahAda(const QString& nama)
{
    return QStringLiteral("Nama Produk ") + nama + QStringLiteral(" sudah ada! Masukkan Nama produk yang lain!");
}

}  // namespace

fBarang::fBarang()
{
    ui.setupUi(this);
    setCancelButton(ui.Command2);

    QStyle* s = style();
    ui.Picture1->setPixmap(s->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(64, 64));
    ui.Command4->setIcon(s->standardIcon(QStyle::SP_FileDialogListView));
    ui.Command5->setIcon(s->standardIcon(QStyle::SP_FileDialogListView));
    ui.Command6->setIcon(s->standardIcon(QStyle::SP_FileDialogNewFolder));
    ui.Command7->setIcon(s->standardIcon(QStyle::SP_FileDialogNewFolder));
    ui.ListView1->setIcons({s->standardIcon(QStyle::SP_FileIcon)});
    daftar_.emplace(ui.ListView1, ui.Label5, nullptr, barisProduk, DaftarProduk::kPetunjukUbah, true);

    gui::on(ui.Command1, &QPushButton::clicked, [this] { Command1_Click(); });
    gui::on(ui.Command2, &QPushButton::clicked, [this] { Command2_Click(); });
    gui::on(ui.Command3, &QPushButton::clicked, [this] { Command3_Click(); });
    gui::on(ui.Command4, &QPushButton::clicked, [this] { Command4_Click(); });
    gui::on(ui.Command5, &QPushButton::clicked, [this] { Command5_Click(); });
    gui::on(ui.Command6, &QPushButton::clicked, [this] { Command6_Click(); });
    gui::on(ui.Command7, &QPushButton::clicked, [this] { Command7_Click(); });
    gui::on(ui.ListView1, &gui::ListView::dblClick, [this] { ListView1_DblClick(); });
    gui::on(ui.ListView1, &gui::ListView::enterPressed, [this] {
        ListView1_DblClick();
        ui.Text1->setFocus();
    });
    gui::OnEnter(ui.Text1, [this] {
        ui.Text2->clear();
        ui.Text3->clear();
        CariData();
        ui.ListView1->setFocus();
    });
    gui::SelectAllOnFocus(ui.Text1);
}

void fBarang::Form_Load()
{
    AturKolom();
    Bersihkan();
}

void fBarang::Form_Activate()
{
    // Read again where the user is: the selected product stays selected and
    // the row under a click that made the window active stays under it, so
    // the row the click meets is the one the user saw.
    TampilData(true);
}

void fBarang::AturKolom()
{
    ui.ListView1->setColumns({
        {QStringLiteral("Nama Produk"), 5000},
        {QStringLiteral("Kategori"), 2000},
        {QStringLiteral("Satuan"), 2000},
        {QStringLiteral("Kode Barang"), 0},
    });
}

void fBarang::Bersihkan()
{
    idBarang = 0;
    namaLama.clear();
    idKategori = 0;
    idSatuan = 0;
    ui.Text1->clear();
    ui.Text2->clear();
    ui.Text3->clear();
    jumlahRecord = 0;
}

void fBarang::TampilData(bool diTempat)
{
    jumlahRecord = daftar_->Tampil(diTempat);
}

void fBarang::CariData()
{
    jumlahRecord = daftar_->Cari(ui.Text1);
}

void fBarang::ListView1_DblClick()
{
    const int r = ui.ListView1->selectedRow();
    MuatBarang(ui.ListView1->count() == 0 || r < 0 ? 0 : ui.ListView1->key(r));
}

// Loads product id (0: none) from its stored record, not from the list's
// cells (a page drawn earlier may be older than what another workstation
// stored), with the texts its row would show. The category and unit ids come
// from the product's own row: two categories may share a name, and a save
// must keep the product where it is. A product that is gone loads nothing,
// as none.
void fBarang::MuatBarang(qint64 id)
{
    idBarang = 0;
    namaLama.clear();
    idKategori = 0;
    idSatuan = 0;
    if (id == 0) return;
    const auto p = daftar_->Baca(id, kDitulis);
    if (!p) return;

    const QStringList& sel = p->baris.cells;
    ui.Text1->setText(sel[0]);
    ui.Text2->setText(sel[1]);
    ui.Text3->setText(sel[2]);
    idBarang = id;
    namaLama = sel[0];
    dataDimuat = p->tersimpan;
    idKategori = dataDimuat[1].toLongLong();
    idSatuan = dataDimuat[2].toLongLong();
}

void fBarang::Command1_Click()
{
    // A name shown without its id (the ids are reset by a double-click on an
    // empty list, or the product vanished) must never be stored as id 0.
    if (ui.Text1->text().isEmpty()) {
        Pesan::Info(QStringLiteral("Nama Produk Harus Diisi!"), kInfo);
        ui.Text1->setFocus();
        return;
    }
    if (ui.Text2->text().isEmpty() || idKategori == 0) {
        Pesan::Info(QStringLiteral("Kategori Produk Harus Diisi!"), kInfo);
        ui.Command4->setFocus();
        return;
    }
    if (ui.Text3->text().isEmpty() || idSatuan == 0) {
        Pesan::Info(QStringLiteral("Satuan Produk Harus Diisi!"), kInfo);
        ui.Command5->setFocus();
        return;
    }
    if (idBarang == 0) {
        TambahData();
        ui.Text1->setFocus();
        return;
    }
    const QString tanya = QStringLiteral("Anda yakin ingin mengubah data: '") + namaLama + QStringLiteral("'") +
                          QLatin1Char('\r') + QStringLiteral("menjadi: '") + ui.Text1->text() +
                          QStringLiteral("'? ");
    if (Pesan::Ask(tanya)) {
        UbahData();
        ui.Text1->setFocus();
    } else {
        Command3_Click();
    }
}

void fBarang::TambahData()
{
    const QString nama = ui.Text1->text();
    const HasilTambah hasil = TambahBilaNamaBaru(
        "Select count(*) From Barang Where nm_barang = ? Collate FoldCase", nama,
        "Insert Into Barang (nm_barang, id_kategori, id_satuan, stok, harga_beli, harga_jual) Values (?, ?, ?, 0, 0, 0)",
        {nama, idKategori, idSatuan});
    if (hasil == HasilTambah::TidakTerbuka) return;
    if (hasil == HasilTambah::SudahAda) {
        Pesan::Info(sudahAda(nama), QStringLiteral("Informasi"));
        ui.Text1->setFocus();
        return;
    }
    Bersihkan();
    TampilData();
}

void fBarang::UbahData()
{
    const QString nama = ui.Text1->text();
    if (!BukaKoneksi()) return;
    bool ada = false;
    UbahProduk::Hasil hasil = UbahProduk::Hasil::Hilang;
    try {
        db::Transaction t(koneksi);
        rs = koneksi.query("Select count(*) From Barang Where nm_barang = ? Collate FoldCase And id_barang <> ?",
                           {nama, idBarang});
        ada = rs.fields(0).toInt64() != 0;
        if (!ada) {
            hasil = UbahProduk::BilaTetap(idBarang, kDitulis, dataDimuat, {nama, idKategori, idSatuan});
            if (hasil == UbahProduk::Hasil::Tersimpan) t.commit();
        }
    } catch (...) {
        TutupKoneksi();
        throw;
    }
    TutupKoneksi();
    if (ada) {
        Pesan::Info(sudahAda(nama), QStringLiteral("Informasi"));
        ui.Text1->setFocus();
        return;
    }
    if (hasil == UbahProduk::Hasil::Hilang) return;   // the product is gone: nothing to change
    if (hasil == UbahProduk::Hasil::Berubah) {
        // Kept as another workstation stored it after the load: shown, in the
        // boxes and in the list, to be changed from there.
        Pesan::Warn(UbahRekaman::PesanBerubah(QStringLiteral("Data produk")));
        TampilData(true);
        MuatBarang(idBarang);
        return;
    }
    Bersihkan();
    TampilData();
}

void fBarang::Command2_Click()
{
    unload();
}

void fBarang::Command3_Click()
{
    Bersihkan();
    TampilData();
    ui.Text1->setFocus();
}

void fBarang::Command4_Click()
{
    ui.Text2->clear();
    idKategori = 0;
    fDaftarKategori::instance().showModal();
    ui.Command5->setFocus();
}

void fBarang::Command5_Click()
{
    ui.Text3->clear();
    idSatuan = 0;
    fDaftarSatuan::instance().showModal();
    ui.Command1->setFocus();
}

void fBarang::Command6_Click()
{
    modeForm = kFormKecil;
    namaAkses = QStringLiteral("Data Kategori");
    CekAkses(&fKategori::instance());
}

void fBarang::Command7_Click()
{
    modeForm = kFormKecil;
    namaAkses = QStringLiteral("Data Satuan");
    CekAkses(&fSatuan::instance());
}

// Keeps the frames, the list and the buttons under them filling the window.
// Sizes follow the window's outer size in twips; a size that would come out
// negative (a very small window) is left as it is and the next step runs.
void fBarang::Form_Resize()
{
    if (isMinimizedForm()) return;
    const int W = outerWidthTwips();
    const int H = outerHeightTwips();

    setWidthTwips(ui.Frame1, W - 375);
    setWidthTwips(ui.Frame2, gui::ToTwips(ui.Frame1->width()) - 195);
    setWidthTwips(ui.ListView1, gui::ToTwips(ui.Frame2->width()) - 180);

    setHeightTwips(ui.Frame1, H - 1125);
    setHeightTwips(ui.Frame2, gui::ToTwips(ui.Frame1->height()) - 2325);
    setHeightTwips(ui.ListView1, gui::ToTwips(ui.Frame2->height()) - 270);

    ui.Command2->move(gui::Twips(gui::ToTwips(ui.Frame1->x()) + gui::ToTwips(ui.Frame1->width()) - gui::ToTwips(ui.Command2->width())),
                      gui::Twips(gui::ToTwips(ui.Frame1->y()) + gui::ToTwips(ui.Frame1->height()) + 105));
    ui.Label5->move(ui.Label5->x(), gui::Twips(gui::ToTwips(ui.Frame1->y()) + gui::ToTwips(ui.Command2->y())));
}
