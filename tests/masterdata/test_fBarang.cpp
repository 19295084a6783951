// The product editor, driven through the real window with keys and clicks:
// the list and its count, the name search, adding and changing a product with
// the category and unit chosen in their lookups, the refusals, what another
// till stores after the list was drawn (loaded, never written over), the
// activation reloads and the layout.
#include "masterdata/fBarang.h"
#include "masterdata/fDaftarKategori.h"
#include "masterdata/fDaftarSatuan.h"
#include "masterdata/fKategori.h"
#include "tests/masterdata/MasterData.h"
#include "tests/support/TestMain.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>

using namespace Module1;
using test::column;

namespace {

const QString kHint = QStringLiteral("Klik dobel pada daftar produk untuk mengubah data.");
const QString kDiubahLain = QStringLiteral("Data produk ini telah diubah di komputer lain. Data yang tersimpan "
                                           "sekarang ditampilkan; ubah lagi bila perlu, lalu simpan.");

QString countLabel(qint64 n)
{
    return QStringLiteral("Jumlah Record =  ") + QString::number(n) + QStringLiteral(" Record. ") + kHint;
}

// A small shop: two categories, two units, three products in them.
struct Toko {
    qint64 makanan, minuman, pcs, botol;
    qint64 kopi, teh, air;
    explicit Toko(test::Fixture& fx)
    {
        makanan = test::addKategori(fx, "Makanan");
        minuman = test::addKategori(fx, "Minuman");
        pcs = test::addSatuan(fx, "Pcs");
        botol = test::addSatuan(fx, "Botol");
        kopi = test::addBarang(fx, "Kopi Bubuk", makanan, pcs);
        teh = test::addBarang(fx, "Teh O'Neil", minuman, pcs);
        air = test::addBarang(fx, "Air 50%", minuman, botol);
    }
};

void search(fBarang& f, const QString& keyword)
{
    f.ui.Text1->setText(keyword);
    QTest::keyClick(f.ui.Text1, Qt::Key_Return);
}

// Chooses a row of the category and the unit lookup through the product
// window's buttons: the category by double-click, the unit by Enter.
void choose(test::Fixture& fx, fBarang& f, int kategoriRow, int satuanRow)
{
    fx.whenShown<fDaftarKategori>([=](fDaftarKategori& d) { test::doubleClickRow(d.ui.ListView1, kategoriRow); });
    QTest::mouseClick(f.ui.Command4, Qt::LeftButton);
    fx.whenShown<fDaftarSatuan>([=](fDaftarSatuan& d) {
        d.ui.ListView1->selectRow(satuanRow);
        QTest::keyClick(d.ui.ListView1, Qt::Key_Return);
    });
    QTest::mouseClick(f.ui.Command5, Qt::LeftButton);
}

struct Stored {
    QString nama;
    qint64 idKategori, idSatuan;
    double stok;
    qint64 beli, jual;
};

QString question(const QString& lama, const QString& baru)
{
    return QStringLiteral("Anda yakin ingin mengubah data: '") + lama + "'\rmenjadi: '" + baru + "'? ";
}

Stored stored(test::Fixture& fx, qint64 id)
{
    db::Recordset r = fx.db().query(
        "Select nm_barang, id_kategori, id_satuan, stok, harga_beli, harga_jual From Barang Where id_barang = ?", {id});
    return {r(0).toString(), r(1).toInt64(), r(2).toInt64(), r(3).toDouble(), r(4).toInt64(), r(5).toInt64()};
}

}  // namespace

class FBarangTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opensFromMenuAndToolbarOnce()
    {
        test::Fixture fx;
        fBarang& f = test::openProductWindow(fx);
        QCOMPARE(f.windowTitle(), QStringLiteral("Data Produk"));
        QVERIFY(f.subWindow());   // a child of the main window, modeless, at its design size
        QCOMPARE(f.size(), QSize(660, 515));
        QVERIFY(!f.isShownModal());
        QCOMPARE(test::captions(f.ui.ListView1),
                 (QStringList{"Nama Produk", "Kategori", "Satuan", "Kode Barang"}));
        QVERIFY(f.ui.ListView1->isColumnHidden(3));
        QCOMPARE(f.ui.ListView1->columnWidth(0), 5000 / 15);
        // An empty table: no rows, the label keeps its design text.
        QCOMPARE(f.ui.ListView1->count(), 0);
        QCOMPARE(f.ui.Label5->text(), QStringLiteral("Label 5"));
        QVERIFY(!f.ui.Text2->isEnabled() && !f.ui.Text3->isEnabled());

        // The toolbar button opens the same window again: it comes to the front.
        fUtama& w = fUtama::instance();
        w.Toolbar1_ButtonClick("Produk");
        QCOMPARE(w.ui.mdiArea->subWindowList().size(), 1);
        QCOMPARE(&fBarang::instance(), &f);

        // Esc closes it.
        QTest::keyClick(f.ui.Text1, Qt::Key_Escape);
        QVERIFY(!fBarang::exists());
    }

    void listShowsJoinedProductsAndCountsAll()
    {
        test::Fixture fx;
        Toko t(fx);
        // A product whose category is gone and one whose unit is gone: not
        // listed, but counted.
        test::addBarang(fx, "Yatim Kategori", 999, t.pcs);
        test::addBarang(fx, "Yatim Satuan", t.makanan, 999);
        const qint64 last = test::addBarang(fx, "Zaitun", t.makanan, t.botol);

        fBarang& f = test::openProductWindow(fx);
        gui::ListView* lv = f.ui.ListView1;
        QCOMPARE(column(lv), (QStringList{"Kopi Bubuk", "Teh O'Neil", "Air 50%", "Zaitun"}));
        QCOMPARE(column(lv, 1), (QStringList{"Makanan", "Minuman", "Minuman", "Makanan"}));
        QCOMPARE(column(lv, 2), (QStringList{"Pcs", "Pcs", "Botol", "Botol"}));
        QCOMPARE(lv->text(3, 3), QString::number(last));
        QCOMPARE(f.ui.Label5->text(), countLabel(6));
        QCOMPARE(lv->selectedRow(), 0);
        QCOMPARE(lv->listModel()->row(0).icon, 1);

        // The same through an empty search ("%%"): every product that joins.
        search(f, "");
        QCOMPARE(column(lv), (QStringList{"Kopi Bubuk", "Teh O'Neil", "Air 50%", "Zaitun"}));
        QCOMPARE(f.ui.Label5->text(), countLabel(6));
        QCOMPARE(test::focusName(&f), QStringLiteral("ListView1"));
    }

    void fullListStandsAtItsEndSearchAtItsStart()
    {
        test::Fixture fx;
        const qint64 k = test::addKategori(fx, "Makanan");
        const qint64 s = test::addSatuan(fx, "Pcs");
        for (int i = 0; i < 80; ++i) test::addBarang(fx, QStringLiteral("Produk %1").arg(i), k, s);
        fBarang& f = test::openProductWindow(fx);
        QScrollBar* bar = f.ui.ListView1->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), bar->maximum());
        QCOMPARE(f.ui.ListView1->selectedRow(), 0);
        search(f, "Produk");
        QCOMPARE(f.ui.ListView1->count(), 80);
        QCOMPARE(bar->value(), 0);
    }

    void searchTakesTheKeywordAsTyped_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QStringList>("found");
        QTest::addColumn<QString>("label");
        QTest::newRow("a quote is a quote") << "o'neil" << QStringList{"Teh O'Neil"} << countLabel(1);
        QTest::newRow("other letter case") << "KOPI" << QStringList{"Kopi Bubuk"} << countLabel(1);
        QTest::newRow("% stays a wildcard") << "o%i" << QStringList{"Kopi Bubuk", "Teh O'Neil"} << countLabel(2);
        QTest::newRow("% as typed") << "50%" << QStringList{"Air 50%"} << countLabel(1);
        QTest::newRow("_ stays a wildcard") << "t_h" << QStringList{"Teh O'Neil"} << countLabel(1);
        QTest::newRow("blanks are kept") << " Bubuk" << QStringList{"Kopi Bubuk"} << countLabel(1);
        QTest::newRow("no match") << "zzz" << QStringList{} << "0 Record.";
        QTest::newRow("SQL stays text") << "' Or '1'='1" << QStringList{} << "0 Record.";
    }
    void searchTakesTheKeywordAsTyped()
    {
        QFETCH(QString, keyword);
        QFETCH(QStringList, found);
        QFETCH(QString, label);
        test::Fixture fx;
        Toko t(fx);
        fBarang& f = test::openProductWindow(fx);
        search(f, keyword);
        QCOMPARE(column(f.ui.ListView1), found);
        QCOMPARE(f.ui.Label5->text(), label);
        QCOMPARE(f.ui.ListView1->selectedRow(), found.isEmpty() ? -1 : 0);
        QVERIFY(fx.messages.empty());
    }

    void addProductWithChosenCategoryAndUnit()
    {
        test::Fixture fx;
        Toko t(fx);
        fBarang& f = test::openProductWindow(fx);

        QTest::keyClicks(f.ui.Text1, "Gula Pasir");
        choose(fx, f, 1, 1);   // Minuman, Botol
        QCOMPARE(f.ui.Text2->text(), QStringLiteral("Minuman"));
        QCOMPARE(f.idKategori, t.minuman);
        QCOMPARE(f.ui.Text3->text(), QStringLiteral("Botol"));
        QCOMPARE(f.idSatuan, t.botol);
        QCOMPARE(test::focusName(&f), QStringLiteral("Command1"));   // after the unit lookup
        QVERIFY(!fDaftarKategori::exists() && !fDaftarSatuan::exists());

        QTest::mouseClick(f.ui.Command1, Qt::LeftButton);
        QVERIFY(fx.messages.empty());
        const qint64 id = fx.db().scalar("Select id_barang From Barang Where nm_barang = 'Gula Pasir'");
        const Stored s = stored(fx, id);
        QCOMPARE(s.idKategori, t.minuman);
        QCOMPARE(s.idSatuan, t.botol);
        QCOMPARE(s.stok, 0.0);
        QCOMPARE(s.beli, qint64(0));
        QCOMPARE(s.jual, qint64(0));
        // Emptied, reloaded, back in the name box.
        QVERIFY(f.ui.Text1->text().isEmpty() && f.ui.Text2->text().isEmpty() && f.ui.Text3->text().isEmpty());
        QCOMPARE(f.idKategori, qint64(0));
        QCOMPARE(column(f.ui.ListView1).last(), QStringLiteral("Gula Pasir"));
        QCOMPARE(f.ui.Label5->text(), countLabel(4));
        QCOMPARE(test::focusName(&f), QStringLiteral("Text1"));
    }

    void saveRefusals_data()
    {
        QTest::addColumn<QString>("nama");
        QTest::addColumn<bool>("kategori");
        QTest::addColumn<bool>("satuan");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("focus");
        QTest::newRow("no name") << "" << true << true << "Nama Produk Harus Diisi!" << "Info" << "Text1";
        QTest::newRow("no category") << "Gula" << false << true << "Kategori Produk Harus Diisi!" << "Info" << "Command4";
        QTest::newRow("no unit") << "Gula" << true << false << "Satuan Produk Harus Diisi!" << "Info" << "Command5";
        QTest::newRow("name in use, other case")
            << "KOPI bubuk" << true << true << "Nama Produk KOPI bubuk sudah ada! Masukkan Nama produk yang lain!"
            << "Informasi" << "Text1";
    }
    void saveRefusals()
    {
        QFETCH(QString, nama);
        QFETCH(bool, kategori);
        QFETCH(bool, satuan);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(QString, focus);
        test::Fixture fx;
        Toko t(fx);
        fBarang& f = test::openProductWindow(fx);
        if (kategori) {
            fx.whenShown<fDaftarKategori>([](fDaftarKategori& d) { test::doubleClickRow(d.ui.ListView1, 0); });
            f.ui.Command4->click();
        }
        if (satuan) {
            fx.whenShown<fDaftarSatuan>([](fDaftarSatuan& d) { test::doubleClickRow(d.ui.ListView1, 0); });
            f.ui.Command5->click();
        }
        QTest::keyClicks(f.ui.Text1, nama);
        QTest::mouseClick(f.ui.Command1, Qt::LeftButton);

        QCOMPARE(fx.messageTexts(), QStringList{message});
        QCOMPARE(fx.messages[0].title, title);
        QCOMPARE(fx.messages[0].icon, gui::Icon::Information);
        QCOMPARE(test::focusName(&f), focus);
        QCOMPARE(fx.count("Barang"), qint64(3));
        QCOMPARE(f.ui.Text1->text(), nama);   // the boxes keep their text
    }

    // A product added, or the product "Teh O'Neil" renamed, beside a stored
    // name: refused as in use or stored, as test::barisHurufBesarKecil says.
    void nameInAnotherLetterCase_data() { test::barisHurufBesarKecil({"add", "rename"}); }
    void nameInAnotherLetterCase()
    {
        QFETCH(QString, jendela);
        QFETCH(QString, tersimpan);
        QFETCH(QString, diketik);
        QFETCH(bool, dipakai);
        test::Fixture fx;
        Toko t(fx);
        test::addBarang(fx, tersimpan, t.makanan, t.pcs);
        fBarang& f = test::openProductWindow(fx);
        const bool tambah = jendela == "add";
        QStringList pesan;
        if (tambah) {
            choose(fx, f, 0, 0);
        } else {
            test::doubleClickRow(f.ui.ListView1, 1);
            fx.answerYes();
            pesan << question("Teh O'Neil", diketik);
        }
        f.ui.Text1->setFocus();
        f.ui.Text1->selectAll();
        test::typeText(f.ui.Text1, diketik);
        QTest::mouseClick(f.ui.Command1, Qt::LeftButton);

        if (dipakai) pesan << "Nama Produk " + diketik + " sudah ada! Masukkan Nama produk yang lain!";
        QCOMPARE(fx.messageTexts(), pesan);
        QCOMPARE(f.ui.Text1->text(), dipakai ? diketik : QString());
        QCOMPARE(fx.count("Barang"), qint64(tambah && !dipakai ? 5 : 4));
        QCOMPARE(stored(fx, t.teh).nama, tambah || dipakai ? QStringLiteral("Teh O'Neil") : diketik);
    }

    void idsResetByDoubleClickOnEmptyListRefuseTheSave()
    {
        // The boxes still show names while both ids are 0: such a product
        // would have no category, so the save is refused.
        test::Fixture fx;
        test::addKategori(fx, "Makanan");
        test::addSatuan(fx, "Pcs");
        fBarang& f = test::openProductWindow(fx);
        f.ui.Text1->setText("Gula");
        choose(fx, f, 0, 0);
        QVERIFY(f.idKategori != 0 && f.idSatuan != 0);
        test::doubleClickRow(f.ui.ListView1);   // the list is empty
        QCOMPARE(f.idKategori, qint64(0));
        QCOMPARE(f.idSatuan, qint64(0));
        QCOMPARE(f.ui.Text1->text(), QStringLiteral("Gula"));
        QCOMPARE(f.ui.Text2->text(), QStringLiteral("Makanan"));

        f.ui.Command1->click();
        QCOMPARE(fx.messageTexts(), QStringList{"Kategori Produk Harus Diisi!"});
        QCOMPARE(test::focusName(&f), QStringLiteral("Command4"));
        QCOMPARE(fx.count("Barang"), qint64(0));
    }

    void changeKeepsTheProductsOwnCategory()
    {
        // Two categories named alike: the loaded product keeps its own one.
        test::Fixture fx;
        Toko t(fx);
        const qint64 makanan2 = test::addKategori(fx, "Makanan");
        const qint64 roti = test::addBarang(fx, "Roti", makanan2, t.pcs);
        fBarang& f = test::openProductWindow(fx);

        test::clickRow(f.ui.ListView1, 3);
        f.ui.ListView1->setFocus();
        QTest::keyClick(f.ui.ListView1, Qt::Key_Return);   // Enter works as a double-click
        QCOMPARE(f.ui.Text1->text(), QStringLiteral("Roti"));
        QCOMPARE(f.ui.Text2->text(), QStringLiteral("Makanan"));
        QCOMPARE(f.ui.Text3->text(), QStringLiteral("Pcs"));
        QCOMPARE(f.idKategori, makanan2);
        QCOMPARE(test::focusName(&f), QStringLiteral("Text1"));
        QCOMPARE(f.ui.Text1->selectedText(), QStringLiteral("Roti"));   // selected whole on entry

        f.ui.Text1->setText("Roti Tawar");
        fx.answerYes();
        f.ui.Command1->click();
        QCOMPARE(fx.messageTexts(),
                 QStringList{QStringLiteral("Anda yakin ingin mengubah data: 'Roti'\rmenjadi: 'Roti Tawar'? ")});
        QCOMPARE(fx.messages[0].title, QStringLiteral("Konfirmasi"));
        QCOMPARE(fx.messages[0].buttons, gui::Buttons::YesNo);
        QCOMPARE(fx.messages[0].icon, gui::Icon::None);
        const Stored s = stored(fx, roti);
        QCOMPARE(s.nama, QStringLiteral("Roti Tawar"));
        QCOMPARE(s.idKategori, makanan2);
        QCOMPARE(s.idSatuan, t.pcs);
        QCOMPARE(s.stok, 7.0);   // stock and prices stay
        QCOMPARE(s.jual, qint64(1200));
        QVERIFY(f.ui.Text1->text().isEmpty());
        QCOMPARE(column(f.ui.ListView1).last(), QStringLiteral("Roti Tawar"));
        QCOMPARE(test::focusName(&f), QStringLiteral("Text1"));
    }

    void changeCategoryKeepingTheName()
    {
        test::Fixture fx;
        Toko t(fx);
        fBarang& f = test::openProductWindow(fx);
        test::doubleClickRow(f.ui.ListView1, 0);   // Kopi Bubuk, Makanan, Pcs
        QCOMPARE(f.idKategori, t.makanan);
        choose(fx, f, 1, 1);
        fx.answerYes();
        f.ui.Command1->click();
        const Stored s = stored(fx, t.kopi);
        QCOMPARE(s.nama, QStringLiteral("Kopi Bubuk"));
        QCOMPARE(s.idKategori, t.minuman);
        QCOMPARE(s.idSatuan, t.botol);
        QCOMPARE(fx.count("Barang"), qint64(3));
    }

    void changeRefusedOrDeclined()
    {
        test::Fixture fx;
        Toko t(fx);
        fBarang& f = test::openProductWindow(fx);

        // Another product's name, in another letter case: refused.
        test::doubleClickRow(f.ui.ListView1, 0);
        f.ui.Text1->setText("teh o'neil");
        fx.answerYes();
        f.ui.Command1->click();
        QCOMPARE(fx.lastMessage(), QStringLiteral("Nama Produk teh o'neil sudah ada! Masukkan Nama produk yang lain!"));
        QCOMPARE(stored(fx, t.kopi).nama, QStringLiteral("Kopi Bubuk"));
        QCOMPARE(f.ui.Text1->text(), QStringLiteral("teh o'neil"));
        QCOMPARE(test::focusName(&f), QStringLiteral("Text1"));

        // No to the question: nothing stored, the boxes emptied, the list reloaded.
        search(f, "kopi");
        QCOMPARE(f.ui.ListView1->count(), 1);
        choose(fx, f, 1, 1);   // the lookups' closing reloads the full list
        QCOMPARE(f.ui.ListView1->count(), 3);
        f.ui.Text1->setText("Kopi Luwak");
        fx.answerNo();
        f.ui.Command1->click();
        QCOMPARE(stored(fx, t.kopi).nama, QStringLiteral("Kopi Bubuk"));
        QVERIFY(f.ui.Text1->text().isEmpty() && f.ui.Text2->text().isEmpty() && f.ui.Text3->text().isEmpty());
        QCOMPARE(f.ui.ListView1->count(), 3);

        // A save after that adds: nothing is loaded any more.
        f.ui.Text1->setText("Kopi Luwak");
        choose(fx, f, 0, 0);
        f.ui.Command1->click();
        QCOMPARE(fx.count("Barang"), qint64(4));
        QVERIFY(fx.unansweredQuestions.isEmpty());
    }

    void searchAfterLoadEmptiesCategoryAndUnit()
    {
        test::Fixture fx;
        Toko t(fx);
        fBarang& f = test::openProductWindow(fx);
        test::doubleClickRow(f.ui.ListView1, 1);
        search(f, "Teh");
        QVERIFY(f.ui.Text2->text().isEmpty() && f.ui.Text3->text().isEmpty());
        QCOMPARE(f.ui.Text1->text(), QStringLiteral("Teh"));
        f.ui.Command1->click();
        QCOMPARE(fx.messageTexts(), QStringList{"Kategori Produk Harus Diisi!"});
        QCOMPARE(test::focusName(&f), QStringLiteral("Command4"));

        // The product is still loaded: choosing again changes it.
        choose(fx, f, 0, 1);
        fx.answerYes();
        f.ui.Command1->click();
        QVERIFY(fx.lastMessage().startsWith("Anda yakin ingin mengubah data: 'Teh O'Neil'\rmenjadi: 'Teh'"));
        QCOMPARE(stored(fx, t.teh).nama, QStringLiteral("Teh"));
        QCOMPARE(fx.count("Barang"), qint64(3));
    }

    void changeOfAVanishedProductDoesNothing()
    {
        test::Fixture fx;
        Toko t(fx);
        fBarang& f = test::openProductWindow(fx);
        test::doubleClickRow(f.ui.ListView1, 2);
        fx.db().execute("Delete From Barang Where id_barang = ?", {t.air});
        f.ui.Text1->setText("Air Mineral");
        fx.answerYes();
        f.ui.Command1->click();
        QCOMPARE(fx.messages.size(), size_t(1));   // only the question
        QCOMPARE(f.ui.Text1->text(), QStringLiteral("Air Mineral"));
        QCOMPARE(f.ui.Text2->text(), QStringLiteral("Minuman"));
        QCOMPARE(fx.count("Barang"), qint64(2));
    }

    // Another till stores after this workstation drew the list: a chosen row
    // loads the stored name, category and unit; a product gone meanwhile
    // loads nothing, as on an empty list.
    void chosenRowLoadsTheStoredProduct()
    {
        test::Fixture fx;
        Toko t(fx);
        fBarang& f = test::openProductWindow(fx);
        gui::ListView* lv = f.ui.ListView1;
        test::drawRows(lv, 0);
        fx.db().execute("Update Barang Set nm_barang = 'Kopi Luwak', id_kategori = ?, id_satuan = ? Where id_barang = ?",
                        {t.minuman, t.botol, t.kopi});
        fx.db().execute("Delete From Barang Where id_barang = ?", {t.air});
        QCOMPARE(lv->text(0, 0), QStringLiteral("Kopi Bubuk"));   // the drawn page is kept

        test::doubleClickRow(lv, 2);
        QVERIFY(f.ui.Text1->text().isEmpty() && f.ui.Text2->text().isEmpty());
        QCOMPARE(f.idKategori, qint64(0));

        test::doubleClickRow(lv, 0);
        QCOMPARE((QStringList{f.ui.Text1->text(), f.ui.Text2->text(), f.ui.Text3->text()}),
                 (QStringList{"Kopi Luwak", "Minuman", "Botol"}));
        QCOMPARE(f.idKategori, t.minuman);
        QCOMPARE(f.idSatuan, t.botol);
        f.ui.Text1->setText("Kopi Robusta");
        fx.answerYes();
        f.ui.Command1->click();
        QCOMPARE(fx.lastMessage(), question("Kopi Luwak", "Kopi Robusta"));
        const Stored s = stored(fx, t.kopi);
        QCOMPARE(s.nama, QStringLiteral("Kopi Robusta"));
        QCOMPARE(s.idKategori, t.minuman);
        QCOMPARE(s.idSatuan, t.botol);
        QCOMPARE(fx.count("Barang"), qint64(2));
    }

    // Loaded, then another till stores: a save that would write over the
    // name (even its letter case only), category or unit it stored stores
    // nothing, says so and shows the stored product; saved again from there,
    // it stores.
    void saveKeepsWhatAnotherTillStored_data()
    {
        QTest::addColumn<QString>("nama");
        QTest::addColumn<bool>("minuman");   // the category becomes Minuman
        QTest::addColumn<bool>("botol");     // the unit becomes Botol
        QTest::newRow("name") << "Kopi Luwak" << false << false;
        QTest::newRow("letter case of the name") << "KOPI BUBUK" << false << false;
        QTest::newRow("category") << "Kopi Bubuk" << true << false;
        QTest::newRow("unit") << "Kopi Bubuk" << false << true;
    }
    void saveKeepsWhatAnotherTillStored()
    {
        QFETCH(QString, nama);
        QFETCH(bool, minuman);
        QFETCH(bool, botol);
        test::Fixture fx;
        Toko t(fx);
        const qint64 kategori = minuman ? t.minuman : t.makanan;
        const qint64 satuan = botol ? t.botol : t.pcs;
        fBarang& f = test::openProductWindow(fx);
        gui::ListView* lv = f.ui.ListView1;
        test::drawRows(lv, 0);
        test::doubleClickRow(lv, 0);
        f.ui.Text1->setText("Kopi Robusta");
        fx.db().execute("Update Barang Set nm_barang = ?, id_kategori = ?, id_satuan = ? Where id_barang = ?",
                        {nama, kategori, satuan, t.kopi});
        fx.answerYes();
        f.ui.Command1->click();
        QCOMPARE(fx.messageTexts(), (QStringList{question("Kopi Bubuk", "Kopi Robusta"), kDiubahLain}));
        QCOMPARE(fx.messages[1].icon, gui::Icon::Exclamation);
        Stored s = stored(fx, t.kopi);
        QCOMPARE(s.nama, nama);
        QCOMPARE(s.idKategori, kategori);
        QCOMPARE(s.idSatuan, satuan);
        // Still loaded, with the stored product, in the boxes and in the list.
        const QStringList tersimpan{nama, minuman ? "Minuman" : "Makanan", botol ? "Botol" : "Pcs"};
        QCOMPARE((QStringList{f.ui.Text1->text(), f.ui.Text2->text(), f.ui.Text3->text()}), tersimpan);
        QCOMPARE((QStringList{lv->text(0, 0), lv->text(0, 1), lv->text(0, 2)}), tersimpan);

        f.ui.Text1->setText("Kopi Robusta");
        fx.answerYes();
        f.ui.Command1->click();
        QCOMPARE(fx.lastMessage(), question(nama, "Kopi Robusta"));
        s = stored(fx, t.kopi);
        QCOMPARE(s.nama, QStringLiteral("Kopi Robusta"));
        QCOMPARE(s.idKategori, kategori);
        QCOMPARE(s.idSatuan, satuan);
        QVERIFY(f.ui.Text1->text().isEmpty());
    }

    // A product named by another program with a text a QString does not give
    // back as it is (test::barisTeksTersimpan): loaded, it shows the name as
    // read; its category and unit changed and saved, it stores what the boxes
    // hold after the question and says nothing more. Renamed by another till
    // after the load (lain), even to a name that shows the same, the save
    // stores nothing, says so and loads the stored product, and a save from
    // there stores.
    void changeOfANameNotAsRead_data() { test::barisTeksTersimpan({"Barang"}, {"nm_barang"}); }
    void changeOfANameNotAsRead()
    {
        QFETCH(QByteArray, tersimpan);
        QFETCH(QByteArray, lain);
        test::Fixture fx;
        Toko t(fx);
        test::tulisBytes(fx, "Barang", "id_barang", "nm_barang", t.kopi, tersimpan);
        fBarang& f = test::openProductWindow(fx);
        test::doubleClickRow(f.ui.ListView1, 0);
        QString nama = QString::fromUtf8(tersimpan);
        QCOMPARE(f.ui.Text1->text(), nama);
        if (!lain.isEmpty()) {
            test::tulisBytes(fx, "Barang", "id_barang", "nm_barang", t.kopi, lain);
            choose(fx, f, 1, 1);
            fx.answerYes();
            f.ui.Command1->click();
            QCOMPARE(fx.messageTexts(), (QStringList{question(nama, nama), kDiubahLain}));
            QCOMPARE(test::bacaBytes(fx, "Barang", "id_barang", "nm_barang", t.kopi), lain);
            QCOMPARE(stored(fx, t.kopi).idKategori, t.makanan);
            nama = QString::fromUtf8(lain);
            QCOMPARE((QStringList{f.ui.Text1->text(), f.ui.Text2->text(), f.ui.Text3->text()}),
                     (QStringList{nama, "Makanan", "Pcs"}));
            fx.messages.clear();
        }
        choose(fx, f, 1, 1);
        fx.answerYes();
        f.ui.Command1->click();
        QCOMPARE(fx.messageTexts(), QStringList{question(nama, nama)});
        const Stored s = stored(fx, t.kopi);
        QCOMPARE(s.nama, nama);
        QCOMPARE(s.idKategori, t.minuman);
        QCOMPARE(s.idSatuan, t.botol);
        QVERIFY(f.ui.Text1->text().isEmpty());
    }

    void lookupsClosedWithoutChoice()
    {
        test::Fixture fx;
        Toko t(fx);
        fBarang& f = test::openProductWindow(fx);
        test::doubleClickRow(f.ui.ListView1, 0);

        fx.whenShown<fDaftarKategori>([](fDaftarKategori& d) { QTest::keyClick(d.ui.ListView1, Qt::Key_Escape); });
        f.ui.Command4->click();
        QVERIFY(f.ui.Text2->text().isEmpty());
        QCOMPARE(f.idKategori, qint64(0));
        QCOMPARE(test::focusName(&f), QStringLiteral("Command5"));

        fx.whenShown<fDaftarSatuan>([](fDaftarSatuan& d) { QTest::mouseClick(d.ui.Command2, Qt::LeftButton); });
        f.ui.Command5->click();
        QVERIFY(f.ui.Text3->text().isEmpty());
        QCOMPARE(f.idSatuan, qint64(0));
        QCOMPARE(test::focusName(&f), QStringLiteral("Command1"));
        QCOMPARE(f.ui.Text1->text(), QStringLiteral("Kopi Bubuk"));
    }

    void activationReloadsTheList()
    {
        test::Fixture fx;
        Toko t(fx);
        fBarang& f = test::openProductWindow(fx, {"Data Kategori"});
        search(f, "Teh");
        QCOMPARE(f.ui.ListView1->count(), 1);
        test::addBarang(fx, "Susu", t.minuman, t.pcs);   // from another workstation

        // The category editor opens modal through the access check; when it
        // closes the product window is active again and lists everything.
        bool modal = false;
        fx.whenShown<fKategori>([&](fKategori& k) {
            modal = k.isShownModal();
            k.ui.Command2->click();
        });
        f.ui.Command6->click();
        QVERIFY(modal);
        QCOMPARE(column(f.ui.ListView1), (QStringList{"Kopi Bubuk", "Teh O'Neil", "Air 50%", "Susu"}));
        QCOMPARE(f.ui.Label5->text(), countLabel(4));
        QCOMPARE(f.ui.Text1->text(), QStringLiteral("Teh"));   // the boxes keep their text
        QVERIFY(modeForm.isEmpty());

        // Without the right to units the unit editor stays shut.
        f.ui.Command7->click();
        QCOMPARE(fx.lastMessage(), QStringLiteral("Anda tidak diijinkan untuk mengakses menu ini!"));
    }

    // Coming back to the window (from the keyboard, the pointer elsewhere):
    // the list is read again with the same rows in view and the same row
    // selected, a product added meanwhile among them.
    void activationKeepsTheRowsInViewAndTheSelection()
    {
        test::Fixture fx;
        Toko t(fx);
        test::addManyBarang(fx, 800, t.makanan, t.pcs);
        fBarang& f = test::openProductWindow(fx, {"Data Stok Awal"});
        auto* lv = f.ui.ListView1;
        test::drawRows(lv, 300);
        lv->selectRow(305);
        const qint64 atas = lv->key(lv->indexAt(QPoint(0, 0)).row());
        const qint64 dipilih = lv->key(305);
        QCursor::setPos(f.window()->geometry().bottomRight() + QPoint(500, 500));
        fUtama::instance().ui.mDataStokAwal->trigger();
        QVERIFY(gui::Form::activeForm() != &f);
        test::addBarang(fx, "Baru", t.makanan, t.pcs);

        fUtama::instance().ui.mdiArea->setActiveSubWindow(f.subWindow());
        QCOMPARE(gui::Form::activeForm(), static_cast<gui::Form*>(&f));
        QCOMPARE(lv->count(), 804);
        QCOMPARE(lv->key(lv->indexAt(QPoint(0, 0)).row()), atas);
        QCOMPARE(lv->key(lv->selectedRow()), dipilih);
    }

    void searchErrorIsReported()
    {
        test::Fixture fx;
        Toko t(fx);
        fBarang& f = test::openProductWindow(fx);
        fx.db().execute("Drop Table Satuan");
        search(f, "kopi");
        QCOMPARE(fx.messages.size(), size_t(1));
        QCOMPARE(fx.messages[0].text,
                 QStringLiteral("Nomor Error : -2147217900\rDeskripsi Error : no such table: Satuan"));
        QVERIFY(fx.messages[0].title.isEmpty());
        QCOMPARE(f.ui.Label5->text(), QStringLiteral("0 Record."));
        QCOMPARE(f.ui.ListView1->count(), 0);
    }

    // Type-ahead in the full list compares the names as stored now: another
    // till renames two products of the drawn first page, and the list lands
    // by their new names. Then, script by script from the first row, it
    // lands where a list holding the same names lands (gui::ListView filled
    // with addRows): letter case as Qt ignores it (the Kelvin sign, the long
    // s, é, a titlecase digraph, Greek sigma, a letter beyond the BMP, more
    // case variants than the ranges take), several keys within the
    // interval, one key repeated, a product whose category went after the
    // list was filled (its row shows no cells).
    void typeAheadLandsOnTheProductAsStoredNow()
    {
        test::Fixture fx;
        test::KeyboardInterval interval;
        const qint64 k = test::addKategori(fx, "Makanan");
        const qint64 lain = test::addKategori(fx, "Lain");
        const qint64 s = test::addSatuan(fx, "Pcs");
        // Past the first page (the rows after the current one's page are
        // found by the name index), one name every 25 rows from row 300.
        const QStringList khusus = {
            "kopi susu", "Kopi Bubuk",     "\u212Aopi Luwak",    "KOPI hitam",    "sabun",      "\u017Fabun cair",
            "Sabun Batang", "\u00E9clair", "\u00C9clair Cokelat", "eclair polos", "\u01C5emal", "\u01C6ezve",
            "\u03A3igma",  "\u03C2top",    "\U00010400bc",        "\U00010428de", "[kurung]",    "_garis",
            "%persen",     "kkkk",          "kk\u212Ak",           "KKKs",          "Zaitun"};
        std::vector<qint64> id;
        for (int i = 0; i < 1000; ++i) {
            const int j = (i - 300) / 25;
            QString nama = QStringLiteral("Produk %1").arg(i, 3, 10, QLatin1Char('0'));
            if (i >= 300 && i % 25 == 0 && j < khusus.size()) nama = khusus[j];
            if (i == 3) nama = QStringLiteral("zebra");
            id.push_back(test::addBarang(fx, nama, i == 990 ? lain : k, s));
        }
        fBarang& f = test::openProductWindow(fx);
        gui::ListView* lv = f.ui.ListView1;
        QCOMPARE(lv->count(), 1000);
        test::typeAhead({lv}, QStringLiteral("x"), true);   // no product: the list stays
        QCOMPARE(lv->selectedRow(), 0);
        QTest::keyClick(lv, Qt::Key_Home);
        test::drawRows(lv, 0);

        // Another till renames "zebra" (row 3) and "Produk 010" after their
        // page was drawn.
        fx.db().execute("Update Barang Set nm_barang = 'apel' Where id_barang = ?", {id[3]});
        fx.db().execute("Update Barang Set nm_barang = 'Yoghurt' Where id_barang = ?", {id[10]});
        test::typeAhead({lv}, QStringLiteral("y"), true);
        QCOMPARE(lv->selectedRow(), 10);
        test::typeAhead({lv}, QStringLiteral("z"), true);
        QCOMPARE(lv->selectedRow(), 850);   // "Zaitun", not the row that was "zebra"
        fx.db().execute("Update Barang Set nm_barang = 'Kerupuk' Where id_barang = ?", {id[990]});
        fx.db().execute("Delete From Kategori Where id_kategori = ?", {lain});

        // The same names in a list of rows, as the list's rows read now.
        std::vector<gui::ListModel::Row> baris;
        for (int r = 0; r < lv->count(); ++r) {
            db::Recordset rs = fx.db().query("Select B.nm_barang From Barang B Inner Join Kategori K On "
                                             "K.id_kategori = B.id_kategori Where B.id_barang = ?",
                                             {lv->key(r)});
            baris.push_back({{rs.recordCount() ? rs(0).toString() : QString()}, 1});
        }
        gui::ListView semua;
        semua.setColumns({{QStringLiteral("Nama Produk"), 5000}});
        semua.addRows(std::move(baris));
        const QStringList naskah = {"k",    "ko",   "kopi b", "K",  "\u212A", "kk", "kkk",  "kkkk",  "kkkkk", "KKKs",
                                    "s",    "\u017F", "sab",    "S",  "\u00E9", "\u00C9c", "e", "ecl",   "\u01C4", "\u01C6e",
                                    "\u03C3", "\u03C2", "\U00010428", "\U00010400b", "[", "_", "%",   "z",     "zz",    "zzz",
                                    "p",    "pr",   "produk 5", "ker", "y", "x"};
        for (const QString& teks : naskah) {
            QTest::keyClick(lv, Qt::Key_Home);
            QTest::keyClick(&semua, Qt::Key_Home);
            const QStringList kunci = test::keysOf(teks);
            for (int i = 0; i < kunci.size(); ++i) {
                test::typeAhead({lv, &semua}, kunci[i], i == 0);
                QVERIFY2(lv->selectedRow() == semua.selectedRow(),
                         qPrintable(QStringLiteral("\"%1\" after %2 keys: row %3, list of rows %4")
                                        .arg(teks)
                                        .arg(i + 1)
                                        .arg(lv->selectedRow())
                                        .arg(semua.selectedRow())));
            }
        }
        QVERIFY(fx.messages.empty());
    }

    void layoutFollowsTheWindowSize()
    {
        test::Fixture fx;
        fBarang& f = test::openProductWindow(fx);
        QMdiSubWindow* sw = f.subWindow();
        sw->resize(900, 640);
        const int W = sw->frameGeometry().width(), H = sw->frameGeometry().height();
        QCOMPARE(f.ui.Frame1->width(), W - 25);
        QCOMPARE(f.ui.Frame2->width(), W - 25 - 13);
        QCOMPARE(f.ui.ListView1->width(), W - 25 - 13 - 12);
        QCOMPARE(f.ui.Frame1->height(), H - 75);
        QCOMPARE(f.ui.Frame2->height(), H - 75 - 155);
        QCOMPARE(f.ui.ListView1->height(), H - 75 - 155 - 18);
        QCOMPARE(f.ui.Command2->geometry().right(), f.ui.Frame1->geometry().right());
        QCOMPARE(f.ui.Command2->y(), f.ui.Frame1->geometry().bottom() + 1 + 7);
        QCOMPARE(f.ui.Label5->y(), f.ui.Frame1->y() + f.ui.Command2->y());

        // Too small for the frames below: those sizes stay, the rest follows.
        const int listHeight = f.ui.ListView1->height();
        sw->resize(300, 200);
        const int W2 = sw->frameGeometry().width();
        QCOMPARE(f.ui.Frame1->width(), W2 - 25);
        QCOMPARE(f.ui.ListView1->height(), listHeight);
        QVERIFY(f.ui.Frame2->height() >= 0);
        QCOMPARE(f.ui.Command2->y(), f.ui.Frame1->geometry().bottom() + 1 + 7);
    }
};

SARVEL_TEST_MAIN(FBarangTest)
#include "test_fBarang.moc"
