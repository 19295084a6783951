// Backup and restore of the database file, driven through the main window's
// menu, checked on the real files.
#include "core/Home.h"
#include "core/Module1.h"
#include "core/Schema.h"
#include "shell/fBackupDB.h"
#include "shell/fRestoreDB.h"
#include "shell/fUtama.h"
#include "tests/support/CatatDisk.h"
#include "tests/support/Fixture.h"
#include "tests/support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

#include <cerrno>
#include <cstring>

using namespace Module1;

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

const QStringList kRights = {"Backup Database", "Restore Database"};

qint64 signInAdmin(test::Fixture& fx)
{
    const qint64 id = fx.addUser("Admin", "1", kRights);
    fx.signIn(id, "Admin");
    return id;
}

void addCategories(test::Fixture& fx, int n)
{
    for (int i = 0; i < n; ++i)
        fx.db().execute("Insert Into Kategori (nm_kategori, Keterangan) Values (?, 'x')", {QString("K%1").arg(i)});
}

// Opens the backup window from the menu and backs up to target.
void backupTo(test::Fixture& fx, const QString& target)
{
    fx.fileAnswers.push_back(target);
    fx.whenShown<fBackupDB>([](fBackupDB& f) {
        QTest::mouseClick(f.ui.Command2, Qt::LeftButton);
        QTest::keyClick(f.ui.Command2, Qt::Key_Escape);
    });
    fUtama::instance().ui.mBackupDB->trigger();
}

// Opens the restore window from the menu and restores from source.
void restoreFrom(test::Fixture& fx, const QString& source)
{
    fx.fileAnswers.push_back(source);
    fx.whenShown<fRestoreDB>([](fRestoreDB& f) {
        QTest::mouseClick(f.ui.Command3, Qt::LeftButton);
        QTest::mouseClick(f.ui.Command1, Qt::LeftButton);
        QTest::keyClick(f.ui.Command1, Qt::Key_Escape);
    });
    fUtama::instance().ui.mRestoreDB->trigger();
}

// Files in the home folder that are neither the set-up's nor named here.
QStringList strayFiles(const test::Fixture& fx, const QStringList& expected)
{
    QStringList out;
    for (const QString& n : QDir(fx.home()).entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (!QStringList{"db.txt", "db.key", "sarvel.db"}.contains(n) && !expected.contains(n)) out << n;
    return out;
}

}  // namespace

class BackupRestoreTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void backupThenRestoreRoundTripsByteForByte()
    {
        test::Fixture fx;
        const qint64 id = signInAdmin(fx);
        addCategories(fx, 3);
        fx.closeDb();
        const QString backup = fx.home() + "/cadangan.db";

        bool ran = false;
        fx.fileAnswers = {backup};
        fx.whenShown<fBackupDB>([&](fBackupDB& f) {
            QCOMPARE(f.windowTitle(), QStringLiteral("Backup Database"));
            QVERIFY(f.isShownModal());
            QCOMPARE(f.ui.Text1->text(), fx.dbPath());
            QVERIFY(f.ui.Text2->text().isEmpty());
            QVERIFY(!f.ui.Text1->isEnabled() && !f.ui.Text2->isEnabled());
            QTest::mouseClick(f.ui.Command2, Qt::LeftButton);
            QCOMPARE(fx.fileDialogs.back().save, true);
            QCOMPARE(fx.fileDialogs.back().filter, QStringLiteral("Database Sarvel POS|*.db"));
            QCOMPARE(f.ui.Text2->text(), backup);
            QCOMPARE(fx.messageTexts(), QStringList{"Backup Database Berhasil..."});
            QCOMPARE(fx.messages[0].icon, gui::Icon::Information);
            QCOMPARE(fx.messages[0].title, QStringLiteral("Informasi"));
            QVERIFY(f.isVisible());
            QTest::keyClick(f.ui.Command2, Qt::Key_Escape);   // "&Keluar"
            ran = true;
        });
        fUtama::instance().ui.mBackupDB->trigger();
        QVERIFY(ran);
        QVERIFY(!fBackupDB::exists());
        const QByteArray saved = readAll(fx.dbPath());
        QCOMPARE(readAll(backup), saved);

        // The shop works on; then the backup is put back.
        addCategories(fx, 2);
        fx.db().execute("Delete From Kategori Where nm_kategori = 'K0'");
        fx.closeDb();
        QVERIFY(readAll(fx.dbPath()) != saved);

        ran = false;
        fx.messages.clear();
        fx.fileAnswers = {backup};
        fx.whenShown<fRestoreDB>([&](fRestoreDB& f) {
            QCOMPARE(f.windowTitle(), QStringLiteral("Restore Database"));
            QVERIFY(f.isShownModal());
            QCOMPARE(f.ui.Text1->text(), fx.dbPath());
            QVERIFY(f.ui.Text2->text().isEmpty());
            QTest::mouseClick(f.ui.Command3, Qt::LeftButton);
            QCOMPARE(fx.fileDialogs.back().save, false);
            QCOMPARE(fx.fileDialogs.back().filter, QStringLiteral("Database Sarvel POS|*.db"));
            QCOMPARE(fx.fileDialogs.back().initialDir, fx.dbPath());
            QCOMPARE(f.ui.Text2->text(), backup);
            QTest::mouseClick(f.ui.Command1, Qt::LeftButton);
            QCOMPARE(fx.messageTexts(), QStringList{"Restore Database Berhasil..."});
            QCOMPARE(fx.messages[0].icon, gui::Icon::Information);
            QCOMPARE(fx.messages[0].title, QStringLiteral("Informasi"));
            QVERIFY(f.isVisible());
            QTest::keyClick(f.ui.Command1, Qt::Key_Escape);
            ran = true;
        });
        fUtama::instance().ui.mRestoreDB->trigger();
        QVERIFY(ran);
        QCOMPARE(readAll(fx.dbPath()), saved);
        QCOMPARE(fx.count("Kategori"), qint64(3));
        QCOMPARE(fx.count("Kategori", "nm_kategori = 'K0'"), qint64(1));
        // The database stays readable by its owner only; the copy left nothing beside it.
        QCOMPARE(QFile::permissions(fx.dbPath()) & 0x0077, QFileDevice::Permissions());
        QCOMPARE(strayFiles(fx, {"cadangan.db"}), QStringList());
        // The session goes on unchanged.
        QCOMPARE(idUser, id);
        QCOMPARE(namaUser, QStringLiteral("Admin"));
    }

    void backupOverAnExistingFileReplacesIt()
    {
        test::Fixture fx;
        signInAdmin(fx);
        fx.closeDb();
        const QString backup = fx.home() + "/cadangan.db";
        writeAll(backup, "backup lama");
        backupTo(fx, backup);
        QCOMPARE(fx.messageTexts(), QStringList{"Backup Database Berhasil..."});
        QCOMPARE(readAll(backup), readAll(fx.dbPath()));
    }

    // A backup is told made only once it is on disk under its name: the copy
    // renamed into place, then its folder flushed. A folder that cannot be
    // flushed makes a failed backup; a restore is flushed the same way.
    void aBackupIsOnDiskBeforeItIsTold()
    {
        test::Fixture fx;
        signInAdmin(fx);
        addCategories(fx, 1);
        fx.closeDb();
        const QString folder = fx.home() + "/cadangan";
        QVERIFY(QDir().mkpath(folder));
        const QString backup = folder + "/cadangan.db";
        {
            test::CatatDisk disk;
            backupTo(fx, backup);
            QCOMPARE(fx.messageTexts(), QStringList{"Backup Database Berhasil..."});
            QVERIFY2(disk.diDisk(backup), qPrintable(disk.langkah.join('\n')));
        }
        {
            fx.messages.clear();
            test::CatatDisk disk;
            disk.gagalkan = folder;
            backupTo(fx, folder + "/kedua.db");
            QCOMPARE(fx.messageTexts(),
                     QStringList{"Backup Database Gagal!\rFile " + QDir::toNativeSeparators(folder + "/kedua.db") +
                                 " tidak bisa ditulis: " + QString::fromLocal8Bit(std::strerror(EIO))});
        }
        {
            fx.messages.clear();
            test::CatatDisk disk;
            restoreFrom(fx, backup);
            QCOMPARE(fx.messageTexts(), QStringList{"Restore Database Berhasil..."});
            QVERIFY2(disk.diDisk(fx.dbPath()), qPrintable(disk.langkah.join('\n')));
        }
    }

    void backupCancelledOrRefused()
    {
        test::Fixture fx;
        signInAdmin(fx);
        addCategories(fx, 1);
        fx.closeDb();
        const QByteArray before = readAll(fx.dbPath());
        QVERIFY(QFile::link(fx.dbPath(), fx.home() + "/tautan.db"));

        struct Case {
            QString target;
            QString message;
        };
        const QString self = QStringLiteral("File backup tidak boleh sama dengan file database!");
        const std::vector<Case> cases = {
            {"", ""},                                                   // cancelled: nothing at all
            {fx.home() + "/./sarvel.db", self},                         // the same file by another text
            {fx.home() + "/tautan.db", self},                           // ... or through a link
            {fx.home() + "/tidak-ada/cadangan.db", "Backup Database Gagal!\r"},   // folder missing
        };
        for (const Case& c : cases) {
            fx.messages.clear();
            fx.fileAnswers = {c.target};
            fx.whenShown<fBackupDB>([&](fBackupDB& f) {
                f.ui.Command2->click();
                QCOMPARE(f.ui.Text2->text(), c.target);
                f.ui.Command1->click();
            });
            fUtama::instance().ui.mBackupDB->trigger();
            if (c.message.isEmpty()) {
                QVERIFY(fx.messages.empty());
            } else {
                QCOMPARE(fx.messages.size(), size_t(1));
                QVERIFY2(fx.lastMessage().startsWith(c.message), qPrintable(fx.lastMessage()));
            }
            QCOMPARE(readAll(fx.dbPath()), before);
        }
        QCOMPARE(fx.count("Kategori"), qint64(1));
        QCOMPARE(strayFiles(fx, {"tautan.db"}), QStringList());
    }

    // A backup is never written over the program's own files, whatever the
    // spelling of the path: the password setting and the location (the
    // database could never be opened again), the database's journal, or any
    // other file of the home folder but a database file. The database here
    // lies in a folder of its own, as on a server.
    void backupNeverReplacesTheProgramsOwnFiles()
    {
        test::Fixture fx;
        signInAdmin(fx);
        addCategories(fx, 2);
        fx.closeDb();
        QTemporaryDir server;
        QTemporaryDir lain;
        const QString db = server.path() + "/toko.db";
        QVERIFY(QFile::copy(fx.dbPath(), db));
        fx.writeDbTxt(QFile::encodeName(db));
        const QString h = fx.home();
        writeAll(h + "/catatan.txt", "catatan toko");
        writeAll(db + "-journal", QByteArray());
        QVERIFY(QDir(h).mkdir("sub"));
        QVERIFY(QFile::link(h + "/db.key", lain.path() + "/kunci.db"));
        QVERIFY(QFile::link(h, lain.path() + "/rumah"));
        QVERIFY(::link(QFile::encodeName(h + "/db.key").constData(),
                       QFile::encodeName(lain.path() + "/salinan-kunci.db").constData()) == 0);

        const QString refused = "File tujuan tidak boleh file pengaturan program (db.key / db.txt), jurnal database, "
                                "atau file lain di folder program selain file database (*.db).\r";
        struct Case {
            const char* what;
            QString target;
            bool allowed;
        };
        const std::vector<Case> cases = {
            {"the password setting", h + "/db.key", false},
            {"the location", h + "/db.txt", false},
            {"the password setting through \"..\"", h + "/sub/../db.key", false},
            {"the location in other letters", h + "/DB.TXT", false},
            {"the password setting through a link", lain.path() + "/kunci.db", false},
            {"the location through a linked folder", lain.path() + "/rumah/db.txt", false},
            {"a second name of the password setting", lain.path() + "/salinan-kunci.db", false},
            {"the database's journal", db + "-journal", false},
            {"the database's write-ahead log", server.path() + "/./toko.db-wal", false},
            {"the default database's journal", h + "/sarvel.db-journal", false},
            {"another file of the home folder", h + "/catatan.txt", false},
            {"a new file in the home folder that is no database", h + "/cadangan", false},
            {"a database file in the home folder", h + "/sarvel.db", true},
            {"any file elsewhere", lain.path() + "/cadangan.mdb", true},
        };
        const QByteArray key = readAll(h + "/db.key");
        const QByteArray txt = readAll(h + "/db.txt");
        for (const Case& c : cases) {
            const QByteArray before = readAll(c.target);
            fx.messages.clear();
            backupTo(fx, c.target);
            if (c.allowed) {
                QCOMPARE(fx.messageTexts(), QStringList{"Backup Database Berhasil..."});
                QCOMPARE(readAll(c.target), readAll(db));
            } else {
                QVERIFY2(fx.messageTexts() == QStringList{refused + QDir::toNativeSeparators(c.target)},
                         qPrintable(QString(c.what) + ": " + fx.messageTexts().join(" / ")));
                QCOMPARE(fx.messages[0].title, QStringLiteral("Informasi"));
                QCOMPARE(readAll(c.target), before);
            }
            QCOMPARE(readAll(h + "/db.key"), key);
            QCOMPARE(readAll(h + "/db.txt"), txt);
        }
        QCOMPARE(readAll(h + "/cadangan"), QByteArray("<missing>"));
        // The shop's database still opens.
        QVERIFY(BukaKoneksi());
        QCOMPARE(koneksi.scalar("Select count(*) From Kategori"), qint64(2));
        TutupKoneksi();
    }

    // A restore whose database location names one of the program's own files
    // refuses to copy over it.
    void restoreNeverReplacesTheProgramsOwnFiles_data()
    {
        QTest::addColumn<QString>("location");
        QTest::newRow("the password setting") << "db.key";
        QTest::newRow("the location itself") << "db.txt";
        QTest::newRow("a link to the password setting") << "tautan.db";
    }
    void restoreNeverReplacesTheProgramsOwnFiles()
    {
        QFETCH(QString, location);
        test::Fixture fx;
        addCategories(fx, 1);
        fx.closeDb();
        const QString h = fx.home();
        const QString backup = h + "/cadangan.db";
        QVERIFY(QFile::copy(fx.dbPath(), backup));
        QVERIFY(QFile::link(h + "/db.key", h + "/tautan.db"));
        const QByteArray key = readAll(h + "/db.key");
        const QByteArray txt = readAll(h + "/db.txt");

        lokasiDatabase = h + "/" + location;   // as db.txt would name it
        fx.fileAnswers = {backup};
        fx.whenShown<fRestoreDB>([](fRestoreDB& f) {
            f.ui.Command3->click();
            f.ui.Command1->click();
            f.ui.Command2->click();
        });
        fRestoreDB::instance().showModal();
        QCOMPARE(fx.messageTexts(),
                 QStringList{"File tujuan tidak boleh file pengaturan program (db.key / db.txt), jurnal database, "
                             "atau file lain di folder program selain file database (*.db).\r" +
                             QDir::toNativeSeparators(lokasiDatabase) + "\rRestore dibatalkan, database tidak diubah."});
        QCOMPARE(readAll(h + "/db.key"), key);
        QCOMPARE(readAll(h + "/db.txt"), txt);
        QCOMPARE(fx.count("Kategori"), qint64(1));
    }

    void restoreNeedsAChosenFile()
    {
        test::Fixture fx;
        signInAdmin(fx);
        fx.closeDb();
        const QByteArray before = readAll(fx.dbPath());
        fx.fileAnswers = {fx.home() + "/cadangan.db", ""};
        fx.whenShown<fRestoreDB>([&](fRestoreDB& f) {
            QTest::mouseClick(f.ui.Command1, Qt::LeftButton);
            QCOMPARE(fx.messageTexts(), QStringList{"Anda belum memilih file database yang akan di restore"});
            QCOMPARE(fx.messages[0].icon, gui::Icon::Information);
            QCOMPARE(fx.messages[0].title, QStringLiteral("Informasi"));
            QCOMPARE(test::focusName(&f), QStringLiteral("Command3"));

            // A cancelled choice drops the earlier one.
            f.ui.Command3->click();
            QCOMPARE(f.ui.Text2->text(), fx.home() + "/cadangan.db");
            f.ui.Command3->click();
            QVERIFY(f.ui.Text2->text().isEmpty());
            f.ui.Command1->click();
            QCOMPARE(fx.messages.size(), size_t(2));
            f.ui.Command2->click();
        });
        fUtama::instance().ui.mRestoreDB->trigger();
        QCOMPARE(readAll(fx.dbPath()), before);
    }

    void restoreRefusesWhatIsNotASoundDatabase_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        const QString keep = QStringLiteral("\rRestore dibatalkan, database tidak diubah.");
        QTest::newRow("text file") << "text" << " bukan database Sarvel POS atau memakai password lain!" + keep;
        QTest::newRow("plain SQLite") << "plain" << " bukan database Sarvel POS atau memakai password lain!" + keep;
        QTest::newRow("other password") << "password" << " bukan database Sarvel POS atau memakai password lain!" + keep;
        QTest::newRow("damaged page") << "damaged" << " rusak (gagal pemeriksaan integritas)!" + keep;
        QTest::newRow("half the database") << "half" << " bukan database Sarvel POS atau memakai password lain!" + keep;
        QTest::newRow("all but its last page") << "short" << " bukan database Sarvel POS atau memakai password lain!" + keep;
        QTest::newRow("no tables of this program") << "other program"
                                                   << " bukan database Sarvel POS atau memakai password lain!" + keep;
        QTest::newRow("one table missing") << "eleven" << " bukan database Sarvel POS atau memakai password lain!" + keep;
        QTest::newRow("empty file") << "empty" << " bukan database Sarvel POS atau memakai password lain!" + keep;
        QTest::newRow("the database itself") << "self" << "File backup sama dengan file database!" + keep;
    }
    void restoreRefusesWhatIsNotASoundDatabase()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        test::Fixture fx;
        signInAdmin(fx);
        addCategories(fx, 2);
        fx.closeDb();
        const QByteArray before = readAll(fx.dbPath());

        QString source = fx.home() + "/pilihan.db";
        if (kind == "text") {
            writeAll(source, QByteArray(8192, 'x'));
        } else if (kind == "plain") {
            writeAll(source, QByteArray("SQLite format 3\0", 16) + QByteArray(4080, '\0'));
        } else if (kind == "password") {
            Schema::createDatabase(source, "password-lain-123");
        } else if (kind == "damaged") {
            // A full copy with one byte changed in the page of the categories.
            const qint64 page = fx.db().scalar("Select rootpage From sqlite_master Where name = 'Kategori'");
            const qint64 size = fx.db().scalar("PRAGMA page_size");
            fx.closeDb();
            QByteArray bytes = before;
            const qsizetype at = qsizetype((page - 1) * size + size / 2);
            QVERIFY(at < bytes.size());
            bytes[at] = char(bytes[at] ^ 0x5a);
            writeAll(source, bytes);
        } else if (kind == "half" || kind == "short") {
            const qint64 size = fx.db().scalar("PRAGMA page_size");
            fx.closeDb();
            writeAll(source, before.left(kind == "half" ? before.size() / 2 : before.size() - qsizetype(size)));
        } else if (kind == "other program") {
            // Opens with this workstation's password setting and is sound.
            db::Connection::create(source, Home::databasePassword(),
                                   "Create Table Catatan (isi TEXT); Insert Into Catatan Values ('x');");
        } else if (kind == "eleven") {
            Schema::createDatabase(source, Home::databasePassword());
            db::Connection c;
            c.open(source, Home::databasePassword());
            c.execute("Drop Table Harga");
        } else if (kind == "empty") {
            writeAll(source, QByteArray());
        } else {
            source = fx.home() + "/./sarvel.db";
        }

        restoreFrom(fx, source);
        QCOMPARE(fx.messages.size(), size_t(1));
        if (kind == "self")
            QCOMPARE(fx.lastMessage(), message);
        else
            QCOMPARE(fx.lastMessage(), "File " + source + message);
        QCOMPARE(fx.messages[0].title, QStringLiteral("Informasi"));
        QCOMPARE(readAll(fx.dbPath()), before);
        QCOMPARE(fx.count("Kategori"), qint64(2));
    }

    void restoreReplacesADatabaseThatNoLongerOpens()
    {
        test::Fixture fx;
        addCategories(fx, 2);
        fx.closeDb();
        const QString backup = fx.home() + "/cadangan.db";
        QVERIFY(QFile::copy(fx.dbPath(), backup));
        // The database file is spoilt, and beside it lies the journal of a
        // write that never finished: rolled back into the restored file, it
        // would spoil that one too.
        const QString other = fx.home() + "/lain.db";
        Schema::createDatabase(other, Home::databasePassword());
        {
            db::Connection c;
            c.open(other, Home::databasePassword());
            c.execute("PRAGMA cache_size = 2");
            db::Transaction t(c);
            for (int i = 0; i < 200; ++i) c.execute("Insert Into Harga (tgl_update) Values (?)", {QString(300, 'h')});
            QVERIFY(QFile::copy(other + "-journal", fx.dbPath() + "-journal"));
        }
        QVERIFY(QFileInfo(fx.dbPath() + "-journal").size() > 512);
        writeAll(fx.dbPath(), QByteArray());

        lokasiDatabase = fx.dbPath();   // as the failed opening left it
        fx.fileAnswers = {backup};
        fx.whenShown<fRestoreDB>([](fRestoreDB& f) {
            f.ui.Command3->click();
            f.ui.Command1->click();
            f.ui.Command2->click();
        });
        fRestoreDB::instance().showModal();
        QCOMPARE(fx.messageTexts(), QStringList{"Restore Database Berhasil..."});
        QCOMPARE(readAll(fx.dbPath()), readAll(backup));
        QVERIFY(!QFile::exists(fx.dbPath() + "-journal"));
        QCOMPARE(fx.count("Kategori"), qint64(2));
    }

    void restoreCannotHandTheSessionAnotherUsersRights()
    {
        test::Fixture fx;
        const qint64 id = signInAdmin(fx);
        fx.closeDb();

        // A backup from another shop: there the same key belongs to "Kasir",
        // and an "Admin" with every right has another key.
        const QString other = fx.home() + "/toko-lain.db";
        Schema::createDatabase(other, Home::databasePassword());
        {
            db::Connection c;
            c.open(other, Home::databasePassword());
            c.execute("Insert Into Pengguna (Id_User, Nm_User, Password) Values (?, 'Kasir', 'x')", {id});
            c.execute("Insert Into Pengguna (Id_User, Nm_User, Password) Values (?, 'Admin', 'x')", {id + 1});
            for (const QString& r : kRights) {
                c.execute("Insert Into Akses (Id_User, Akses) Values (?, ?)", {id, r});
                c.execute("Insert Into Akses (Id_User, Akses) Values (?, ?)", {id + 1, r});
            }
        }
        restoreFrom(fx, other);
        QCOMPARE(fx.messageTexts(), QStringList{"Restore Database Berhasil..."});
        QCOMPARE(readAll(fx.dbPath()), readAll(other));

        // Still signed in as before, but the rights of neither user carry over.
        QCOMPARE(idUser, id);
        QCOMPARE(namaUser, QStringLiteral("Admin"));
        fx.messages.clear();
        const QStringList shown = fx.shown;
        // Should one open all the same, it goes at once (and shows in fx.shown).
        fx.whenShown<fBackupDB>([](fBackupDB& f) { f.discard(); });
        fx.whenShown<fRestoreDB>([](fRestoreDB& f) { f.discard(); });
        fUtama::instance().ui.mBackupDB->trigger();
        fUtama::instance().ui.mRestoreDB->trigger();
        QCOMPARE(fx.messageTexts(), QStringList(2, "Anda tidak diijinkan untuk mengakses menu ini!"));
        QCOMPARE(fx.shown, shown);
    }
};

SARVEL_TEST_MAIN(BackupRestoreTest)
#include "test_backupRestore.moc"
