// The database layer: opening and refusing files, parameters, recordsets,
// transactions and 64-bit keys.
#include "core/Home.h"
#include "core/Schema.h"
#include "platform/db/Database.h"
#include "platform/db/KeyCache.h"
#include "tests/support/TestMain.h"

#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

class DatabaseTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    const QByteArray password = "rahasia-14char";

    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    QString freshDatabase(const char* name)
    {
        const QString p = path(name);
        Schema::createDatabase(p, password);
        return p;
    }

    static int openFailure(const QString& p, const QByteArray& pw)
    {
        db::Connection c;
        try {
            c.open(p, pw);
        } catch (const db::Error& e) {
            return e.number();
        }
        return 0;
    }

private Q_SLOTS:
    void createdFileIsEncryptedAndHoldsTheTwelveTables()
    {
        const QString p = freshDatabase("enc.db");
        QFile f(p);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(!f.read(16).startsWith("SQLite format 3"));

        db::Connection c;
        c.open(p, password);
        db::Recordset rs = c.query("Select name From sqlite_master Where type = 'table' And name <> 'sqlite_sequence' Order By rowid");
        QStringList names;
        for (; !rs.eof(); rs.moveNext()) names << rs.fields(0).toString();
        QCOMPARE(names, Schema::tableNames());
    }

    void refusesWhatIsNotThisProgramsDatabase_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("pw");
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("mayExistAfter");

        const QString good = freshDatabase("good.db");
        QFile text(path("notes.db"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write(QByteArray("Bukan database, hanya catatan.\r\n").repeated(64));
        text.close();

        // A plain (unencrypted) SQLite file.
        const QString plain = path("plain.db");
        sqlite3* h = nullptr;
        sqlite3_open(plain.toUtf8().constData(), &h);
        sqlite3_exec(h, "create table t(x); insert into t values(1);", nullptr, nullptr, nullptr);
        sqlite3_close(h);

        QFile empty(path("empty.db"));
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();

        QTest::newRow("wrong password") << good << QByteArray("salah") << db::ErrorNumber::Authentication << true;
        QTest::newRow("empty password setting") << good << QByteArray() << db::ErrorNumber::Authentication << true;
        QTest::newRow("text file") << text.fileName() << password << db::ErrorNumber::Unspecified << true;
        QTest::newRow("plain sqlite file") << plain << password << db::ErrorNumber::Unspecified << true;
        QTest::newRow("empty file") << empty.fileName() << password << db::ErrorNumber::Unspecified << true;
        QTest::newRow("empty path") << QString() << password << db::ErrorNumber::Unspecified << false;
        QTest::newRow("missing file") << path("tidak-ada.db") << password << db::ErrorNumber::Unspecified << false;
        QTest::newRow("uri is a file name") << QStringLiteral("file:") + path("mem.db") + QStringLiteral("?mode=memory")
                                            << password << db::ErrorNumber::Unspecified << false;
        QTest::newRow("folder") << dir.path() << password << db::ErrorNumber::Unspecified << true;
    }

    void refusesWhatIsNotThisProgramsDatabase()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, pw);
        QFETCH(int, number);
        QFETCH(bool, mayExistAfter);
        QCOMPARE(openFailure(file, pw), number);
        if (!mayExistAfter) QVERIFY(file.isEmpty() || !QFile::exists(file));
    }

    void derivedKeyIsReusedAndMatchesTheLibrary()
    {
        const QString p = freshDatabase("raw.db");
        for (int i = 0; i < 3; ++i) {
            db::Connection c;
            c.open(p, password);
            QCOMPARE(c.scalar("Select count(*) From Barang"), qint64(0));
        }
        QVERIFY(db::KeyCache::enabled());
        QCOMPARE(openFailure(p, "salah"), db::ErrorNumber::Authentication);
        QVERIFY(db::KeyCache::enabled());
    }

    void parametersAreValuesNeverSql()
    {
        db::Connection c;
        c.open(freshDatabase("params.db"), password);
        const QString nasty = QStringLiteral("O'Brien\"; Drop Table Barang; --");
        c.execute("Insert Into Kategori (nm_kategori, Keterangan) Values (?, ?)", {nasty, QStringLiteral("50%_off")});
        QCOMPARE(c.scalar("Select count(*) From Kategori Where nm_kategori = ?", {nasty}), qint64(1));
        QCOMPARE(c.scalar("Select count(*) From Barang"), qint64(0));   // still there
        // LIKE keeps % and _ as wildcards; names compare without letter case.
        QCOMPARE(c.scalar("Select count(*) From Kategori Where Keterangan Like ?", {QStringLiteral("%0__o%")}), qint64(1));
        QCOMPARE(c.scalar("Select count(*) From Kategori Where nm_kategori = ?", {nasty.toUpper()}), qint64(1));
    }

    void recordsetIsAStaticSnapshot()
    {
        db::Connection c;
        c.open(freshDatabase("rs.db"), password);
        for (int i = 1; i <= 3; ++i)
            c.execute("Insert Into Satuan (nm_satuan) Values (?)", {QStringLiteral("S%1").arg(i)});
        db::Recordset rs = c.query("Select id_satuan, nm_satuan From Satuan Order By id_satuan");
        c.close();   // the snapshot outlives the connection
        QCOMPARE(rs.recordCount(), qint64(3));
        QCOMPARE(rs.fields(1).toString(), QStringLiteral("S1"));
        rs.moveLast();
        QCOMPARE(rs.fields(1).toString(), QStringLiteral("S3"));
        rs.moveNext();
        QVERIFY(rs.eof());
        QVERIFY_THROWS_EXCEPTION(db::Error, rs.fields(0));
        rs.moveFirst();
        QCOMPARE(rs.fields(0).toInt64(), qint64(1));
        QVERIFY_THROWS_EXCEPTION(db::Error, rs.fields(5));

        db::Recordset none = db::Recordset();
        QVERIFY(none.eof());
    }

    void transactionRollsBackUnlessCommitted()
    {
        db::Connection c;
        c.open(freshDatabase("tx.db"), password);
        {
            db::Transaction t(c);
            c.execute("Insert Into Customer (nm_customer) Values ('A')");
        }
        QCOMPARE(c.scalar("Select count(*) From Customer"), qint64(0));
        try {
            db::Transaction t(c);
            c.execute("Insert Into Customer (nm_customer) Values ('B')");
            c.execute("Insert Into Tidak_Ada Values (1)");
            t.commit();
        } catch (const db::Error& e) {
            QCOMPARE(e.number(), db::ErrorNumber::StatementError);
        }
        QCOMPARE(c.scalar("Select count(*) From Customer"), qint64(0));
        {
            db::Transaction t(c);
            c.execute("Insert Into Customer (nm_customer) Values ('C')");
            t.commit();
        }
        QCOMPARE(c.scalar("Select count(*) From Customer"), qint64(1));
    }

    void keysAre64BitAndNeverReused()
    {
        db::Connection c;
        c.open(freshDatabase("keys.db"), password);
        c.execute("Insert Into Barang (nm_barang) Values ('pertama')");
        c.execute("Update sqlite_sequence Set seq = 4000000000 Where name = 'Barang'");
        c.execute("Insert Into Barang (nm_barang) Values ('besar')");
        const qint64 id = c.lastInsertId();
        QCOMPARE(id, qint64(4000000001));
        c.execute("Delete From Barang");
        c.execute("Insert Into Barang (nm_barang) Values ('sesudah dikosongkan')");
        QVERIFY(c.lastInsertId() > id);
        db::Recordset rs = c.query("Select id_barang From Barang");
        QCOMPARE(rs.fields(0).toInt64(), id + 1);
    }

    void closedConnectionRefusesWork()
    {
        db::Connection c;
        try {
            c.query("Select 1");
            QFAIL("no error");
        } catch (const db::Error& e) {
            QCOMPARE(e.number(), db::ErrorNumber::ObjectClosed);
        }
    }
};

SARVEL_TEST_MAIN(DatabaseTest)
#include "test_database.moc"
