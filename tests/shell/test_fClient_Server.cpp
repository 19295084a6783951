// The database-location dialog, driven through the main window's menu.
#include "core/Home.h"
#include "core/Module1.h"
#include "core/Schema.h"
#include "shell/fBackupDB.h"
#include "shell/fClient_Server.h"
#include "shell/fUtama.h"
#include "tests/support/CatatDisk.h"
#include "tests/support/Fixture.h"
#include "tests/support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Module1;

namespace {

// Returns the file's bytes, or the marker "<missing>" when it cannot be opened, so an expected
// empty db.txt (an empty array) never matches a file that is absent or is a folder.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A signed-in user who holds the rights of the database windows.
qint64 signInAdmin(test::Fixture& fx)
{
    // Signs in a user holding both database rights and returns the id, so a test can enter the
    // same user into a second database and pass the access check there.
    const qint64 id = fx.addUser("Admin", "1", {"Setting Database", "Backup Database"});
    fx.signIn(id, "Admin");
    fx.closeDb();
    return id;
}

}  // namespace

// Each slot builds its own Fixture, opens the dialog modal and drives it inside a whenShown
// callback; every callback ends on Command2, after which the test checks that no instance is left.
class FClientServerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void showsTheLastLineAndSavesOneLine()
    {
        test::Fixture fx;
        signInAdmin(fx);
        // db.txt holds two CRLF lines, an old path first; the dialog must show only the last line,
        // and after the save the file must hold exactly one line.
        fx.writeDbTxt("/lama/sarvel.db\r\n" + fx.dbPath().toUtf8() + "\r\n");
        bool ran = false;
        fx.whenShown<fClient_Server>([&](fClient_Server& f) {
            QCOMPARE(f.windowTitle(), QStringLiteral("Setting Database"));
            QVERIFY(f.isShownModal());
            QCOMPARE(f.ui.Text1->text(), fx.dbPath());
            QVERIFY(!f.ui.Text1->isEnabled());

            // Escape on the focused save button must not close the dialog, since it has no cancel
            // button.
            QTest::keyClick(f.ui.Command3, Qt::Key_Escape);   // no cancel button
            QVERIFY(f.isVisible());

            QTest::mouseClick(f.ui.Command4, Qt::LeftButton);   // "&Default"
            QCOMPARE(f.ui.Text1->text(), Home::defaultDatabasePath());
            // Disk steps are recorded only from here, so the check below sees the save alone: the
            // new file renamed into place and its folder flushed.
            test::CatatDisk disk;
            QTest::mouseClick(f.ui.Command3, Qt::LeftButton);   // "&Simpan"
            QCOMPARE(readAll(Home::dbTxtPath()), Home::defaultDatabasePath().toUtf8() + "\r\n");
            QCOMPARE(fx.messageTexts(), QStringList{"Lokasi Database Server telah disimpan."});
            // On disk when told saved: renamed into place, then its folder flushed.
            QVERIFY2(disk.diDisk(Home::dbTxtPath()), qPrintable(disk.langkah.join('\n')));
            QCOMPARE(fx.messages[0].icon, gui::Icon::None);
            QVERIFY(fx.messages[0].title.isEmpty());
            QVERIFY(f.isVisible());   // stays open
            QTest::mouseClick(f.ui.Command2, Qt::LeftButton);
            ran = true;
        });
        // The menu action opens the dialog modal; the flag proves the callback ran before the
        // action returned.
        fUtama::instance().ui.mSettingDB->trigger();
        QVERIFY(ran);
        QVERIFY(!fClient_Server::exists());
    }

    void browseAndLeaveWithoutSaving()
    {
        test::Fixture fx;
        signInAdmin(fx);
        const QByteArray before = readAll(Home::dbTxtPath());
        const QString other = fx.home() + "/cabang/sarvel.db";
        // The file dialog answers are used in order: an empty answer is a cancel that keeps the
        // shown path, then a path with a line break, then a valid path.
        fx.fileAnswers = {"", "/tmp/a\nb/sarvel.db", other};
        fx.whenShown<fClient_Server>([&](fClient_Server& f) {
            QTest::mouseClick(f.ui.Command1, Qt::LeftButton);   // cancelled
            QCOMPARE(f.ui.Text1->text(), fx.dbPath());
            QCOMPARE(fx.fileDialogs.size(), size_t(1));
            QVERIFY(!fx.fileDialogs[0].save);
            QCOMPARE(fx.fileDialogs[0].filter, QStringLiteral("Database Sarvel POS|sarvel.db"));
            // Browsing starts from the database path currently shown.
            QCOMPARE(fx.fileDialogs[0].initialDir, fx.dbPath());

            // A line end in the path would make db.txt name another file.
            QTest::mouseClick(f.ui.Command1, Qt::LeftButton);
            QTest::mouseClick(f.ui.Command3, Qt::LeftButton);
            // The path with a line break is refused on save and db.txt stays byte for byte as it
            // was.
            QCOMPARE(fx.messageTexts(), QStringList{"Lokasi Database Server tidak boleh mengandung baris baru!"});
            QCOMPARE(readAll(Home::dbTxtPath()), before);

            QTest::mouseClick(f.ui.Command1, Qt::LeftButton);
            QCOMPARE(f.ui.Text1->text(), other);
            QTest::mouseClick(f.ui.Command2, Qt::LeftButton);   // closes without a question
        });
        fUtama::instance().ui.mSettingDB->trigger();
        QVERIFY(!fClient_Server::exists());
        QCOMPARE(readAll(Home::dbTxtPath()), before);
        // Only the refusal was ever shown, so leaving with an unsaved new path asks nothing.
        QCOMPARE(fx.messages.size(), size_t(1));
    }

    void anEmptyPathIsNeitherSavedNorLeft()
    {
        test::Fixture fx;
        // An empty db.txt makes the load fail to open a database; the dialog is opened directly,
        // with no one signed in.
        fx.writeDbTxt("");
        fx.whenShown<fClient_Server>([&](fClient_Server& f) {
            // The failed opening at load has told why.
            QCOMPARE(fx.messages.size(), size_t(1));
            QVERIFY(fx.messages[0].text.startsWith("File Database tidak ditemukan di "));
            QVERIFY(f.ui.Text1->text().isEmpty());
            fx.messages.clear();

            QTest::mouseClick(f.ui.Command3, Qt::LeftButton);
            QCOMPARE(fx.messageTexts(), QStringList{"Lokasi Database Server tidak boleh kosong!"});
            QCOMPARE(fx.messages[0].icon, gui::Icon::Information);
            QCOMPARE(fx.messages[0].title, QStringLiteral("Informasi"));
            // After the refusal the focus goes to the browse button, Command1.
            QCOMPARE(test::focusName(&f), QStringLiteral("Command1"));
            QCOMPARE(readAll(Home::dbTxtPath()), QByteArray());

            // "&Keluar" and the close box both go through the closing rule.
            fx.messages.clear();
            QTest::mouseClick(f.ui.Command2, Qt::LeftButton);
            // Keluar and unload each show the same message and keep the dialog open, which gives
            // the two identical texts.
            QVERIFY(!f.unload());
            QCOMPARE(fx.messageTexts(), QStringList(2, "Anda belum menentukan Lokasi File Database."));
            QCOMPARE(fx.messages[0].title, QStringLiteral("Informasi"));
            QVERIFY(f.isVisible());

            // With the default path in the box the closing rule lets Keluar through, although
            // nothing was saved: db.txt is still empty afterwards.
            QTest::mouseClick(f.ui.Command4, Qt::LeftButton);
            QTest::mouseClick(f.ui.Command2, Qt::LeftButton);
        });
        fClient_Server::instance().showModal();
        QVERIFY(!fClient_Server::exists());
        QCOMPARE(readAll(Home::dbTxtPath()), QByteArray());   // the default was never saved
    }

    void aFailedWriteIsReportedAndLeavesNoHalfFile()
    {
        test::Fixture fx;
        // db.txt cannot be replaced: a folder stands in its place.
        QVERIFY(QFile::remove(Home::dbTxtPath()));
        // A folder named db.txt makes the replacement fail.
        QVERIFY(QDir().mkpath(Home::dbTxtPath()));
        fx.whenShown<fClient_Server>([&](fClient_Server& f) {
            fx.messages.clear();
            QTest::mouseClick(f.ui.Command4, Qt::LeftButton);
            QTest::mouseClick(f.ui.Command3, Qt::LeftButton);
            QCOMPARE(fx.messages.size(), size_t(1));
            // The failure text is followed by a CR and further text.
            QVERIFY(fx.lastMessage().startsWith("Lokasi Database Server gagal disimpan!\r"));
            QVERIFY(f.isVisible());
            f.ui.Command2->click();
        });
        fClient_Server::instance().showModal();
        QVERIFY(QFileInfo(Home::dbTxtPath()).isDir());
        // Files only, so the folder itself is not listed; filter matches substrings, so any
        // leftover file with db.txt in its name makes this fail.
        QCOMPARE(QDir(fx.home()).entryList(QDir::Files | QDir::Hidden).filter("db.txt"), QStringList());
    }

    // The new db.txt in place, its folder not flushed: the save is told as
    // failed, and what the windows hold from the database before goes all
    // the same, as db.txt may name the new one now.
    void anUnflushedSaveStillForgetsTheDatabaseBefore()
    {
        test::Fixture fx;
        const QString other = fx.home() + "/server/sarvel.db";
        QVERIFY(QDir().mkpath(fx.home() + "/server"));
        Schema::createDatabase(other, Home::databasePassword());
        int dilupakan = 0;
        // The callback counts how often the old database is forgotten and empties the Penjualan
        // entry, whose notice must come after the failure message.
        Module1::SaatDatabaseDiganti lupakan([&] {
            ++dilupakan;
            Module1::IsianDikosongkan(QStringLiteral("Penjualan"));
        });
        test::CatatDisk disk;
        // Flushing the program's folder is made to fail while the rename still goes through, so
        // db.txt already names the new file.
        disk.gagalkan = test::CatatDisk::kanonik(fx.home());
        fx.fileAnswers = {other};
        fx.whenShown<fClient_Server>([](fClient_Server& f) {
            f.ui.Command1->click();
            f.ui.Command3->click();
            f.ui.Command2->click();
        });
        fClient_Server::instance().showModal();
        // Even a save reported as failed forgets the old database exactly once.
        QCOMPARE(dilupakan, 1);
        // The sale emptied is told after the failure.
        QCOMPARE(fx.messages.size(), size_t(2));
        QVERIFY(fx.messages[0].text.startsWith("Lokasi Database Server gagal disimpan!\r"));
        QVERIFY(fx.lastMessage().startsWith(QStringLiteral("Data Penjualan ")));
    }

    // Only a file that opens as this program's database with this
    // workstation's password setting is saved: anything else would leave every
    // window, this dialog included, refusing until db.txt is mended by hand.
    // The choice is told why, nothing is written and no file is made.
    void refusesWhatIsNotThisProgramsDatabase_data()
    {
        // {home} is replaced only after the Fixture exists, because each Fixture has its own
        // program folder.
        QTest::addColumn<QString>("lokasi");   // {home}: the program's folder
        QTest::addColumn<QString>("pesan");
        const QString bukan = QStringLiteral("File yang dipilih bukan database Sarvel POS!");
        QTest::newRow("db.key") << "{home}/db.key" << bukan;
        QTest::newRow("db.txt") << "{home}/db.txt" << bukan;
        QTest::newRow("the database's journal") << "{home}/sarvel.db-journal" << bukan;
        QTest::newRow("a folder") << "{home}/server" << "Lokasi yang dipilih adalah folder, bukan file database!";
        QTest::newRow("a file that does not exist")
            << "{home}/server/sarvel.db" << "File yang dipilih tidak ditemukan!";
        QTest::newRow("a database of another password")
            << "{home}/server/lain.db"
            << "File yang dipilih tidak bisa dibuka dengan kata sandi database komputer ini!";
        QTest::newRow("another program's database") << "{home}/server/catatan.db" << bukan;
    }
    void refusesWhatIsNotThisProgramsDatabase()
    {
        QFETCH(QString, lokasi);
        QFETCH(QString, pesan);
        test::Fixture fx;
        lokasi.replace(QStringLiteral("{home}"), fx.home());
        QVERIFY(QDir().mkpath(fx.home() + "/server"));
        // lain.db opens only with another password; catatan.db opens with this workstation's
        // password but has none of the program's tables.
        Schema::createDatabase(fx.home() + "/server/lain.db", "sandi lain");
        db::Connection::create(fx.home() + "/server/catatan.db", Home::databasePassword(),
                               "Create Table Catatan (isi Text); Insert Into Catatan Values ('x')");
        // The journal is there while a save is under way.
        db::Transaction simpan(fx.db());
        fx.db().execute("Insert Into Kategori (nm_kategori) Values ('Baru')");
        QVERIFY(QFileInfo::exists(fx.dbPath() + "-journal"));

        const QByteArray dbTxt = readAll(Home::dbTxtPath());
        // The chosen location's folder is listed, hidden and system entries included, before and
        // after, to prove no file was made.
        auto isiFolder = [&] {
            return QDir(QFileInfo(lokasi).absolutePath()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
        };
        const QStringList folder = isiFolder();
        fx.fileAnswers = {lokasi};
        fx.whenShown<fClient_Server>([&](fClient_Server& f) {
            fx.messages.clear();
            f.ui.Command1->click();
            // A refused choice still shows in the box; the check happens only on save.
            QCOMPARE(f.ui.Text1->text(), lokasi);
            f.ui.Command3->click();
            QCOMPARE(fx.messageTexts(), QStringList{pesan});
            QCOMPARE(fx.messages[0].icon, gui::Icon::Information);
            QCOMPARE(fx.messages[0].title, QStringLiteral("Informasi"));
            QCOMPARE(test::focusName(&f), QStringLiteral("Command1"));
            f.ui.Command2->click();
        });
        fClient_Server::instance().showModal();
        QVERIFY(!fClient_Server::exists());
        QCOMPARE(readAll(Home::dbTxtPath()), dbTxt);
        QCOMPARE(isiFolder(), folder);
    }

    void aNewLocationServesTheNextOperation()
    {
        test::Fixture fx;
        const qint64 id = signInAdmin(fx);
        // A second database (the server's), with the same user and rights.
        const QString other = fx.home() + "/server/sarvel.db";
        QVERIFY(QDir().mkpath(fx.home() + "/server"));
        Schema::createDatabase(other, Home::databasePassword());
        {
            db::Connection c;
            c.open(other, Home::databasePassword());
            // The same id as the signed-in user, given only the backup right, so the access check
            // on the server's file passes.
            c.execute("Insert Into Pengguna (Id_User, Nm_User, Password) Values (?, 'Admin', 'x')", {id});
            c.execute("Insert Into Akses (Id_User, Akses) Values (?, 'Backup Database')", {id});
            c.execute("Insert Into Kategori (nm_kategori) Values ('Hanya di server')");
        }

        fx.fileAnswers = {other};
        fx.whenShown<fClient_Server>([&](fClient_Server& f) {
            f.ui.Command1->click();
            f.ui.Command3->click();
            f.ui.Command2->click();
        });
        fUtama::instance().ui.mSettingDB->trigger();
        // The save leaves exactly the new path and a CRLF in db.txt.
        QCOMPARE(readAll(Home::dbTxtPath()), other.toUtf8() + "\r\n");

        // No restart: the next operation (the access check and the backup
        // window behind it) works on the server's file.
        const QString backup = fx.home() + "/cadangan.db";
        fx.fileAnswers = {backup};
        fx.whenShown<fBackupDB>([&](fBackupDB& f) {
            // Without a restart the backup window already shows the server's file as its source.
            QCOMPARE(f.ui.Text1->text(), other);
            f.ui.Command2->click();
            f.ui.Command1->click();
        });
        fUtama::instance().ui.mBackupDB->trigger();
        QCOMPARE(fx.lastMessage(), QStringLiteral("Backup Database Berhasil..."));
        // The program's current database path now names the server's file.
        QCOMPARE(lokasiDatabase, other);
        // A byte-for-byte match shows the backup was copied from the new location, not from the
        // fixture's database.
        QCOMPARE(readAll(backup), readAll(other));
    }
};

SARVEL_TEST_MAIN(FClientServerTest)
#include "test_fClient_Server.moc"
