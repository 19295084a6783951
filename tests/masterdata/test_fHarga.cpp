// The price editor, driven through the real window with keys and clicks: the
// margin and percentage cells and the row colours, the count and the name
// search, loading and saving the two prices with the question, the price keys,
// the refusals of what is no whole-rupiah amount, a failed update, what
// another till stores after the list was drawn (loaded, never written over),
// the product editor button and the activation reload (the place kept), the
// database changed under a loaded product, and the layout.
#include "core/Home.h"
#include "masterdata/fBarang.h"
#include "masterdata/fHarga.h"
#include "tests/masterdata/MasterData.h"
#include "tests/support/GantiDatabase.h"
#include "tests/support/TestMain.h"

#include <QDate>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>

using namespace Module1;
using test::column;
using test::retype;

namespace {

const QString kHint = QStringLiteral("Klik dobel pada daftar produk untuk mengubah data.");
const QString kTanya = QStringLiteral("Anda yakin ingin mengubah Harga?");
const QString kDiubahLain = QStringLiteral("Harga produk ini telah diubah di komputer lain. Harga yang tersimpan "
                                           "sekarang ditampilkan; ubah lagi bila perlu, lalu simpan.");

QString countLabel(qint64 n)
{
    return QStringLiteral("Jumlah Record =  ") + QString::number(n) + QStringLiteral(" Record. ") + kHint;
}

qint64 addProduk(test::Fixture& fx, const QString& nama, qint64 k, qint64 s, qint64 beli, qint64 jual)
{
    fx.db().execute("Insert Into Barang (nm_barang, id_kategori, id_satuan, stok, harga_beli, harga_jual) "
                    "Values (?, ?, ?, 7, ?, ?)",
                    {nama, k, s, beli, jual});
    return fx.db().lastInsertId();
}

// A small shop: coffee bought at 10.000 and sold at 12.500, tea at 3.000/3.500.
struct Toko {
    qint64 makanan, pcs, kopi, teh;
    explicit Toko(test::Fixture& fx)
    {
        makanan = test::addKategori(fx, "Makanan");
        pcs = test::addSatuan(fx, "Pcs");
        kopi = addProduk(fx, "Kopi Bubuk", makanan, pcs, 10000, 12500);
        teh = addProduk(fx, "Teh Celup", makanan, pcs, 3000, 3500);
    }
};

fHarga& openPriceWindow(test::Fixture& fx, const QStringList& moreRights = {})
{
    fUtama& w = test::mainWindow(fx, QStringList{QStringLiteral("Data Harga Jual")} + moreRights);
    w.resize(1280, 800);   // the shop's screen: the window opens whole at its design size
    w.ui.mDataHargaJual->trigger();
    if (!fHarga::exists()) qFatal("the price window did not open");
    return fHarga::instance();
}

struct Harga {
    qint64 beli, jual;
    bool operator==(const Harga&) const = default;
};

Harga stored(test::Fixture& fx, qint64 id)
{
    db::Recordset r = fx.db().query("Select harga_beli, harga_jual From Barang Where id_barang = ?", {id});
    return {r(0).toInt64(), r(1).toInt64()};
}

// The text colour a cell is drawn in ("" for the list's own).
QString warna(const gui::ListView* lv, int row, int col)
{
    const QVariant v = lv->listModel()->data(lv->listModel()->index(row, col), Qt::ForegroundRole);
    return v.isValid() ? v.value<QBrush>().color().name() : QString();
}

}  // namespace

class FHargaTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opensFromMenuAndToolbarOnce()
    {
        test::Fixture fx;
        fHarga& f = openPriceWindow(fx);
        QCOMPARE(f.windowTitle(), QStringLiteral("Data Harga Barang"));
        QVERIFY(f.subWindow());
        QVERIFY(!f.isShownModal());
        QCOMPARE(f.size(), QSize(1020, 540));
        QCOMPARE(test::captions(f.ui.ListView1),
                 (QStringList{"Nama Produk", "Kategori", "Satuan", "Harga Beli", "Harga Jual", "Rugi/Laba",
                              "Prosentase R/L", "ID_Barang"}));
        const auto& cols = f.ui.ListView1->listModel()->columns();
        QCOMPARE(cols[1].align, Qt::AlignHCenter);
        QCOMPARE(cols[3].align, Qt::AlignRight);
        QCOMPARE(cols[5].align, Qt::AlignRight);
        QCOMPARE(cols[6].align, Qt::AlignHCenter);
        QCOMPARE(f.ui.ListView1->columnWidth(0), 5000 / 15);
        QVERIFY(f.ui.ListView1->isColumnHidden(7));
        // An empty table: no rows and an empty count line.
        QCOMPARE(f.ui.ListView1->count(), 0);
        QVERIFY(f.ui.Label5->text().isEmpty());
        QCOMPARE(f.ui.Text6->text(), QStringLiteral("0"));
        QCOMPARE(f.ui.Text2->text(), QStringLiteral("0"));
        QCOMPARE(f.ui.Text7->text(), QLocale(QLocale::Indonesian).toString(QDate::currentDate(), "dddd, dd MMMM yyyy"));
        QVERIFY(!f.ui.Text3->isEnabled() && !f.ui.Text4->isEnabled() && !f.ui.Text7->isEnabled());
        QCOMPARE(test::focusName(&f), QStringLiteral("Text1"));

        fUtama& w = fUtama::instance();
        w.Toolbar1_ButtonClick("Harga");
        QCOMPARE(w.ui.mdiArea->subWindowList().size(), 1);
        QCOMPARE(&fHarga::instance(), &f);

        QTest::keyClick(f.ui.Text6, Qt::Key_Escape);
        QVERIFY(!fHarga::exists());
        QVERIFY(fx.messages.empty());
    }

    void withoutTheRightItStaysShut()
    {
        test::Fixture fx;
        fUtama& w = test::mainWindow(fx, {QStringLiteral("Data Produk")});
        w.ui.mDataHargaJual->trigger();
        QCOMPARE(fx.messageTexts(), QStringList{"Anda tidak diijinkan untuk mengakses menu ini!"});
        QVERIFY(w.ui.mdiArea->subWindowList().isEmpty());
    }

    // Every pair of prices of the table below stands in one shop; each row
    // must show its margin, percentage and colour. The machine's own locale is
    // English here: the amounts and the colours keep the Indonesian forms.
    void marginPercentageAndColour()
    {
        struct Kasus {
            const char* nama;
            qint64 beli, jual;
            QStringList sel;   // Harga Beli, Harga Jual, Rugi/Laba, Prosentase R/L
            QString warna;
        };
        const QString coklat = QStringLiteral("#804000"), biru = QStringLiteral("#000040"),
                      merah = QStringLiteral("#800000");
        const std::vector<Kasus> tabel = {
            {"nol/nol", 0, 0, {"0", "0", "0", "0 %"}, merah},
            {"tanpa harga beli", 0, 1500, {"0", "1.500", "1.500", "100 %"}, coklat},
            {"untung 25", 2000, 2500, {"2.000", "2.500", "500", "25 %"}, QString()},
            {"rugi", 12000, 10000, {"12.000", "10.000", "-2.000", "-17 %"}, biru},
            {"12,5 ke genap", 200, 225, {"200", "225", "25", "12 %"}, QString()},
            {"37,5 ke genap", 200, 275, {"200", "275", "75", "38 %"}, QString()},
            {"16,5 ke genap", 200, 233, {"200", "233", "33", "16 %"}, QString()},
            {"0,4 ke nol", 1000, 1004, {"1.000", "1.004", "4", "0 %"}, QString()},
            {"ribuan persen", 100, 1600, {"100", "1.600", "1.500", "1.500 %"}, QString()},
            {"sama", 3000, 3000, {"3.000", "3.000", "0", "0 %"}, merah},
            {"dijual nol", 5000, 0, {"5.000", "0", "-5.000", "-100 %"}, biru},
            // Beyond a 16-bit percentage.
            {"beli 1 jual 400", 1, 400, {"1", "400", "399", "39.900 %"}, QString()},
            // No purchase price and a negative selling price: no division by 0.
            {"jual negatif", 0, -500, {"0", "-500", "-500", "-100 %"}, biru},
            {"jutaan", 1250000, 1000000, {"1.250.000", "1.000.000", "-250.000", "-20 %"}, biru},
        };

        const QLocale semula;
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        test::Fixture fx;
        const qint64 k = test::addKategori(fx, "Umum");
        const qint64 s = test::addSatuan(fx, "Pcs");
        std::vector<qint64> ids;
        for (const Kasus& c : tabel) ids.push_back(addProduk(fx, c.nama, k, s, c.beli, c.jual));
        fHarga& f = openPriceWindow(fx);
        gui::ListView* lv = f.ui.ListView1;
        QLocale::setDefault(semula);

        QCOMPARE(lv->count(), int(tabel.size()));
        for (int r = 0; r < lv->count(); ++r) {
            const Kasus& c = tabel[size_t(r)];
            QStringList cells;
            for (int col = 0; col < 8; ++col) cells << lv->text(r, col);
            const QStringList expected =
                QStringList{c.nama, "Umum", "Pcs"} + c.sel + QStringList{QString::number(ids[size_t(r)])};
            QCOMPARE(cells, expected);
            QStringList warnaSel;
            for (int col = 0; col < 7; ++col) warnaSel << warna(lv, r, col);
            QCOMPARE(QStringList{c.nama} + warnaSel, QStringList{c.nama} + QStringList(7, c.warna));
            QCOMPARE(lv->listModel()->row(r).icon, 1);
        }
        QCOMPARE(f.ui.Label5->text(), countLabel(qint64(tabel.size())));
    }

    void listCountsProductsItCannotShow()
    {
        test::Fixture fx;
        const qint64 k = test::addKategori(fx, "Umum");
        const qint64 s = test::addSatuan(fx, "Pcs");
        for (int i = 0; i < 9; ++i) addProduk(fx, QStringLiteral("Produk %1").arg(i), k, s, 100, 150);
        addProduk(fx, "Tanpa Satuan", k, 999, 100, 150);
        fHarga& f = openPriceWindow(fx);
        QCOMPARE(f.ui.ListView1->count(), 9);
        QCOMPARE(f.ui.Label5->text(), countLabel(10));
        QVERIFY(!column(f.ui.ListView1).contains("Tanpa Satuan"));
        QCOMPARE(f.ui.ListView1->selectedRow(), 0);

        // An empty search (a pattern of two percent signs) gives the same.
        QTest::keyClick(f.ui.Text1, Qt::Key_Return);
        QCOMPARE(f.ui.ListView1->count(), 9);
        QCOMPARE(f.ui.Label5->text(), countLabel(10));
        QCOMPARE(test::focusName(&f), QStringLiteral("ListView1"));
    }

    void searchKeepsTheLoadedProduct()
    {
        test::Fixture fx;
        Toko t(fx);
        fHarga& f = openPriceWindow(fx);

        for (const QString& kata : {QStringLiteral("zzz"), QStringLiteral("' Or '1'='1")}) {
            f.ui.Text1->setText(kata);
            QTest::keyClick(f.ui.Text1, Qt::Key_Return);
            QCOMPARE(f.ui.ListView1->count(), 0);
            QCOMPARE(f.ui.Label5->text(), QStringLiteral("0 Record."));
        }

        f.ui.Text1->clear();
        QTest::keyClick(f.ui.Text1, Qt::Key_Return);
        test::doubleClickRow(f.ui.ListView1, 0);   // Kopi Bubuk
        f.ui.Text1->setText("teh");
        QTest::keyClick(f.ui.Text1, Qt::Key_Return);
        QCOMPARE(column(f.ui.ListView1), QStringList{"Teh Celup"});
        QCOMPARE(f.ui.Label5->text(), countLabel(1));
        QCOMPARE(f.ui.Text6->text(), QStringLiteral("10.000"));   // the boxes stay

        // A save after the search still stores the loaded product's prices.
        retype(f.ui.Text6, "11.000");
        fx.answerYes();
        f.ui.Command1->click();
        QCOMPARE(stored(fx, t.kopi), (Harga{11000, 12500}));
        QCOMPARE(stored(fx, t.teh), (Harga{3000, 3500}));
    }

    void loadAndSaveWithTheEnterChain()
    {
        test::Fixture fx;
        Toko t(fx);
        fHarga& f = openPriceWindow(fx);
        gui::ListView* lv = f.ui.ListView1;

        // Enter in the name box searches and moves to the list; Enter on a row
        // loads it and moves to the purchase price, selected.
        f.ui.Text1->setText("kopi");
        QTest::keyClick(f.ui.Text1, Qt::Key_Return);
        QCOMPARE(test::focusName(&f), QStringLiteral("ListView1"));
        QTest::keyClick(lv, Qt::Key_Return);
        QCOMPARE(f.ui.Text1->text(), QStringLiteral("Kopi Bubuk"));
        QCOMPARE(f.ui.Text3->text(), QStringLiteral("Makanan"));
        QCOMPARE(f.ui.Text4->text(), QStringLiteral("Pcs"));
        QCOMPARE(f.ui.Text6->text(), QStringLiteral("10.000"));
        QCOMPARE(f.ui.Text2->text(), QStringLiteral("12.500"));
        QCOMPARE(test::focusName(&f), QStringLiteral("Text6"));
        QCOMPARE(f.ui.Text6->selectedText(), QStringLiteral("10.000"));

        // Typing replaces it; Enter moves to the selling price, selected; Enter
        // there saves after the question.
        QTest::keyClicks(f.ui.Text6, "9.500");
        QTest::keyClick(f.ui.Text6, Qt::Key_Return);
        QCOMPARE(test::focusName(&f), QStringLiteral("Text2"));
        QCOMPARE(f.ui.Text2->selectedText(), QStringLiteral("12.500"));
        QTest::keyClicks(f.ui.Text2, "13000");
        fx.answerYes();
        QTest::keyClick(f.ui.Text2, Qt::Key_Return);

        QCOMPARE(fx.messageTexts(), QStringList{kTanya});
        QCOMPARE(fx.messages[0].title, QStringLiteral("Konfirmasi"));
        QCOMPARE(fx.messages[0].buttons, gui::Buttons::YesNo);
        QCOMPARE(fx.messages[0].icon, gui::Icon::None);
        QCOMPARE(stored(fx, t.kopi), (Harga{9500, 13000}));
        QCOMPARE(fx.db().scalar("Select stok From Barang Where id_barang = ?", {t.kopi}), qint64(7));
        QCOMPARE(fx.count("Harga"), qint64(0));   // no price history
        // Emptied and reloaded with the new prices; back in the name box.
        QVERIFY(f.ui.Text1->text().isEmpty() && f.ui.Text3->text().isEmpty());
        QCOMPARE(f.ui.Text6->text(), QStringLiteral("0"));
        QCOMPARE(f.ui.Text2->text(), QStringLiteral("0"));
        QCOMPARE(lv->count(), 2);
        QCOMPARE(lv->text(0, 5), QStringLiteral("3.500"));
        QCOMPARE(lv->text(0, 6), QStringLiteral("37 %"));
        QCOMPARE(f.ui.Label5->text(), countLabel(2));
        QCOMPARE(test::focusName(&f), QStringLiteral("Text1"));

        // A saved price is stored as it is, a loss included: the row turns dark blue.
        test::doubleClickRow(lv, 1);
        retype(f.ui.Text2, "2000");
        fx.answerYes();
        f.ui.Command1->click();
        QCOMPARE(stored(fx, t.teh), (Harga{3000, 2000}));
        QCOMPARE(warna(lv, 1, 0), QStringLiteral("#000040"));
    }

    void noToTheQuestionStoresNothing()
    {
        test::Fixture fx;
        Toko t(fx);
        fHarga& f = openPriceWindow(fx);
        f.ui.Text1->setText("teh");
        QTest::keyClick(f.ui.Text1, Qt::Key_Return);
        test::doubleClickRow(f.ui.ListView1, 0);
        retype(f.ui.Text6, "1");
        fx.answerNo();
        f.ui.Command1->click();
        QCOMPARE(stored(fx, t.teh), (Harga{3000, 3500}));
        QVERIFY(f.ui.Text1->text().isEmpty());
        QCOMPARE(f.ui.Text6->text(), QStringLiteral("0"));
        QCOMPARE(f.ui.ListView1->count(), 2);   // the full list again
        QCOMPARE(test::focusName(&f), QStringLiteral("Text1"));

        // Nothing is loaded now: a save asks nothing and says nothing.
        retype(f.ui.Text2, "");
        f.ui.Command1->click();
        QCOMPARE(fx.messages.size(), size_t(1));
        QCOMPARE(f.ui.Text2->text(), QStringLiteral("0"));
        QCOMPARE(test::focusName(&f), QStringLiteral("Text1"));
    }

    void emptyBoxesSaveAsZero()
    {
        test::Fixture fx;
        Toko t(fx);
        fHarga& f = openPriceWindow(fx);
        test::doubleClickRow(f.ui.ListView1, 0);
        retype(f.ui.Text6, "");
        retype(f.ui.Text2, "");
        QString shownAtQuestion;
        gui::setMsgBoxHandler([&](const gui::MsgBoxCall& c) {
            fx.messages.push_back(c);
            shownAtQuestion = f.ui.Text6->text() + "|" + f.ui.Text2->text();
            return gui::Answer::Yes;
        });
        f.ui.Command1->click();
        QCOMPARE(fx.messageTexts(), QStringList{kTanya});
        QCOMPARE(shownAtQuestion, QStringLiteral("0|0"));
        QCOMPARE(stored(fx, t.kopi), (Harga{0, 0}));
    }

    void priceKeys_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letters, comma, minus dropped") << "a1,-2x" << "12";
        QTest::newRow("dots kept anywhere") << "1.2.3" << "1.2.3";
        QTest::newRow("ten characters at most") << "12345678901" << "1234567890";
        QTest::newRow("blank dropped") << "1 000" << "1000";
    }
    void priceKeys()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        test::Fixture fx;
        fHarga& f = openPriceWindow(fx);
        for (QLineEdit* box : {f.ui.Text6, f.ui.Text2}) {
            retype(box, typed);
            QCOMPARE(box->text(), shown);
        }
        QTest::keyClick(f.ui.Text2, Qt::Key_Backspace);
        QCOMPARE(f.ui.Text2->text(), shown.chopped(1));
        // The name box takes everything.
        retype(f.ui.Text1, "a,-1.5x");
        QCOMPARE(f.ui.Text1->text(), QStringLiteral("a,-1.5x"));
    }

    // A price that is no whole-rupiah amount is refused before the question:
    // the boxes keep what was typed and nothing is stored.
    void badPriceIsRefused_data()
    {
        QTest::addColumn<QString>("beli");
        QTest::addColumn<QString>("jual");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        const QString beli = QStringLiteral("Harga Beli tidak valid! Tulis angka rupiah tanpa desimal, misalnya 12500 "
                                            "atau 12.500.");
        const QString jual = QStringLiteral("Harga Jual tidak valid! Tulis angka rupiah tanpa desimal, misalnya 12500 "
                                            "atau 12.500.");
        QTest::newRow("groups out of place") << "1.2.3" << "5000" << beli << "Text6";
        QTest::newRow("a dot alone") << "4000" << "." << jual << "Text2";
        QTest::newRow("a dot at the end") << "4000." << "5000" << beli << "Text6";
        QTest::newRow("decimals read as groups") << "4000" << "12.50" << jual << "Text2";
        QTest::newRow("both bad: the first told") << ".." << "." << beli << "Text6";
    }
    void badPriceIsRefused()
    {
        QFETCH(QString, beli);
        QFETCH(QString, jual);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        test::Fixture fx;
        Toko t(fx);
        fHarga& f = openPriceWindow(fx);
        test::doubleClickRow(f.ui.ListView1, 0);
        retype(f.ui.Text6, beli);
        retype(f.ui.Text2, jual);
        fx.answerYes();
        f.ui.Command1->click();
        QCOMPARE(fx.messageTexts(), QStringList{message});
        QCOMPARE(fx.messages[0].icon, gui::Icon::Information);
        QCOMPARE(fx.messages[0].title, QStringLiteral("Informasi"));
        QCOMPARE(stored(fx, t.kopi), (Harga{10000, 12500}));
        QCOMPARE(f.ui.Text6->text(), beli);
        QCOMPARE(f.ui.Text2->text(), jual);
        QCOMPARE(f.ui.Text1->text(), QStringLiteral("Kopi Bubuk"));
        QCOMPARE(test::focusName(&f), focus);

        // Put right, the same product saves.
        retype(f.ui.Text6, "4.000");
        retype(f.ui.Text2, "5000");
        f.ui.Command1->click();
        QCOMPARE(fx.lastMessage(), kTanya);
        QCOMPARE(stored(fx, t.kopi), (Harga{4000, 5000}));
    }

    void longPricesLoadWholeAndSaveUnchanged()
    {
        // "123.456.789.012" is longer than the ten characters a box takes by
        // typing; loaded, it stays whole, and saving it keeps it.
        test::Fixture fx;
        const qint64 k = test::addKategori(fx, "Umum");
        const qint64 s = test::addSatuan(fx, "Unit");
        const qint64 id = addProduk(fx, "Mesin", k, s, 100000000000, 123456789012);
        fHarga& f = openPriceWindow(fx);
        test::doubleClickRow(f.ui.ListView1, 0);
        QCOMPARE(f.ui.Text6->text(), QStringLiteral("100.000.000.000"));
        QCOMPARE(f.ui.Text2->text(), QStringLiteral("123.456.789.012"));
        fx.answerYes();
        f.ui.Command1->click();
        QCOMPARE(stored(fx, id), (Harga{100000000000, 123456789012}));
        QCOMPARE(f.ui.ListView1->text(0, 6), QStringLiteral("23 %"));
    }

    void failedUpdateIsToldAndNothingLooksSaved()
    {
        test::Fixture fx;
        Toko t(fx);
        fx.db().execute("Create Trigger tolak Before Update On Barang Begin Select Raise(Abort, 'terkunci'); End");
        fHarga& f = openPriceWindow(fx);
        test::doubleClickRow(f.ui.ListView1, 0);
        retype(f.ui.Text6, "11000");
        fx.answerYes();
        f.ui.Command1->click();
        QCOMPARE(fx.messages.size(), size_t(2));
        QVERIFY2(fx.lastMessage().startsWith("Nomor Error : ") && fx.lastMessage().endsWith("terkunci"),
                 qPrintable(fx.lastMessage()));
        QCOMPARE(stored(fx, t.kopi), (Harga{10000, 12500}));
        // The window still shows what was typed, loaded.
        QCOMPARE(f.ui.Text1->text(), QStringLiteral("Kopi Bubuk"));
        QCOMPARE(f.ui.Text6->text(), QStringLiteral("11000"));
        QCOMPARE(f.ui.ListView1->text(0, 3), QStringLiteral("10.000"));

        // Once the database takes it again, the same save goes through.
        fx.db().execute("Drop Trigger tolak");
        fx.answerYes();
        f.ui.Command1->click();
        QCOMPARE(stored(fx, t.kopi), (Harga{11000, 12500}));
        QVERIFY(f.ui.Text1->text().isEmpty());
    }

    void vanishedProductChangesNothing()
    {
        test::Fixture fx;
        Toko t(fx);
        fHarga& f = openPriceWindow(fx);
        test::doubleClickRow(f.ui.ListView1, 1);
        fx.db().execute("Delete From Barang Where id_barang = ?", {t.teh});
        retype(f.ui.Text6, "1");
        fx.answerYes();
        f.ui.Command1->click();
        QCOMPARE(fx.messageTexts(), QStringList{kTanya});
        QCOMPARE(f.ui.Text1->text(), QStringLiteral("Teh Celup"));
        QCOMPARE(f.ui.Text6->text(), QStringLiteral("1"));
        QCOMPARE(fx.count("Barang"), qint64(1));
        QCOMPARE(stored(fx, t.kopi), (Harga{10000, 12500}));
    }

    // Another till stores after this workstation drew the list: a chosen row
    // loads what is stored, not the drawn cells; a product gone meanwhile
    // loads nothing, as on an empty list.
    void chosenRowLoadsTheStoredPrices()
    {
        test::Fixture fx;
        Toko t(fx);
        fHarga& f = openPriceWindow(fx);
        gui::ListView* lv = f.ui.ListView1;
        test::drawRows(lv, 0);
        fx.db().execute("Update Barang Set nm_barang = 'Kopi Luwak', harga_beli = 1 Where id_barang = ?", {t.kopi});
        fx.db().execute("Delete From Barang Where id_barang = ?", {t.teh});
        QCOMPARE(lv->text(0, 3), QStringLiteral("10.000"));   // the drawn page is kept

        test::doubleClickRow(lv, 0);
        QCOMPARE(f.ui.Text1->text(), QStringLiteral("Kopi Luwak"));
        QCOMPARE(f.ui.Text6->text(), QStringLiteral("1"));
        QCOMPARE(f.ui.Text2->text(), QStringLiteral("12.500"));
        QCOMPARE(test::focusName(&f), QStringLiteral("Text6"));
        QCOMPARE(f.ui.Text6->selectedText(), QStringLiteral("1"));

        test::doubleClickRow(lv, 1);
        QCOMPARE(f.ui.Text6->text(), QStringLiteral("0"));
        QCOMPARE(f.ui.Text2->text(), QStringLiteral("0"));
        f.ui.Command1->click();   // nothing loaded: no question
        QVERIFY(fx.messages.empty());
    }

    // Loaded, then another till stores: a save that would write over one of
    // the two prices it stored stores nothing, says so and shows the stored
    // prices; saved again from there, it stores. A name changed meanwhile is
    // no price: the save goes through.
    void saveKeepsWhatAnotherTillStored_data()
    {
        QTest::addColumn<QString>("nama");
        QTest::addColumn<qint64>("beli");
        QTest::addColumn<qint64>("jual");
        QTest::addColumn<QStringList>("shown");   // the price boxes after the save
        QTest::newRow("purchase price") << "Kopi Bubuk" << qint64(1) << qint64(12500) << QStringList{"1", "12.500"};
        QTest::newRow("selling price") << "Kopi Bubuk" << qint64(10000) << qint64(13000)
                                       << QStringList{"10.000", "13.000"};
        QTest::newRow("name only") << "Kopi Luwak" << qint64(10000) << qint64(12500) << QStringList{"0", "0"};
    }
    void saveKeepsWhatAnotherTillStored()
    {
        QFETCH(QString, nama);
        QFETCH(qint64, beli);
        QFETCH(qint64, jual);
        QFETCH(QStringList, shown);
        const bool berubah = beli != 10000 || jual != 12500;
        test::Fixture fx;
        Toko t(fx);
        fHarga& f = openPriceWindow(fx);
        gui::ListView* lv = f.ui.ListView1;
        test::drawRows(lv, 0);
        test::doubleClickRow(lv, 0);
        retype(f.ui.Text2, "15.000");
        fx.db().execute("Update Barang Set nm_barang = ?, harga_beli = ?, harga_jual = ? Where id_barang = ?",
                        {nama, beli, jual, t.kopi});
        fx.answerYes();
        f.ui.Command1->click();
        QCOMPARE((QStringList{f.ui.Text6->text(), f.ui.Text2->text()}), shown);
        if (!berubah) {
            QCOMPARE(fx.messageTexts(), QStringList{kTanya});
            QCOMPARE(stored(fx, t.kopi), (Harga{10000, 15000}));
            QVERIFY(f.ui.Text1->text().isEmpty());
            return;
        }
        QCOMPARE(fx.messageTexts(), (QStringList{kTanya, kDiubahLain}));
        QCOMPARE(fx.messages[1].icon, gui::Icon::Exclamation);
        QCOMPARE(fx.messages[1].title, QStringLiteral("Perhatian!"));
        QCOMPARE(stored(fx, t.kopi), (Harga{beli, jual}));
        // Still loaded, with the stored prices, in the boxes and in the list.
        QCOMPARE(f.ui.Text1->text(), QStringLiteral("Kopi Bubuk"));
        QCOMPARE((QStringList{lv->text(0, 3), lv->text(0, 4)}), shown);
        QCOMPARE(test::focusName(&f), QStringLiteral("Text6"));

        retype(f.ui.Text2, "15.000");
        fx.answerYes();
        f.ui.Command1->click();
        QCOMPARE(fx.lastMessage(), kTanya);
        QCOMPARE(stored(fx, t.kopi), (Harga{beli, 15000}));
        QVERIFY(f.ui.Text1->text().isEmpty());
    }

    void enterOnAnEmptyList()
    {
        test::Fixture fx;
        Toko t(fx);
        fHarga& f = openPriceWindow(fx);
        f.ui.Text1->setText("zzz");
        QTest::keyClick(f.ui.Text1, Qt::Key_Return);
        retype(f.ui.Text2, "77");
        f.ui.ListView1->setFocus();
        QTest::keyClick(f.ui.ListView1, Qt::Key_Return);
        QCOMPARE(f.ui.Text6->text(), QStringLiteral("0"));
        QCOMPARE(f.ui.Text2->text(), QStringLiteral("0"));
        QCOMPARE(test::focusName(&f), QStringLiteral("Text6"));
        f.ui.Command1->click();   // nothing loaded: no question
        QVERIFY(fx.messages.empty());
        QCOMPARE(test::focusName(&f), QStringLiteral("Text1"));
    }

    void productEditorButtonAndActivationReload()
    {
        test::Fixture fx;
        Toko t(fx);
        fHarga& f = openPriceWindow(fx, {"Data Produk"});
        test::doubleClickRow(f.ui.ListView1, 0);

        // The product editor opens modeless beside this window, which starts afresh.
        QTest::mouseClick(f.ui.Command3, Qt::LeftButton);
        QVERIFY(fBarang::exists());
        fBarang& b = fBarang::instance();
        QVERIFY(b.subWindow() && !b.isShownModal());
        QVERIFY(modeForm.isEmpty());
        QVERIFY(f.ui.Text1->text().isEmpty());
        QCOMPARE(f.ui.Text6->text(), QStringLiteral("0"));
        QCOMPARE(f.ui.ListView1->count(), 0);

        // A product added meanwhile shows when the window is active again.
        addProduk(fx, "Gula", t.makanan, t.pcs, 0, 0);
        fUtama::instance().ui.mdiArea->setActiveSubWindow(f.subWindow());
        QCOMPARE(column(f.ui.ListView1), (QStringList{"Kopi Bubuk", "Teh Celup", "Gula"}));
        QCOMPARE(f.ui.Label5->text(), countLabel(3));
        QCOMPARE(test::focusName(&f), QStringLiteral("Text1"));

        // Going away and back drops a loaded product and a search result.
        f.ui.Text1->setText("gula");
        QTest::keyClick(f.ui.Text1, Qt::Key_Return);
        test::doubleClickRow(f.ui.ListView1, 0);
        fUtama::instance().ui.mdiArea->setActiveSubWindow(b.subWindow());
        fUtama::instance().ui.mdiArea->setActiveSubWindow(f.subWindow());
        QVERIFY(f.ui.Text1->text().isEmpty());
        QCOMPARE(f.ui.ListView1->count(), 3);
        f.ui.Command1->click();
        QVERIFY(fx.messages.empty());
    }

    // The price window scrolled down its list while the opening-stock window
    // is the active one: a double-click on a product the user sees makes the
    // window active, which reads its list again, and loads that product.
    void aClickThatActivatesTheWindowLoadsTheRowSeen()
    {
        test::Fixture fx;
        Toko t(fx);
        test::addManyBarang(fx, 1000, t.makanan, t.pcs);
        fHarga& f = openPriceWindow(fx, {"Data Stok Awal"});
        auto* lv = f.ui.ListView1;
        test::drawRows(lv, 600);
        const int dilihat = lv->indexAt(QPoint(0, 0)).row();
        QVERIFY(dilihat > 500);
        fUtama::instance().ui.mDataStokAwal->trigger();
        QVERIFY(gui::Form::activeForm() != &f);

        test::doubleClickSeenRow(lv, dilihat + 2);
        QCOMPARE(gui::Form::activeForm(), static_cast<gui::Form*>(&f));
        QCOMPARE(lv->indexAt(QPoint(0, 0)).row(), dilihat);
        QCOMPARE(f.ui.Text1->text(), QStringLiteral("Produk %1").arg(dilihat + 2 - 1, 5, 10, QLatin1Char('0')));
        QCOMPARE(f.ui.Text6->text(), QStringLiteral("1.005"));
        QCOMPARE(lv->selectedRow(), dilihat + 2);
    }

    // A product loaded, then another database put in use whose product has
    // the same key: the product and the list were the database before's;
    // "&Simpan" stores nothing into the new one.
    void anotherDatabaseForgetsTheLoadedProduct()
    {
        test::Fixture fx;
        Toko t(fx);
        const QString lain = test::buatDatabaseLain(fx, QStringLiteral("lain.db"), [&t](db::Connection& c) {
            c.execute("Insert Into Barang (id_barang, nm_barang, id_kategori, id_satuan, harga_beli, harga_jual) "
                      "Values (?, 'Lain', 1, 1, 1, 2)",
                      {t.kopi});
        });
        fHarga& f = openPriceWindow(fx);
        test::doubleClickRow(f.ui.ListView1, 0);
        QCOMPARE(f.ui.Text1->text(), QStringLiteral("Kopi Bubuk"));
        test::pergiKeJendelaLain();

        test::gantiDatabase(fx, test::CaraGanti::Lokasi, lain);
        QVERIFY(!QTest::currentTestFailed());
        fx.messages.clear();
        QCOMPARE(f.ui.ListView1->count(), 0);
        QVERIFY(f.ui.Text1->text().isEmpty());
        QCOMPARE(f.ui.Text6->text(), QStringLiteral("0"));
        fx.answerYes();
        f.ui.Command1->click();
        QVERIFY(fx.messages.empty());
        db::Connection c;
        c.open(lain, Home::databasePassword());
        QCOMPARE(c.scalar("Select harga_beli * 10 + harga_jual From Barang"), qint64(12));
    }

    void productEditorRefusedWithoutItsRight()
    {
        test::Fixture fx;
        Toko t(fx);
        fHarga& f = openPriceWindow(fx);
        QTest::mouseClick(f.ui.Command3, Qt::LeftButton);
        QCOMPARE(fx.messageTexts(), QStringList{"Anda tidak diijinkan untuk mengakses menu ini!"});
        QCOMPARE(fUtama::instance().ui.mdiArea->subWindowList().size(), 1);
        QVERIFY(modeForm.isEmpty());
    }

    void layoutFollowsTheWindowSize()
    {
        test::Fixture fx;
        fHarga& f = openPriceWindow(fx);
        QMdiSubWindow* sw = f.subWindow();
        sw->resize(1100, 700);
        const int W = sw->frameGeometry().width(), H = sw->frameGeometry().height();
        QCOMPARE(f.ui.Frame1->width(), W - 26);
        QCOMPARE(f.ui.Frame2->width(), W - 38);
        QCOMPARE(f.ui.ListView1->width(), W - 50);
        QCOMPARE(f.ui.Frame1->height(), H - 77);
        QCOMPARE(f.ui.Frame2->height(), H - 276);
        QCOMPARE(f.ui.ListView1->height(), H - 295);
        QCOMPARE(f.ui.Command4->geometry().right(), f.ui.Frame1->geometry().right());
        QCOMPARE(f.ui.Command4->y(), f.ui.Frame1->geometry().bottom() + 1 + 5);
        QCOMPARE(f.ui.Label5->y(), f.ui.Command4->y() + f.ui.Frame1->y());

        // Too small for the list: its height stays, the rest follows.
        const int listHeight = f.ui.ListView1->height();
        sw->resize(400, 250);
        QCOMPARE(f.ui.Frame1->width(), sw->frameGeometry().width() - 26);
        QCOMPARE(f.ui.ListView1->height(), listHeight);
        QCOMPARE(f.ui.Command4->y(), f.ui.Frame1->geometry().bottom() + 1 + 5);
    }
};

SARVEL_TEST_MAIN(FHargaTest)
#include "test_fHarga.moc"
