// The main window, the about window and the sign-in dialog, driven through
// the real windows with keys and clicks.
#include "core/Home.h"
#include "core/Module1.h"
#include "core/Password.h"
#include "platform/report/DataReport.h"
#include "reports/products/fReportDataBarang.h"
#include "shell/fLogin.h"
#include "shell/fTambahUser.h"
#include "shell/fUser.h"
#include "shell/fUtama.h"
#include "shell/frmSplash.h"
#include "tests/support/Fixture.h"
#include "tests/support/GantiDatabase.h"
#include "tests/support/TestMain.h"

#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QLabel>
#include <QMdiArea>
#include <QSignalSpy>
#include <QMdiSubWindow>
#include <QToolBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

#include <cstdio>
#include <memory>

using namespace Module1;

namespace {

// A child window that asks before it closes, as the purchase window does.
class Anak : public gui::FormT<Anak> {
public:
    Anak() : kotak(new QLineEdit(this)) { setObjectName(QStringLiteral("Anak")); }
    QLineEdit* kotak;
    bool refuse = false;

protected:
    void Form_Unload(bool& cancel) override { cancel = refuse; }
};

// Types into the sign-in dialog and presses Enter in the password box.
void typeLogin(fLogin& f, const QString& name, const QString& password)
{
    QTest::keyClicks(f.ui.Text1, name);
    QTest::keyClick(f.ui.Text1, Qt::Key_Return);
    QTest::keyClicks(f.ui.Text2, password);
    QTest::keyClick(f.ui.Text2, Qt::Key_Return);
}

QToolButton* toolbarButton(fUtama& w, QAction* a)
{
    return qobject_cast<QToolButton*>(w.ui.Toolbar1->widgetForAction(a));
}

// Starts the program as main() does: about window (closed with Esc), then
// the sign-in with these answers (none: the dialog is cancelled); on a
// database without users, the user-management window instead.
fUtama& startUp(test::Fixture& fx, const QString& name = QString(), const QString& password = QString())
{
    fx.whenShown<frmSplash>([](frmSplash& s) { QTest::keyClick(s.ui.Command1, Qt::Key_Escape); });
    if (fx.count("Pengguna") > 0)
        fx.whenShown<fLogin>([=](fLogin& f) {
            if (name.isEmpty())
                f.ui.Command1->click();
            else
                typeLogin(f, name, password);
        });
    fUtama& w = fUtama::instance();
    w.MDIForm_Load();
    w.show();
    return w;
}

// The program as main() starts it, on the home folder args[0] of a database
// without users; as soon as it runs, "&Keluar" is chosen; then a user with
// "User Management" is stored and "&Keluar" is chosen again. Every question
// is answered Yes; the windows shown and the messages are written out, one a
// line.
int programKeluar(const QStringList& args)
{
    Home::setDir(args.value(0));
    gui::setMsgBoxHandler([](const gui::MsgBoxCall& c) {
        std::printf("%s\n", qPrintable(c.text));
        std::fflush(stdout);
        return c.buttons == gui::Buttons::YesNo ? gui::Answer::Yes : gui::Answer::Ok;
    });
    gui::Form::setShowHook([](gui::Form* f) {
        std::printf("%s\n", qPrintable(f->objectName()));
        std::fflush(stdout);
        if (auto* s = dynamic_cast<frmSplash*>(f)) s->ui.Command1->click();
    });
    fUtama& w = fUtama::instance();
    w.MDIForm_Load();
    w.show();
    QTimer::singleShot(0, &w, [&w] {
        w.ui.mKeluarx->trigger();
        if (!BukaKoneksi()) return;
        koneksi.execute("Insert Into Pengguna (Nm_User, Password) Values ('Pemilik', 'x')");
        koneksi.execute("Insert Into Akses (Id_User, Akses) Values (?, 'User Management')", {koneksi.lastInsertId()});
        TutupKoneksi();
        w.ui.mKeluarx->trigger();
    });
    return QApplication::exec();
}

// Adds a user (no rights) in the user-management window's "&Tambah User",
// as a user does.
void tambahUser(test::Fixture& fx, fUser& f, const QString& nama)
{
    fx.whenShown<fTambahUser>([nama](fTambahUser& t) {
        QTest::keyClicks(t.ui.Text1, nama);
        QTest::keyClicks(t.ui.Text2, "Rahasia1");
        QTest::keyClicks(t.ui.Text3, "Rahasia1");
        QTest::mouseClick(t.ui.Command1, Qt::LeftButton);
    });
    QTest::mouseClick(f.ui.Command1, Qt::LeftButton);
    QVERIFY(!fTambahUser::exists());
}

// Gives the user of that name a right, as the rights editor stores it.
void beriAkses(test::Fixture& fx, const QString& nama, const QString& akses)
{
    fx.db().execute("Insert Into Akses (Id_User, Akses) Select Id_User, ? From Pengguna Where Nm_User = ?",
                    {akses, nama});
}

bool adaPreviewTerbuka()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<rpt::PreviewWindow*>(w) && w->isVisible()) return true;
    return false;
}

}  // namespace

class FUtamaTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startUpShowsAboutThenSignsIn()
    {
        test::Fixture fx;
        const qint64 id = fx.addUser("Admin", "rahasia");
        fUtama& w = startUp(fx, "admin", "rahasia");   // another letter case

        QCOMPARE(fx.shown, (QStringList{"frmSplash", "fLogin"}));
        QVERIFY(fx.messages.empty());
        QCOMPARE(idUser, id);
        QCOMPARE(namaUser, QStringLiteral("Admin"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Sarvel Point Of Sale [ User: Admin ] "));
        QCOMPARE(w.ui.mLogin->text(), QStringLiteral("&Logout"));
        QCOMPARE(toolbarButton(w, w.ui.ButtonLogin)->text(), QStringLiteral("Logout"));
        QCOMPARE(w.ui.ButtonLogin->toolTip(), QStringLiteral("Logout"));
        QCOMPARE(w.ui.ButtonLogin->property("key").toString(), QStringLiteral("Login"));
    }

    void aboutWindowIsOnTopAndModal()
    {
        test::Fixture fx;
        fx.addUser("a", "b");
        fUtama& w = startUp(fx);
        bool topmost = false, modal = false;
        fx.whenShown<frmSplash>([&](frmSplash& s) {
            topmost = s.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            modal = s.isShownModal() && s.windowModality() == Qt::ApplicationModal;
            QCOMPARE(s.windowTitle(), QStringLiteral("About Sarvel POS"));
            s.ui.Command1->click();
        });
        w.ui.mHakCipta->trigger();
        QVERIFY(topmost && modal);
        QVERIFY(!frmSplash::exists());
    }

    void firstRunOpensNoSignIn()
    {
        test::Fixture fx;
        startUp(fx);
        QCOMPARE(fx.shown, (QStringList{"frmSplash", "fUser"}));
        QCOMPARE(idUser, qint64(0));
    }

    void signInRefusals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("focus");
        QTest::newRow("no name") << "" << "x" << "Anda belum mengisi nama pengguna!" << "Info" << "Text1";
        QTest::newRow("no password") << "Admin" << "" << "Anda belum mengisi password!" << "Info" << "Text2";
        QTest::newRow("unknown user with quote") << "O'Neil" << "x" << "User O'Neil tidak terdaftar!" << "Information" << "Text1";
        QTest::newRow("password in other case") << "Admin" << "RAHASIA" << "Password salah!" << "Information" << "Text2";
        QTest::newRow("plain stored, other case") << "Lama" << "TEKS" << "Password salah!" << "Information" << "Text2";
    }
    void signInRefusals()
    {
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(QString, focus);
        test::Fixture fx;
        fx.addUser("Admin", "rahasia");
        fx.addUser("Lama", "teks", {}, false);
        fx.whenShown<fLogin>([&](fLogin& f) {
            f.ui.Text1->setText(name);
            f.ui.Text2->setText(password);
            QTest::mouseClick(f.ui.Command2, Qt::LeftButton);
            QCOMPARE(fx.messageTexts(), QStringList{message});
            QCOMPARE(fx.messages[0].title, title);
            QCOMPARE(fx.messages[0].icon, gui::Icon::Information);
            QCOMPARE(test::focusName(&f), focus);
            QVERIFY(f.isVisible());
            QCOMPARE(f.ui.Text1->text(), name);   // the boxes keep their text
            QCOMPARE(idUser, qint64(0));
            QTest::keyClick(f.ui.Text1, Qt::Key_Escape);   // "Batal"
        });
        fUtama::instance().mLogin_Click();
        QVERIFY(!fLogin::exists());
        QCOMPARE(idUser, qint64(0));
        QVERIFY(namaUser.isEmpty());

        // Nobody is signed in: the access check says so.
        fx.messages.clear();
        fUtama::instance().ui.mKategori->trigger();
        QCOMPARE(fx.messageTexts(), QStringList{"Anda Harus Login Terlebih Dahulu!"});
    }

    void plainStoredPasswordSignsInAndIsHashedFromThen()
    {
        test::Fixture fx;
        const qint64 id = fx.addUser("Lama", "teks", {}, false);
        fx.whenShown<fLogin>([](fLogin& f) { typeLogin(f, "Lama", "teks"); });
        fUtama::instance().mLogin_Click();
        QCOMPARE(idUser, id);
        const QString stored = fx.db().query("Select Password From Pengguna").fields(0).toString();
        QVERIFY(Password::isHash(stored));
        QVERIFY(Password::matches("teks", stored));
    }

    void signInWithTheDatabaseMissing()
    {
        test::Fixture fx;
        fx.addUser("Admin", "rahasia");
        fUtama& w = fUtama::instance();
        fx.whenShown<fLogin>([&](fLogin& f) {
            fx.writeDbTxt("/tidak/ada.db\r\n");
            typeLogin(f, "Admin", "rahasia");
            QCOMPARE(fx.messages.size(), size_t(2));
            QVERIFY(fx.messages[0].text.startsWith("File Database tidak ditemukan di /tidak/ada.db"));
            QCOMPARE(fx.messages[1].text,
                     QStringLiteral("Nomor Error : 3704\rPesan Error : Operation is not allowed when the object is closed."));
            QVERIFY(f.isVisible());
            f.unload();   // the close box
        });
        w.mLogin_Click();
        QCOMPARE(idUser, qint64(0));
    }

    void signOutAndInAgain()
    {
        test::Fixture fx;
        fx.addUser("Budi", "1");
        fUtama& w = startUp(fx, "Budi", "1");

        // The toolbar's Login button asks; No changes nothing.
        fx.answerNo();
        QTest::mouseClick(toolbarButton(w, w.ui.ButtonLogin), Qt::LeftButton);
        QCOMPARE(fx.lastMessage(), QStringLiteral("Anda yakin ingin Logout?"));
        QCOMPARE(fx.messages.back().title, QStringLiteral("Konfirmasi"));
        QCOMPARE(fx.messages.back().buttons, gui::Buttons::YesNo);
        QVERIFY(idUser != 0);

        fx.answerYes();
        w.ui.mLogin->trigger();
        QCOMPARE(idUser, qint64(0));
        QVERIFY(namaUser.isEmpty());
        QCOMPARE(w.windowTitle(), QStringLiteral("Sarvel Point Of Sales"));
        QCOMPARE(w.ui.mLogin->text(), QStringLiteral("&Login"));
        QCOMPARE(toolbarButton(w, w.ui.ButtonLogin)->text(), QStringLiteral("Login"));
        QCOMPARE(w.ui.ButtonLogin->toolTip(), QStringLiteral("Login"));

        fx.whenShown<fLogin>([](fLogin& f) { typeLogin(f, "Budi", "1"); });
        w.ui.mLogin->trigger();
        QCOMPARE(w.windowTitle(), QStringLiteral("Sarvel Point Of Sales [ User: Budi ] "));
    }

    void signOutClosesTheChildWindowsFirst()
    {
        test::Fixture fx;
        fx.addUser("Budi", "1");
        fUtama& w = startUp(fx, "Budi", "1");
        Anak::instance().showModeless();
        QCOMPARE(w.ui.mdiArea->subWindowList().size(), 1);

        // A child window that refuses to close keeps the user signed in.
        Anak::instance().refuse = true;
        fx.answerYes();
        w.mLogin_Click();
        QVERIFY(idUser != 0);
        QVERIFY(Anak::exists());

        Anak::instance().refuse = false;
        fx.answerYes();
        w.mLogin_Click();
        QCOMPARE(idUser, qint64(0));
        QVERIFY(!Anak::exists());
    }

    void closingRules()
    {
        test::Fixture fx;
        fx.addUser("Budi", "1");
        fUtama& w = startUp(fx, "Budi", "1");
        QPointer<fUtama> alive(&w);
        Anak::instance().showModeless();

        // Signed in: refused, but the child windows are gone.
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(&w, Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(fx.lastMessage(), QStringLiteral("Tolong Logout terlebih dahulu sebelum keluar"));
        QCOMPARE(fx.messages.back().icon, gui::Icon::None);
        QVERIFY(fx.messages.back().title.isEmpty());
        QVERIFY(alive && w.isVisible());
        QVERIFY(!Anak::exists());

        fx.answerYes();
        w.mLogin_Click();

        // Signed out: asks; No keeps the window, Yes ends.
        fx.answerNo();
        QTest::mouseClick(toolbarButton(w, w.ui.ButtonKeluar), Qt::LeftButton);
        QCOMPARE(fx.lastMessage(), QStringLiteral("Anda yakin ingin keluar?"));
        QVERIFY(alive && w.isVisible());
        fx.answerYes();
        w.ui.mKeluarx->trigger();
        QVERIFY(!w.isVisible());
        QVERIFY(fx.unansweredQuestions.isEmpty());
    }

    // Every menu shortcut works from inside an open child window (also a
    // maximised one), as from the main window itself.
    void menuShortcutsWithAChildWindowOpen_data()
    {
        QTest::addColumn<bool>("maximised");
        QTest::newRow("normal") << false;
        QTest::newRow("maximised") << true;
    }
    void menuShortcutsWithAChildWindowOpen()
    {
        QFETCH(bool, maximised);
        test::Fixture fx;
        fx.addUser("Budi", "1");   // no rights: a guarded item answers, opens nothing
        fUtama& w = startUp(fx, "Budi", "1");
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));

        QList<QAction*> items;
        for (QAction* a : w.findChildren<QAction*>(Qt::FindDirectChildrenOnly))
            if (!a->shortcut().isEmpty() && a != w.ui.mKeluarx) items << a;
        items << w.ui.mKeluarx;   // last: it closes the child windows
        QCOMPARE(items.size(), 10);

        for (QAction* a : items) {
            Anak& anak = Anak::instance();
            anak.showModeless();
            QVERIFY(w.ui.mdiArea->activeSubWindow() == anak.subWindow());
            if (maximised) anak.subWindow()->showMaximized();
            anak.kotak->setFocus();
            QVERIFY(anak.kotak->hasFocus());
            if (a == w.ui.mHakCipta) fx.whenShown<frmSplash>([](frmSplash& s) { s.ui.Command1->click(); });
            QSignalSpy spy(a, &QAction::triggered);
            const QKeyCombination k = a->shortcut()[0];
            QTest::keyClick(anak.kotak, k.key(), k.keyboardModifiers());
            QVERIFY2(spy.count() == 1, qPrintable(a->shortcut().toString()));
        }
        QVERIFY(!Anak::exists());   // Ctrl+Q closed it
        QCOMPARE(fx.lastMessage(), QStringLiteral("Tolong Logout terlebih dahulu sebelum keluar"));
    }

    // In every child window the menus open, a button's access key presses
    // that button, also where a menu title has the same letter ("&Cari!" and
    // "&Control Panel", "&Simpan" and "&Sistem", "&Tambah" and "&Transaksi",
    // "&Batal" and "&Bantuan"); no menu opens for it.
    void accessKeysOfAChildWindowPressItsButtons()
    {
        test::Fixture fx;
        fx.addUser("Admin", "1", DaftarAkses());
        fUtama& w = startUp(fx, "Admin", "1");
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));

        QSet<int> judulMenu;
        for (QAction* m : w.menuBar()->actions()) judulMenu << QKeySequence::mnemonic(m->text())[0].key();
        QCOMPARE(judulMenu.size(), 6);

        QStringList dicoba, gagal;
        // The menu items that open a child window (the others open dialogs).
        for (QAction* item : {w.ui.mDataProduk, w.ui.mDataStokAwal, w.ui.mDataHargaJual, w.ui.mSupplier,
                              w.ui.mKustomer, w.ui.mSupply, w.ui.mBarangKeluar, w.ui.mDaftarProduk, w.ui.mDaftarStok,
                              w.ui.mDaftarHargaBeli, w.ui.mDaftarHargaJual, w.ui.mDaftarHargaDanStok,
                              w.ui.mLapSupply, w.ui.mLapSales, w.ui.mLapHutang}) {
            item->trigger();
            QMdiSubWindow* sw = w.ui.mdiArea->activeSubWindow();
            auto* f = sw ? qobject_cast<gui::Form*>(sw->widget()) : nullptr;
            if (!f) continue;
            for (QAbstractButton* b : f->findChildren<QAbstractButton*>()) {
                const QKeySequence kunci = QKeySequence::mnemonic(b->text());
                if (kunci.isEmpty() || !judulMenu.contains(kunci[0].key()) || !b->isVisible() || !b->isEnabled())
                    continue;
                if (f->isUnloaded()) break;
                const QString nama = f->objectName() + QLatin1Char('.') + b->objectName();
                dicoba << nama;
                QSignalSpy spy(b, &QAbstractButton::clicked);
                QWidget* fokus = QApplication::focusWidget();
                QTest::keyClick(fokus ? fokus : f, kunci[0].key(), Qt::AltModifier);
                if (spy.count() != 1 || w.menuBar()->activeAction()) gagal << nama;
                if (QMenu* m = qobject_cast<QMenu*>(QApplication::activePopupWidget())) m->close();
            }
            if (!f->isUnloaded()) f->discard();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QVERIFY2(gagal.isEmpty(), qPrintable(gagal.join(QLatin1Char(' '))));

        // The menu stays reachable from inside a child window: Alt alone, or F10.
        w.ui.mLapSupply->trigger();
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_Alt);
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Alt, Qt::AltModifier);
        QCOMPARE(w.menuBar()->activeAction(), w.menuBar()->actions().first());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        w.ui.mLapSupply->trigger();
        QVERIFY(!w.menuBar()->activeAction());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
        QCOMPARE(w.menuBar()->activeAction(), w.menuBar()->actions().first());
        // Buttons of these letters are in the purchase, sales, master-data and report windows.
        for (const char* nama : {"fSales.Command1", "fSales.Command6", "fSales.Command7", "fSupply.Command1",
                                 "fBarang.Command1", "fReportPembelianProduk.Command1",
                                 "fReportPenjualanProduk.Command1", "fReportHutang.Command1"})
            QVERIFY2(dicoba.contains(QLatin1String(nama)), nama);
    }

    // On the first start the exit runs the closing rule of the user-management
    // window open beside the main window: refused, the program goes on; once
    // a user holds "User Management", Yes to "Anda yakin ingin keluar?" ends
    // the program.
    void firstRunExitKeepsTheUserManagementRule()
    {
        test::Fixture fx;
        std::unique_ptr<QProcess> program(test::startChild({fx.home()}));
        const bool ended = program->waitForFinished(30000);
        if (!ended) {
            program->kill();
            program->waitForFinished();
        }
        const QStringList lines = QString::fromUtf8(program->readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines, (QStringList{"frmSplash", "fUser", "Anda belum mengisikan data user. Silahkan isi sebelum keluar.",
                                     "Anda yakin ingin keluar?"}));
        QVERIFY(ended);
        QCOMPARE(program->exitStatus(), QProcess::NormalExit);
        QCOMPARE(program->exitCode(), 0);
    }

    // A user without rights added on the first start: Ctrl+Q answered Yes
    // leaves the program running, user management in front, until a user
    // holds "User Management".
    void firstRunExitWhileNobodyHoldsUserManagement()
    {
        test::Fixture fx;
        fUtama& w = startUp(fx);
        QVERIFY(fUser::exists());
        fUser& f = *fUser::existing();
        tambahUser(fx, f, "Kasir");
        QCOMPARE(fx.count("Pengguna"), qint64(1));

        QPointer<fUtama> alive(&w);
        fx.answerYes();   // should it ask
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(&w, Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(fx.lastMessage(), QStringLiteral("User belum anda berikan hak akses. Silahkan isi sebelum keluar."));
        QVERIFY(alive && w.isVisible());
        QVERIFY(fUser::existing() == &f && f.isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&f));

        beriAkses(fx, "Kasir", "User Management");
        w.ui.mKeluarx->trigger();
        QCOMPARE(fx.lastMessage(), QStringLiteral("Anda yakin ingin keluar?"));
        QVERIFY(!fUser::exists());
        QVERIFY(!w.isVisible());
    }

    // Sign-out closes the first-run user-management window with the child
    // windows, through its closing rule: a refusal keeps the user signed in.
    // On the first start, and after a full reset (sign-out then opens it).
    void signOutClosesTheFirstRunUserManagement_data()
    {
        QTest::addColumn<bool>("reset");
        QTest::newRow("first start") << false;
        QTest::newRow("after a full reset") << true;
    }
    void signOutClosesTheFirstRunUserManagement()
    {
        QFETCH(bool, reset);
        test::Fixture fx;
        fUtama* w = nullptr;
        if (reset) {
            fx.addUser("Admin", "1", DaftarAkses());
            w = &startUp(fx, "Admin", "1");
            test::gantiDatabase(fx, test::CaraGanti::Reset, QString());
            QCOMPARE(fx.count("Pengguna"), qint64(0));
            w->ui.mLogin->trigger();
        } else {
            w = &startUp(fx);
        }
        QVERIFY(fUser::exists() && fUser::existing()->isVisible() && !fUser::existing()->isShownModal());
        fUser& f = *fUser::existing();
        tambahUser(fx, f, "Pemilik");
        if (!reset) {
            fx.whenShown<fLogin>([](fLogin& l) { typeLogin(l, "Pemilik", "Rahasia1"); });
            w->ui.mLogin->trigger();
            QCOMPARE(namaUser, QStringLiteral("Pemilik"));
        }
        const qint64 masuk = idUser;
        QVERIFY(masuk != 0);

        fx.messages.clear();
        fx.answerYes();
        w->ui.mLogin->trigger();
        QCOMPARE(fx.messageTexts(), (QStringList{"Anda yakin ingin Logout?",
                                                 "User belum anda berikan hak akses. Silahkan isi sebelum keluar."}));
        QCOMPARE(idUser, masuk);
        QVERIFY(w->sudahLogin());
        QVERIFY(fUser::existing() == &f && f.isVisible());

        beriAkses(fx, "Pemilik", "User Management");
        fx.answerYes();
        w->ui.mLogin->trigger();
        QCOMPARE(idUser, qint64(0));
        QVERIFY(!w->sudahLogin());
        QVERIFY(!fUser::exists());
        QVERIFY(fx.unansweredQuestions.isEmpty());
    }

    // A report's preview goes at sign-out, as the report window does.
    void signOutClosesTheReportPreviews()
    {
        test::Fixture fx;
        fx.addUser("Budi", "1", {"Report Daftar Produk"});
        fx.db().execute("Insert Into Kategori (nm_kategori) Values ('Minuman')");
        fx.db().execute("Insert Into Satuan (nm_satuan) Values ('Pcs')");
        fx.db().execute("Insert Into Barang (nm_barang, id_kategori, id_satuan, harga_beli, harga_jual) "
                        "Values ('Kopi', 1, 1, 9000, 12000)");
        fUtama& w = startUp(fx, "Budi", "1");
        w.ui.mDaftarProduk->trigger();
        QVERIFY(fReportDataBarang::exists());
        QTest::mouseClick(fReportDataBarang::existing()->ui.Command3, Qt::LeftButton);
        QVERIFY(rpt::Report("CetakDaftarProduk").isShown());
        QVERIFY(adaPreviewTerbuka());

        fx.answerYes();
        w.ui.mLogin->trigger();
        QCOMPARE(idUser, qint64(0));
        QVERIFY(!fReportDataBarang::exists());
        QVERIFY(!adaPreviewTerbuka());
    }

    // The status bar's fixed text stays when a menu item passes its status
    // tip to the bar.
    void statusBarTextStays()
    {
        test::Fixture fx;
        fx.addUser("Budi", "1");
        fUtama& w = startUp(fx, "Budi", "1");
        const auto shownText = [&] {
            QStringList t;
            if (!w.ui.StatusBar1->currentMessage().isEmpty()) t << w.ui.StatusBar1->currentMessage();
            for (QLabel* l : w.ui.StatusBar1->findChildren<QLabel*>())
                if (l->isVisible() && !l->text().isEmpty()) t << l->text();
            return t;
        };
        QCOMPARE(shownText(), QStringList{"Sarvel POS - Point Of Sale"});
        for (QAction* a : {w.ui.mDataProduk, w.ui.mLogin, w.ui.mHakCipta}) {
            a->showStatusText(&w);
            QCOMPARE(shownText(), QStringList{"Sarvel POS - Point Of Sale"});
        }
    }

    void itemsThatDoNothing()
    {
        test::Fixture fx;
        fx.addUser("Budi", "1");
        fUtama& w = startUp(fx, "Budi", "1");
        const int before = int(fx.shown.size());
        for (QAction* a : {w.ui.mLapPiutang, w.ui.mSettingPrinter, w.ui.mPanduan}) {
            QVERIFY(a->isEnabled() && a->isVisible());
            a->trigger();
        }
        QVERIFY(fx.messages.empty());
        QCOMPARE(int(fx.shown.size()), before);
    }

    void guardedItemsWithoutRight()
    {
        test::Fixture fx;
        fx.addUser("Budi", "1", {"Data Satuan"});
        fUtama& w = startUp(fx, "Budi", "1");
        w.ui.mKategori->trigger();
        QCOMPARE(fx.lastMessage(), QStringLiteral("Anda tidak diijinkan untuk mengakses menu ini!"));
        QVERIFY(modeForm.isEmpty());
    }
};

SARVEL_TEST_MAIN_WITH_CHILD(FUtamaTest, programKeluar)
#include "test_fUtama.moc"
