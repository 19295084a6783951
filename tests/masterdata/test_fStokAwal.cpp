// The opening-stock editor, driven through the real window with keys and
// clicks: the list with the stock as text and its count, the name search and
// its errors, loading a product and saving its new stock after the question
// that names the unit, the stock box's keys, the refusal of a text that is no
// number, long stock texts, a failed update, what another till stores after
// the list was drawn (loaded, never written over), the product editor button,
// the activation reload and the layout.
#include "masterdata/fBarang.h"
#include "masterdata/fStokAwal.h"
#include "tests/masterdata/MasterData.h"
#include "tests/support/TestMain.h"

#include <QMdiArea>
#include <QMdiSubWindow>

using namespace Module1;
using test::column;
using test::retype;

namespace {

// The hint that ends every count line listing at least one row; countLabel appends it, while the
// zero-row label "0 Record." goes without it.
const QString kHint = QStringLiteral("Klik dobel pada Daftar Produk untuk mengubah data.");
// The second message a save is expected to give when the stock stored now differs from the one
// loaded into the box; the tests expect it right after the confirmation question.
const QString kDiubahLain = QStringLiteral("Stok produk ini telah diubah di komputer lain. Stok yang tersimpan "
                                           "sekarang ditampilkan; ubah lagi bila perlu, lalu simpan.");

// Builds the count line expected in Label5 for n rows, with two blanks after "=": countLabel(3)
// gives "Jumlah Record =  3 Record. " followed by kHint. The tests never expect it for zero: an
// empty search shows "0 Record." and an empty table at opening shows nothing.
QString countLabel(qint64 n)
{
    return QStringLiteral("Jumlah Record =  ") + QString::number(n) + QStringLiteral(" Record. ") + kHint;
}

// Inserts one product with buy and sell prices fixed at 1000 and 1200 and returns its new id. The
// stock is a QVariant so a test can store an integer, a real such as 2.5 or a negative. The
// category id is not checked, so a test can pass one with no Kategori row.
qint64 addProduk(test::Fixture& fx, const QString& nama, qint64 k, qint64 s, const QVariant& stok)
{
    fx.db().execute("Insert Into Barang (nm_barang, id_kategori, id_satuan, stok, harga_beli, harga_jual) "
                    "Values (?, ?, ?, ?, 1000, 1200)",
                    {nama, k, s, stok});
    // Read right after the insert, so the id is the one of this product.
    return fx.db().lastInsertId();
}

// Coffee: 12 Pcs; oil: 2,5 Liter; sugar: none.
struct Toko {
    // Ids of the fixture rows. The products are inserted as coffee, oil, sugar, which is the list
    // order the tests expect: row 0 coffee, row 1 oil, row 2 sugar.
    qint64 makanan, pcs, liter, kopi, minyak, gula;
    explicit Toko(test::Fixture& fx)
    {
        // The category and units come first because each product refers to them.
        makanan = test::addKategori(fx, "Makanan");
        pcs = test::addSatuan(fx, "Pcs");
        liter = test::addSatuan(fx, "Liter");
        kopi = addProduk(fx, "Kopi Bubuk", makanan, pcs, 12);
        // Stored as a real; the list and the stock box show it with a decimal comma, "2,5".
        minyak = addProduk(fx, "Minyak Goreng", makanan, liter, 2.5);
        gula = addProduk(fx, "Gula Pasir", makanan, pcs, 0);
    }
};

// Signs in with "Data Stok Awal" plus any extra rights, then opens the window through its menu
// action. If the singleton does not exist afterwards, qFatal stops the whole run, because every
// later step uses its instance.
fStokAwal& openStockWindow(test::Fixture& fx, const QStringList& moreRights = {})
{
    fUtama& w = test::mainWindow(fx, QStringList{QStringLiteral("Data Stok Awal")} + moreRights);
    w.ui.mDataStokAwal->trigger();
    if (!fStokAwal::exists()) qFatal("the opening-stock window did not open");
    return fStokAwal::instance();
}

QVariant stok(test::Fixture& fx, qint64 id)
{
    return fx.db().query("Select stok From Barang Where id_barang = ?", {id})(0).value();
}

// The expected confirmation text, with the unit after both the old and the new stock and a
// trailing "? ". For example, ("Kopi Bubuk", "12", "20", "Pcs") gives "Anda yakin ingin mengubah
// stok: Kopi Bubuk = 12 Pcs, menjadi: 20 Pcs? ".
QString question(const QString& nama, const QString& lama, const QString& baru, const QString& satuan)
{
    return QStringLiteral("Anda yakin ingin mengubah stok: ") + nama + " = " + lama + " " + satuan + ", menjadi: " + baru +
           " " + satuan + "? ";
}

}  // namespace

