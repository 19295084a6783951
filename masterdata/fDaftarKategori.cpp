#include "masterdata/fDaftarKategori.h"

#include "core/Module1.h"
#include "masterdata/fBarang.h"
#include "platform/ui/Handlers.h"

#include <QStyle>

using namespace Module1;

fDaftarKategori::fDaftarKategori()
{
    ui.setupUi(this);
    setCancelButton(ui.Command2);

    QStyle* s = style();
    // The window's image list; the rows show image 5.
    ui.ListView1->setIcons({s->standardIcon(QStyle::SP_FileIcon), s->standardIcon(QStyle::SP_DirIcon),
                            s->standardIcon(QStyle::SP_DirOpenIcon), s->standardIcon(QStyle::SP_DriveHDIcon),
                            s->standardIcon(QStyle::SP_FileDialogDetailedView)});

    gui::on(ui.Command2, &QPushButton::clicked, [this] { Command2_Click(); });
    gui::on(ui.ListView1, &gui::ListView::dblClick, [this] { ListView1_DblClick(); });
    gui::on(ui.ListView1, &gui::ListView::enterPressed, [this] { ListView1_DblClick(); });
}

void fDaftarKategori::Form_Load()
{
    AturKolom();
    KosongkanDaftar();
    TampilData();
}

void fDaftarKategori::AturKolom()
{
    ui.ListView1->setColumns({
        {QStringLiteral("Kategori"), 3000},
        {QStringLiteral("Keterangan"), 5000},
        {QStringLiteral("ID Kategori"), 0},
    });
}

void fDaftarKategori::KosongkanDaftar()
{
    ui.ListView1->clear();
}

// Every category in the order the table gives them; the list shows its first
// rows.
void fDaftarKategori::TampilData()
{
    if (!BukaKoneksi()) return;
    std::vector<gui::ListModel::Row> baris;
    try {
        rs = koneksi.query("Select count(*) From Kategori");
        if (rs.fields(0).toInt64() != 0) {
            rs = koneksi.query("Select * From Kategori");
            for (rs.moveFirst(); !rs.eof(); rs.moveNext())
                baris.push_back({{rs.fields(1).toString(), rs.fields(2).toString(), rs.fields(0).toString()}, 5});
        }
    } catch (...) {
        TutupKoneksi();
        throw;
    }
    TutupKoneksi();
    ui.ListView1->addRows(std::move(baris));
}

void fDaftarKategori::ListView1_DblClick()
{
    const int r = ui.ListView1->selectedRow();
    if (ui.ListView1->count() == 0 || r < 0) return;
    fBarang& f = fBarang::instance();
    f.idKategori = ui.ListView1->text(r, 2).toLongLong();
    f.ui.Text2->setText(ui.ListView1->text(r, 0));
    unload();
}

void fDaftarKategori::Command2_Click()
{
    unload();
}
