// Two tills on one database change the same stored purchase. The other till
// is a second process (a copy of this test) driving its own purchase window:
// it brings the purchase back, takes one line out, records a payment and
// stores the change. This till's window must then never store a total that
// its lines do not add up to, and never overwrite the other till's change.
#include "core/Home.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/TestMain.h"
#include "tests/transactions/Pembelian.h"
#include "transactions/fDaftarSupply.h"

#include <cstdio>
#include <memory>

using namespace test;

namespace {

const QString kBerhasil = QStringLiteral("Data berhasil disimpan...");
const QString kDiubahLain = QStringLiteral(
    "Data pembelian ini telah diubah di komputer lain. Tampilkan lagi data pembelian ini, lalu ulangi perubahan.");

// ---------------------------------------------------------------- the other till

int rowOf(const gui::ListView* lv, int col, const QString& text)
{
    for (int r = 0; r < lv->count(); ++r)
        if (lv->text(r, col) == text) return r;
    return -1;
}

void dobelKlik(gui::ListView* lv, int row)
{
    QTest::mouseDClick(lv->viewport(), Qt::LeftButton, {}, lv->visualRect(lv->listModel()->index(row, 0)).center());
}

// args: the home folder, the invoice number, the product whose line goes, the
// amount paid. Prints every message it is shown, one a line.
int kasirLain(const QStringList& args)
{
    Home::setDir(args.value(0));
    const QString nota = args.value(1), produk = args.value(2), bayar = args.value(3);
    gui::setMsgBoxHandler([](const gui::MsgBoxCall& c) {
        std::printf("%s\n", qPrintable(c.text));
        return c.buttons == gui::Buttons::YesNo ? gui::Answer::Yes : gui::Answer::Ok;
    });
    gui::Form::setShowHook([nota](gui::Form* w) {
        if (auto* d = dynamic_cast<fDaftarSupply*>(w)) dobelKlik(d->ui.ListView1, rowOf(d->ui.ListView1, 0, nota));
    });
    fSupply& f = fSupply::instance();
    f.showStandalone();
    QTest::mouseClick(f.ui.Command12, Qt::LeftButton);
    klikBaris(f.ui.ListView1, rowOf(f.ui.ListView1, 0, produk));
    tekan(f, Qt::Key_F5);
    f.ui.Text3->setText(bayar);
    tekan(f, Qt::Key_F7);
    std::fflush(stdout);
    gui::Form::destroyAll();
    return 0;
}

// Runs the other till to its end; what it was told, one message a line.
QStringList jalankanKasirLain(Fixture& fx, const QString& nota, const QString& produk, const QString& bayar)
{
    fx.closeDb();
    std::unique_ptr<QProcess> p(test::startChild({fx.home(), nota, produk, bayar}));
    if (!p->waitForFinished(60000) || p->exitStatus() != QProcess::NormalExit || p->exitCode() != 0) return {"gagal"};
    return QString::fromLocal8Bit(p->readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// "no_nota total paid owed" of the stored purchase.
QString header(Fixture& fx, qint64 id)
{
    db::Recordset h = fx.db().query("Select no_nota, total_tagihan, sudah_bayar, kurang_bayar From Supply "
                                    "Where id_supply = ?",
                                    {id});
    return QStringLiteral("%1 %2 %3 %4").arg(h(0).toString()).arg(h(1).toInt64()).arg(h(2).toInt64()).arg(h(3).toInt64());
}

// Purchase K-1 as this till stores it: Kopi 5 for 5.000, Teh 4 for 8.000,
// Gula 2 for 30.000; 20.000 paid of 43.000.
qint64 simpanK1(Fixture& fx, fSupply& f)
{
    isiPembelian(fx, f, "K-1", "sumber", {{"kopi", "5", "5.000"}, {"teh", "4", "8.000"}, {"gula", "2", "30.000"}});
    fx.answerYes();
    bayar(f, "20.000");
    fx.messages.clear();
    return fx.db().scalar("Select id_supply From Supply Where no_nota = 'K-1'");
}

void bawaKembali(Fixture& fx, fSupply& f, std::function<void()> sebelumPilih = {})
{
    fx.whenShown<fDaftarSupply>([sebelumPilih](fDaftarSupply& d) {
        if (sebelumPilih) sebelumPilih();
        dobelKlik(d.ui.ListView1, rowOf(d.ui.ListView1, 0, QStringLiteral("K-1")));
    });
    QTest::mouseClick(f.ui.Command12, Qt::LeftButton);
}

}  // namespace

class PembelianDuaKasirTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // This till brings K-1 back; the other till then stores its change; this
    // till's save is refused with nothing stored, and once brought back again
    // the purchase is changed from what the other till stored.
    void changeStoredMeanwhileIsRefused()
    {
        Fixture fx;
        TokoPembelian toko(fx);
        fSupply& f = bukaSupply(fx);
        const qint64 id = simpanK1(fx, f);
        bawaKembali(fx, f);
        QCOMPARE(kolom(f.ui.ListView1, 0), (QStringList{"Kopi", "Teh", "Gula"}));

        QCOMPARE(jalankanKasirLain(fx, "K-1", "Teh", "35.000"),
                 (QStringList{"Apakah anda ingin mengubah Data Pembelian?", kBerhasil}));
        QCOMPARE(header(fx, id), QStringLiteral("K-1 35000 35000 0"));
        const QStringList lainnya{QStringLiteral("%1 5 1000 5000").arg(toko.kopi),
                                  QStringLiteral("%1 2 15000 30000").arg(toko.gula)};
        QCOMPARE(detail(fx, id), lainnya);

        // This till takes Gula out of what it brought back and stores it.
        klikBaris(f.ui.ListView1, 2);
        tekan(f, Qt::Key_F5);
        f.ui.Text3->setText("13.000");
        fx.answerYes(2);
        tekan(f, Qt::Key_F7);
        QCOMPARE(fx.messageTexts(), (QStringList{"Apakah anda ingin mengubah Data Pembelian?", kDiubahLain}));
        QCOMPARE(fx.messages.back().icon, gui::Icon::Exclamation);
        QCOMPARE(fx.messages.back().title, QStringLiteral("Perhatian!"));
        QCOMPARE(header(fx, id), QStringLiteral("K-1 35000 35000 0"));
        QCOMPARE(detail(fx, id), lainnya);
        QCOMPARE((QList<double>{stok(fx, toko.kopi), stok(fx, toko.teh), stok(fx, toko.gula)}),
                 (QList<double>{15, 2.5, 2}));
        // The window keeps what was typed.
        QCOMPARE(f.idSupply, id);
        QCOMPARE(kolom(f.ui.ListView1, 0), (QStringList{"Kopi", "Teh"}));

        // Brought back again: the other till's purchase, changed from there.
        fx.messages.clear();
        bawaKembali(fx, f);
        QCOMPARE(kolom(f.ui.ListView1, 0), (QStringList{"Kopi", "Gula"}));
        QCOMPARE((QStringList{f.ui.Label10->text(), f.ui.Text3->text(), f.ui.Text7->text()}),
                 (QStringList{"Rp. 35.000,-", "35.000", "0"}));
        klikBaris(f.ui.ListView1, 1);
        tekan(f, Qt::Key_F5);
        f.ui.Text3->setText("5.000");
        fx.answerYes();
        tekan(f, Qt::Key_F7);
        QCOMPARE(fx.messageTexts(), (QStringList{"Apakah anda ingin mengubah Data Pembelian?", kBerhasil}));
        QCOMPARE(header(fx, id), QStringLiteral("K-1 5000 5000 0"));
        QCOMPARE(detail(fx, id), QStringList{QStringLiteral("%1 5 1000 5000").arg(toko.kopi)});
        QCOMPARE((QList<double>{stok(fx, toko.kopi), stok(fx, toko.teh), stok(fx, toko.gula)}),
                 (QList<double>{15, 2.5, 0}));
    }

    // The other till stores its change while this till's saved-purchase list
    // is open: the list still shows the old amounts, but what is brought back
    // is the purchase as it is stored now, header and lines together, and a
    // change of it stores a total that is the sum of its lines.
    void changeBetweenTheListAndTheLines()
    {
        Fixture fx;
        TokoPembelian toko(fx);
        fSupply& f = bukaSupply(fx);
        const qint64 id = simpanK1(fx, f);
        QStringList kataLain;
        bawaKembali(fx, f, [&] { kataLain = jalankanKasirLain(fx, "K-1", "Teh", "35.000"); });
        QCOMPARE(kataLain, (QStringList{"Apakah anda ingin mengubah Data Pembelian?", kBerhasil}));
        QCOMPARE(kolom(f.ui.ListView1, 0), (QStringList{"Kopi", "Gula"}));
        QCOMPARE(f.total, qint64(35000));
        QCOMPARE((QStringList{f.ui.Label10->text(), f.ui.Text3->text(), f.ui.Text7->text()}),
                 (QStringList{"Rp. 35.000,-", "35.000", "0"}));

        klikBaris(f.ui.ListView1, 1);
        tekan(f, Qt::Key_F5);
        QCOMPARE(f.ui.Label10->text(), QStringLiteral("Rp. 5.000,-"));
        f.ui.Text3->setText("5.000");
        fx.answerYes(2);
        tekan(f, Qt::Key_F7);
        QCOMPARE(fx.lastMessage(), kBerhasil);
        QCOMPARE(header(fx, id), QStringLiteral("K-1 5000 5000 0"));
        QCOMPARE(detail(fx, id), QStringList{QStringLiteral("%1 5 1000 5000").arg(toko.kopi)});
        QCOMPARE((QList<double>{stok(fx, toko.kopi), stok(fx, toko.teh), stok(fx, toko.gula)}),
                 (QList<double>{15, 2.5, 0}));
    }
};

SARVEL_TEST_MAIN_WITH_CHILD(PembelianDuaKasirTest, kasirLain)
#include "test_pembelianDuaKasir.moc"
