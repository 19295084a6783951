// Another workstation holding the database's lock: a child process (a copy of
// this test) opens the database, takes its lock and holds it for a while. The
// waiting time is shortened for the tests; it is 30 s in the program.
#include "core/Home.h"
#include "core/Module1.h"
#include "core/Password.h"
#include "core/Pesan.h"
#include "masterdata/fKategori.h"
#include "platform/db/KeyCache.h"
#include "shell/fLogin.h"
#include "tests/support/Fixture.h"
#include "tests/support/TestMain.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QThread>

#include <cstdio>
#include <memory>

using namespace Module1;

namespace {

// ---------------------------------------------------------------- the child

// args: the home folder, "exclusive" (nobody may even read) or "immediate"
// (others read, nobody writes), and how many milliseconds to hold the lock.
int tahanKunci(const QStringList& args)
{
    Home::setDir(args.value(0));
    try {
        db::Connection c;
        c.open(Home::defaultDatabasePath(), Home::databasePassword());
        c.execute(args.value(1) == QLatin1String("exclusive") ? "BEGIN EXCLUSIVE" : "BEGIN IMMEDIATE");
        std::printf("siap\n");
        std::fflush(stdout);
        QThread::msleep(args.value(2).toULong());
        c.execute("ROLLBACK");
    } catch (const db::Error& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}

// ---------------------------------------------------------------- the tests

// The other workstation: holds the lock from when it says it is ready.
class KomputerLain {
public:
    KomputerLain(test::Fixture& fx, const char* mode, int ms)
        : p_(test::startChild({fx.home(), QString::fromLatin1(mode), QString::number(ms)}))
    {
    }
    ~KomputerLain()
    {
        if (p_->state() != QProcess::NotRunning) {
            p_->kill();
            p_->waitForFinished(10000);
        }
    }
    bool siap()
    {
        while (!p_->canReadLine())
            if (!p_->waitForReadyRead(30000)) return false;
        return p_->readLine().trimmed() == "siap";
    }
    bool selesai() { return p_->waitForFinished(30000) && p_->exitCode() == 0; }

private:
    std::unique_ptr<QProcess> p_;
};

// Sets the waiting time for one test.
class WaktuTunggu {
public:
    explicit WaktuTunggu(int ms) : lama_(db::busyTimeout()) { db::setBusyTimeout(ms); }
    ~WaktuTunggu() { db::setBusyTimeout(lama_); }

private:
    int lama_;
};

}  // namespace

class KunciDatabaseTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Locked past the waiting time: waited for once, then said to be busy
    // (not missing), and the derived-key cache stays in use; once the lock
    // is gone the database opens again at once.
    void busyDatabaseIsWaitedForOnceAndReportedAsBusy()
    {
        test::Fixture fx;
        constexpr int kTunggu = 2000;
        WaktuTunggu tunggu(kTunggu);
        QVERIFY(BukaKoneksi());   // the key of this file is derived and kept
        TutupKoneksi();
        QVERIFY(db::KeyCache::enabled());

        // The lock goes away between one and two waiting times.
        KomputerLain lain(fx, "exclusive", kTunggu * 3 / 2);
        QVERIFY(lain.siap());
        QElapsedTimer jam;
        jam.start();
        QVERIFY(!BukaKoneksi());
        const qint64 lama = jam.elapsed();
        QVERIFY(!koneksi.isOpen());
        QCOMPARE(fx.messageTexts(), QStringList{Pesan::kDatabaseSibuk});
        QCOMPARE(fx.messages[0].icon, gui::Icon::Information);
        QCOMPARE(fx.messages[0].title, QStringLiteral("Informasi"));
        QVERIFY2(lama >= kTunggu * 9 / 10 && lama < kTunggu * 7 / 5, qPrintable(QString::number(lama)));
        QVERIFY(db::KeyCache::enabled());

        QVERIFY(lain.selesai());
        QVERIFY(BukaKoneksi());
        TutupKoneksi();
        QCOMPARE(fx.messages.size(), size_t(1));
        QVERIFY(db::KeyCache::enabled());
    }

    // A statement that waits for another workstation's lock shows the wait
    // cursor until it has finished; the save then goes through.
    void saveWaitingForALockShowsTheWaitCursor()
    {
        test::Fixture fx;
        WaktuTunggu tunggu(20000);
        fx.signIn(fx.addUser("Budi", "1", {"Data Kategori"}), "Budi");
        const db::BusyListener asli = db::busyListener();
        QVERIFY(asli);
        QList<int> kursor;   // the override cursor each time the listener has run
        db::setBusyListener([&](bool menunggu) {
            asli(menunggu);
            kursor << (QApplication::overrideCursor() ? int(QApplication::overrideCursor()->shape()) : -1);
        });
        struct Pulihkan {
            db::BusyListener l;
            ~Pulihkan() { db::setBusyListener(l); }
        } pulihkan{asli};

        KomputerLain lain(fx, "immediate", 3000);
        QVERIFY(lain.siap());
        fx.whenShown<fKategori>([&](fKategori& f) {
            QTest::keyClicks(f.ui.Text1, "Minuman");
            QTest::keyClick(f.ui.Text1, Qt::Key_Return);
            QTest::keyClicks(f.ui.Text2, "dingin");
            QTest::keyClick(f.ui.Text2, Qt::Key_Return);   // saves
            QCOMPARE(f.ui.ListView1->count(), 1);
            f.ui.Command2->click();
        });
        modeForm = kFormKecil;
        namaAkses = QStringLiteral("Data Kategori");
        CekAkses(&fKategori::instance());

        QCOMPARE(kursor, (QList<int>{int(Qt::WaitCursor), -1}));
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(fx.messages.empty());
        QCOMPARE(fx.count("Kategori", "nm_kategori = 'Minuman'"), qint64(1));
        QVERIFY(lain.selesai());
    }

    // A password stored as typed is stored hashed at sign-in; when that
    // cannot be written (the file locked past the waiting time) the sign-in
    // still succeeds, and the next one stores the hash.
    void signInWhileTheRehashCannotBeWritten()
    {
        test::Fixture fx;
        WaktuTunggu tunggu(500);
        const qint64 id = fx.addUser("Lama", "teks", {}, false);
        const auto masuk = [&] {
            idUser = 0;
            fx.whenShown<fLogin>([](fLogin& f) {
                QTest::keyClicks(f.ui.Text1, "Lama");
                QTest::keyClicks(f.ui.Text2, "teks");
                QTest::keyClick(f.ui.Text2, Qt::Key_Return);
                if (!f.isUnloaded()) f.discard();   // refused: out of the dialog
            });
            fLogin::instance().showModal();
        };
        const auto tersimpan = [&] { return fx.db().query("Select Password From Pengguna").fields(0).toString(); };

        {
            KomputerLain lain(fx, "immediate", 20000);
            QVERIFY(lain.siap());
            masuk();
            QVERIFY(fx.messages.empty());
            QCOMPARE(idUser, id);
            QVERIFY(!fLogin::exists());
            QCOMPARE(tersimpan(), QStringLiteral("teks"));
        }

        masuk();
        QCOMPARE(idUser, id);
        QVERIFY(Password::isHash(tersimpan()));
        QVERIFY(Password::matches("teks", tersimpan()));
    }
};

SARVEL_TEST_MAIN_WITH_CHILD(KunciDatabaseTest, tahanKunci)
#include "test_kunciDatabase.moc"
