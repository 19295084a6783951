#include "masterdata/fDaftarBarang.h"

#include "core/Angka.h"
#include "core/Module1.h"
#include "core/Pesan.h"
#include "platform/ui/Handlers.h"
#include "platform/ui/Input.h"
#include "transactions/fSales.h"
#include "transactions/fSupply.h"

#include <QStyle>

using namespace Module1;

namespace {

// The list's columns, by position.
enum Kolom { kNama, kKategori, kSatuan, kStok, kHargaBeli, kHargaJual, kId };

const QString kMask = QStringLiteral("###,###,###");

// One list row per product: the stock as a plain number ("," before
// decimals), the prices grouped by thousands, "0" for a zero stock or price
// (stock and prices are fields 4 to 6 of the product list's query).
gui::ListModel::Row barisProduk(const DaftarProduk::Baris& b)
{
    const db::Statement& r = *b.kolom;
    return {QStringList{b.nama, b.kategori, b.satuan, Angka::Plain(r.column(4).toDouble()),
                        Angka::FormatOrZero(Angka::Bulat(r.column(5)), kMask),
                        Angka::FormatOrZero(Angka::Bulat(r.column(6)), kMask), QString::number(b.id)},
            1};
}

}  // namespace

fDaftarBarang::fDaftarBarang()
{
    ui.setupUi(this);
    setCancelButton(ui.Command2);
    ui.ListView1->setIcons({style()->standardIcon(QStyle::SP_FileIcon)});
    daftar_.emplace(ui.ListView1, nullptr, "B.stok, B.harga_beli, B.harga_jual", barisProduk);

    gui::on(ui.Command2, &QPushButton::clicked, [this] { Command2_Click(); });
    gui::on(ui.Text1, &QLineEdit::textChanged, [this] { Text1_Change(); });
    gui::on(ui.ListView1, &gui::ListView::dblClick, [this] { ListView1_DblClick(); });
    gui::on(ui.ListView1, &gui::ListView::enterPressed, [this] { ListView1_DblClick(); });
    // The list already follows the text: Enter only moves on to it.
    gui::OnEnter(ui.Text1, [this] { ui.ListView1->setFocus(); });
}

void fDaftarBarang::Form_Load()
{
    AturKolom();
    Bersihkan();
    TampilData();
    ui.Text1->setFocus();
}

void fDaftarBarang::AturKolom()
{
    ui.ListView1->setColumns({
        {QStringLiteral("Nama Barang"), 5000, Qt::AlignLeft},
        {QStringLiteral("Kategori"), 2000, Qt::AlignLeft},
        {QStringLiteral("Satuan"), 2000, Qt::AlignLeft},
        {QStringLiteral("Stok"), 1000, Qt::AlignHCenter},
        {QStringLiteral("Harga Beli"), 2000, Qt::AlignRight},
        {QStringLiteral("Harga Jual"), 2000, Qt::AlignRight},
        {QStringLiteral("ID Barang"), 0, Qt::AlignLeft},
    });
}

void fDaftarBarang::Bersihkan()
{
    const QSignalBlocker diam(ui.Text1);   // emptying the box is no search
    ui.Text1->clear();
    ui.ListView1->clear();
}

// Every product; a failed read is told and leaves the list empty.
void fDaftarBarang::TampilData()
{
    try {
        daftar_->Tampil();
    } catch (const db::Error& e) {
        Pesan::ShowError(e);
    }
}

void fDaftarBarang::CariData()
{
    daftar_->Cari(ui.Text1);
}

void fDaftarBarang::Text1_Change()
{
    CariData();
}

void fDaftarBarang::Command2_Click()
{
    unload();
}

void fDaftarBarang::ListView1_DblClick()
{
    const int row = ui.ListView1->selectedRow();
    if (row < 0) return;
    const auto sel = [&](int col) { return ui.ListView1->text(row, col); };

    if (formAktif == QStringLiteral("Supply")) {
        if (fSupply* f = fSupply::existing()) {
            f->idBarang = sel(kId).toLongLong();
            f->ui.Text4->setText(sel(kNama));
            f->ui.Text6->setText(sel(kHargaBeli));
            f->ui.Text8->setText(sel(kStok) + QStringLiteral(" ") + sel(kSatuan));
            f->stokC = sel(kStok);
        }
        unload();
    } else if (formAktif == QStringLiteral("Sales")) {
        if (fSales* f = fSales::existing()) {
            f->idBarang = sel(kId).toLongLong();
            f->ui.Text4->setText(sel(kNama));
            // The price formatted again: a zero price leaves the box empty.
            f->ui.Text6->setText(Angka::Format(Angka::ParseWhole(sel(kHargaJual)).value_or(0), kMask));
            f->ui.Text9->setText(sel(kStok));
        }
        unload();
    } else if (formAktif.isEmpty()) {
        Pesan::Info(QStringLiteral("Tidak ada form yang aktif"), QStringLiteral("Informasi"));
    }
}
