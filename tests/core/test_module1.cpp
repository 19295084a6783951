// The shared procedures: reading db.txt, opening the database with its
// failure messages, the access check, and the stored password form.
#include "core/Home.h"
#include "core/Module1.h"
#include "core/Password.h"
#include "core/Schema.h"
#include "core/Setup.h"
#include "tests/support/Fixture.h"
#include "tests/support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

using namespace Module1;

namespace {

// A window for the access check to open.
class Probe : public gui::FormT<Probe> {
public:
    Probe() { setObjectName(QStringLiteral("Probe")); }
};

// The expected "not found" messages append the path and then " \rHubungi Programmer! \rCek
// db.txt!" to this prefix. For example, "/tidak/ada.db" gives "...di /tidak/ada.db \rHubungi...",
// and an empty db.txt leaves two blanks before the \r.
const QString kNotFoundPrefix = QStringLiteral("File Database tidak ditemukan di ");

}  // namespace

class Module1Test : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The rows show that only the last line counts, that CR LF, CR and LF all end a line, and that
    // blanks are kept. A line end after the last path adds no line: "/b/dua.db\r\n" gives
    // "/b/dua.db". An extra empty line does: "/a/satu.db\r\n\r\n" gives "".
    void dbTxtLastLineCounts_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("path");
        QTest::newRow("two lines CR LF") << QByteArray("/a/satu.db\r\n/b/dua.db\r\n") << "/b/dua.db";
        QTest::newRow("CR line ends") << QByteArray("/a/satu.db\r/b/dua.db\r") << "/b/dua.db";
        QTest::newRow("LF line ends") << QByteArray("/a/satu.db\n/b/dua.db\n") << "/b/dua.db";
        QTest::newRow("no final line end") << QByteArray("/a/satu.db\r\n/b/dua.db") << "/b/dua.db";
        QTest::newRow("spaces are kept") << QByteArray("  /a/satu.db \r\n") << "  /a/satu.db ";
        QTest::newRow("empty file") << QByteArray() << "";
        QTest::newRow("empty last line") << QByteArray("/a/satu.db\r\n\r\n") << "";
    }
    // BacaFileDb reads db.txt in the fixture's home and sets the shared lokasiDatabase, which the
    // comparison then reads.
    void dbTxtLastLineCounts()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, path);
        test::Fixture fx;
        fx.writeDbTxt(content);
        BacaFileDb();
        QCOMPARE(lokasiDatabase, path);
    }

    // informationIcon also decides the title: rows with the icon expect "Informasi", the others an
    // empty title. Each setup breaks one part of a home that otherwise opens.
    void openingFailuresShowTheirMessages_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("informationIcon");
        QTest::newRow("db.txt missing") << "no-dbtxt" << "File db.txt tidak ditemukan!" << false;
        QTest::newRow("home folder missing") << "no-folder" << "File database tidak ditemukan!" << false;
        QTest::newRow("empty db.txt") << "empty" << kNotFoundPrefix + " \rHubungi Programmer! \rCek db.txt!" << true;
        QTest::newRow("database missing") << "missing-db" << kNotFoundPrefix + "/tidak/ada.db \rHubungi Programmer! \rCek db.txt!" << true;
        QTest::newRow("not a database") << "not-db" << QStringLiteral("NOTDB") << true;
        QTest::newRow("wrong password") << "wrong-pw" << "File db.txt masih kosong isinya!" << false;
    }
    void openingFailuresShowTheirMessages()
    {
        QFETCH(QString, setup);
        QFETCH(QString, message);
        QFETCH(bool, informationIcon);
        test::Fixture fx;
        if (setup == "no-dbtxt") QFile::remove(Home::dbTxtPath());
        // This points the home at a folder that does not exist, so db.txt cannot be found there
        // either.
        if (setup == "no-folder") Home::setDir(fx.home() + "/tidak-ada");
        if (setup == "empty") fx.writeDbTxt("");
        if (setup == "missing-db") fx.writeDbTxt("/tidak/ada.db\r\n");
        // The file is 4096 'x' bytes, so it is not a database. It is still reported with the same
        // text as a missing database, and that text needs the full path, so the expected message
        // is set here.
        if (setup == "not-db") {
            QFile f(fx.home() + "/catatan.db");
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(4096, 'x'));
            f.close();
            fx.writeDbTxt(f.fileName().toUtf8());
            message = kNotFoundPrefix + f.fileName() + " \rHubungi Programmer! \rCek db.txt!";
        }
        if (setup == "wrong-pw") {
            QFile f(Home::passwordPath());
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("bukan-kuncinya\n");
        }
        // Each failure leaves koneksi closed and shows exactly one message.
        QVERIFY(!BukaKoneksi());
        QVERIFY(!koneksi.isOpen());
        QCOMPARE(fx.messages.size(), size_t(1));
        QCOMPARE(fx.messages[0].text, message);
        QCOMPARE(fx.messages[0].icon, informationIcon ? gui::Icon::Information : gui::Icon::None);
        QCOMPARE(fx.messages[0].title, informationIcon ? QStringLiteral("Informasi") : QString());
        // Only when db.txt cannot be reached is lokasiDatabase left empty. In the other rows it
        // holds whatever db.txt named.
        if (setup == "no-dbtxt" || setup == "no-folder") QVERIFY(lokasiDatabase.isEmpty());
        TutupKoneksi();   // after a failure: nothing to close, nothing shown
        QCOMPARE(fx.messages.size(), size_t(1));
        // This checks that the failed open did not create a database file at the missing path.
        QVERIFY(!QFile::exists("/tidak/ada.db"));
    }

    // db.txt is read again on each BukaKoneksi, so rewriting it between opens switches databases.
    // The first database has one user and the new one has none, which tells them apart.
    void changedDbTxtTakesEffectAtTheNextOperation()
    {
        test::Fixture fx;
        const QString other = fx.home() + "/cabang.db";
        // The second database is made with the same password, so only the path in db.txt differs
        // between the two opens.
        Schema::createDatabase(other, Home::databasePassword());
        fx.addUser("pemilik", "x");

        QVERIFY(BukaKoneksi());
        QCOMPARE(koneksi.scalar("Select count(*) From Pengguna"), qint64(1));
        TutupKoneksi();

        fx.writeDbTxt(other.toUtf8() + "\r\n");
        QVERIFY(BukaKoneksi());
        QCOMPARE(lokasiDatabase, other);
        QCOMPARE(koneksi.scalar("Select count(*) From Pengguna"), qint64(0));
        TutupKoneksi();
        QVERIFY(fx.messages.empty());
    }

    // mode is written into modeForm. "Form Besar" and an empty mode are expected modeless, while
    // "Form Kecil" and "form besar" are expected modal, so the comparison is case-sensitive. A
    // right stored in upper case is still granted.
    void accessCheck_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shownAs");   // "", "modal", "modeless"
        const QString refused = QStringLiteral("Anda tidak diijinkan untuk mengakses menu ini!");
        QTest::newRow("signed out") << "signed-out" << "Form Besar" << "Anda Harus Login Terlebih Dahulu!" << "";
        QTest::newRow("no right") << "no-right" << "Form Kecil" << refused << "";
        QTest::newRow("right") << "right" << "Form Kecil" << "" << "modal";
        QTest::newRow("right held twice") << "right-twice" << "Form Besar" << "" << "modeless";
        QTest::newRow("mode unset") << "right" << "" << "" << "modeless";
        QTest::newRow("other mode is modal") << "right" << "form besar" << "" << "modal";
        QTest::newRow("right in other case") << "right-other-case" << "" << "" << "modeless";
        QTest::newRow("user deleted") << "user-deleted" << "" << refused << "";
        QTest::newRow("id now names another user") << "id-reused" << "" << refused << "";
        QTest::newRow("database unreachable") << "unreachable" << "Form Kecil" << "CONNECTION" << "";
    }
    void accessCheck()
    {
        QFETCH(QString, situation);
        QFETCH(QString, mode);
        QFETCH(QString, message);
        QFETCH(QString, shownAs);
        test::Fixture fx;
        const QString akses = QStringLiteral("Data Kategori");
        QStringList rights;
        if (situation.startsWith("right")) rights << akses;
        if (situation == "right-twice") rights << akses;
        if (situation == "right-other-case") rights = QStringList{akses.toUpper()};
        if (situation == "no-right") rights << QStringLiteral("Data Satuan");
        if (situation == "user-deleted" || situation == "id-reused") rights << akses;
        const qint64 id = fx.addUser("kasir", "x", rights);
        if (situation != "signed-out") fx.signIn(id, "kasir");
        if (situation == "user-deleted") fx.db().execute("Delete From Pengguna");
        if (situation == "id-reused") fx.db().execute("Update Pengguna Set Nm_User = 'orang lain'");
        if (situation == "unreachable") fx.writeDbTxt("/tidak/ada.db\r\n");

        bool wasModal = false;
        // The callback records how Probe was shown and unloads it when modal, so showing it
        // returns and CekAkses can finish.
        fx.whenShown<Probe>([&](Probe& p) {
            wasModal = p.isShownModal();
            if (wasModal) p.unload();
        });
        modeForm = mode;
        namaAkses = akses;
        CekAkses(&Probe::instance());

        QVERIFY(modeForm.isEmpty());
        // The connection message ends with the path from db.txt, so only its prefix is compared.
        if (message == "CONNECTION") {
            QCOMPARE(fx.messages.size(), size_t(1));
            QVERIFY(fx.messages[0].text.startsWith(kNotFoundPrefix));
        } else if (message.isEmpty()) {
            QVERIFY(fx.messages.empty());
        } else {
            QCOMPARE(fx.messageTexts(), QStringList{message});
            QCOMPARE(fx.messages[0].icon, gui::Icon::Information);
            QCOMPARE(fx.messages[0].title, QStringLiteral("Informasi"));
        }
        QCOMPARE(fx.shown.contains("Probe"), !shownAs.isEmpty());
        if (!shownAs.isEmpty()) QCOMPARE(wasModal, shownAs == "modal");
    }

    void storedPasswordForms()
    {
        // The stored form differs from the typed text and is recognised by isHash. It matches only
        // the exact text, letter case included. Two hashes of one password differ.
        const QString stored = Password::hash(QStringLiteral("Rahasia1"));
        QVERIFY(stored != QStringLiteral("Rahasia1"));
        QVERIFY(Password::isHash(stored));
        QVERIFY(Password::matches(QStringLiteral("Rahasia1"), stored));
        QVERIFY(!Password::matches(QStringLiteral("rahasia1"), stored));
        QVERIFY(Password::hash(QStringLiteral("Rahasia1")) != stored);   // salted
        // A password an older file holds as typed: exact text only.
        QVERIFY(!Password::isHash(QStringLiteral("lama")));
        QVERIFY(Password::matches(QStringLiteral("lama"), QStringLiteral("lama")));
        QVERIFY(!Password::matches(QStringLiteral("LAMA"), QStringLiteral("lama")));
        QVERIFY(!Password::matches(QString(), QStringLiteral("lama")));
    }

    // The one notice of entries emptied by a change of database names each
    // once, in one order whichever window named it first.
    void noticeOfEmptiedEntries_data()
    {
        // The expected text sorts the names and drops repeats. It joins them with ", " and puts "
        // dan " before the last. For example, Supplier, Penjualan, Pelanggan, Pembelian gives
        // "Pelanggan, Pembelian, Penjualan dan Supplier".
        QTest::addColumn<QStringList>("jenis");
        QTest::addColumn<QString>("teks");
        const QString akhir = QStringLiteral(" yang sedang diisi belum disimpan dan telah dikosongkan. Silahkan isi kembali.");
        QTest::newRow("none") << QStringList{} << QString();
        QTest::newRow("one") << QStringList{"Supplier"} << "Data Supplier" + akhir;
        QTest::newRow("two, named twice") << QStringList{"Penjualan", "Pembelian", "Penjualan"}
                                          << "Data Pembelian dan Penjualan" + akhir;
        QTest::newRow("four") << QStringList{"Supplier", "Penjualan", "Pelanggan", "Pembelian"}
                              << "Data Pelanggan, Pembelian, Penjualan dan Supplier" + akhir;
    }
    void noticeOfEmptiedEntries()
    {
        QFETCH(QStringList, jenis);
        QFETCH(QString, teks);
        test::Fixture fx;
        for (const QString& j : jenis) IsianDikosongkan(j);
        KabarkanIsianDikosongkan();
        QCOMPARE(fx.messageTexts(), teks.isEmpty() ? QStringList{} : QStringList{teks});
        KabarkanIsianDikosongkan();   // told once
        QCOMPARE(fx.messages.size(), size_t(teks.isEmpty() ? 0 : 1));
    }

    // "=" on user and category names, and Like on category names, are expected to ignore letter
    // case: 'ADMIN' finds "Admin".
    void namesCompareWithoutLetterCase()
    {
        test::Fixture fx;
        fx.addUser("Admin", "x");
        fx.db().execute("Insert Into Kategori (nm_kategori) Values ('Minuman')");
        QCOMPARE(fx.count("Pengguna", "Nm_User = 'ADMIN'"), qint64(1));
        QCOMPARE(fx.count("Kategori", "nm_kategori = 'minuman'"), qint64(1));
        QCOMPARE(fx.count("Kategori", "nm_kategori Like '%NUM%'"), qint64(1));
    }

    void setUpNeverOverwrites()
    {
        test::Fixture fx;
        fx.addUser("pemilik", "x");
        const QByteArray key = Home::databasePassword();
        fx.writeDbTxt("/lain/tempat.db\r\n");
        fx.closeDb();
        // layOutHome on a complete home reports nothing created. The key, the user row and
        // db.txt's content all stay as they were.
        const Setup::Result r = Setup::layOutHome(fx.home());
        QVERIFY(!r.createdDbTxt && !r.createdPassword && !r.createdDatabase);
        QCOMPARE(Home::databasePassword(), key);
        QCOMPARE(key.size(), 14);
        QCOMPARE(fx.count("Pengguna"), qint64(1));
        QFile f(Home::passwordPath());
        // db.key must not be readable by group or others after set-up.
        QCOMPARE(f.permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
        BacaFileDb();
        QCOMPARE(lokasiDatabase, QStringLiteral("/lain/tempat.db"));
    }

    // A db.key without a password: the set-up says what is wrong and what to
    // do, and makes nothing (no database without its password).
    void setUpWithAnEmptyPasswordSetting()
    {
        QTemporaryDir dir;
        QFile key(dir.path() + "/db.key");
        QVERIFY(key.open(QIODevice::WriteOnly));
        key.close();
        QString error;
        // If layOutHome throws nothing, error stays empty and QVERIFY2 fails, printing it.
        try {
            Setup::layOutHome(dir.path());
        } catch (const std::exception& e) {
            error = QString::fromUtf8(e.what());
        }
        QVERIFY2(error.contains(dir.path() + "/db.key holds no database password"), qPrintable(error));
        QVERIFY(error.contains("Write the password into it") && error.contains("remove the file"));
        // Nothing but the empty db.key is left in the folder, so no database or db.txt was made
        // without a password.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"db.key"});
    }

    // db.key open to the other users of the machine: made owner-only when
    // it is ours; left as it is, with one warning per run, when it is not.
    void passwordSettingOpenToOthers()
    {
        test::Fixture fx;
        QFile key(Home::passwordPath());
        const auto open = QFile::ReadGroup | QFile::ReadOther;
        // Group and other read are added to the fixture's own db.key before opening.
        QVERIFY(key.setPermissions(key.permissions() | open));
        QVERIFY(BukaKoneksi());
        TutupKoneksi();
        QVERIFY(fx.messages.empty());
        // Opening a db.key the process owns silently removes group and other read and write.
        QCOMPARE(key.permissions() & (open | QFile::WriteGroup | QFile::WriteOther), QFile::Permissions());

        // Giving db.key to another owner with chown needs root, so without it the rest is skipped.
        if (::geteuid() != 0) QSKIP("handing db.key to another user needs root");
        QVERIFY(::chown(QFile::encodeName(key.fileName()).constData(), 65534, 65534) == 0);
        QVERIFY(key.setPermissions(key.permissions() | open));
        QVERIFY(BukaKoneksi());
        // The second open adds no message: the warning is shown once per run.
        QVERIFY(BukaKoneksi());
        TutupKoneksi();
        QCOMPARE(fx.messages.size(), size_t(1));
        QVERIFY(fx.messages[0].text.startsWith("File db.key (kata sandi database) di " + fx.home() +
                                               " dapat dibaca oleh pengguna lain"));
        QCOMPARE(fx.messages[0].icon, gui::Icon::Exclamation);
        // A db.key owned by someone else keeps its open permissions.
        QVERIFY((key.permissions() & open) == open);
    }
};

SARVEL_TEST_MAIN(Module1Test)
#include "test_module1.moc"
