// User management, the add-user dialog and the rights editor, driven through
// the real windows; the first run of the program from an empty database;
// two workstations (copies of this test as child processes) adding the same
// user at once.
#include "core/Home.h"
#include "core/Module1.h"
#include "core/Password.h"
#include "core/Pesan.h"
#include "shell/fLogin.h"
#include "shell/fProperti.h"
#include "shell/fTambahUser.h"
#include "shell/fUbahPassword.h"
#include "shell/fUser.h"
#include "shell/fUtama.h"
#include "shell/frmSplash.h"
#include "tests/support/Fixture.h"
#include "tests/support/GantiDatabase.h"
#include "tests/support/TestMain.h"

#include <QFile>
#include <QMdiArea>
#include <QProcess>
#include <QThread>

#include <cstdio>
#include <memory>

using namespace Module1;

namespace {

const QString kNoUser = QStringLiteral("Anda belum mengisikan data user. Silahkan isi sebelum keluar.");
const QString kNoRight = QStringLiteral("User belum anda berikan hak akses. Silahkan isi sebelum keluar.");
const QString kNoAdmin = QStringLiteral(
    "Belum ada user yang bisa akses ke menu User Management. Harap memberi satu akses ke menu tersebut.");

// The user-management window, open on its own as on the first run.
fUser& openUsers()
{
    fUser& f = fUser::instance();
    f.showStandalone();
    return f;
}

QStringList listNames(const fUser& f)
{
    QStringList out;
    for (int r = 0; r < f.ui.ListView1->count(); ++r) out << f.ui.ListView1->text(r, 0);
    return out;
}

void clickRow(gui::ListView* v, int row)
{
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->listModel()->index(row, 0)).center());
}

// Ticks or unticks one access name with the keyboard, as a user does.
void toggle(QListWidget* list, const QString& akses)
{
    const auto found = list->findItems(akses, Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    list->setCurrentItem(found[0]);
    QTest::keyClick(list, Qt::Key_Space);
}

QStringList ticked(const fProperti& f)
{
    QStringList out;
    for (int i = 0; i < f.ui.List1->count(); ++i)
        if (f.ui.List1->item(i)->checkState() == Qt::Checked) out << f.ui.List1->item(i)->text();
    return out;
}

// The rights of a user, in the order they were stored.
QStringList rightsOf(test::Fixture& fx, qint64 id)
{
    QStringList out;
    db::Recordset r = fx.db().query("Select Akses From Akses Where Id_User = ? Order By rowid", {id});
    for (; !r.eof(); r.moveNext()) out << r.fields(0).toString();
    return out;
}

// Opens the rights editor for list row `row` of f and runs fn in it.
void editRights(test::Fixture& fx, fUser& f, int row, std::function<void(fProperti&)> fn)
{
    clickRow(f.ui.ListView1, row);
    fx.whenShown<fProperti>(std::move(fn));
    QTest::mouseClick(f.ui.Command2, Qt::LeftButton);
    QVERIFY(!fProperti::exists());
}

// A workstation adding the user args[1] in the add-user dialog: it types the
// name and the password twice, writes "siap", waits for a line on its
// standard input, presses "&Simpan" and writes the messages it was shown
// ("pesan: ...").
int workstation(const QStringList& args)
{
    Home::setDir(args.value(0));
    QStringList pesan;
    Pesan::InstallErrorReporter();
    gui::setMsgBoxHandler([&pesan](const gui::MsgBoxCall& c) {
        pesan << c.text;
        return gui::Answer::Ok;
    });
    fTambahUser& t = fTambahUser::instance();
    t.showStandalone();
    QTest::keyClicks(t.ui.Text1, args.value(1));
    QTest::keyClicks(t.ui.Text2, "Rahasia1");
    QTest::keyClicks(t.ui.Text3, "Rahasia1");
    std::printf("siap\n");
    std::fflush(stdout);
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly)) return 1;
    in.readLine();
    QTest::mouseClick(t.ui.Command1, Qt::LeftButton);
    for (const QString& p : pesan) std::printf("pesan: %s\n", qPrintable(p));
    std::fflush(stdout);
    return 0;
}

}  // namespace

class FUserTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // ------------------------------------------------------------ first run

    void firstRunEndToEnd()
    {
        test::Fixture fx;
        fx.whenShown<frmSplash>([](frmSplash& s) { s.ui.Command1->click(); });
        fUtama& w = fUtama::instance();
        w.MDIForm_Load();
        w.show();

        // The user-management window has opened by itself: modeless, a window
        // of its own, nobody signed in.
        QCOMPARE(fx.shown, (QStringList{"frmSplash", "fUser"}));
        QVERIFY(fUser::exists());
        fUser& f = *fUser::existing();
        QVERIFY(f.isVisible() && f.isWindow() && !f.isShownModal());
        QVERIFY(w.ui.mdiArea->subWindowList().isEmpty());
        QCOMPARE(idUser, qint64(0));

        // Closing it early is refused.
        QTest::keyClick(f.ui.ListView1, Qt::Key_Escape);
        QCOMPARE(fx.messageTexts(), QStringList{kNoUser});
        QCOMPARE(fx.messages[0].icon, gui::Icon::None);
        QVERIFY(fx.messages[0].title.isEmpty());
        QVERIFY(fUser::exists() && f.isVisible());

        // A user is added ...
        fx.whenShown<fTambahUser>([](fTambahUser& t) {
            QTest::keyClicks(t.ui.Text1, "Pemilik");
            QTest::keyClick(t.ui.Text1, Qt::Key_Return);
            QTest::keyClicks(t.ui.Text2, "Rahasia1");
            QTest::keyClick(t.ui.Text2, Qt::Key_Return);
            QTest::keyClicks(t.ui.Text3, "Rahasia1");
            QTest::keyClick(t.ui.Text3, Qt::Key_Return);
        });
        QTest::mouseClick(f.ui.Command1, Qt::LeftButton);
        QCOMPARE(listNames(f), QStringList{"Pemilik"});
        f.close();   // the close box
        QCOMPARE(fx.lastMessage(), kNoRight);

        // ... and given "User Management" and "Data Kategori".
        fx.answerYes();
        editRights(fx, f, 0, [](fProperti& p) {
            QCOMPARE(p.ui.Text1->text(), QStringLiteral("Pemilik"));
            toggle(p.ui.List1, "User Management");
            toggle(p.ui.List1, "Data Kategori");
            QTest::mouseClick(p.ui.Command2, Qt::LeftButton);
        });

        // Now it closes.
        fx.messages.clear();
        QTest::mouseClick(f.ui.Command3, Qt::LeftButton);
        QVERIFY(fx.messages.empty());
        QVERIFY(!fUser::exists());

        // That user signs in.
        fx.whenShown<fLogin>([](fLogin& l) {
            QTest::keyClicks(l.ui.Text1, "pemilik");
            QTest::keyClick(l.ui.Text1, Qt::Key_Return);
            QTest::keyClicks(l.ui.Text2, "Rahasia1");
            QTest::keyClick(l.ui.Text2, Qt::Key_Return);
        });
        w.ui.mLogin->trigger();
        QVERIFY(idUser != 0);
        QCOMPARE(w.windowTitle(), QStringLiteral("Sarvel Point Of Sale [ User: Pemilik ] "));

        // A guarded item the user holds opens (modal, through the check) ...
        bool modal = false;
        fx.whenShown<fUser>([&](fUser& u) {
            modal = u.isShownModal();
            QCOMPARE(listNames(u), QStringList{"Pemilik"});
            QTest::keyClick(u.ui.ListView1, Qt::Key_Escape);
        });
        w.ui.mDataUser->trigger();
        QVERIFY(modal);
        QVERIFY(!fUser::exists());
        QVERIFY(fx.messages.empty());

        // ... one the user lacks is refused.
        w.ui.mPassword->trigger();
        QCOMPARE(fx.messageTexts(), QStringList{"Anda tidak diijinkan untuk mengakses menu ini!"});
        QVERIFY(!fx.shown.contains("fUbahPassword"));
        QVERIFY(fx.unansweredQuestions.isEmpty());
    }

    void loginAgainWithoutUsersBringsTheWindowBack()
    {
        test::Fixture fx;
        fUtama& w = fUtama::instance();
        w.mLogin_Click();
        w.ui.mLogin->trigger();
        QCOMPARE(fx.shown, QStringList{"fUser"});   // shown once, brought forward again
        QVERIFY(fUser::existing()->isVisible());
    }

    // ------------------------------------------------------------ fUser

    void emptyListAnswers()
    {
        test::Fixture fx;
        fUser& f = openUsers();
        QCOMPARE(f.ui.ListView1->count(), 0);
        QTest::mouseClick(f.ui.Command6, Qt::LeftButton);
        QTest::mouseClick(f.ui.Command2, Qt::LeftButton);
        QCOMPARE(fx.messageTexts(), (QStringList{"Daftar User kosong!", "Pilih dulu usernya!"}));
        QCOMPARE(fx.messages[0].title, QStringLiteral("Perhatian"));
        QCOMPARE(fx.messages[1].title, QStringLiteral("Information"));
        QCOMPARE(fx.messages[0].icon, gui::Icon::Information);
        QCOMPARE(fx.messages[1].icon, gui::Icon::Information);
        QVERIFY(!fx.shown.contains("fProperti"));
    }

    void closingRule_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("message");   // empty: the window closes
        QTest::newRow("no user, Esc") << "none" << "esc" << kNoUser;
        QTest::newRow("no user, close box") << "none" << "box" << kNoUser;
        QTest::newRow("users without rights") << "no-rights" << "keluar" << kNoRight;
        QTest::newRow("rights, none User Management") << "other-rights" << "esc" << kNoAdmin;
        QTest::newRow("User Management in other case") << "other-case" << "box" << kNoAdmin;
        QTest::newRow("User Management of a user gone") << "orphan" << "keluar" << kNoAdmin;
        QTest::newRow("User Management held") << "admin" << "esc" << "";
        QTest::newRow("held, close box") << "admin" << "box" << "";
    }
    void closingRule()
    {
        QFETCH(QString, situation);
        QFETCH(QString, how);
        QFETCH(QString, message);
        test::Fixture fx;
        if (situation == "no-rights") fx.addUser("kasir", "x", {}, false);
        if (situation == "other-rights") fx.addUser("kasir", "x", {"Data Produk", "Ubah Password"}, false);
        if (situation == "other-case") fx.addUser("kasir", "x", {"user management"}, false);
        if (situation == "orphan") {
            fx.addUser("kasir", "x", {"Data Produk"}, false);
            fx.db().execute("Insert Into Akses (Id_User, Akses) Values (99, 'User Management')");
        }
        if (situation == "admin") {
            fx.addUser("kasir", "x", {"Data Produk"}, false);
            fx.addUser("pemilik", "x", {"User Management"}, false);
        }
        fUser& f = openUsers();
        QPointer<fUser> alive(&f);
        if (how == "esc") QTest::keyClick(f.ui.Command7, Qt::Key_Escape);
        if (how == "box") f.close();
        if (how == "keluar") QTest::mouseClick(f.ui.Command3, Qt::LeftButton);

        if (message.isEmpty()) {
            QVERIFY(fx.messages.empty());
            QVERIFY(!fUser::exists());
        } else {
            QCOMPARE(fx.messageTexts(), QStringList{message});
            QCOMPARE(fx.messages[0].icon, gui::Icon::None);
            QVERIFY(fx.messages[0].title.isEmpty());
            QVERIFY(alive && f.isVisible());
        }
    }

    void listAndChoice()
    {
        test::Fixture fx;
        const qint64 zaki = fx.addUser("Zaki", "x", {}, false);
        const qint64 andi = fx.addUser("Andi", "x", {}, false);
        fx.addUser("Mira", "x", {}, false);
        fUser& f = openUsers();

        // In the order of Id_User, the id in a hidden column.
        QCOMPARE(listNames(f), (QStringList{"Zaki", "Andi", "Mira"}));
        QCOMPARE(f.ui.ListView1->text(0, 1), QString::number(zaki));
        QVERIFY(f.ui.ListView1->isColumnHidden(1));
        QCOMPARE(f.ui.ListView1->listModel()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QStringLiteral("Nama Pengguna"));

        clickRow(f.ui.ListView1, 2);
        QCOMPARE(f.Jebakan, QStringLiteral("Mira"));
        QTest::mouseClick(f.ui.Command7, Qt::LeftButton);   // refresh forgets the choice
        QVERIFY(f.Jebakan.isEmpty());

        // No to the delete question forgets it too.
        clickRow(f.ui.ListView1, 1);
        fx.answerNo();
        QTest::mouseClick(f.ui.Command6, Qt::LeftButton);
        QCOMPARE(fx.lastMessage(), QStringLiteral("Anda yakin ingin menghapus user Andi?"));
        QCOMPARE(fx.messages.back().buttons, gui::Buttons::YesNo);
        QCOMPARE(fx.messages.back().icon, gui::Icon::None);
        QVERIFY(fx.messages.back().title.isEmpty());
        QTest::mouseClick(f.ui.Command6, Qt::LeftButton);
        QCOMPARE(fx.lastMessage(), QStringLiteral("Klik pada item user yang akan dihapus!"));
        QCOMPARE(fx.count("Pengguna"), qint64(3));

        // The rights editor takes the choice with it.
        editRights(fx, f, 1, [&](fProperti& p) {
            QCOMPARE(p.ui.Text1->text(), QStringLiteral("Andi"));
            QVERIFY(f.Jebakan.isEmpty());
            QVERIFY(p.isShownModal());
            QTest::keyClick(p.ui.List1, Qt::Key_Escape);   // "&Batal"
        });
        QTest::mouseClick(f.ui.Command2, Qt::LeftButton);
        QCOMPARE(fx.lastMessage(), QStringLiteral("Pilih dulu usernya!"));

        // A double-click opens it for the row clicked, then the choice is gone
        // and the focus is on "&Akses User". Enter on a chosen row opens
        // nothing.
        QString named;
        fx.whenShown<fProperti>([&](fProperti& p) {
            named = p.ui.Text1->text();
            p.ui.Command1->click();
        });
        clickRow(f.ui.ListView1, 0);
        QTest::keyClick(f.ui.ListView1, Qt::Key_Return);
        QVERIFY(named.isEmpty());
        QCOMPARE(f.Jebakan, QStringLiteral("Zaki"));
        clickRow(f.ui.ListView1, 0);   // a double-click starts as a click
        QTest::mouseDClick(f.ui.ListView1->viewport(), Qt::LeftButton, {},
                           f.ui.ListView1->visualRect(f.ui.ListView1->listModel()->index(0, 0)).center());
        QCOMPARE(named, QStringLiteral("Zaki"));
        QVERIFY(f.Jebakan.isEmpty());
        QCOMPARE(test::focusName(&f), QStringLiteral("Command2"));
        Q_UNUSED(andi);
    }

    void deleteUserTakesTheRightsAlong()
    {
        test::Fixture fx;
        const qint64 budi = fx.addUser("Budi", "x", {"User Management", "Ubah Password"}, false);
        const qint64 sari = fx.addUser("Sari", "x", {"Data Kategori"}, false);
        fx.signIn(budi, "Budi");   // deleting the signed-in user is allowed
        fUser& f = openUsers();

        clickRow(f.ui.ListView1, 0);
        fx.answerYes();
        QTest::mouseClick(f.ui.Command6, Qt::LeftButton);
        QCOMPARE(fx.messageTexts(), QStringList{"Anda yakin ingin menghapus user Budi?"});   // nothing after
        QCOMPARE(fx.count("Pengguna"), qint64(1));
        QCOMPARE(fx.count("Akses", "Id_User = " + QString::number(budi)), qint64(0));
        QCOMPARE(rightsOf(fx, sari), QStringList{"Data Kategori"});
        QCOMPARE(listNames(f), QStringList{"Sari"});
        QVERIFY(f.Jebakan.isEmpty());

        // Still signed in, but the access check lets the deleted user nowhere.
        QCOMPARE(idUser, budi);
        fUtama::instance().ui.mPassword->trigger();
        QCOMPARE(fx.lastMessage(), QStringLiteral("Anda tidak diijinkan untuk mengakses menu ini!"));
    }

    void deleteThatFailsHalfWayKeepsBoth()
    {
        test::Fixture fx;
        const qint64 budi = fx.addUser("Budi", "x", {"User Management"}, false);
        fUser& f = openUsers();
        // The rights cannot be deleted: the user must not go without them.
        fx.db().execute("Create Trigger tahan Before Delete On Akses Begin Select Raise(Abort, 'dikunci'); End");

        clickRow(f.ui.ListView1, 0);
        fx.answerYes();
        QTest::mouseClick(f.ui.Command6, Qt::LeftButton);
        QCOMPARE(fx.messages.size(), size_t(2));
        QVERIFY(fx.messages[1].text.startsWith("Nomor Error : "));
        QVERIFY(fx.messages[1].text.contains("dikunci"));
        QCOMPARE(fx.count("Pengguna"), qint64(1));
        QCOMPARE(rightsOf(fx, budi), QStringList{"User Management"});
        QCOMPARE(listNames(f), QStringList{"Budi"});
        QVERIFY(!koneksi.isOpen());

        // A name deleted elsewhere meanwhile: nothing happens, nothing is said.
        fx.db().execute("Drop Trigger tahan");
        clickRow(f.ui.ListView1, 0);
        fx.db().execute("Delete From Pengguna");
        fx.messages.clear();
        fx.answerYes();
        QTest::mouseClick(f.ui.Command6, Qt::LeftButton);
        QCOMPARE(fx.messages.size(), size_t(1));
        QCOMPARE(rightsOf(fx, budi), QStringList{"User Management"});
        QCOMPARE(listNames(f), QStringList{"Budi"});
        QCOMPARE(f.Jebakan, QStringLiteral("Budi"));
    }

    // The window open on its own (as on the first run) while this workstation
    // puts another database in use: the user chosen in the one before is
    // forgotten and the list shows the users of the one in use, so a delete
    // never takes a user of the same name there. For the reset, another
    // workstation adds an "Andi" to the emptied database afterwards.
    void anotherDatabaseForgetsTheChosenUser_data() { test::barisCaraGanti(); }
    void anotherDatabaseForgetsTheChosenUser()
    {
        QFETCH(int, cara);
        const auto ganti = test::CaraGanti(cara);
        test::Fixture fx;
        fx.addUser("Budi", "x", {"User Management"}, false);
        fx.addUser("Andi", "x", {"Data Produk"}, false);
        const QString lain = test::buatDatabaseLain(fx, "lain.db", [](db::Connection& c) {
            c.execute("Insert Into Pengguna (Id_User, Nm_User, Password) Values (7, 'Siti', 'x')");
            c.execute("Insert Into Pengguna (Id_User, Nm_User, Password) Values (8, 'Andi', 'x')");
            c.execute("Insert Into Akses (Id_User, Akses) Values (7, 'User Management'), (8, 'Data Kategori')");
        });
        fUser& f = openUsers();
        clickRow(f.ui.ListView1, 1);
        QCOMPARE(f.Jebakan, QStringLiteral("Andi"));

        test::gantiDatabase(fx, ganti, lain);
        QVERIFY(!QTest::currentTestFailed());
        const QStringList daftarB = ganti == test::CaraGanti::Reset ? QStringList() : QStringList{"Siti", "Andi"};
        QCOMPARE(listNames(f), daftarB);
        QVERIFY(f.Jebakan.isEmpty());
        const QString b = ganti == test::CaraGanti::Lokasi ? lain : fx.dbPath();
        if (ganti == test::CaraGanti::Reset) fx.addUser("Andi", "x", {"Data Kategori"}, false);
        fx.closeDb();
        const QStringList isiB = test::isiSemuaTabel(b);

        fx.answerYes();   // should it ask
        QTest::mouseClick(f.ui.Command6, Qt::LeftButton);
        QCOMPARE(test::isiSemuaTabel(b), isiB);
        QCOMPARE(listNames(f), daftarB);
    }

    // ------------------------------------------------------------ fTambahUser

    void addUserRefusals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("focus");
        QTest::newRow("no name") << "" << "a" << "a" << "Nama user belum diisi!" << "Information!" << "Text1";
        QTest::newRow("no password") << "Budi" << "" << "a" << "Password belum diisi!" << "Information!" << "Text2";
        QTest::newRow("no confirmation") << "Budi" << "a" << "" << "Konfirmasi belum diisi!" << "Information!" << "Text3";
        QTest::newRow("confirmation in other case") << "Budi" << "Rahasia" << "rahasia" << "Password tidak sama!"
                                                    << "Information!" << "Text3";
        QTest::newRow("name taken in other case") << "ADMIN" << "a" << "a"
                                                  << "User ADMIN sudah ada! Masukkan nama lain!" << "Informasi"
                                                  << "Text1";
    }
    void addUserRefusals()
    {
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(QString, confirm);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(QString, focus);
        test::Fixture fx;
        fx.addUser("Admin", "x", {}, false);
        fUser& f = openUsers();
        fx.whenShown<fTambahUser>([&](fTambahUser& t) {
            QVERIFY(t.isShownModal());
            QCOMPARE(t.windowTitle(), QStringLiteral("Tambah Pengguna"));
            QTest::keyClicks(t.ui.Text1, name);
            QTest::keyClicks(t.ui.Text2, password);
            QTest::keyClicks(t.ui.Text3, confirm);
            QTest::mouseClick(t.ui.Command1, Qt::LeftButton);
            QCOMPARE(fx.messageTexts(), QStringList{message});
            QCOMPARE(fx.messages[0].title, title);
            QCOMPARE(fx.messages[0].icon, gui::Icon::Information);
            QCOMPARE(test::focusName(&t), focus);
            QCOMPARE(t.ui.Text1->text(), name);   // the boxes keep their text
            QCOMPARE(t.ui.Text3->text(), confirm);
            QVERIFY(t.isVisible());
            QTest::keyClick(t.ui.Text2, Qt::Key_Escape);   // "&Keluar", nothing saved
        });
        QTest::mouseClick(f.ui.Command1, Qt::LeftButton);
        QVERIFY(!fTambahUser::exists());
        QCOMPARE(fx.count("Pengguna"), qint64(1));
    }

    void addUserStoresTheHash()
    {
        test::Fixture fx;
        fUser& f = openUsers();
        fx.whenShown<fTambahUser>([](fTambahUser& t) {
            QTest::keyClicks(t.ui.Text1, "Kasir Satu");
            QTest::keyClicks(t.ui.Text2, "Rahasia1");
            QTest::keyClicks(t.ui.Text3, "Rahasia1");
            QTest::keyClick(t.ui.Text3, Qt::Key_Return);   // Enter saves as "&Simpan" does
        });
        QTest::mouseClick(f.ui.Command1, Qt::LeftButton);
        QVERIFY(!fTambahUser::exists());
        QVERIFY(fx.messages.empty());   // no message confirms the save

        db::Recordset r = fx.db().query("Select Nm_User, Password From Pengguna");
        QCOMPARE(r.fields(0).toString(), QStringLiteral("Kasir Satu"));
        const QString stored = r.fields(1).toString();
        QVERIFY(stored != QStringLiteral("Rahasia1"));
        QVERIFY(Password::isHash(stored));
        QVERIFY(Password::matches("Rahasia1", stored));
        QCOMPARE(fx.count("Akses"), qint64(0));   // a new user holds no rights
        QCOMPARE(listNames(f), QStringList{"Kasir Satu"});

        // Opened again it is empty; a name of spaces is a name; Esc saves
        // nothing, and the list is read again all the same.
        fx.whenShown<fTambahUser>([&](fTambahUser& t) {
            QVERIFY(t.ui.Text1->text().isEmpty() && t.ui.Text2->text().isEmpty());
            QTest::keyClicks(t.ui.Text1, "   ");
            QTest::keyClicks(t.ui.Text2, "b");
            QTest::keyClicks(t.ui.Text3, "b");
            t.ui.Command1->click();
        });
        QTest::mouseClick(f.ui.Command1, Qt::LeftButton);
        fx.whenShown<fTambahUser>([&](fTambahUser& t) {
            fx.db().execute("Insert Into Pengguna (Nm_User, Password) Values ('Lain', 'x')");
            QTest::keyClick(t.ui.Text1, Qt::Key_Escape);
        });
        QTest::mouseClick(f.ui.Command1, Qt::LeftButton);
        QCOMPARE(listNames(f), (QStringList{"Kasir Satu", "   ", "Lain"}));
        QVERIFY(fx.messages.empty());
    }

    // ------------------------------------------------------------ fProperti

    void rightsAsStored()
    {
        test::Fixture fx;
        // Stored rights that match no name exactly are not shown.
        const qint64 sari = fx.addUser("Sari", "x", {"User Management", "data produk", "Hak Lain", "Data Kategori"}, false);
        fx.addUser("Semua", "x", DaftarAkses(), false);
        fx.addUser("Kosong", "x", {}, false);
        fUser& f = openUsers();

        editRights(fx, f, 0, [&](fProperti& p) {
            QCOMPARE(p.windowTitle(), QStringLiteral("Hak Akses Pengguna"));
            QStringList items;
            for (int i = 0; i < p.ui.List1->count(); ++i) items << p.ui.List1->item(i)->text();
            QCOMPARE(items, DaftarAkses());
            QVERIFY(!p.ui.Text1->isEnabled());
            QCOMPARE(ticked(p), (QStringList{"Data Kategori", "User Management"}));
            QVERIFY(!p.ui.Check1->isChecked());
            QCOMPARE(p.ui.List1->currentRow(), 0);
            p.ui.Command1->click();
        });
        editRights(fx, f, 1, [&](fProperti& p) {
            QCOMPARE(ticked(p), DaftarAkses());
            QVERIFY(p.ui.Check1->isChecked());
            p.ui.Command1->click();
        });
        editRights(fx, f, 2, [&](fProperti& p) {
            QVERIFY(ticked(p).isEmpty());
            QVERIFY(!p.ui.Check1->isChecked());
            // Ticking all thirty by hand leaves "Centang Semua" as it was.
            for (const QString& a : DaftarAkses()) toggle(p.ui.List1, a);
            QCOMPARE(ticked(p), DaftarAkses());
            QVERIFY(!p.ui.Check1->isChecked());
            // Unsaved ticks are lost with "&Batal".
            QTest::keyClick(p.ui.List1, Qt::Key_Escape);
        });
        QCOMPARE(fx.count("Akses", "Id_User = 3"), qint64(0));
        QCOMPARE(rightsOf(fx, sari).size(), 4);
        QVERIFY(fx.messages.empty());
    }

    void saveReplacesTheRights()
    {
        test::Fixture fx;
        const qint64 budi = fx.addUser("Budi", "x", {"User Management", "data produk", "Report Hutang"}, false);
        const qint64 sari = fx.addUser("Sari", "x", {"Data Satuan"}, false);
        fUser& f = openUsers();

        editRights(fx, f, 0, [&](fProperti& p) {
            toggle(p.ui.List1, "Report Hutang");
            toggle(p.ui.List1, "Data Kategori");
            fx.answerNo();
            QTest::mouseClick(p.ui.Command2, Qt::LeftButton);
            QCOMPARE(fx.lastMessage(), QStringLiteral("Simpan hak akses user Budi?"));
            QCOMPARE(fx.messages.back().title, QStringLiteral("Konfirmasi"));
            QCOMPARE(fx.messages.back().icon, gui::Icon::None);
            QVERIFY(p.isVisible());
            QCOMPARE(fx.count("Akses"), qint64(4));
            fx.answerYes();
            QTest::mouseClick(p.ui.Command2, Qt::LeftButton);
        });
        // In the list's order; the stray right is gone; Sari keeps hers.
        QCOMPARE(rightsOf(fx, budi), (QStringList{"Data Kategori", "User Management"}));
        QCOMPARE(rightsOf(fx, sari), QStringList{"Data Satuan"});

        // "Centang Semua" ticks every item, unticking it clears them all.
        editRights(fx, f, 1, [&](fProperti& p) {
            QTest::mouseClick(p.ui.Check1, Qt::LeftButton);
            QCOMPARE(ticked(p), DaftarAkses());
            fx.answerYes();
            p.ui.Command2->click();
        });
        QCOMPARE(rightsOf(fx, sari), DaftarAkses());
        editRights(fx, f, 1, [&](fProperti& p) {
            QVERIFY(p.ui.Check1->isChecked());
            QTest::mouseClick(p.ui.Check1, Qt::LeftButton);
            QVERIFY(ticked(p).isEmpty());
            QCOMPARE(p.ui.List1->currentRow(), 0);
            fx.answerYes();
            p.ui.Command2->click();
        });
        QVERIFY(rightsOf(fx, sari).isEmpty());
        QVERIFY(fx.unansweredQuestions.isEmpty());
    }

    void saveThatFailsHalfWayKeepsTheOldRights()
    {
        test::Fixture fx;
        const qint64 budi = fx.addUser("Budi", "x", {"User Management", "Ubah Password"}, false);
        fUser& f = openUsers();
        fx.db().execute("Create Trigger tolak Before Insert On Akses When New.Akses = 'Report Hutang' "
                        "Begin Select Raise(Abort, 'ditolak'); End");
        editRights(fx, f, 0, [&](fProperti& p) {
            toggle(p.ui.List1, "Data Produk");
            toggle(p.ui.List1, "Report Hutang");
            fx.answerYes();
            QTest::mouseClick(p.ui.Command2, Qt::LeftButton);
            QCOMPARE(fx.messages.size(), size_t(2));
            QVERIFY(fx.messages[1].text.startsWith("Nomor Error : "));
            QVERIFY(p.isVisible());   // the ticks are still there to try again
            QCOMPARE(ticked(p).size(), 4);
            QVERIFY(!koneksi.isOpen());
            p.ui.Command1->click();
        });
        QCOMPARE(rightsOf(fx, budi), (QStringList{"User Management", "Ubah Password"}));
    }

    void userNotFound()
    {
        test::Fixture fx;
        const qint64 budi = fx.addUser("Budi", "x", {"Data Produk"}, false);
        fx.addUser("Sari", "x", {}, false);
        fUser& f = openUsers();

        // Gone before the editor loads: said, nothing ticked, it still opens.
        clickRow(f.ui.ListView1, 0);
        fx.db().execute("Delete From Pengguna Where Nm_User = 'Budi'");
        fx.whenShown<fProperti>([&](fProperti& p) {
            QCOMPARE(fx.messageTexts(), QStringList{"Gagal mencari user"});
            QCOMPARE(fx.messages[0].icon, gui::Icon::None);
            QVERIFY(ticked(p).isEmpty());
            p.ui.Command1->click();
        });
        QTest::mouseClick(f.ui.Command2, Qt::LeftButton);
        QVERIFY(fx.shown.contains("fProperti"));

        // Gone before the save: said, nothing written, the editor closes.
        fx.messages.clear();
        const qint64 sari = fx.db().scalar("Select Id_User From Pengguna Where Nm_User = 'Sari'");
        editRights(fx, f, 1, [&](fProperti& p) {
            toggle(p.ui.List1, "Data Satuan");
            fx.db().execute("Delete From Pengguna Where Nm_User = 'Sari'");
            fx.answerYes();
            p.ui.Command2->click();
            QCOMPARE(fx.lastMessage(), QStringLiteral("Gagal mencari user"));
        });
        QCOMPARE(fx.count("Akses", "Id_User = " + QString::number(sari)), qint64(0));
        QCOMPARE(rightsOf(fx, budi), QStringList{"Data Produk"});

        // Without a name (nothing chosen) saving is refused.
        fx.messages.clear();
        fx.whenShown<fProperti>([&](fProperti& p) {
            QTest::mouseClick(p.ui.Command2, Qt::LeftButton);
            QCOMPARE(fx.lastMessage(), QStringLiteral("Nama User tidak terisi, klik tombol batal!"));
            QCOMPARE(fx.messages.back().title, QStringLiteral("Informasi"));
            QCOMPARE(test::focusName(&p), QStringLiteral("Command1"));
            QVERIFY(p.isVisible());
            p.ui.Command1->click();
        });
        fProperti::instance().showModal();
        QVERIFY(fx.unansweredQuestions.isEmpty());
    }

    // Two workstations press "&Simpan" for one name (in two letter cases)
    // while a third holds the write lock, so both are inside their save when
    // it is released: one user is stored, the other workstation is told the
    // name is taken.
    void twoWorkstationsAddingOneNameStoreOneUser()
    {
        test::Fixture fx;
        fx.closeDb();
        std::vector<std::unique_ptr<QProcess>> ws;
        ws.emplace_back(test::startChild({fx.home(), "Kasir"}));
        ws.emplace_back(test::startChild({fx.home(), "KASIR"}));
        for (auto& p : ws) {
            QVERIFY2(p->waitForReadyRead(20000), "a workstation did not start");
            QCOMPARE(p->readLine().trimmed(), QByteArray("siap"));
        }
        fx.db().execute("Begin Immediate");
        for (auto& p : ws) {
            p->write("simpan\n");
            QVERIFY(p->waitForBytesWritten(10000));
        }
        QThread::msleep(2000);   // time for both to reach their save and wait on the lock
        fx.db().execute("Rollback");

        QStringList said;
        for (auto& p : ws) {
            QVERIFY(p->waitForFinished(60000));
            QCOMPARE(p->exitStatus(), QProcess::NormalExit);
            QCOMPARE(p->exitCode(), 0);
            said << QString::fromUtf8(p->readAllStandardOutput()).trimmed();
        }
        QCOMPARE(fx.count("Pengguna"), qint64(1));
        const QString stored = fx.db().query("Select Nm_User From Pengguna").fields(0).toString();
        const QString refused = stored == "Kasir" ? "KASIR" : "Kasir";
        QCOMPARE(said.count(QString()), qsizetype(1));
        QVERIFY2(said.contains("pesan: User " + refused + " sudah ada! Masukkan nama lain!"),
                 qPrintable(said.join(" / ")));
    }
};

SARVEL_TEST_MAIN_WITH_CHILD(FUserTest, workstation)
#include "test_fUser.moc"