// Each slot builds its own Fixture, so no test sees the rows or messages of another. Each _data
// slot feeds the QFETCH rows of the slot that follows it.
class FStokAwalTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opensFromMenuAndToolbarOnce()
    {
        test::Fixture fx;
        fStokAwal& f = openStockWindow(fx);
        QCOMPARE(f.windowTitle(), QStringLiteral("Data Stok Awal"));
        QVERIFY(f.subWindow());
        QVERIFY(!f.isShownModal());
        // The sub-window opens at 700 by 520.
        QCOMPARE(f.size(), QSize(700, 520));
        QCOMPARE(test::captions(f.ui.ListView1),
                 (QStringList{"Nama Produk", "Kategori", "Satuan", "Stok Barang", "ID_Barang"}));
        QCOMPARE(f.ui.ListView1->listModel()->columns()[3].align, Qt::AlignRight);
        // The category column is 1500 / 15, that is 100 pixels wide.
        QCOMPARE(f.ui.ListView1->columnWidth(1), 1500 / 15);
        // The id column is hidden but still holds text; another test reads it with lv->text(row,
        // 4).
        QVERIFY(f.ui.ListView1->isColumnHidden(4));
        // An empty table: no rows, and the count line stays empty.
        QCOMPARE(f.ui.ListView1->count(), 0);
        QVERIFY(f.ui.Label5->text().isEmpty());
        // The stock box starts at "0", not empty. The category and unit boxes are only shown,
        // never typed into.
        QCOMPARE(f.ui.Text6->text(), QStringLiteral("0"));
        QVERIFY(!f.ui.Text3->isEnabled() && !f.ui.Text4->isEnabled());
        QCOMPARE(test::focusName(&f), QStringLiteral("Text1"));

        fUtama& w = fUtama::instance();
        // The toolbar button "Stok", pressed while the window is open, must reuse it: still one
        // sub-window, and the same instance address.
        w.Toolbar1_ButtonClick("Stok");
        QCOMPARE(w.ui.mdiArea->subWindowList().size(), 1);
        QCOMPARE(&fStokAwal::instance(), &f);

        // Escape in the stock box closes the window without any question or message.
        QTest::keyClick(f.ui.Text6, Qt::Key_Escape);
        QVERIFY(!fStokAwal::exists());
        QVERIFY(fx.messages.empty());
    }

    void listShowsStockAsTextAndCountsAll()
    {
        test::Fixture fx;
        Toko t(fx);
        // This product's category id has no Kategori row. It is left out of the list, which still
        // shows three names, yet the count line says 4. So the count is not taken from the listed
        // rows.
        addProduk(fx, "Tanpa Kategori", 999, t.pcs, 5);
        fStokAwal& f = openStockWindow(fx);
        gui::ListView* lv = f.ui.ListView1;
        QCOMPARE(column(lv), (QStringList{"Kopi Bubuk", "Minyak Goreng", "Gula Pasir"}));
        QCOMPARE(column(lv, 2), (QStringList{"Pcs", "Liter", "Pcs"}));
        // The stock is shown as text, with a comma for decimals and "0" for zero.
        QCOMPARE(column(lv, 3), (QStringList{"12", "2,5", "0"}));
        // The hidden column 4 carries each row's product id.
        QCOMPARE(lv->text(1, 4), QString::number(t.minyak));
        QCOMPARE(f.ui.Label5->text(), countLabel(4));
        QCOMPARE(lv->selectedRow(), 0);
    }

    void search_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QStringList>("found");
        QTest::addColumn<QString>("label");
        // Data rows: a part of a name in any letter case, an empty keyword listing every product,
        // a miss, and a text that looks like SQL. The last two both find nothing and report no
        // error.
        QTest::newRow("part of a name") << "goreng" << QStringList{"Minyak Goreng"} << countLabel(1);
        QTest::newRow("empty: all") << "" << QStringList{"Kopi Bubuk", "Minyak Goreng", "Gula Pasir"} << countLabel(3);
        QTest::newRow("no match") << "zzz" << QStringList{} << "0 Record.";
        QTest::newRow("SQL stays text") << "' Or '1'='1" << QStringList{} << "0 Record.";
    }
    void search()
    {
        QFETCH(QString, keyword);
        QFETCH(QStringList, found);
        QFETCH(QString, label);
        test::Fixture fx;
        Toko t(fx);
        fStokAwal& f = openStockWindow(fx);
        f.ui.Text1->setText(keyword);
        // Return in the name box runs the search and moves the focus to the list.
        QTest::keyClick(f.ui.Text1, Qt::Key_Return);
        QCOMPARE(column(f.ui.ListView1), found);
        QCOMPARE(f.ui.Label5->text(), label);
        QCOMPARE(test::focusName(&f), QStringLiteral("ListView1"));
        QVERIFY(fx.messages.empty());
    }

    void searchErrorIsReported()
    {
        test::Fixture fx;
        Toko t(fx);
        fStokAwal& f = openStockWindow(fx);
        // Dropping Kategori after the window opened makes the next search fail. The test expects
        // the error text with an empty title, an empty list and the label "0 Record.".
        fx.db().execute("Drop Table Kategori");
        f.ui.Text1->setText("kopi");
        QTest::keyClick(f.ui.Text1, Qt::Key_Return);
        QCOMPARE(fx.messageTexts(),
                 QStringList{QStringLiteral("Nomor Error : -2147217900\rDeskripsi Error : no such table: Kategori")});
        QVERIFY(fx.messages[0].title.isEmpty());
        QCOMPARE(f.ui.Label5->text(), QStringLiteral("0 Record."));
        QCOMPARE(f.ui.ListView1->count(), 0);
    }

    void loadAndSaveAfterTheQuestion()
    {
        test::Fixture fx;
        Toko t(fx);
        fStokAwal& f = openStockWindow(fx);
        gui::ListView* lv = f.ui.ListView1;

        // Enter on the list loads the selected row; the stock is selected.
        test::clickRow(lv, 0);
        QTest::keyClick(lv, Qt::Key_Return);
        QCOMPARE(f.ui.Text1->text(), QStringLiteral("Kopi Bubuk"));
        QCOMPARE(f.ui.Text3->text(), QStringLiteral("Makanan"));
        QCOMPARE(f.ui.Text4->text(), QStringLiteral("Pcs"));
        QCOMPARE(f.ui.Text6->text(), QStringLiteral("12"));
        QCOMPARE(test::focusName(&f), QStringLiteral("Text6"));
        // The whole stock is selected, so the next keys replace it instead of appending to it.
        QCOMPARE(f.ui.Text6->selectedText(), QStringLiteral("12"));

        // Typing replaces it; Enter asks, naming the unit after both stocks.
        QTest::keyClicks(f.ui.Text6, "20");
        // answerYes primes the fixture with the answer to the next question, so it must come
        // before the key that asks.
        fx.answerYes();
        QTest::keyClick(f.ui.Text6, Qt::Key_Return);
        QCOMPARE(fx.messageTexts(), QStringList{question("Kopi Bubuk", "12", "20", "Pcs")});
        QCOMPARE(fx.messages[0].title, QStringLiteral("Konfirmasi"));
        QCOMPARE(fx.messages[0].buttons, gui::Buttons::YesNo);
        QCOMPARE(fx.messages[0].icon, gui::Icon::None);
        // The new stock is stored, and the sell price is checked unchanged, so only the stock
        // column is written.
        QCOMPARE(stok(fx, t.kopi), QVariant(qint64(20)));
        QCOMPARE(fx.db().scalar("Select harga_jual From Barang Where id_barang = ?", {t.kopi}), qint64(1200));
        // No message after the save: emptied, reloaded, back in the name box.
        QCOMPARE(fx.messages.size(), size_t(1));
        QVERIFY(f.ui.Text1->text().isEmpty() && f.ui.Text4->text().isEmpty());
        // After a save the form starts again: the name and unit boxes are empty, the stock box is
        // "0", and the reloaded list shows the new 20.
        QCOMPARE(f.ui.Text6->text(), QStringLiteral("0"));
        QCOMPARE(lv->text(0, 3), QStringLiteral("20"));
        QCOMPARE(f.ui.Label5->text(), countLabel(3));
        QCOMPARE(test::focusName(&f), QStringLiteral("Text1"));

        // A decimal stock: a typed "." is the decimal comma.
        test::doubleClickRow(lv, 1);
        // retype replaces the whole text; each typed "." turns into ",", so "3.75" shows as
        // "3,75".
        retype(f.ui.Text6, "3.75");
        QCOMPARE(f.ui.Text6->text(), QStringLiteral("3,75"));
        fx.answerYes();
        // Clicking Command1 takes the same save path as Return in the stock box.
        f.ui.Command1->click();
        QCOMPARE(fx.lastMessage(), question("Minyak Goreng", "2,5", "3,75", "Liter"));
        // "3,75" is stored as the number 3.75.
        QCOMPARE(stok(fx, t.minyak).toDouble(), 3.75);
        QCOMPARE(lv->text(1, 3), QStringLiteral("3,75"));
    }

    void noToTheQuestionStoresNothing()
    {
        test::Fixture fx;
        Toko t(fx);
        fStokAwal& f = openStockWindow(fx);
        // The list is filtered to coffee here. After the No answer it holds all 3 rows again, so
        // the reset reloads the full list instead of keeping the filter.
        f.ui.Text1->setText("kopi");
        QTest::keyClick(f.ui.Text1, Qt::Key_Return);
        test::doubleClickRow(f.ui.ListView1, 0);
        retype(f.ui.Text6, "99");
        fx.answerNo();
        // Answering No resets the form just as a save does, but stores nothing.
        f.ui.Command1->click();
        QCOMPARE(stok(fx, t.kopi), QVariant(qint64(12)));
        QVERIFY(f.ui.Text1->text().isEmpty());
        QCOMPARE(f.ui.Text6->text(), QStringLiteral("0"));
        QCOMPARE(f.ui.ListView1->count(), 3);
        QCOMPARE(test::focusName(&f), QStringLiteral("Text1"));

        // Nothing is loaded any more: the save says so.
        retype(f.ui.Text6, "");
        f.ui.Command1->click();
        QCOMPARE(fx.lastMessage(), QStringLiteral("Tidak ada data barang yang akan diubah..."));
        QCOMPARE(fx.messages.back().icon, gui::Icon::None);
        QVERIFY(fx.messages.back().title.isEmpty());
        QCOMPARE(f.ui.Text6->text(), QStringLiteral("0"));
        QCOMPARE(test::focusName(&f), QStringLiteral("Text1"));
    }

    // An empty stock box counts as 0: the question names "0" as the new stock, and 0 is stored.
    void emptyBoxSavesZero()
    {
        test::Fixture fx;
        Toko t(fx);
        fStokAwal& f = openStockWindow(fx);
        test::doubleClickRow(f.ui.ListView1, 0);
        retype(f.ui.Text6, "");
        fx.answerYes();
        QTest::keyClick(f.ui.Text6, Qt::Key_Return);
        QCOMPARE(fx.messageTexts(), QStringList{question("Kopi Bubuk", "12", "0", "Pcs")});
        QCOMPARE(stok(fx, t.kopi), QVariant(qint64(0)));
    }

    void stockKeys_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // The box filters keys as they are typed: a dot becomes a comma, and letters, blanks and
        // the minus sign are dropped, so "a -7x" keeps only "7".
        QTest::newRow("dot becomes comma") << "1.5" << "1,5";
        QTest::newRow("letters, blank, minus dropped") << "a -7x" << "7";
        // At most four characters: the fifth key of "12345" is ignored.
        QTest::newRow("four characters at most") << "12345" << "1234";
        // A second comma is not stopped while typing; such a text is refused only when saving, in
        // the next test.
        QTest::newRow("commas not limited") << ",,.," << ",,,,";
    }
    void stockKeys()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        test::Fixture fx;
        fStokAwal& f = openStockWindow(fx);
        retype(f.ui.Text6, typed);
        QCOMPARE(f.ui.Text6->text(), shown);
        // Backspace removes the last character, for example "1,5" becomes "1,".
        QTest::keyClick(f.ui.Text6, Qt::Key_Backspace);
        QCOMPARE(f.ui.Text6->text(), shown.chopped(1));
    }

    // A stock text that is no number is refused before the question: the
    // box keeps it, nothing is stored.
    void stockThatIsNoNumberIsRefused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a comma alone") << "," << ",";
        QTest::newRow("two commas") << "1,2," << "1,2,";
        // Each dot becomes a comma, so "1..5" shows as "1,,5" and is refused.
        QTest::newRow("two dots") << "1..5" << "1,,5";
    }
    void stockThatIsNoNumberIsRefused()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        test::Fixture fx;
        Toko t(fx);
        fStokAwal& f = openStockWindow(fx);
        test::doubleClickRow(f.ui.ListView1, 0);
        retype(f.ui.Text6, typed);
        fx.answerYes();
        // The refusal comes before the question, so the primed Yes is not used. The product stays
        // loaded, the box keeps its text and the focus stays in the stock box.
        QTest::keyClick(f.ui.Text6, Qt::Key_Return);
        QCOMPARE(fx.messageTexts(),
                 QStringList{QStringLiteral("Stok Awal harus berupa angka! Gunakan koma untuk desimal, misalnya 2,5.")});
        QCOMPARE(stok(fx, t.kopi), QVariant(qint64(12)));
        QCOMPARE(f.ui.Text6->text(), shown);
        QCOMPARE(f.ui.Text1->text(), QStringLiteral("Kopi Bubuk"));
        QCOMPARE(test::focusName(&f), QStringLiteral("Text6"));

        // The Yes primed earlier is still pending, so it answers this question, and the stock 8 is
        // stored.
        retype(f.ui.Text6, "8");
        QTest::keyClick(f.ui.Text6, Qt::Key_Return);
        QCOMPARE(stok(fx, t.kopi), QVariant(qint64(8)));
    }

    void longStockLoadsWholeAndSavesUnchanged()
    {
        // 12345 and -3 do not fit the four characters, or the keys, of the
        // box; loaded, they stay whole and a save keeps them.
        test::Fixture fx;
        const qint64 k = test::addKategori(fx, "Umum");
        const qint64 s = test::addSatuan(fx, "Pcs");
        const qint64 banyak = addProduk(fx, "Paku", k, s, 12345);
        const qint64 minus = addProduk(fx, "Baut", k, s, -3);
        fStokAwal& f = openStockWindow(fx);

        test::doubleClickRow(f.ui.ListView1, 0);
        QCOMPARE(f.ui.Text6->text(), QStringLiteral("12345"));
        // Moves the cursor to the end without selecting, so a typed key would append rather than
        // replace.
        f.ui.Text6->end(false);
        QTest::keyClicks(f.ui.Text6, "6");         // typing cannot make it longer
        QCOMPARE(f.ui.Text6->text(), QStringLiteral("12345"));
        fx.answerYes();
        QTest::keyClick(f.ui.Text6, Qt::Key_Return);
        // Old and new stock are the same 12345; saving it unchanged still asks and then stores
        // 12345.
        QCOMPARE(fx.lastMessage(), question("Paku", "12345", "12345", "Pcs"));
        QCOMPARE(stok(fx, banyak), QVariant(qint64(12345)));

        test::doubleClickRow(f.ui.ListView1, 1);
        // The minus sign cannot be typed into the box, but a loaded "-3" shows whole.
        QCOMPARE(f.ui.Text6->text(), QStringLiteral("-3"));
        fx.answerYes();
        f.ui.Command1->click();
        QCOMPARE(stok(fx, minus), QVariant(qint64(-3)));
        // Two messages, one question for each save and nothing else.
        QCOMPARE(fx.messages.size(), size_t(2));
    }

    void failedUpdateIsTold()
    {
        test::Fixture fx;
        Toko t(fx);
        // The trigger aborts every update of Barang with the text 'terkunci', so the save fails
        // after the question.
        fx.db().execute("Create Trigger tolak Before Update On Barang Begin Select Raise(Abort, 'terkunci'); End");
        fStokAwal& f = openStockWindow(fx);
        test::doubleClickRow(f.ui.ListView1, 0);
        retype(f.ui.Text6, "20");
        fx.answerYes();
        f.ui.Command1->click();
        // Two messages: the question, then the error text, which ends with the trigger's text. The
        // product stays loaded with the typed 20, and the list still shows 12.
        QCOMPARE(fx.messages.size(), size_t(2));
        QVERIFY2(fx.lastMessage().startsWith("Nomor Error : ") && fx.lastMessage().endsWith("terkunci"),
                 qPrintable(fx.lastMessage()));
        QCOMPARE(stok(fx, t.kopi), QVariant(qint64(12)));
        QCOMPARE(f.ui.Text1->text(), QStringLiteral("Kopi Bubuk"));
        QCOMPARE(f.ui.Text6->text(), QStringLiteral("20"));
        QCOMPARE(f.ui.ListView1->text(0, 3), QStringLiteral("12"));
    }

    void vanishedProductChangesNothing()
    {
        test::Fixture fx;
        Toko t(fx);
        fStokAwal& f = openStockWindow(fx);
        test::doubleClickRow(f.ui.ListView1, 2);
        // The loaded product is deleted before the save. After the question nothing more is said,
        // the boxes keep their texts, and two products remain.
        fx.db().execute("Delete From Barang Where id_barang = ?", {t.gula});
        retype(f.ui.Text6, "5");
        fx.answerYes();
        f.ui.Command1->click();
        QCOMPARE(fx.messages.size(), size_t(1));   // only the question
        QCOMPARE(f.ui.Text1->text(), QStringLiteral("Gula Pasir"));
        QCOMPARE(f.ui.Text6->text(), QStringLiteral("5"));
        QCOMPARE(fx.count("Barang"), qint64(2));
    }

    // A search result shown while the price window is the active one: a
    // double-click on a product of the result makes this window active,
    // which lists every product again, and still loads the product the user
    // clicked (and the list's place follows it).
    void aClickThatActivatesTheWindowLoadsTheRowSeen()
    {
        test::Fixture fx;
        Toko t(fx);
        // Adds 1000 products besides the three of Toko, so after the full reload the list counts
        // 1003.
        test::addManyBarang(fx, 1000, t.makanan, t.pcs);
        // The extra right lets the price window open, which makes it the active one.
        fStokAwal& f = openStockWindow(fx, {"Data Harga Jual"});
        auto* lv = f.ui.ListView1;
        f.ui.Text1->setText(QStringLiteral("Produk 0095"));
        QTest::keyClick(f.ui.Text1, Qt::Key_Return);
        QCOMPARE(lv->count(), 10);
        fUtama::instance().ui.mDataHargaJual->trigger();
        QVERIFY(gui::Form::activeForm() != &f);

        // The double-click lands on a row that is visible in the 10-row search result. Activation
        // then lists all 1003 products, yet the loaded product is "Produk 00955", the one that was
        // clicked, with its stock of 5.
        test::doubleClickSeenRow(lv, 5);
        QCOMPARE(gui::Form::activeForm(), static_cast<gui::Form*>(&f));
        QCOMPARE(lv->count(), 1003);
        QCOMPARE(f.ui.Text1->text(), QStringLiteral("Produk 00955"));
        QCOMPARE(f.ui.Text6->text(), QStringLiteral("5"));
    }

    // Another till stores after this workstation drew the list: a chosen row
    // loads the stored stock, and the question names it; a product gone
    // meanwhile loads nothing, as on an empty list.
    void chosenRowLoadsTheStoredStock()
    {
        test::Fixture fx;
        Toko t(fx);
        fStokAwal& f = openStockWindow(fx);
        gui::ListView* lv = f.ui.ListView1;
        // The first rows are drawn before the changes below, and row 0 still shows 12 afterwards:
        // the drawn page is not redrawn.
        test::drawRows(lv, 0);
        fx.db().execute("Update Barang Set stok = 1 Where id_barang = ?", {t.kopi});
        fx.db().execute("Delete From Barang Where id_barang = ?", {t.gula});
        QCOMPARE(lv->text(0, 3), QStringLiteral("12"));   // the drawn page is kept

        // Row 2 was sugar, deleted meanwhile. Nothing loads, the stock box shows "0", and the save
        // reports that nothing is loaded.
        test::doubleClickRow(lv, 2);
        QCOMPARE(f.ui.Text6->text(), QStringLiteral("0"));
        f.ui.Command1->click();
        QCOMPARE(fx.messageTexts(), QStringList{"Tidak ada data barang yang akan diubah..."});

        // Row 0 loads the stored 1, not the drawn 12, and the question names 1 as the old stock.
        test::doubleClickRow(lv, 0);
        QCOMPARE(f.ui.Text6->text(), QStringLiteral("1"));
        QCOMPARE(f.ui.Text6->selectedText(), QStringLiteral("1"));
        QTest::keyClicks(f.ui.Text6, "5");
        fx.answerYes();
        QTest::keyClick(f.ui.Text6, Qt::Key_Return);
        QCOMPARE(fx.lastMessage(), question("Kopi Bubuk", "1", "5", "Pcs"));
        QCOMPARE(stok(fx, t.kopi), QVariant(qint64(5)));
    }

    // Loaded, then another till stores a stock: the save stores nothing, says
    // so and shows the stored stock; saved again from there, it stores.
    void saveKeepsTheStockAnotherTillStored()
    {
        test::Fixture fx;
        Toko t(fx);
        fStokAwal& f = openStockWindow(fx);
        gui::ListView* lv = f.ui.ListView1;
        test::drawRows(lv, 0);
        test::doubleClickRow(lv, 0);
        QTest::keyClicks(f.ui.Text6, "5");
        // Another till stores 0.5 after the load. The question still names the loaded 12, but the
        // save then finds the stock changed.
        fx.db().execute("Update Barang Set stok = 0.5 Where id_barang = ?", {t.kopi});
        fx.answerYes();
        QTest::keyClick(f.ui.Text6, Qt::Key_Return);
        QCOMPARE(fx.messageTexts(), (QStringList{question("Kopi Bubuk", "12", "5", "Pcs"), kDiubahLain}));
        // The second message, kDiubahLain, carries the Exclamation icon. The stored 0.5 is kept,
        // and the box and the list both show "0,5", with the box's text selected for retyping.
        QCOMPARE(fx.messages[1].icon, gui::Icon::Exclamation);
        QCOMPARE(stok(fx, t.kopi).toDouble(), 0.5);
        QCOMPARE(f.ui.Text1->text(), QStringLiteral("Kopi Bubuk"));
        QCOMPARE(f.ui.Text6->text(), QStringLiteral("0,5"));
        QCOMPARE(lv->text(0, 3), QStringLiteral("0,5"));
        QCOMPARE(test::focusName(&f), QStringLiteral("Text6"));
        QCOMPARE(f.ui.Text6->selectedText(), QStringLiteral("0,5"));

        QTest::keyClicks(f.ui.Text6, "5");
        fx.answerYes();
        QTest::keyClick(f.ui.Text6, Qt::Key_Return);
        // From the reloaded 0,5 the next save asks with that old stock, stores 5 and empties the
        // form.
        QCOMPARE(fx.lastMessage(), question("Kopi Bubuk", "0,5", "5", "Pcs"));
        QCOMPARE(stok(fx, t.kopi), QVariant(qint64(5)));
        QVERIFY(f.ui.Text1->text().isEmpty());
    }

    void doubleClickOnAnEmptyList()
    {
        test::Fixture fx;
        Toko t(fx);
        fStokAwal& f = openStockWindow(fx);
        // Loads coffee first. The search for "zzz" then empties the list, so the later
        // double-click has no row under it.
        test::doubleClickRow(f.ui.ListView1, 0);
        f.ui.Text1->setText("zzz");
        QTest::keyClick(f.ui.Text1, Qt::Key_Return);
        test::doubleClickRow(f.ui.ListView1);
        // A double-click on the empty list resets the stock box to "0" but leaves the name and
        // unit boxes as they were.
        QCOMPARE(f.ui.Text6->text(), QStringLiteral("0"));
        QCOMPARE(f.ui.Text1->text(), QStringLiteral("zzz"));
        QCOMPARE(f.ui.Text4->text(), QStringLiteral("Pcs"));
        f.ui.Command1->click();   // the product is no longer loaded
        QCOMPARE(fx.lastMessage(), QStringLiteral("Tidak ada data barang yang akan diubah..."));
        QCOMPARE(stok(fx, t.kopi), QVariant(qint64(12)));
    }

    void productEditorButtonAndActivationReload()
    {
        test::Fixture fx;
        Toko t(fx);
        fStokAwal& f = openStockWindow(fx, {"Data Produk"});
        f.ui.Text1->setText("kopi");
        QTest::keyClick(f.ui.Text1, Qt::Key_Return);
        test::doubleClickRow(f.ui.ListView1, 0);

        // Command3 opens the product editor as a non-modal sub-window with modeForm empty. This
        // window then starts again: the name box is emptied and all 3 rows are listed.
        QTest::mouseClick(f.ui.Command3, Qt::LeftButton);
        QVERIFY(fBarang::exists());
        fBarang& b = fBarang::instance();
        QVERIFY(b.subWindow() && !b.isShownModal());
        QVERIFY(modeForm.isEmpty());
        // Started afresh here with the full list.
        QVERIFY(f.ui.Text1->text().isEmpty());
        QCOMPARE(f.ui.ListView1->count(), 3);
        QCOMPARE(f.ui.Label5->text(), countLabel(3));

        // A name changed meanwhile shows when the window is active again; the
        // boxes and a loaded product keep their state.
        test::doubleClickRow(f.ui.ListView1, 0);
        fx.db().execute("Update Barang Set nm_barang = 'Kopi Luwak', stok = 30 Where id_barang = ?", {t.kopi});
        QMdiArea* area = fUtama::instance().ui.mdiArea;
        // Making the product editor active and then this window again triggers the activation
        // reload. The list shows the new name and stock, while the boxes keep the loaded coffee.
        area->setActiveSubWindow(b.subWindow());
        area->setActiveSubWindow(f.subWindow());
        QCOMPARE(f.ui.ListView1->text(0, 0), QStringLiteral("Kopi Luwak"));
        QCOMPARE(f.ui.ListView1->text(0, 3), QStringLiteral("30"));
        QCOMPARE(f.ui.Text1->text(), QStringLiteral("Kopi Bubuk"));
        // A save would put back the stock it loaded: it stores nothing.
        fx.answerYes();
        f.ui.Command1->click();
        // The loaded stock of 12 differs from the stored 30, so a save that would put 12 back
        // gives kDiubahLain and the stored 30 stays.
        QCOMPARE(fx.messageTexts(), (QStringList{question("Kopi Bubuk", "12", "12", "Pcs"), kDiubahLain}));
        QCOMPARE(stok(fx, t.kopi), QVariant(qint64(30)));
    }

    void productEditorRefusedWithoutItsRight()
    {
        test::Fixture fx;
        Toko t(fx);
        fStokAwal& f = openStockWindow(fx);
        // Without the "Data Produk" right, Command3 gives only the refusal: no new sub-window, and
        // the list is unchanged.
        QTest::mouseClick(f.ui.Command3, Qt::LeftButton);
        QCOMPARE(fx.messageTexts(), QStringList{"Anda tidak diijinkan untuk mengakses menu ini!"});
        QCOMPARE(fUtama::instance().ui.mdiArea->subWindowList().size(), 1);
        QCOMPARE(f.ui.ListView1->count(), 3);
    }

    void layoutFollowsTheWindowSize()
    {
        test::Fixture fx;
        fStokAwal& f = openStockWindow(fx);
        QMdiSubWindow* sw = f.subWindow();
        sw->resize(900, 650);
        // The margins are measured against the sub-window's frame geometry, not the form's own
        // size.
        const int W = sw->frameGeometry().width(), H = sw->frameGeometry().height();
        QCOMPARE(f.ui.Frame1->width(), W - 24);
        QCOMPARE(f.ui.Frame2->width(), W - 36);
        QCOMPARE(f.ui.ListView1->width(), W - 48);
        QCOMPARE(f.ui.Frame1->height(), H - 74);
        QCOMPARE(f.ui.Frame2->height(), H - 227);
        QCOMPARE(f.ui.ListView1->height(), H - 245);
        QCOMPARE(f.ui.Command4->geometry().right(), f.ui.Frame1->geometry().right());
        // bottom() + 1 is the first row of pixels under Frame1, so Command4 sits 5 pixels below
        // it. Label5 sits 3 pixels lower than Command4.
        QCOMPARE(f.ui.Command4->y(), f.ui.Frame1->geometry().bottom() + 1 + 5);
        QCOMPARE(f.ui.Label5->y(), f.ui.Command4->y() + 3);

        const int listHeight = f.ui.ListView1->height();
        // At 300 by 200 the widths still follow, 300 − 24 staying positive. The list height would
        // be about 200 − 245, which is negative, so it keeps its last height.
        sw->resize(300, 200);
        QCOMPARE(f.ui.Frame1->width(), sw->frameGeometry().width() - 24);
        QCOMPARE(f.ui.ListView1->height(), listHeight);
    }
};

// Runs the test class. The moc include is needed because the Q_OBJECT class is declared in this
// .cpp.
SARVEL_TEST_MAIN(FStokAwalTest)
#include "test_fStokAwal.moc"
