#include "reports/products/LaporanProduk.h"

#include "core/Angka.h"
#include "core/Module1.h"
#include "core/Pesan.h"
#include "masterdata/DaftarProduk.h"
#include "platform/report/DataReport.h"
#include "platform/report/DeBarang.h"
#include "platform/ui/Handlers.h"
#include "platform/ui/Input.h"
#include "reports/products/fReportDataBarang.h"
#include "reports/products/fReportHargaBeliBarang.h"
#include "reports/products/fReportHargaJualProduk.h"
#include "reports/products/fReportHargaNStok.h"
#include "reports/products/fReportStokBarang.h"

#include <QStyle>

using namespace Module1;

namespace {

const QString kMask = QStringLiteral("###,###,###");

}  // namespace

template <class Self, class UiT>
LaporanProduk<Self, UiT>::LaporanProduk(const JenisLaporanProduk& jenis) : jenis_(jenis)
{
    ui.setupUi(this);
    this->setCancelButton(ui.Command2);
    this->setWindowState(Qt::WindowMaximized);
    ui.ListView1->setIcons({this->style()->standardIcon(QStyle::SP_FileIcon)});

    gui::on(ui.Command1, &QPushButton::clicked, [this] { Command1_Click(); });
    gui::on(ui.Command2, &QPushButton::clicked, [this] { Command2_Click(); });
    gui::on(ui.Command3, &QPushButton::clicked, [this] { Command3_Click(); });
    gui::OnEnter(ui.Text1, [this] { Command1_Click(); });
    // A list that could not read its rows has emptied itself: its count
    // follows.
    gui::on(ui.ListView1, &gui::ListView::keysDropped, [this] { TulisJumlah(); });
    ui.ListView1->setTypeAheadFinder(DaftarProduk::Awalan());
}

template <class Self, class UiT>
void LaporanProduk<Self, UiT>::Form_Load()
{
    AturKolom();
}

template <class Self, class UiT>
void LaporanProduk<Self, UiT>::Form_Activate()
{
    // The whole list again, where the user was in it.
    const gui::ListView::Place tempat = ui.ListView1->place();
    Bersihkan();
    TampilData();
    ui.ListView1->restorePlace(tempat);
}

template <class Self, class UiT>
void LaporanProduk<Self, UiT>::Form_Unload(bool& cancel)
{
    (void)cancel;
    if (jenis_.komponenSaatTutup) komponenEksternal.Metode2();
}

template <class Self, class UiT>
void LaporanProduk<Self, UiT>::Command2_Click()
{
    this->unload();
}

template <class Self, class UiT>
void LaporanProduk<Self, UiT>::AturKolom()
{
    ui.ListView1->setColumns(jenis_.kolom);
}

template <class Self, class UiT>
void LaporanProduk<Self, UiT>::Bersihkan()
{
    ui.Combo1->clear();
    ui.Combo1->addItem(jenis_.item);
    polaCari.clear();
    ui.Combo1->setCurrentIndex(-1);
    ui.Text1->clear();
    ui.ListView1->clear();
    if (jenis_.teksAktivasi) {
        LabelJumlah()->setText(*jenis_.teksAktivasi);
        LabelJumlah()->adjustSize();
    }
}

template <class Self, class UiT>
void LaporanProduk<Self, UiT>::TulisJumlah()
{
    LabelJumlah()->setText(QStringLiteral("Jumlah record = ") + QString::number(ui.ListView1->count()) +
                           jenis_.akhiran);
    LabelJumlah()->adjustSize();
}

// How a page of the listed products is read: name, category, unit, the
// window's numbers, then the hidden id.
template <class Self, class UiT>
gui::ListModel::FetchRows LaporanProduk<Self, UiT>::Halaman() const
{
    QByteArray kolomLain;
    for (const auto& a : jenis_.angka) kolomLain += QByteArray(", ") + a.kolom;
    return DaftarProduk::Halaman(kolomLain.mid(2).constData(), [&jenis = jenis_](const DaftarProduk::Baris& b) {
        QStringList sel;
        sel.reserve(qsizetype(jenis.kolom.size()));
        sel << b.nama << b.kategori << b.satuan;
        for (size_t i = 0; i < jenis.angka.size(); ++i) {
            const int pos = 4 + int(i);
            sel << (jenis.angka[i].stok ? Angka::FormatOrZero(b.kolom->column(pos).toDouble(), kMask)
                                        : Angka::FormatOrZero(Angka::Bulat(b.kolom->column(pos)), kMask));
        }
        sel << QString::number(b.id);
        return gui::ListModel::Row{sel, 1};
    });
}

// The products (all, or those whose name matches pola) into the emptied
// list: their keys read in one pass, their rows when drawn; a product whose
// category or unit is gone is not listed. The count line follows on every
// path, so it always counts what the list shows: a read that fails leaves
// the list empty and the count at 0, and is thrown on.
template <class Self, class UiT>
void LaporanProduk<Self, UiT>::Isi(const QString* pola)
{
    ui.ListView1->clear();
    if (!BukaKoneksi()) {
        TulisJumlah();
        return;
    }
    DaftarProduk::Kunci k;
    try {
        k = DaftarProduk::BacaKunci(pola);
    } catch (...) {
        TutupKoneksi();
        TulisJumlah();
        throw;
    }
    TutupKoneksi();
    ui.ListView1->setKeys(std::move(k.kunci), Halaman());
    TulisJumlah();
}

template <class Self, class UiT>
void LaporanProduk<Self, UiT>::TampilData()
{
    Isi(nullptr);
}

