// The database reset, driven through the main window's menu, checked in the
// database file.
#include "core/Home.h"
#include "core/Module1.h"
#include "core/Schema.h"
#include "shell/fBackupDB.h"
#include "shell/fResetDB.h"
#include "shell/fUtama.h"
#include "tests/support/Fixture.h"
#include "tests/support/TestMain.h"

using namespace Module1;

namespace {

const QStringList kRights = {"Reset Database", "Backup Database"};
const QStringList kTransaksi = {"Supply", "Detail_Supply", "Sales", "Detail_Sales"};

qint64 signInAdmin(test::Fixture& fx)
{
    const qint64 id = fx.addUser("Admin", "1", kRights);
    fx.signIn(id, "Admin");
    return id;
}

// One row or more in every table: a product with its category and unit, a
// supplier and a customer, a purchase and a sale with a line each, a price.
void seed(test::Fixture& fx)
{
    db::Connection& c = fx.db();
    c.execute("Insert Into Kategori (nm_kategori) Values ('Minuman')");
    c.execute("Insert Into Satuan (nm_satuan) Values ('Botol')");
    c.execute("Insert Into Barang (nm_barang, id_kategori, id_satuan, stok, harga_beli, harga_jual) "
              "Values ('Teh', 1, 1, 7.5, 3000, 4000)");
    c.execute("Insert Into Supplier (nm_supplier) Values ('PT Sumber')");
    c.execute("Insert Into Customer (nm_customer) Values ('Umum')");
    c.execute("Insert Into Supply (no_nota, tgl_nota, id_supplier, total_tagihan, sudah_bayar, kurang_bayar) "
              "Values ('N1', '2024-01-02 10:00:00', 1, 30000, 30000, 0)");
    c.execute("Insert Into Detail_Supply Values (1, 1, 10, 3000, 30000)");
    c.execute("Insert Into Sales (no_nota, tgl_jual, id_customer, total_harga, total_bayar) "
              "Values ('020120241', '2024-01-02 11:00:00', 1, 10000, 10000)");
    c.execute("Insert Into Detail_Sales Values (1, 1, 2.5, 4000, 10000)");
    c.execute("Insert Into Harga Values (1, '2024-01-01 00:00:00', 4000)");
}

// Clicks an option on its round mark.
void choose(QRadioButton* option)
{
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
    QVERIFY(option->isChecked());
}

// Opens the reset window from the menu, picks option (0: none, 1: all,
// 2: transactions) and presses "&Reset"; the window is left open if it stays.
void reset(test::Fixture& fx, int option, bool yes)
{
    if (yes)
        fx.answerYes();
    else
        fx.answerNo();
    fx.whenShown<fResetDB>([option](fResetDB& f) {
        if (option == 1) choose(f.ui.Option1);
        if (option == 2) choose(f.ui.Option2);
        QTest::mouseClick(f.ui.Command7, Qt::LeftButton);
        if (!f.isUnloaded()) f.ui.Command1->click();
    });
    fUtama::instance().ui.mResetDB->trigger();
}

}  // namespace

class FResetDBTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void nothingIsDeletedWithoutAChoiceAndAYes()
    {
        test::Fixture fx;
        signInAdmin(fx);
        seed(fx);
        fx.whenShown<fResetDB>([&](fResetDB& f) {
            QCOMPARE(f.windowTitle(), QStringLiteral("Reset Database"));
            QVERIFY(f.isShownModal());
            QVERIFY(!f.ui.Option1->isChecked() && !f.ui.Option2->isChecked());
            QCOMPARE(f.ui.Label2->text(),
                     QStringLiteral("Sebelum memutuskan untuk mereset database, silahkan backup dahulu database anda. "
                                    "Kemudian pilih opsi yang akan di hapus. Apakah ingin menghapus seluruh database, "
                                    "atau hanya  data transaksi saja"));

            QTest::mouseClick(f.ui.Command7, Qt::LeftButton);
            QCOMPARE(fx.messageTexts(), QStringList{"Anda belum memilih opsi apapun."});
            QCOMPARE(fx.messages[0].icon, gui::Icon::Information);
            QCOMPARE(fx.messages[0].title, QStringLiteral("Informasi"));

            // The tab order starts at the first option.
            f.ui.Option1->setFocus();
            QTest::keyClick(f.ui.Option1, Qt::Key_Tab);
            QCOMPARE(test::focusName(&f), QStringLiteral("Option2"));

            for (QRadioButton* option : {f.ui.Option1, f.ui.Option2}) {
                choose(option);
                fx.answerNo();
                QTest::mouseClick(f.ui.Command7, Qt::LeftButton);
                QVERIFY(f.isVisible());
            }
            QCOMPARE(fx.messageTexts(), (QStringList{"Anda belum memilih opsi apapun.",
                                                     "Anda yakin ingin menghapus seluruh isi database?",
                                                     "Anda yakin ingin menghapus data transaksi?"}));
            for (size_t i : {size_t(1), size_t(2)}) {
                QCOMPARE(fx.messages[i].buttons, gui::Buttons::YesNo);
                QCOMPARE(fx.messages[i].icon, gui::Icon::None);
                QCOMPARE(fx.messages[i].title, QStringLiteral("Konfirmasi"));
            }
            QTest::keyClick(f.ui.Option2, Qt::Key_Escape);   // "&Batal"
        });
        fUtama::instance().ui.mResetDB->trigger();
        QVERIFY(!fResetDB::exists());
        for (const QString& t : Schema::tableNames()) QVERIFY2(fx.count(t) > 0, qPrintable(t));
    }

    void resetsEmptyTheirTablesAndKeysGoOn_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QStringList>("emptied");
        QTest::addColumn<QString>("message");
        QTest::newRow("full") << 1 << Schema::tableNames() << "Reset Seluruh Database Berhasil...";
        QTest::newRow("transactions") << 2 << kTransaksi << "Reset Data Transaksi Berhasil...";
    }
    void resetsEmptyTheirTablesAndKeysGoOn()
    {
        QFETCH(int, option);
        QFETCH(QStringList, emptied);
        QFETCH(QString, message);
        test::Fixture fx;
        const qint64 admin = signInAdmin(fx);
        seed(fx);
        QCOMPARE(emptied.size(), option == 1 ? 12 : 4);

        // A window emptied a sale being entered: that is told after the
        // reset's own message.
        SaatDatabaseDiganti penjualan([] { IsianDikosongkan(QStringLiteral("Penjualan")); });
        reset(fx, option, true);
        QCOMPARE(fx.messages.size(), size_t(3));
        QCOMPARE(fx.messages[1].text, message);
        QCOMPARE(fx.messages[1].icon, gui::Icon::None);
        QVERIFY(fx.messages[1].title.isEmpty());
        QVERIFY(fx.lastMessage().startsWith(QStringLiteral("Data Penjualan ")));
        QVERIFY(!fResetDB::exists());   // closed after the reset

        for (const QString& t : Schema::tableNames())
            QVERIFY2((fx.count(t) == 0) == emptied.contains(t), qPrintable(t));
        if (option == 2) {
            // The stock stays as the purchases and sales left it.
            QCOMPARE(fx.db().query("Select stok From Barang").fields(0).toDouble(), 7.5);
        }

        // New rows get new keys, never those of the rows that were deleted.
        db::Connection& c = fx.db();
        c.execute("Insert Into Supply (no_nota) Values ('N2')");
        QCOMPARE(c.lastInsertId(), qint64(2));
        c.execute("Insert Into Sales (no_nota) Values ('S2')");
        QCOMPARE(c.lastInsertId(), qint64(2));
        if (option == 1) {
            c.execute("Insert Into Barang (nm_barang) Values ('Kopi')");
            QCOMPARE(c.lastInsertId(), qint64(2));
            c.execute("Insert Into Pengguna (Nm_User) Values ('Baru')");
            QVERIFY(c.lastInsertId() > admin);
        }
        // The signed-in state is not touched.
        QCOMPARE(idUser, admin);
        QCOMPARE(namaUser, QStringLiteral("Admin"));
    }

    void aFailingResetDeletesNothing()
    {
        test::Fixture fx;
        signInAdmin(fx);
        seed(fx);
        // The last table of each reset refuses to be emptied.
        fx.db().execute("Create Trigger tahan_akses Before Delete On Akses Begin Select Raise(Abort, 'ditahan'); End");
        fx.db().execute("Create Trigger tahan_jual Before Delete On Detail_Sales Begin Select Raise(Abort, 'ditahan'); End");
        for (int option : {1, 2}) {
            fx.messages.clear();
            reset(fx, option, true);
            QCOMPARE(fx.messages.size(), size_t(2));   // the question, then the failure
            QVERIFY2(fx.lastMessage().startsWith("Reset Database Gagal, tidak ada data yang dihapus.\rNomor Error : "),
                     qPrintable(fx.lastMessage()));
            QVERIFY(fx.lastMessage().contains("ditahan"));
            for (const QString& t : Schema::tableNames()) QVERIFY2(fx.count(t) > 0, qPrintable(t));
        }
    }

    void aFullResetHandsTheSessionNoRights()
    {
        test::Fixture fx;
        const qint64 admin = signInAdmin(fx);
        seed(fx);
        reset(fx, 1, true);

        // The user is made again, with every right: a new key, so the old
        // session is still nobody's.
        const qint64 again = fx.addUser("Admin", "1", kRights);
        QVERIFY(again != admin);
        fx.messages.clear();
        const QStringList shown = fx.shown;
        // Should one open all the same, it goes at once (and shows in fx.shown).
        fx.whenShown<fBackupDB>([](fBackupDB& f) { f.discard(); });
        fx.whenShown<fResetDB>([](fResetDB& f) { f.discard(); });
        fUtama::instance().ui.mBackupDB->trigger();
        fUtama::instance().ui.mResetDB->trigger();
        QCOMPARE(fx.messageTexts(), QStringList(2, "Anda tidak diijinkan untuk mengakses menu ini!"));
        QCOMPARE(fx.shown, shown);
        QCOMPARE(idUser, admin);
    }
};

SARVEL_TEST_MAIN(FResetDBTest)
#include "test_fResetDB.moc"
