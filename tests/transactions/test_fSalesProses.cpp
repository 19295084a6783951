// The sale save under hard conditions, with copies of this test running as
// workstations (child processes) on one database file:
// - a till killed (SIGKILL) at random moments while it stores sale after
//   sale: afterwards the file is sound, every stored sale is whole, and every
//   product's opening stock equals its stock plus the quantities sold;
// - two tills storing 500 sales each of the same products at the same time:
//   1,000 sales under 1,000 distinct invoice numbers, every decrement counted,
//   and no message but the save's own reached either cashier;
// - two tills that both rang up the last unit of a product: one sale is
//   stored, the other is refused whole and stays in its window.
#include "core/Angka.h"
#include "core/Home.h"
#include "core/Pesan.h"
#include "tests/support/Fixture.h"
#include "masterdata/fDaftarBarang.h"
#include "masterdata/fDaftarCustomer.h"
#include "tests/support/TestMain.h"
#include "transactions/fSales.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QProcess>
#include <QThread>

#include <cstdio>
#include <memory>
#include <random>

namespace {

constexpr double kStokAwal = 1000000;

// The products every till sells, all with the opening stock kStokAwal.
void isiProduk(test::Fixture& fx, int jumlah)
{
    auto& d = fx.db();
    d.execute("Insert Into Kategori (nm_kategori) Values ('Umum')");
    d.execute("Insert Into Satuan (nm_satuan) Values ('pcs')");
    for (int i = 1; i <= jumlah; ++i)
        d.execute("Insert Into Barang (nm_barang, id_kategori, id_satuan, stok, harga_beli, harga_jual) "
                  "Values (?, 1, 1, ?, 0, ?)",
                  {QStringLiteral("Produk %1").arg(i), kStokAwal, 1000 * i + 250});
    d.execute("Insert Into Customer (nm_customer) Values ('Kasir Satu'), ('Kasir Dua')");
}

// ---------------------------------------------------------------- the till

// A till: args = {how many sales ("terus": until killed), home folder,
// customer id, random seed, lines per sale (0: 1 to all products)}. It rings
// up each sale in the real window: the lines as the lookups hand them over,
// "&Tambah (F4)", the payment, "&Simpan (F7)" answered Yes. After each sale
// it writes "ok" on its standard output. Any message other than the save's
// question and "Data telah disimpan!", or a sale that did not clear the
// window, makes it end with a failure.
int kasir(const QStringList& args)
{
    const QString berapa = args.value(0);
    Home::setDir(args.value(1));
    const qint64 pelanggan = args.value(2).toLongLong();
    std::mt19937 acak(args.value(3).toUInt());
    const int barisPerNota = args.value(4).toInt();

    QStringList lain;
    Pesan::InstallErrorReporter();
    gui::setMsgBoxHandler([&lain](const gui::MsgBoxCall& c) {
        if (c.text == QLatin1String("Simpan Data Penjualan?")) return gui::Answer::Yes;
        if (c.text != QLatin1String("Data telah disimpan!")) {
            lain << c.text;
            std::fprintf(stderr, "message: %s\n", qPrintable(c.text));
        }
        return c.buttons == gui::Buttons::YesNo ? gui::Answer::No : gui::Answer::Ok;
    });
    gui::setPrinterHandler([](const gui::PrintJob&) { return true; });

    struct Produk {
        qint64 id;
        QString nama;
        qint64 harga;
    };
    std::vector<Produk> produk;
    {
        db::Connection c;
        c.open(Home::defaultDatabasePath(), Home::databasePassword());
        db::Recordset r = c.query("Select id_barang, nm_barang, harga_jual From Barang Order By id_barang");
        for (; !r.eof(); r.moveNext()) produk.push_back({r(0).toInt64(), r(1).toString(), r(2).toInt64()});
    }

    fSales& f = fSales::instance();
    f.showStandalone();
    const qint64 jumlah = berapa == QLatin1String("terus") ? std::numeric_limits<qint64>::max() : berapa.toLongLong();
    for (qint64 i = 0; i < jumlah && lain.isEmpty(); ++i) {
        f.idCustomer = pelanggan;
        f.ui.Text2->setText(QStringLiteral("Kasir"));
        std::shuffle(produk.begin(), produk.end(), acak);
        const size_t baris = barisPerNota > 0 ? size_t(barisPerNota) : 1 + acak() % produk.size();
        for (size_t b = 0; b < baris; ++b) {
            const Produk& p = produk[b];
            f.idBarang = p.id;
            f.ui.Text4->setText(p.nama);
            f.ui.Text6->setText(Angka::Format(p.harga, QStringLiteral("###,###,###")));
            f.ui.Text9->setText(QStringLiteral("1000000"));
            f.ui.Text5->setText(QString::number(1 + acak() % 5));
            f.Command1_Click();
        }
        f.ui.Text7->setText(QStringLiteral("100000000"));
        f.Command6_Click();
        if (f.ui.ListView1->count() != 0) {
            std::fprintf(stderr, "sale %lld was not stored\n", i);
            return 1;
        }
        std::printf("ok\n");
        std::fflush(stdout);
    }
    return lain.isEmpty() ? 0 : 1;
}

// A till that sells one unit of the product named args[1], all through the
// window: F2 and the customer lookup, F3 and the product lookup, the quantity
// and Enter, F6 and the payment. Then it writes "siap" and waits for a line
// on its standard input before it presses F7 (answered Yes). Afterwards it
// writes every message it was shown ("pesan: ..."), the lines left in its
// list ("daftar n") and the receipts printed ("cetak n").
int kasirTerakhir(const QStringList& args)
{
    Home::setDir(args.value(0));
    const QString produk = args.value(1);
    QStringList pesan;
    Pesan::InstallErrorReporter();
    gui::setMsgBoxHandler([&pesan](const gui::MsgBoxCall& c) {
        pesan << c.text;
        return c.buttons == gui::Buttons::YesNo ? gui::Answer::Yes : gui::Answer::Ok;
    });
    int cetak = 0;
    gui::setPrinterHandler([&cetak](const gui::PrintJob&) {
        ++cetak;
        return true;
    });
    gui::Form::setShowHook([&produk](gui::Form* w) {
        if (auto* d = dynamic_cast<fDaftarCustomer*>(w)) {
            d->ui.Text1->setText(QStringLiteral("Kasir"));
            d->ui.Command1->click();
            QTest::keyClick(d->ui.ListView1, Qt::Key_Return);
        } else if (auto* b = dynamic_cast<fDaftarBarang*>(w)) {
            QTest::keyClicks(b->ui.Text1, produk);
            QTest::keyClick(b->ui.ListView1, Qt::Key_Return);
        }
    });
    const auto tekan = [](fSales& f, Qt::Key key) {
        QWidget* w = f.focusWidget();
        QTest::keyClick(w ? w : &f, key);
    };

    fSales& f = fSales::instance();
    f.showStandalone();
    tekan(f, Qt::Key_F2);
    tekan(f, Qt::Key_F3);
    QTest::keyClicks(f.ui.Text5, QStringLiteral("1"));
    QTest::keyClick(f.ui.Text5, Qt::Key_Return);
    tekan(f, Qt::Key_F6);
    QTest::keyClicks(f.ui.Text7, QStringLiteral("100000"));
    if (f.ui.ListView1->count() != 1 || !pesan.isEmpty()) {
        std::fprintf(stderr, "the line was not added: %s\n", qPrintable(pesan.join(" / ")));
        return 1;
    }
    std::printf("siap\n");
    std::fflush(stdout);

    QFile masuk;
    if (!masuk.open(stdin, QIODevice::ReadOnly)) return 1;
    masuk.readLine();
    tekan(f, Qt::Key_F7);
    for (const QString& p : pesan) std::printf("pesan: %s\n", qPrintable(p));
    std::printf("daftar %d\ncetak %d\n", f.ui.ListView1->count(), cetak);
    std::fflush(stdout);
    return 0;
}

int anak(const QStringList& args)
{
    if (args.value(0) == QLatin1String("terakhir")) return kasirTerakhir(args.mid(1));
    return kasir(args);
}

// ---------------------------------------------------------------- checks

QString satu(db::Connection& d, const char* sql)
{
    db::Recordset r = d.query(sql);
    return r.eof() ? QString() : r(0).toString();
}

// Every stored sale whole (its lines there, their totals adding up to the
// sale's), no line without its sale, distinct invoice numbers, and every
// product's opening stock = its stock + the quantities sold.
void cekUtuh(test::Fixture& fx)
{
    auto& d = fx.db();
    QCOMPARE(satu(d, "PRAGMA integrity_check"), QStringLiteral("ok"));
    QCOMPARE(d.scalar("Select count(*) From Sales s Where Not Exists "
                      "(Select 1 From Detail_Sales x Where x.id_sales = s.id_sales)"),
             qint64(0));
    QCOMPARE(d.scalar("Select count(*) From Sales s Where s.total_harga <> "
                      "(Select sum(x.total_harga) From Detail_Sales x Where x.id_sales = s.id_sales)"),
             qint64(0));
    QCOMPARE(d.scalar("Select count(*) From Detail_Sales x Where x.total_harga <> x.cacah_jual * x.harga_satuan "
                      "Or Not Exists (Select 1 From Sales s Where s.id_sales = x.id_sales)"),
             qint64(0));
    QCOMPARE(d.scalar("Select count(Distinct no_nota) From Sales"), d.scalar("Select count(*) From Sales"));
    db::Recordset r = d.query("Select b.nm_barang, b.stok, "
                              "(Select coalesce(sum(x.cacah_jual), 0) From Detail_Sales x Where x.id_barang = b.id_barang) "
                              "From Barang b Order By b.id_barang");
    for (; !r.eof(); r.moveNext()) {
        const QString produk = r(0).toString();
        QCOMPARE(QString::number(r(1).toDouble() + r(2).toDouble(), 'f', 2) + " " + produk,
                 QString::number(kStokAwal, 'f', 2) + " " + produk);
    }
}

}  // namespace

class FSalesProsesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aTillKilledAtRandomLeavesWholeSales()
    {
        test::Fixture fx;
        isiProduk(fx, 5);
        fx.closeDb();
        std::mt19937 acak(20240501);
        constexpr int kBunuh = 40;
        int selamat = 0;
        int jurnal = 0;   // kills in the middle of a write
        QElapsedTimer jam;
        jam.start();
        for (int i = 0; i < kBunuh; ++i) {
            std::unique_ptr<QProcess> p(test::startChild({"terus", fx.home(), "1", QString::number(acak()), "0"}));
            QVERIFY(p->waitForStarted());
            // A few sales in, then a random moment of the next ones.
            const int tunggu = 1 + int(acak() % 3);
            for (int n = 0; n < tunggu;) {
                if (!p->canReadLine()) QVERIFY2(p->waitForReadyRead(20000), "the till stopped storing sales");
                while (p->canReadLine() && n < tunggu) {
                    QCOMPARE(p->readLine().trimmed(), QByteArray("ok"));
                    ++n;
                }
            }
            QThread::usleep(acak() % 12000);
            p->kill();
            QVERIFY(p->waitForFinished(10000));
            QCOMPARE(p->exitStatus(), QProcess::CrashExit);   // killed, not ended by itself
            ++selamat;
            if (QFile::exists(fx.dbPath() + "-journal")) ++jurnal;
        }
        cekUtuh(fx);
        const qint64 nota = fx.count("Sales");
        QVERIFY(nota >= kBunuh);
        qInfo("%d kills survived (%d in the middle of a write), %lld sales stored, %.1f s", selamat, jurnal, nota,
              double(jam.elapsed()) / 1000);
    }

    void twoTillsAtOnceNeverShareANumber()
    {
        test::Fixture fx;
        isiProduk(fx, 2);
        fx.closeDb();
        constexpr int kNota = 500;
        QElapsedTimer jam;
        jam.start();
        std::unique_ptr<QProcess> a(test::startChild({QString::number(kNota), fx.home(), "1", "11", "2"}));
        std::unique_ptr<QProcess> b(test::startChild({QString::number(kNota), fx.home(), "2", "22", "2"}));
        for (QProcess* p : {a.get(), b.get()}) {
            QVERIFY(p->waitForFinished(120000));
            QCOMPARE(p->exitStatus(), QProcess::NormalExit);
            QCOMPARE(p->exitCode(), 0);   // no message but the save's own, every sale stored
            QCOMPARE(p->readAllStandardOutput().count("ok\n"), qsizetype(kNota));
        }
        cekUtuh(fx);
        QCOMPARE(fx.count("Sales"), qint64(2 * kNota));
        QCOMPARE(fx.count("Sales", "id_customer = 1"), qint64(kNota));
        QCOMPARE(fx.count("Detail_Sales"), qint64(2 * 2 * kNota));
        qInfo("2 x %d sales in %.1f s", kNota, double(jam.elapsed()) / 1000);
    }

    // Each till tested the stock (1) when it added its line; both press F7 at
    // once. The save tests the stock again under its write lock: one sale
    // takes the unit, the other is refused whole with the stock message and
    // keeps its line for the cashier to change.
    void twoTillsSellingTheLastUnitStoreOneSale()
    {
        test::Fixture fx;
        auto& d = fx.db();
        d.execute("Insert Into Kategori (nm_kategori) Values ('Umum')");
        d.execute("Insert Into Satuan (nm_satuan) Values ('pcs')");
        d.execute("Insert Into Barang (nm_barang, id_kategori, id_satuan, stok, harga_beli, harga_jual) "
                  "Values ('Kopi Terakhir', 1, 1, 1, 0, 5000), ('Teh Banyak', 1, 1, 50, 0, 3000)");
        d.execute("Insert Into Customer (nm_customer) Values ('Kasir')");
        fx.closeDb();

        std::vector<std::unique_ptr<QProcess>> till;
        for (int i = 0; i < 2; ++i) till.emplace_back(test::startChild({"terakhir", fx.home(), "Kopi Terakhir"}));
        for (auto& p : till) {
            QVERIFY2(p->waitForReadyRead(20000), "a till did not ring up its line");
            QCOMPARE(p->readLine().trimmed(), QByteArray("siap"));
        }
        for (auto& p : till) {
            p->write("simpan\n");
            QVERIFY(p->waitForBytesWritten(10000));
        }
        QStringList hasil;
        for (auto& p : till) {
            QVERIFY(p->waitForFinished(60000));
            QCOMPARE(p->exitStatus(), QProcess::NormalExit);
            QCOMPARE(p->exitCode(), 0);
            hasil << QString::fromUtf8(p->readAllStandardOutput()).trimmed();
        }
        hasil.sort();   // the stored till's report sorts first ("Data ..." before "Stok ...")
        const QString disimpan = QStringLiteral("pesan: Simpan Data Penjualan?\npesan: Data telah disimpan!\n"
                                                "daftar 0\ncetak 1");
        const QString ditolak = QStringLiteral("pesan: Simpan Data Penjualan?\n"
                                               "pesan: Stok Barang Tidak Cukup. Periksa data stok/gudang anda!\n"
                                               "daftar 1\ncetak 0");
        QCOMPARE(hasil, (QStringList{disimpan, ditolak}));

        QCOMPARE(fx.count("Sales"), qint64(1));
        QCOMPARE(fx.count("Detail_Sales"), qint64(1));
        QCOMPARE(satu(fx.db(), "Select stok From Barang Where nm_barang = 'Kopi Terakhir'"), QStringLiteral("0"));
        QCOMPARE(satu(fx.db(), "Select stok From Barang Where nm_barang = 'Teh Banyak'"), QStringLiteral("50"));
    }
};

SARVEL_TEST_MAIN_WITH_CHILD(FSalesProsesTest, anak)
#include "test_fSalesProses.moc"