// "&Cari!"
template <class Self, class UiT>
void LaporanProduk<Self, UiT>::Command1_Click()
{
    polaCari = QStringLiteral("%") + ui.Text1->text() + QStringLiteral("%");
    if (ui.Combo1->currentIndex() == -1) {
        Pesan::Info(QStringLiteral("Kategori Pencarian Belum Diisi!"), QStringLiteral("Informasi"));
        ui.Combo1->setFocus();
        return;
    }
    CariData();
    ui.Text1->setFocus();
    ui.Text1->selectAll();
}

// The name search. A failure is told and leaves the list empty, so a list cut
// short never passes for the whole result.
template <class Self, class UiT>
void LaporanProduk<Self, UiT>::CariData()
{
    try {
        Isi(&polaCari);
    } catch (const db::Error& e) {
        Pesan::ShowError(e);
    }
}

// The print button
template <class Self, class UiT>
void LaporanProduk<Self, UiT>::Command3_Click()
{
    CetakLaporan();
}

template <class Self, class UiT>
void LaporanProduk<Self, UiT>::CetakLaporan()
{
    using Cetak = JenisLaporanProduk::Cetak;
    if (jenis_.aturanCetak == Cetak::PerluDaftar && ui.ListView1->count() == 0) {
        Pesan::Notice(QStringLiteral("Daftar stok barang masih kosong. Tidak ada data yang akan dicetak..."));
        return;
    }
    const bool pencarian = ui.Combo1->currentIndex() == 0;
    if (jenis_.aturanCetak == Cetak::PerluPencarian && pencarian) {
        if (ui.Text1->text().isEmpty()) {
            Pesan::Info(QStringLiteral("Anda belum melakukan pencarian berdasar nama supplier"),
                        QStringLiteral("Informasi"));
            ui.Text1->setFocus();
            return;
        }
        if (ui.ListView1->count() == 0) {
            ui.Text1->setFocus();
            return;
        }
    }
    if (jenis_.komponen) komponenEksternal.Metode1();
    if (pencarian)
        CetakPencarian();
    else
        CetakSemua();
}

template <class Self, class UiT>
void LaporanProduk<Self, UiT>::CetakSemua()
{
    Cetak(false);
}

template <class Self, class UiT>
void LaporanProduk<Self, UiT>::CetakPencarian()
{
    Cetak(true);
}

// Every product, or those matching polaCari, shown as the design's preview.
// The rows are read by the products' key in ranges, so a till that stores
// meanwhile waits for one short range at most, and copied; the connection is
// closed before the preview pages them. Every design is wider than a portrait
// page, so every print is landscape.
template <class Self, class UiT>
void LaporanProduk<Self, UiT>::Cetak(bool pencarian)
{
    if (!BukaKoneksi()) return;
    rpt::Recordset& rsCetak = rpt::DeBarang().byCommand(jenis_.perintah);
    try {
        if (jenis_.ujiHitung) {
            // Whether there is a product at all: the first one found ends the
            // test (a count would go through every name in one statement).
            rs = pencarian
                     ? koneksi.query("Select count(*) From (Select 1 From Barang Where nm_barang Like ? Limit 1)", {polaCari})
                     : koneksi.query("Select count(*) From (Select 1 From Barang Limit 1)");
            if (rs.fields(0).toInt64() == 0) {
                TutupKoneksi();
                return;
            }
        }
        if (rsCetak.isOpen()) rsCetak.close();
        const QString sql =
            QStringLiteral("Select ") +
            QString::fromLatin1(pencarian ? jenis_.kolomCetakCari : jenis_.kolomCetakSemua) +
            QStringLiteral(" From Barang Inner Join Kategori On Kategori.id_kategori = Barang.id_kategori"
                           " Inner Join Satuan On Satuan.id_satuan = Barang.id_satuan") +
            (pencarian ? QStringLiteral(" Where Barang.nm_barang Like ? And") : QStringLiteral(" Where")) +
            QStringLiteral(" Barang.id_barang >= ? And Barang.id_barang <= ? Order By Barang.id_barang");
        if (!rsCetak.openSliced(koneksi, {"Barang", "id_barang"}, sql,
                                pencarian ? QVariantList{polaCari} : QVariantList{})) {
            // Products deleted elsewhere while they were read: told, nothing shown.
            TutupKoneksi();
            return;
        }
        // The other prints test that their own query gives a row: the rows
        // just read tell it without running the query twice.
        if (!jenis_.ujiHitung && rsCetak.rows()->rowCount() == 0) {
            rsCetak.close();
            TutupKoneksi();
            return;
        }
        rpt::DataReport& laporan = rpt::Report(jenis_.desain);
        laporan.setLandscape();
        laporan.Show();
        if (pencarian) laporan.Refresh();
        rsCetak.close();
    } catch (...) {
        rsCetak.close();
        TutupKoneksi();
        throw;
    }
    TutupKoneksi();
}

// The frames and the list follow the window's size; the buttons and the
// count label follow the bottom right of Frame1. Nothing in the search frame
// moves.
template <class Self, class UiT>
void LaporanProduk<Self, UiT>::Form_Resize()
{
    tata::SatuDaftar k = tata::SatuDaftarDari(ui, LabelJumlah(), jenis_.tepi);
    k.labelTambahTopFrame1 = jenis_.labelTambahTopFrame1;
    k.lebarDaftarDulu = jenis_.lebarDaftarDulu;
    tata::Jalankan(*this, tata::LangkahSatuDaftar(k));
}

template class LaporanProduk<fReportDataBarang, Ui::fReportDataBarang>;
template class LaporanProduk<fReportHargaBeliBarang, Ui::fReportHargaBeliBarang>;
template class LaporanProduk<fReportStokBarang, Ui::fReportStokBarang>;
template class LaporanProduk<fReportHargaNStok, Ui::fReportHargaNStok>;
template class LaporanProduk<fReportHargaJualProduk, Ui::fReportHargaJualProduk>;
