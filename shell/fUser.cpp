#include "shell/fUser.h"

#include "core/Module1.h"
#include "core/Pesan.h"
#include "platform/ui/Handlers.h"
#include "shell/fProperti.h"
#include "shell/fTambahUser.h"

#include <QStyle>

using namespace Module1;

fUser::fUser()
{
    ui.setupUi(this);
    setCancelButton(ui.Command3);
    ui.Picture1->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(48, 48));
    ui.ListView1->setIcons({style()->standardIcon(QStyle::SP_FileIcon)});

    gui::on(ui.ListView1, &gui::ListView::itemClicked, [this](int row) { ListView1_ItemClick(row); });
    gui::on(ui.ListView1, &gui::ListView::dblClick, [this] { ListView1_DblClick(); });
    gui::on(ui.Command1, &QPushButton::clicked, [this] { Command1_Click(); });
    gui::on(ui.Command2, &QPushButton::clicked, [this] { Command2_Click(); });
    gui::on(ui.Command6, &QPushButton::clicked, [this] { Command6_Click(); });
    gui::on(ui.Command7, &QPushButton::clicked, [this] { Command7_Click(); });
    gui::on(ui.Command3, &QPushButton::clicked, [this] { Command3_Click(); });
}

void fUser::Form_Load()
{
    ui.ListView1->setColumns({
        {QStringLiteral("Nama Pengguna"), 5000, Qt::AlignLeft},
        {QString(), 0, Qt::AlignLeft},   // Id_User
    });
    TampilData();
}

void fUser::TampilData()
{
    ui.ListView1->clear();
    if (!BukaKoneksi()) return;
    try {
        rs = koneksi.query("Select count(*) from Pengguna");
        if (rs.fields(0).toInt64() == 0) {
            TutupKoneksi();
            return;
        }
        rs = koneksi.query("Select * From pengguna order by id_user asc");
    } catch (const db::Error& e) {
        TutupKoneksi();
        Pesan::ShowError(e);
        return;
    }
    TutupKoneksi();

    std::vector<gui::ListModel::Row> rows;
    rows.reserve(size_t(rs.recordCount()));
    for (; !rs.eof(); rs.moveNext())
        rows.push_back({{rs.fields(1).toString(), QString::number(rs.fields(0).toInt64())}, 1});
    ui.ListView1->addRows(std::move(rows));
}

void fUser::ListView1_ItemClick(int row)
{
    Jebakan = ui.ListView1->text(row, 0);
}

void fUser::ListView1_DblClick()
{
    Command2_Click();
    Jebakan.clear();
    ui.Command2->setFocus();
}

void fUser::Command1_Click()
{
    fTambahUser::instance().showModal();
    Command7_Click();
}

void fUser::Command2_Click()
{
    if (Jebakan.isEmpty()) {
        Pesan::Info(QStringLiteral("Pilih dulu usernya!"), QStringLiteral("Information"));
        return;
    }
    // The rights editor reads the chosen name while it loads.
    fProperti& f = fProperti::instance();
    f.load();
    f.ui.Text1->setText(Jebakan);
    Jebakan.clear();
    f.showModal();
}

void fUser::Command6_Click()
{
    if (ui.ListView1->count() == 0) {
        Pesan::Info(QStringLiteral("Daftar User kosong!"), QStringLiteral("Perhatian"));
        return;
    }
    if (Jebakan.isEmpty()) {
        Pesan::Info(QStringLiteral("Klik pada item user yang akan dihapus!"), QStringLiteral("Perhatian"));
        return;
    }
    if (!Pesan::Ask(QStringLiteral("Anda yakin ingin menghapus user ") + Jebakan + QStringLiteral("?"), QString())) {
        Jebakan.clear();
        return;
    }

    // The user and the user's rights go together or not at all: rights left
    // behind without their user would still count for the closing rule.
    if (!BukaKoneksi()) return;
    bool terhapus = false;
    try {
        db::Transaction t(koneksi);
        terhapus = HapusUser();
        if (terhapus) HapusAksesUser();
        t.commit();
    } catch (const db::Error& e) {
        TutupKoneksi();
        Pesan::ShowError(e);
        return;
    }
    TutupKoneksi();
    // A name that no longer stands in Pengguna (deleted elsewhere) leaves the
    // list and the choice as they are.
    if (terhapus) Command7_Click();
}

// Deletes the Pengguna row of Jebakan and keeps its id in idHapus; false when
// there is no such row. Runs inside the caller's transaction.
bool fUser::HapusUser()
{
    idHapus = 0;
    rs = koneksi.query("Select count(*) From Pengguna Where Nm_User = ?", {Jebakan});
    if (rs.fields(0).toInt64() == 0) return false;
    rs = koneksi.query("Select * From Pengguna Where Nm_User = ? Order By Id_User", {Jebakan});
    idHapus = rs.fields(0).toInt64();
    koneksi.execute("Delete From Pengguna Where Id_User = ?", {idHapus});
    return true;
}

// Deletes every right of the user idHapus. Runs inside the caller's transaction.
void fUser::HapusAksesUser()
{
    koneksi.execute("Delete From Akses Where Id_User = ?", {idHapus});
}

void fUser::Command7_Click()
{
    TampilData();
    Jebakan.clear();
}

void fUser::Command3_Click()
{
    unload();
}

void fUser::Form_Unload(bool& cancel)
{
    // When the database cannot be read the rule cannot be tested; the window
    // then closes after the message, rather than holding the program hostage.
    if (!BukaKoneksi()) return;
    QString pesan;
    try {
        if (koneksi.scalar("Select count(*) From pengguna") == 0) {
            pesan = QStringLiteral("Anda belum mengisikan data user. Silahkan isi sebelum keluar.");
        } else if (koneksi.scalar("Select count(*) From akses") == 0) {
            pesan = QStringLiteral("User belum anda berikan hak akses. Silahkan isi sebelum keluar.");
        } else if (koneksi.scalar("Select count(*) From Akses A Inner Join Pengguna P On P.Id_User = A.Id_User "
                                  "Where A.Akses = ? Collate Binary",
                                  {QStringLiteral("User Management")}) == 0) {
            // Exactly "User Management", held by a user that exists.
            pesan = QStringLiteral("Belum ada user yang bisa akses ke menu User Management. "
                                   "Harap memberi satu akses ke menu tersebut.");
        }
    } catch (const db::Error& e) {
        TutupKoneksi();
        Pesan::ShowError(e);
        return;
    }
    TutupKoneksi();
    if (pesan.isEmpty()) return;
    Pesan::Notice(pesan);
    cancel = true;
}
