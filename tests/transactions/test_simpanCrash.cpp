// A purchase save cut off at any moment leaves the database whole. Child
// processes, two at a time like two tills on one database, store purchases
// and changes of stored ones in a loop through the real purchase window, and
// each is killed (SIGKILL) at a random moment, many times. After every round
// the database must pass its integrity check, every stored purchase must have
// all its lines (their number is written into its invoice number) and its
// total, and every product's stock must be its opening stock plus the
// quantities of the stored lines.
#include "core/Home.h"
#include "core/Module1.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/Fixture.h"
#include "tests/support/TestMain.h"
#include "transactions/fDaftarSupply.h"
#include "transactions/fSupply.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>
#include <map>
#include <random>
#include <set>

namespace {

constexpr int kProduk = 8;
constexpr int kBunuh = 40;
constexpr int kBersamaan = 2;

const QRegularExpression kJumlahBaris(QStringLiteral("-L(\\d+)$"));

// ---------------------------------------------------------------- the child

// Gives the purchase window a line as the product lookup and the keyboard do.
void tambahBaris(fSupply& f, qint64 id, std::mt19937& acak)
{
    f.idBarang = id;
    f.ui.Text4->setText(QStringLiteral("Produk %1").arg(id));
    f.stokC = QStringLiteral("0");
    f.ui.Text5->setText(QString::number(1 + acak() % 20));
    f.ui.Text9->setText(QString::number(100 + acak() % 100000));
    QTest::keyClick(f.ui.Text9, Qt::Key_Return);
    f.Command1_Click();
}

QSet<qint64> idDiDaftar(fSupply& f)
{
    QSet<qint64> ids;
    for (int r = 0; r < f.ui.ListView1->count(); ++r) ids.insert(f.ui.ListView1->text(r, 6).toLongLong());
    return ids;
}

// args: the home folder, a seed. Stores purchases until it is killed.
int anak(const QStringList& args)
{
    Home::setDir(args.value(0));
    const int benih = args.value(1).toInt();
    std::mt19937 acak{unsigned(benih)};
    gui::setMsgBoxHandler([](const gui::MsgBoxCall& c) {
        if (c.buttons == gui::Buttons::YesNo) return gui::Answer::Yes;
        if (c.text != QLatin1String("Data berhasil disimpan...")) std::fprintf(stderr, "%s\n", qPrintable(c.text));
        return gui::Answer::Ok;
    });
    // The saved-purchase list: a random purchase is chosen.
    gui::Form::setShowHook([&acak](gui::Form* w) {
        auto* d = dynamic_cast<fDaftarSupply*>(w);
        if (!d) return;
        const int n = d->ui.ListView1->count();
        if (n == 0) {
            d->unload();
            return;
        }
        d->ui.ListView1->selectRow(int(acak() % unsigned(n)));
        d->ListView1_DblClick();
    });

    fSupply& f = fSupply::instance();
    f.showStandalone();
    // The first opening derives the database key; the work starts after it.
    if (!Module1::BukaKoneksi()) return 1;
    Module1::TutupKoneksi();
    std::printf("siap\n");
    std::fflush(stdout);

    for (int i = 0;; ++i) {
        bool ubah = acak() % 3 == 0;
        if (ubah) {
            f.Command12_Click();
            ubah = f.idSupply != 0;
        }
        if (ubah) {
            // One line out (when there are two or more), one product in.
            if (f.ui.ListView1->count() > 1) {
                const int r = int(acak() % unsigned(f.ui.ListView1->count()));
                f.ui.ListView1->selectRow(r);
                f.ListView1_ItemClick(r);
                f.Command3_Click();
            }
            const QSet<qint64> ada = idDiDaftar(f);
            const qint64 id = 1 + acak() % kProduk;
            if (!ada.contains(id)) tambahBaris(f, id, acak);
            QString nota = f.ui.Text1->text();
            nota.remove(kJumlahBaris);
            f.ui.Text1->setText(nota + QStringLiteral("-L%1").arg(f.ui.ListView1->count()));
        } else {
            f.Command11_Click();
            std::set<qint64> pilih;
            const int k = 1 + int(acak() % 6);
            while (int(pilih.size()) < k) pilih.insert(1 + acak() % kProduk);
            for (qint64 id : pilih) tambahBaris(f, id, acak);
            f.ui.Text1->setText(QStringLiteral("C%1-%2-L%3").arg(benih).arg(i).arg(f.ui.ListView1->count()));
            f.idSupplier = 1;
            f.ui.Text2->setText(QStringLiteral("CV Sumber"));
        }
        f.ui.Text3->setText(QString::number(acak() % 2 ? f.total : qint64(acak() % quint64(f.total + 1))));
        f.Command6_Click();
    }
}

// ---------------------------------------------------------------- the checks

struct Periksa {
    QString galat;   // empty: whole
    qint64 pembelian = 0;
};

Periksa periksa(test::Fixture& fx, const std::map<qint64, double>& stokAwal)
{
    Periksa h;
    auto& d = fx.db();
    const QString ok = d.query("PRAGMA integrity_check").fields(0).toString();
    if (ok != QLatin1String("ok")) {
        h.galat = QStringLiteral("integrity_check: ") + ok;
        return h;
    }
    db::Recordset s = d.query("Select S.id_supply, S.no_nota, S.total_tagihan, S.sudah_bayar, S.kurang_bayar, "
                              "(Select count(*) From Detail_Supply D Where D.id_supply = S.id_supply), "
                              "(Select coalesce(sum(total_harga), 0) From Detail_Supply D Where D.id_supply = S.id_supply) "
                              "From Supply S");
    for (; !s.eof(); s.moveNext()) {
        ++h.pembelian;
        const auto m = kJumlahBaris.match(s(1).toString());
        if (!m.hasMatch() || m.captured(1).toLongLong() != s(5).toInt64() || s(2).toInt64() != s(6).toInt64() ||
            s(4).toInt64() != s(2).toInt64() - s(3).toInt64()) {
            h.galat = QStringLiteral("purchase %1 (%2) has %3 lines, total %4 of lines %5")
                          .arg(s(0).toInt64())
                          .arg(s(1).toString())
                          .arg(s(5).toInt64())
                          .arg(s(2).toInt64())
                          .arg(s(6).toInt64());
            return h;
        }
    }
    if (d.scalar("Select count(*) From Detail_Supply Where id_supply Not In (Select id_supply From Supply)") != 0) {
        h.galat = QStringLiteral("lines without their purchase");
        return h;
    }
    db::Recordset b = d.query("Select B.id_barang, B.stok, (Select coalesce(sum(jumlah_barang), 0) From Detail_Supply D "
                              "Where D.id_barang = B.id_barang) From Barang B");
    for (; !b.eof(); b.moveNext()) {
        const double harus = stokAwal.at(b(0).toInt64()) + b(2).toDouble();
        if (b(1).toDouble() != harus) {
            h.galat = QStringLiteral("product %1: stock %2, opening plus stored %3")
                          .arg(b(0).toInt64())
                          .arg(b(1).toDouble())
                          .arg(harus);
            return h;
        }
    }
    return h;
}

}  // namespace

class SimpanCrashTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void killedSavesLeaveWholePurchases()
    {
        test::Fixture fx;
        auto& d = fx.db();
        d.execute("Insert Into Kategori (nm_kategori) Values ('Umum')");
        d.execute("Insert Into Satuan (nm_satuan) Values ('Pcs')");
        d.execute("Insert Into Supplier (nm_supplier) Values ('CV Sumber')");
        std::map<qint64, double> stokAwal;
        for (int i = 1; i <= kProduk; ++i) {
            d.execute("Insert Into Barang (nm_barang, id_kategori, id_satuan, stok, harga_beli, harga_jual) "
                      "Values (?, 1, 1, ?, 0, 0)",
                      {QStringLiteral("Produk %1").arg(i), i % 2 ? 10 * i : 2.5 * i});
            stokAwal[d.lastInsertId()] = i % 2 ? 10 * i : 2.5 * i;
        }
        fx.closeDb();

        // Two children at a time, as two tills on one database; each is killed
        // at its own random moment, then the database is checked.
        const quint32 benihAwal = quint32(QDateTime::currentMSecsSinceEpoch());
        std::mt19937 acak(benihAwal);
        const QString journal = fx.dbPath() + QStringLiteral("-journal");
        int dibunuh = 0, tengahSimpan = 0;
        qint64 pembelian = 0;
        for (int putaran = 0; dibunuh < kBunuh; ++putaran) {
            std::vector<std::unique_ptr<QProcess>> anak;
            std::vector<int> benih;
            for (int i = 0; i < kBersamaan; ++i) {
                benih.push_back(int(acak() % 1000000));
                anak.emplace_back(test::startChild({fx.home(), QString::number(benih.back())}));
            }
            for (auto& p : anak) {
                QVERIFY2(p->waitForReadyRead(20000), "a child did not start");
                QCOMPARE(p->readLine().trimmed(), QByteArray("siap"));
            }
            QElapsedTimer jam;
            jam.start();
            std::vector<int> saat;
            for (int i = 0; i < kBersamaan; ++i) saat.push_back(int(acak() % 80));
            std::sort(saat.begin(), saat.end());
            for (int i = 0; i < kBersamaan; ++i) {
                QProcess* p = anak[size_t(i)].get();
                // The children never end by themselves.
                QVERIFY(!p->waitForFinished(std::max(0, saat[size_t(i)] - int(jam.elapsed()))));
                p->kill();
                QVERIFY(p->waitForFinished(20000));
                QCOMPARE(p->exitStatus(), QProcess::CrashExit);
                ++dibunuh;
            }
            // A save cut off inside its transaction leaves its journal behind.
            if (QFileInfo(journal).size() > 0) ++tengahSimpan;

            const Periksa h = periksa(fx, stokAwal);
            fx.closeDb();
            QVERIFY2(h.galat.isEmpty(), qPrintable(QStringLiteral("after round %1 (seeds %2 %3, first seed %4): %5")
                                                       .arg(putaran + 1)
                                                       .arg(benih[0])
                                                       .arg(benih.back())
                                                       .arg(benihAwal)
                                                       .arg(h.galat)));
            pembelian = h.pembelian;
        }
        qInfo("%d kills survived; %d rounds ended with a save cut off inside its transaction; %lld purchases stored",
              dibunuh, tengahSimpan, pembelian);
        // The children got real work done, and some were cut off half way.
        QVERIFY(pembelian > 0);
        QVERIFY(tengahSimpan > 0);
    }
};

SARVEL_TEST_MAIN_WITH_CHILD(SimpanCrashTest, anak)
#include "test_simpanCrash.moc"
