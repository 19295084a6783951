// The database layer: opening and refusing files, parameters, the LIKE of the
// searches, recordsets, transactions and 64-bit keys.
#include "core/Home.h"
#include "core/Schema.h"
#include "platform/db/Database.h"
#include "platform/db/KeyCache.h"
#include "tests/support/TestMain.h"

#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

// Each slot builds its own database file in the temporary folder, except the Like and FoldCase
// data rows, which share likeDb. Throughout, a failure is read from db::Error::number().
class DatabaseTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    // Every database made by freshDatabase is created with this password. The refusal rows try
    // other passwords against it.
    const QByteArray password = "rahasia-14char";

    // Opened lazily by the first Like or FoldCase row that finds it closed, on like.db. It then
    // stays open across rows, so later rows reuse that one file instead of creating a new one per
    // row.
    db::Connection likeDb;

    // Every file a test makes lives in the QTemporaryDir, which removes its folder when the test
    // object is destroyed.
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    QString freshDatabase(const char* name)
    {
        const QString p = path(name);
        Schema::createDatabase(p, password);
        return p;
    }

    // Gives the error number of the db::Error the open threw, or 0 when the open succeeded. A row
    // expecting a refusal therefore fails its comparison if the file opens. Other exception types
    // are not caught.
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
    // Checks both sides of encryption: the raw bytes must not look like a plain SQLite file, and
    // the password must open it to exactly the schema's tables.
    void createdFileIsEncryptedAndHoldsTheTwelveTables()
    {
        const QString p = freshDatabase("enc.db");
        QFile f(p);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // A plain SQLite file starts with this header text. An encrypted one must not.
        QVERIFY(!f.read(16).startsWith("SQLite format 3"));

        db::Connection c;
        c.open(p, password);
        // sqlite_sequence is made by SQLite itself for AUTOINCREMENT tables, not by the schema, so
        // it is left out. Ordering by rowid makes the comparison check order as well as names.
        db::Recordset rs = c.query("Select name From sqlite_master Where type = 'table' And name <> 'sqlite_sequence' Order By rowid");
        QStringList names;
        for (; !rs.eof(); rs.moveNext()) names << rs.fields(0).toString();
        QCOMPARE(names, Schema::tableNames());
    }

    // Each row gives a file, the password to try, the expected error number, and whether the path
    // may exist after the failed open. A false flag means the refused open must not leave a file
    // behind.
    void refusesWhatIsNotThisProgramsDatabase_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("pw");
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("mayExistAfter");

        const QString good = freshDatabase("good.db");
        QFile text(path("notes.db"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        // 32 bytes repeated 64 times gives a 2048-byte text file, so this row is a non-empty file
        // that is not a database.
        text.write(QByteArray("Bukan database, hanya catatan.\r\n").repeated(64));
        text.close();

        // A plain (unencrypted) SQLite file.
        const QString plain = path("plain.db");
        // Written straight through the SQLite library rather than db::Connection, so the file
        // carries no encryption.
        sqlite3* h = nullptr;
        sqlite3_open(plain.toUtf8().constData(), &h);
        sqlite3_exec(h, "create table t(x); insert into t values(1);", nullptr, nullptr, nullptr);
        sqlite3_close(h);

        // A zero-byte file, opened and closed without writing.
        QFile empty(path("empty.db"));
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();

        QTest::newRow("wrong password") << good << QByteArray("salah") << db::ErrorNumber::Authentication << true;
        // A null password must give the same Authentication number as a wrong one.
        QTest::newRow("empty password setting") << good << QByteArray() << db::ErrorNumber::Authentication << true;
        QTest::newRow("text file") << text.fileName() << password << db::ErrorNumber::Unspecified << true;
        QTest::newRow("plain sqlite file") << plain << password << db::ErrorNumber::Unspecified << true;
        QTest::newRow("empty file") << empty.fileName() << password << db::ErrorNumber::Unspecified << true;
        // These three rows expect that no file exists at the literal string afterwards. For the
        // URI row this means no file named with "file:" and "?mode=memory" appears.
        QTest::newRow("empty path") << QString() << password << db::ErrorNumber::Unspecified << false;
        QTest::newRow("missing file") << path("tidak-ada.db") << password << db::ErrorNumber::Unspecified << false;
        QTest::newRow("uri is a file name") << QStringLiteral("file:") + path("mem.db") + QStringLiteral("?mode=memory")
                                            << password << db::ErrorNumber::Unspecified << false;
        // The folder exists before and after the attempt, so its flag is true.
        QTest::newRow("folder") << dir.path() << password << db::ErrorNumber::Unspecified << true;
    }

    void refusesWhatIsNotThisProgramsDatabase()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, pw);
        QFETCH(int, number);
        QFETCH(bool, mayExistAfter);
        QCOMPARE(openFailure(file, pw), number);
        // An empty path has nothing on disk to look for, so only non-empty paths are checked for
        // existence.
        if (!mayExistAfter) QVERIFY(file.isEmpty() || !QFile::exists(file));
    }

    // The same file is opened three times with the right password, then a wrong one must still be
    // refused. KeyCache must report enabled after the good opens and still after the refusal.
    void derivedKeyIsReusedAndMatchesTheLibrary()
    {
        const QString p = freshDatabase("raw.db");
        for (int i = 0; i < 3; ++i) {
            db::Connection c;
            c.open(p, password);
            // Counting the empty Barang table returns 0 only if the file was really read with that
            // key.
            QCOMPARE(c.scalar("Select count(*) From Barang"), qint64(0));
        }
        QVERIFY(db::KeyCache::enabled());
        QCOMPARE(openFailure(p, "salah"), db::ErrorNumber::Authentication);
        QVERIFY(db::KeyCache::enabled());
    }

    // The bound text holds quotes, a semicolon, a Drop statement and a comment marker. It is
    // stored as one value, and Barang still being countable shows none of it ran.
    void parametersAreValuesNeverSql()
    {
        db::Connection c;
        c.open(freshDatabase("params.db"), password);
        const QString nasty = QStringLiteral("O'Brien\"; Drop Table Barang; --");
        // In %0__o% against 50%_off: % takes "5", 0 matches "0", the two _ take "%" and "_", o
        // matches "o", and the last % takes "ff".
        c.execute("Insert Into Kategori (nm_kategori, Keterangan) Values (?, ?)", {nasty, QStringLiteral("50%_off")});
        QCOMPARE(c.scalar("Select count(*) From Kategori Where nm_kategori = ?", {nasty}), qint64(1));
        QCOMPARE(c.scalar("Select count(*) From Barang"), qint64(0));   // still there
        // LIKE keeps % and _ as wildcards; names compare without letter case.
        QCOMPARE(c.scalar("Select count(*) From Kategori Where Keterangan Like ?", {QStringLiteral("%0__o%")}), qint64(1));
        // The upper-cased name is still found by =, so this column compares without letter case.
        QCOMPARE(c.scalar("Select count(*) From Kategori Where nm_kategori = ?", {nasty.toUpper()}), qint64(1));
    }

    // text Like pattern [Escape escape], the texts bound as raw bytes so that
    // text that is not UTF-8 reaches the matcher as it is.
    void likeMatchesEveryLetterWithoutCase_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("pattern");
        QTest::addColumn<QByteArray>("escape");   // empty: no Escape clause
        QTest::addColumn<int>("matches");

        // Adds one row. escape defaults to "", which the test reads as no Escape clause.
        const auto row = [](const char* name, const char* text, const char* pattern, int matches,
                            const char* escape = "") {
            QTest::newRow(name) << QByteArray(text) << QByteArray(pattern) << QByteArray(escape) << matches;
        };
        // Case, for every script.
        row("ascii", "KOPI SUSU", "%kopi%", 1);
        row("latin accents", "CAFÉ ÉNAK", "%café%", 1);
        row("latin, pattern upper", "café énak", "%CAFÉ ÉNAK", 1);
        row("anchored start", "CAFÉ ÉNAK", "café%", 1);
        row("anchored start, elsewhere", "ENAK CAFÉ", "café%", 0);
        row("anchored end", "CAFÉ ÉNAK", "%énak", 1);
        row("cyrillic", "МОЛОКО", "%молоко%", 1);
        row("greek final sigma", "ΟΔΟΣ", "%οδος", 1);
        row("four-byte letters", "\xF0\x90\x90\x80", "\xF0\x90\x90\xA8", 1);
        row("kelvin sign is k", "5 \xE2\x84\xAAG", "%kg%", 1);
        row("capital sharp s", "GRO\xE1\xBA\x9E", "%groß", 1);
        // One character never matches two, so the pattern needs a literal ß in the text.
        row("sharp s is not ss", "STRASSE", "%straße%", 0);
        row("dotted capital I", "İSTANBUL", "istanbul", 0);
        row("dotless i", "ıSPARTA", "%ISPARTA", 0);
        row("different letters", "café", "cafe", 0);
        // Wildcards and plain characters.
        row("percent and underscores", "50% off", "%0__o%", 1);
        // é is two bytes in UTF-8 but one character, so one _ matches it and two do not.
        row("underscore is one letter", "é", "_", 1);
        row("not one byte", "é", "__", 0);
        row("quote is plain", "Susu O'Neil", "%o'n%", 1);
        // An empty pattern matches only the empty text, while % alone also matches the empty text.
        row("empty pattern, empty text", "", "", 1);
        row("empty pattern", "a", "", 0);
        row("percent alone", "", "%", 1);
        // Trace: m matches m; %iss takes "iss" at 1..3; %iss takes "iss" at 4..6; %pp finds "pp"
        // at 8..9; _ takes the final i.
        row("retry after a percent", "mississippi", "m%iss%iss%pp_", 1);
        // "issip" occurs only at 4..8, and the "pi" left after it cannot hold a second one, so
        // there is no match.
        row("retry fails", "mississippi", "%issip%issip%", 0);
        row("runs of percent", "abc", "a%%%%c", 1);
        // Without a wildcard the pattern must cover the whole text, so KOP does not match kopi
        // even ignoring case.
        row("no wildcard", "kopi", "KOP", 0);
        // Bytes that are not UTF-8: never an error, each byte a character.
        row("broken text", "\xFF" "ab\xC3", "%AB%", 1);
        row("broken byte is one", "\xFF", "_", 1);
        row("cut sequence alike", "x\xC3", "%\xC3", 1);
        // A complete two-byte sequence is one character, so a pattern starting with only its first
        // byte does not match it.
        row("cut sequence is not the letter", "\xC3\xA9", "\xC3%", 0);
        row("latin-1 pattern", "É", "\xE9", 0);
        row("encoded surrogate", "a\xED\xA0\x80" "b", "%\xED\xA0\x80%", 1);
        // Escape.
        row("escaped percent", "50% off", "%0\\%%", 1, "\\");
        row("escaped percent, none there", "500 off", "%0\\%%", 0, "\\");
        row("escaped underscore", "a_b", "a\\_b", 1, "\\");
        row("escaped underscore is plain", "axb", "a\\_b", 0, "\\");
        // An escape with nothing after it ends the pattern. The row expects 0, not an error.
        row("escape at the end", "a\\", "a\\", 0, "\\");
        // The escape may be a multi-byte character as long as it is one character. Here é% stands
        // for a literal %.
        row("multi-byte escape", "100%", "%0é%", 1, "é");
    }

    void likeMatchesEveryLetterWithoutCase()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, pattern);
        QFETCH(QByteArray, escape);
        QFETCH(int, matches);
        if (!likeDb.isOpen()) likeDb.open(freshDatabase("like.db"), password);
        // Cast As Text hands Like text values whatever type the QByteArray binds as. The escape is
        // bound as a QString so its character reaches the Escape clause as text.
        const db::Recordset rs =
            escape.isEmpty()
                ? likeDb.query("Select Cast(? As Text) Like Cast(? As Text)", {text, pattern})
                : likeDb.query("Select Cast(? As Text) Like Cast(? As Text) Escape ?",
                               {text, pattern, QString::fromUtf8(escape)});
        // Like yields 1 or 0, which is compared against the row's matches.
        QCOMPARE(rs.fields(0).toInt64(), qint64(matches));
    }

    // a = b Collate FoldCase, the texts bound as raw bytes: equal exactly
    // where b as a pattern (it holds no wildcard) finds a with Like, so a name
    // check and the name search fold letters alike; the order follows the
    // folded characters.
    void foldCaseComparesAsLikeFolds_data()
    {
        QTest::addColumn<QByteArray>("a");
        QTest::addColumn<QByteArray>("b");
        QTest::addColumn<int>("order");   // a against b: -1, 0, 1
        const auto row = [](const char* name, const char* a, const char* b, int order) {
            QTest::newRow(name) << QByteArray(a) << QByteArray(b) << order;
        };
        row("ascii", "Kopi Susu", "KOPI SUSU", 0);
        row("latin accents", "café susu", "CAFÉ SUSU", 0);
        row("cyrillic", "МОЛОКО", "молоко", 0);
        row("greek final sigma", "ΟΔΟΣ", "οδος", 0);
        row("four-byte letters", "\xF0\x90\x90\x80", "\xF0\x90\x90\xA8", 0);
        row("capital sharp s", "GRO\xE1\xBA\x9E", "groß", 0);
        // The trailing blank makes a longer than b with equal folded characters before it, so a
        // sorts after.
        row("trailing blank", "café susu ", "CAFÉ SUSU", 1);
        // A proper prefix sorts first: "caf" against "CAFÉ" gives -1.
        row("shorter", "caf", "CAFÉ", -1);
        row("sharp s is not ss", "straße", "STRASSE", 1);
        row("dotted capital I", "İSTANBUL", "istanbul", 1);
        // e and É differ after folding, so "cafe" is not equal and sorts before "CAFÉ".
        row("other letter", "cafe", "CAFÉ", -1);
        row("broken byte alike", "x\xFF", "X\xFF", 0);
        row("broken byte is not the letter", "\xC3", "\xC3\xA9", 1);
        row("empty", "", "", 0);
    }
    void foldCaseComparesAsLikeFolds()
    {
        QFETCH(QByteArray, a);
        QFETCH(QByteArray, b);
        QFETCH(int, order);
        if (!likeDb.isOpen()) likeDb.open(freshDatabase("like.db"), password);
        // One query checks the same pair three ways. ?1 and ?2 let each bound value appear in
        // several places without binding it twice.
        const db::Recordset rs = likeDb.query(
            "Select Cast(?1 As Text) = Cast(?2 As Text) Collate FoldCase, Cast(?1 As Text) < Cast(?2 As Text) "
            "Collate FoldCase, Cast(?1 As Text) Like Cast(?2 As Text)",
            {a, b});
        QCOMPARE(rs.fields(0).toInt64(), qint64(order == 0));
        QCOMPARE(rs.fields(1).toInt64(), qint64(order < 0));
        // None of the b values holds % or _, so Like must agree exactly with FoldCase equality in
        // every row.
        QCOMPARE(rs.fields(2).toInt64(), qint64(order == 0));
    }

    // A keyword of any length a box takes, and keywords full of wildcards,
    // match or not without an error and without blowing up; a statement run
    // again with a new keyword uses the new one; Null gives Null; a bad
    // escape is an error.
    void likeHasNoLimitsAndEdges()
    {
        db::Connection c;
        c.open(freshDatabase("like-limits.db"), password);
        c.execute("Insert Into Barang (nm_barang) Values (?)", {QStringLiteral("CAFÉ ÉNAK")});
        // A second row of 32765 É characters is the long text the long keywords below run against.
        c.execute("Insert Into Barang (nm_barang) Values (?)", {QString(32765, QChar(0xC9))});
        const auto cari = [&](const QString& pola) {
            return c.scalar("Select count(*) From Barang Where nm_barang Like ?", {pola});
        };
        // 32765 é is the stored long row in lower case, so %panjang% finds only that row: 1.
        const QString panjang = QString(32765, QChar(0xE9));
        QCOMPARE(cari(QStringLiteral("%") + panjang + QStringLiteral("%")), qint64(1));
        // The appended x must follow the long run, and no row has one: 0.
        QCOMPARE(cari(QStringLiteral("%") + panjang + QStringLiteral("x%")), qint64(0));
        QCOMPARE(cari(QStringLiteral("%") + QString(30000, QChar(0xE9)) + QStringLiteral("%")), qint64(1));
        // %_ plus 32765 underscores needs at least 32766 characters. The longest row has 32765, so
        // the count is 0.
        QCOMPARE(cari(QStringLiteral("%_") + QString(32765, QChar('_'))), qint64(0));
        // A pattern made only of % matches every row, both of them: 2.
        QCOMPARE(cari(QString(32767, QChar('%'))), qint64(2));
        // Many runs of "%" before a letter that is not there.
        QCOMPARE(cari(QStringLiteral("%é").repeated(5000) + QStringLiteral("%x")), qint64(0));
        // 5000 "%é" groups need at least 5000 é after folding. CAFÉ ÉNAK holds two, the long row
        // 32765, so the count is 1.
        QCOMPARE(cari(QStringLiteral("%é").repeated(5000) + QStringLiteral("%")), qint64(1));

        // One prepared statement is rebound and reset for each keyword. Each step must count with
        // the new keyword, for example "%café%" gives 1 and "%" gives 2.
        db::Statement st = c.prepare("Select count(*) From Barang Where nm_barang Like ?");
        for (const auto& [pola, n] : {std::pair{"%café%", 1}, {"%kopi%", 0}, {"%ÉNAK", 1}, {"%", 2}}) {
            st.bindAll({QString::fromUtf8(pola)});
            QVERIFY(st.step());
            QCOMPARE(st.columnInt64(0), qint64(n));
            st.reset();
        }

        // Null as the text, the pattern or the escape makes the whole Like Null.
        QVERIFY(c.query("Select Null Like '%'").fields(0).isNull());
        QVERIFY(c.query("Select 'a' Like Null").fields(0).isNull());
        QVERIFY(c.query("Select 'a' Like 'a' Escape Null").fields(0).isNull());
        // The number on the left is compared as its text "1500", which contains "50": 1.
        QCOMPARE(c.scalar("Select 1500 Like '%50%'"), qint64(1));
        // An empty escape and a two-character escape must both throw SQLite's own message. QFAIL
        // is reached only if no error came, and it reports the escape.
        for (const char* esc : {"", "ab"}) {
            try {
                c.query("Select 'a' Like 'a' Escape ?", {QString::fromUtf8(esc)});
                QFAIL(esc);
            } catch (const db::Error& e) {
                QCOMPARE(e.number(), db::ErrorNumber::StatementError);
                QCOMPARE(e.description(), QStringLiteral("ESCAPE expression must be a single character"));
            }
        }
    }

    // A value read as stored and bound back is the value it was read from:
    // "Is ? Collate Binary" finds it, and a row written with it holds the
    // same type and bytes. A text read as a QString and bound back may not
    // be (fromUtf8 drops a leading U+FEFF and turns bytes that are not UTF-8
    // into U+FFFD): "alsoAsRead" says whether it is.
    void storedValueBindsBackAsItIs_data()
    {
        QTest::addColumn<QByteArray>("value");   // the stored value, in SQL
        QTest::addColumn<bool>("alsoAsRead");
        QTest::newRow("text") << QByteArray("'Kopi'") << true;
        QTest::newRow("empty text") << QByteArray("''") << true;
        QTest::newRow("leading U+FEFF") << QByteArray("char(65279) || 'Kopi'") << false;
        QTest::newRow("not UTF-8") << QByteArray("CAST(X'4B6FFF7069' AS TEXT)") << false;
        QTest::newRow("cut in a character") << QByteArray("CAST(X'4B6F7069E282' AS TEXT)") << false;
        QTest::newRow("integer") << QByteArray("5000000000") << true;
        QTest::newRow("real") << QByteArray("2.5") << true;
        QTest::newRow("blob") << QByteArray("X'00FF'") << true;
        QTest::newRow("null") << QByteArray("NULL") << true;
    }
    void storedValueBindsBackAsItIs()
    {
        QFETCH(QByteArray, value);
        QFETCH(bool, alsoAsRead);
        db::Connection c;
        // The data tag names the file, so each row gets its own database.
        c.open(freshDatabase(QTest::currentDataTag()), password);
        c.execute("Create Table T (x)");
        // The value is pasted into the SQL text so it is stored with the type its literal gives.
        c.execute(("Insert Into T Values (" + value + ")").constData());
        QVariant stored, read;
        {
            db::Statement st = c.prepare("Select x From T");
            QVERIFY(st.step());
            stored = st.columnStored(0);
            read = st.column(0);
        }
        // typeof tells whether the stored value is text, the only case where stored and read may
        // differ.
        const bool text = c.scalar("Select typeof(x) = 'text' From T") == 1;
        // columnStored returns db::StoredText exactly when the value is text. Otherwise it must
        // equal what column returns.
        QCOMPARE(stored.metaType() == QMetaType::fromType<db::StoredText>(), text);
        if (!text) QCOMPARE(stored, read);
        QCOMPARE(c.scalar("Select count(*) From T Where x Is ? Collate Binary", {stored}), qint64(1));
        QCOMPARE(c.scalar("Select count(*) From T Where x Is ? Collate Binary", {read}), qint64(alsoAsRead ? 1 : 0));
        c.execute("Insert Into T Values (?)", {stored});
        // After inserting stored back, both rows have the same typeof and quote, so there is one
        // distinct value.
        QCOMPARE(c.scalar("Select count(Distinct typeof(x) || quote(x)) From T"), qint64(1));
    }

    void recordsetIsAStaticSnapshot()
    {
        db::Connection c;
        c.open(freshDatabase("rs.db"), password);
        for (int i = 1; i <= 3; ++i)
            c.execute("Insert Into Satuan (nm_satuan) Values (?)", {QStringLiteral("S%1").arg(i)});
        db::Recordset rs = c.query("Select id_satuan, nm_satuan From Satuan Order By id_satuan");
        // The connection is closed before any reading, so the rows must already be held by the
        // Recordset.
        c.close();   // the snapshot outlives the connection
        QCOMPARE(rs.recordCount(), qint64(3));
        QCOMPARE(rs.fields(1).toString(), QStringLiteral("S1"));
        rs.moveLast();
        QCOMPARE(rs.fields(1).toString(), QStringLiteral("S3"));
        rs.moveNext();
        QVERIFY(rs.eof());
        // Reading fields past the last row throws db::Error.
        QVERIFY_THROWS_EXCEPTION(db::Error, rs.fields(0));
        rs.moveFirst();
        QCOMPARE(rs.fields(0).toInt64(), qint64(1));
        // Column 5 of a two-column recordset throws too.
        QVERIFY_THROWS_EXCEPTION(db::Error, rs.fields(5));

        // A default-constructed Recordset has no rows and reports eof.
        db::Recordset none = db::Recordset();
        QVERIFY(none.eof());
    }

    void transactionRollsBackUnlessCommitted()
    {
        db::Connection c;
        c.open(freshDatabase("tx.db"), password);
        {
            // t leaves scope without commit, and the count below shows the insert 'A' was not
            // kept.
            db::Transaction t(c);
            c.execute("Insert Into Customer (nm_customer) Values ('A')");
        }
        QCOMPARE(c.scalar("Select count(*) From Customer"), qint64(0));
        try {
            db::Transaction t(c);
            c.execute("Insert Into Customer (nm_customer) Values ('B')");
            // This table does not exist, so a StatementError is thrown before commit runs and 'B'
            // is not kept.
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
        // Setting the sequence to 4000000000, above the 32-bit signed maximum 2147483647, makes
        // the next key 4000000001.
        c.execute("Update sqlite_sequence Set seq = 4000000000 Where name = 'Barang'");
        c.execute("Insert Into Barang (nm_barang) Values ('besar')");
        const qint64 id = c.lastInsertId();
        QCOMPARE(id, qint64(4000000001));
        // Deleting every row does not reset sqlite_sequence for an AUTOINCREMENT table, so the
        // next key is 4000000002, which is id + 1.
        c.execute("Delete From Barang");
        c.execute("Insert Into Barang (nm_barang) Values ('sesudah dikosongkan')");
        QVERIFY(c.lastInsertId() > id);
        db::Recordset rs = c.query("Select id_barang From Barang");
        QCOMPARE(rs.fields(0).toInt64(), id + 1);
    }

    // A Connection that was never opened throws ObjectClosed on query.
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
