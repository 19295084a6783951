/*
 * Loads one user's rights into a check-list and saves them back. Form_Load fills the list from
 * DaftarAkses, looks up the user named in the name box (CariIdUser stores the key in idUserAkses)
 * and ticks each stored right. Saving looks the user up again, then deletes the old rights and
 * inserts the ticked names in one transaction. Each database step opens its own connection and
 * closes it before returning, on error as well.
 */
#include "shell/fProperti.h"

#include "core/Module1.h"
#include "core/Pesan.h"
#include "platform/ui/Handlers.h"
#include "shell/fUser.h"

#include <QStyle>

using namespace Module1;

fProperti::fProperti()
{
    ui.setupUi(this);
    setCancelButton(ui.Command1);
    ui.Picture1->setPixmap(style()->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(48, 48));
    // Only the user's click counts: setting the box from the stored rights
    // must not tick or untick the items.
    gui::on(ui.Check1, &QCheckBox::clicked, [this] { Check1_Click(); });
    gui::on(ui.Command2, &QPushButton::clicked, [this] { Command2_Click(); });
    gui::on(ui.Command1, &QPushButton::clicked, [this] { Command1_Click(); });
}

void fProperti::Form_Load()
{
    IsiNama();
    // Rights are ticked only when the user was found; a failed or empty lookup leaves every item
    // unticked.
    if (CariIdUser() == Cari::Ada) TandaiAkses();
}

void fProperti::IsiNama()
{
    fUser* pemilik = fUser::existing();
    // With no user-management window open the name box starts empty, and the lookup then finds no
    // user and says so.
    ui.Text1->setText(pemilik ? pemilik->Jebakan : QString());
    ui.List1->clear();
    IsiDaftarAkses();
}

void fProperti::IsiDaftarAkses()
{
    for (const QString& nama : DaftarAkses()) {
        auto* item = new QListWidgetItem(nama, ui.List1);
        // Every name starts unticked, so after TandaiAkses only the stored rights are ticked.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

// Finds the key of the user named in the name box (letter case aside).
fProperti::Cari fProperti::CariIdUser()
{
    if (!BukaKoneksi()) return Cari::Gagal;
    const QString nama = ui.Text1->text();
    qint64 jumlah = 0;
    try {
        rs = koneksi.query("Select count(*) From Pengguna Where Nm_User = ?", {nama});
        jumlah = rs.fields(0).toInt64();
        if (jumlah > 0) {
            // Names can repeat, so the lowest Id_User is taken, the same row that sign-in uses.
            rs = koneksi.query("Select Id_User From Pengguna Where Nm_User = ? Order By Id_User", {nama});
            idUserAkses = rs.fields(0).toInt64();
        }
    } catch (const db::Error& e) {
        TutupKoneksi();
        Pesan::ShowError(e);
        return Cari::Gagal;
    }
    TutupKoneksi();
    // jumlah stays zero only when the count ran and found nothing, since a database error has
    // already returned Gagal.
    if (jumlah == 0) {
        Pesan::Notice(QStringLiteral("Gagal mencari user"));
        return Cari::TidakAda;
    }
    return Cari::Ada;
}

void fProperti::TandaiAkses()
{
    if (!BukaKoneksi()) return;
    try {
        rs = koneksi.query("Select Akses From Akses Where Id_User = ?", {idUserAkses});
    } catch (const db::Error& e) {
        TutupKoneksi();
        Pesan::ShowError(e);
        return;
    }
    TutupKoneksi();
    // With no stored rights the list keeps no current row and the all box is left as it was.
    if (rs.eof()) return;

    for (; !rs.eof(); rs.moveNext()) {
        // Exact text: a stored right in another letter case is no right here.
        const QString akses = rs.fields(0).toString();
        for (int i = 0; i < ui.List1->count(); ++i) {
            QListWidgetItem* item = ui.List1->item(i);
            if (item->text() == akses) item->setCheckState(Qt::Checked);
        }
    }
    ui.List1->setCurrentRow(0);
    // The all box ends up ticked only when every item is; for example, 29 of 30 ticked leaves it
    // unticked.
    bool semua = true;
    for (int i = 0; i < ui.List1->count(); ++i) semua = semua && ui.List1->item(i)->checkState() == Qt::Checked;
    ui.Check1->setChecked(semua);
}

void fProperti::Check1_Click()
{
    if (ui.Check1->isChecked())
        CentangSemua();
    else
        HapusCentang();
    ui.List1->setCurrentRow(0);
}

void fProperti::CentangSemua()
{
    for (int i = 0; i < ui.List1->count(); ++i) ui.List1->item(i)->setCheckState(Qt::Checked);
}

void fProperti::HapusCentang()
{
    for (int i = 0; i < ui.List1->count(); ++i) ui.List1->item(i)->setCheckState(Qt::Unchecked);
}

void fProperti::Command2_Click()
{
    const QString nama = ui.Text1->text();
    if (nama.isEmpty()) {
        Pesan::Info(QStringLiteral("Nama User tidak terisi, klik tombol batal!"), QStringLiteral("Informasi"));
        ui.Command1->setFocus();
        return;
    }
    if (!Pesan::Ask(QStringLiteral("Simpan hak akses user ") + nama + QStringLiteral("?"))) return;

    switch (CariIdUser()) {
    case Cari::Gagal:
        return;   // told the user; the ticks stay for another try
    case Cari::TidakAda:
        // The user is gone, so there is nothing to save; CariIdUser has already shown its notice.
        unload();
        return;
    case Cari::Ada:
        break;
    }
    if (SimpanAkses()) unload();
}

// Replaces the user's rights by the ticked items, in the list's order, as one
// transaction: a failure half way keeps the rights the user had.
bool fProperti::SimpanAkses()
{
    if (!BukaKoneksi()) return false;
    try {
        // The delete and every insert share this transaction; the insert is prepared once and run
        // once for each ticked item.
        db::Transaction t(koneksi);
        koneksi.execute("Delete From Akses Where Id_User = ?", {idUserAkses});
        db::Statement tambah = koneksi.prepare("Insert Into Akses (Id_User, Akses) Values (?, ?)");
        for (int i = 0; i < ui.List1->count(); ++i) {
            const QListWidgetItem* item = ui.List1->item(i);
            // Unticked items are skipped, so saving with nothing ticked leaves the user with no
            // rights.
            if (item->checkState() == Qt::Checked) tambah.execute({idUserAkses, item->text()});
        }
        t.commit();
    } catch (const db::Error& e) {
        TutupKoneksi();
        Pesan::ShowError(e);
        return false;
    }
    TutupKoneksi();
    return true;
}

void fProperti::Command1_Click()
{
    unload();
}
