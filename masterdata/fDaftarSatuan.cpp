#include "masterdata/fDaftarSatuan.h"

#include "core/Module1.h"
#include "masterdata/fBarang.h"
#include "platform/ui/Handlers.h"

#include <QStyle>

using namespace Module1;

fDaftarSatuan::fDaftarSatuan()
{
    ui.setupUi(this);
    setCancelButton(ui.Command2);

    QStyle* s = style();
    // The window's image list; the rows show image 1.
    ui.ListView1->setIcons({s->standardIcon(QStyle::SP_FileIcon), s->standardIcon(QStyle::SP_DirIcon),
                            s->standardIcon(QStyle::SP_DirOpenIcon), s->standardIcon(QStyle::SP_DriveHDIcon),
                            s->standardIcon(QStyle::SP_FileDialogDetailedView)});

    gui::on(ui.Command2, &QPushButton::clicked, [this] { Command2_Click(); });
    gui::on(ui.ListView1, &gui::ListView::dblClick, [this] { ListView1_DblClick(); });
    gui::on(ui.ListView1, &gui::ListView::enterPressed, [this] { ListView1_DblClick(); });
}

void fDaftarSatuan::Form_Load()
{
    AturKolom();
    KosongkanDaftar();
    TampilData();
}

void fDaftarSatuan::AturKolom()
{
    ui.ListView1->setColumns({
        {QStringLiteral("Nama Satuan"), 3000},
        {QStringLiteral("Keterangan"), 5000},
        {QStringLiteral("Kode Satuan"), 0},
    });
}

void fDaftarSatuan::KosongkanDaftar()
{
    ui.ListView1->clear();
}

// Every unit in the order the table gives them; the list shows its first
// rows.
void fDaftarSatuan::TampilData()
{
    if (!BukaKoneksi()) return;
    std::vector<gui::ListModel::Row> baris;
    try {
        rs = koneksi.query("Select count(*) From Satuan");
        if (rs.fields(0).toInt64() != 0) {
            rs = koneksi.query("Select * From Satuan");
            for (rs.moveFirst(); !rs.eof(); rs.moveNext())
                baris.push_back({{rs.fields(1).toString(), rs.fields(2).toString(), rs.fields(0).toString()}, 1});
        }
    } catch (...) {
        TutupKoneksi();
        throw;
    }
    TutupKoneksi();
    ui.ListView1->addRows(std::move(baris));
}

void fDaftarSatuan::ListView1_DblClick()
{
    const int r = ui.ListView1->selectedRow();
    if (ui.ListView1->count() == 0 || r < 0) return;
    fBarang& f = fBarang::instance();
    f.idSatuan = ui.ListView1->text(r, 2).toLongLong();
    f.ui.Text3->setText(ui.ListView1->text(r, 0));
    unload();
}

void fDaftarSatuan::Command2_Click()
{
    unload();
}
