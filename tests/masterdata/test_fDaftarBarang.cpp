// The product lookup, driven through the real window and handing back into the
// real purchase and sales windows.
#include "core/Module1.h"
#include "masterdata/fDaftarBarang.h"
#include "tests/support/Fixture.h"
#include "tests/support/TestMain.h"
#include "transactions/fSales.h"
#include "transactions/fSupply.h"

using namespace Module1;

namespace {

// 5'000'000'000 is above the largest 32-bit signed value (2,147,483,647), so the row for this id
// checks that the list's hidden id column and the hand-back to both windows keep all 64 bits; the
// list shows it as "5000000000".
constexpr qint64 kBesar = 5'000'000'000;   // an id beyond 32 bits

// Two categories and units; products listed in id order:
//   4      Kopi "Kapal" 100%   stok 0    beli 0      jual 2.000.000
//   10     Beras               stok 2,5  beli 1.500  jual 0
//   kBesar Garam               stok 12   beli 0      jual 1.250
// and two that drop out of every list: Gula (category gone), Teh (unit gone).
void isiProduk(test::Fixture& fx)
{
    auto& d = fx.db();
    d.execute("Insert Into Kategori (id_kategori, nm_kategori) Values (1, 'Makanan'), (2, 'Bumbu')");
    d.execute("Insert Into Satuan (id_satuan, nm_satuan) Values (1, 'Kg'), (2, 'Pcs')");
    const char* sql =
        "Insert Into Barang (id_barang, nm_barang, id_kategori, id_satuan, stok, harga_beli, harga_jual) "
        "Values (?, ?, ?, ?, ?, ?, ?)";
    // Id 10 is inserted before id 4. The expected order 4, 10, kBesar therefore shows that the
    // list is ordered by id, not by insertion order or by name, which would put Beras first.
    d.execute(sql, {10, "Beras", 1, 1, 2.5, 1500, 0});
    d.execute(sql, {4, "Kopi \"Kapal\" 100%", 1, 2, 0, 0, 2000000});
    d.execute(sql, {kBesar, "Garam", 2, 1, 12, 0, 1250});
    // Gula and Teh point at category or unit 99, which is never inserted. They have no matching
    // row, so every search leaves them out even when their name matches.
    d.execute(sql, {20, "Gula", 99, 1, 5, 100, 200});
    d.execute(sql, {21, "Teh", 1, 99, 5, 100, 200});
}

// Collects column 0, the product name, of each row in list order, so a search result can be
// compared as one list.
QStringList nama(gui::ListView* lv)
{
    QStringList out;
    for (int r = 0; r < lv->count(); ++r) out << lv->text(r, 0);
    return out;
}

// Reads all seven cells of a row, including the hidden id in column 6, as the list formats them.
QStringList baris(gui::ListView* lv, int r)
{
    QStringList out;
    for (int c = 0; c < 7; ++c) out << lv->text(r, c);
    return out;
}

void dobelKlik(gui::ListView* lv, int row)
{
    // The centre of the row's first cell. An invalid rectangle means the row is not laid out, and
    // the double-click would land nowhere.
    const QRect r = lv->visualRect(lv->model()->index(row, 0));
    QVERIFY(r.isValid());
    QTest::mouseDClick(lv->viewport(), Qt::LeftButton, {}, r.center());
}

// Shows the lookup modally as the asking window does and runs fn in it.
void tampilkan(test::Fixture& fx, const QString& aktif, std::function<void(fDaftarBarang&)> fn)
{
    // The lookup reads formAktif to pick the window that receives the choice. It is cleared
    // afterwards so the next case starts with none.
    formAktif = aktif;
    // The callback is registered before showModal so that it runs once the lookup appears. Each
    // callback in this file ends by closing the lookup, either directly or by handing back a row.
    fx.whenShown<fDaftarBarang>(std::move(fn));
    fDaftarBarang::instance().showModal();
    formAktif.clear();
}

}  // namespace

class FDaftarBarangTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void listsJoinedProductsAndSearchesWhileTyping()
    {
        test::Fixture fx;
        // An empty table: an empty list where double-click and Enter do nothing.
        tampilkan(fx, "Supply", [](fDaftarBarang& d) {
            // On an empty list, a double-click on the bare viewport and Enter on the list must
            // neither hand back nor close the lookup.
            QCOMPARE(d.ui.ListView1->count(), 0);
            QTest::mouseDClick(d.ui.ListView1->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
            QTest::keyClick(d.ui.ListView1, Qt::Key_Return);
            QVERIFY(!d.isUnloaded());
            // Command2 is the Keluar button; it closes the lookup without a choice.
            d.ui.Command2->click();
        });
        QVERIFY(fx.messages.empty());

        // The same lookup is opened again with rows, after the first one was closed.
        isiProduk(fx);
        tampilkan(fx, "Supply", [&](fDaftarBarang& d) {
            auto* lv = d.ui.ListView1;
            QCOMPARE(d.windowTitle(), QStringLiteral("Daftar Produk"));
            QCOMPARE(test::focusName(&d), QStringLiteral("Text1"));
            QCOMPARE(lv->count(), 3);
            // Amounts use Indonesian grouping: 2000000 shows as "2.000.000" and stock 2.5 as
            // "2,5". The quotes and the percent sign in the name appear as stored.
            QCOMPARE(baris(lv, 0), (QStringList{"Kopi \"Kapal\" 100%", "Makanan", "Pcs", "0", "0", "2.000.000", "4"}));
            QCOMPARE(baris(lv, 1), (QStringList{"Beras", "Makanan", "Kg", "2,5", "1.500", "0", "10"}));
            QCOMPARE(baris(lv, 2), (QStringList{"Garam", "Bumbu", "Kg", "12", "0", "1.250", "5000000000"}));
            // The first row is selected on opening, so Enter can hand it back straight away.
            QCOMPARE(lv->selectedRow(), 0);

            const auto& cols = lv->listModel()->columns();
            const QStringList judul{"Nama Barang", "Kategori", "Satuan", "Stok", "Harga Beli", "Harga Jual", "ID Barang"};
            // Widths are in twips. The id column is 0 wide and also hidden, so the user never sees
            // it.
            const int lebar[] = {5000, 2000, 2000, 1000, 2000, 2000, 0};
            const Qt::Alignment rata[] = {Qt::AlignLeft,  Qt::AlignLeft,  Qt::AlignLeft, Qt::AlignHCenter,
                                          Qt::AlignRight, Qt::AlignRight, Qt::AlignLeft};
            QCOMPARE(cols.size(), size_t(7));
            for (size_t i = 0; i < cols.size(); ++i) {
                QCOMPARE(cols[i].caption, judul[int(i)]);
                QCOMPARE(cols[i].twips, lebar[i]);
                QCOMPARE(cols[i].align, rata[i]);
            }
            QVERIFY(lv->isColumnHidden(6));

            // Every keystroke searches; a match whose category or unit is gone
            // stays out ("Gula" and "Teh" hold an "a"/"e" too).
            QTest::keyClick(d.ui.Text1, 'a');
            QCOMPARE(nama(lv), (QStringList{"Kopi \"Kapal\" 100%", "Beras", "Garam"}));
            // The search is case-insensitive and matches anywhere in the name. "aR" appears only
            // in "Garam": "Beras" has "ra", not "ar".
            QTest::keyClick(d.ui.Text1, 'R');
            QCOMPARE(nama(lv), (QStringList{"Garam"}));
            QCOMPARE(lv->selectedRow(), 0);
            QTest::keyClick(d.ui.Text1, 'x');
            QCOMPARE(nama(lv), QStringList());
            // When no row matches, no row is selected (-1), so nothing can be handed back.
            QCOMPARE(lv->selectedRow(), -1);
            // Clearing the box is itself a change of text. It searches with an empty word, which
            // lists every product again.
            d.ui.Text1->clear();
            QCOMPARE(lv->count(), 3);

            const struct {
                const char* kata;
                QStringList hasil;
            } kasus[] = {
                {"\"kapal\"", {"Kopi \"Kapal\" 100%"}},   // quotes are plain text
                {"100%", {"Kopi \"Kapal\" 100%"}},
                {"b_r", {"Beras"}},                      // "_" is any one character
                {"r%m", {"Garam"}},                      // "%" any run
                {"'", {}},
            };
            for (const auto& c : kasus) {
                d.ui.Text1->clear();
                QTest::keyClicks(d.ui.Text1, QString::fromUtf8(c.kata));
                QCOMPARE(nama(lv), c.hasil);
            }
            QVERIFY(fx.messages.empty());
            d.ui.Command2->click();
        });
        // Once closed, the lookup instance is gone, so the next showModal builds a fresh one.
        QVERIFY(!fDaftarBarang::exists());
    }

    void handsBackToThePurchaseWindow_data()
    {
        QTest::addColumn<QString>("kata");
        QTest::addColumn<bool>("dobelKlik");
        QTest::addColumn<qint64>("id");
        // For the purchase window, Text8 holds the stock followed by the unit name, while stokC
        // keeps the bare stock text.
        QTest::addColumn<QStringList>("kotak");   // Text4, Text6, Text8, stokC
        // A zero purchase price still shows "0" here, unlike the sales window, where a zero
        // selling price leaves the box empty.
        QTest::newRow("Enter, zero purchase price") << "kopi" << false << qint64(4)
                                                    << QStringList{"Kopi \"Kapal\" 100%", "0", "0 Pcs", "0"};
        QTest::newRow("double-click, price and decimal stock") << "beras" << true << qint64(10)
                                                               << QStringList{"Beras", "1.500", "2,5 Kg", "2,5"};
        QTest::newRow("Enter, large id") << "garam" << false << kBesar << QStringList{"Garam", "0", "12 Kg", "12"};
    }
    void handsBackToThePurchaseWindow()
    {
        QFETCH(QString, kata);
        QFETCH(bool, dobelKlik);
        QFETCH(qint64, id);
        QFETCH(QStringList, kotak);
        test::Fixture fx;
        isiProduk(fx);
        fSupply& s = fSupply::instance();
        // The purchase window is shown before the lookup, since the lookup writes into its boxes.
        s.showModeless();

        tampilkan(fx, "Supply", [&](fDaftarBarang& d) {
            QTest::keyClicks(d.ui.Text1, kata);
            // Exactly one match, so row 0 is the product this case expects.
            QCOMPARE(d.ui.ListView1->count(), 1);
            if (dobelKlik) {
                ::dobelKlik(d.ui.ListView1, 0);
            } else {
                // The first Enter in the search box only moves the focus to the list. The second
                // Enter, on the list, makes the choice.
                QTest::keyClick(d.ui.Text1, Qt::Key_Return);   // on to the list
                QCOMPARE(test::focusName(&d), QStringLiteral("ListView1"));
                QVERIFY(!d.isUnloaded());
                QTest::keyClick(d.ui.ListView1, Qt::Key_Return);
            }
        });
        QVERIFY(!fDaftarBarang::exists());
        QVERIFY(fx.messages.empty());
        QCOMPARE(s.idBarang, id);
        // The purchase window receives the name, the purchase price, the stock with its unit and
        // the raw stock, e.g. "Beras", "1.500", "2,5 Kg", "2,5".
        QCOMPARE((QStringList{s.ui.Text4->text(), s.ui.Text6->text(), s.ui.Text8->text(), s.stokC}), kotak);
        // The boxes the lookup writes are greyed and never take the focus.
        for (QLineEdit* t : {s.ui.Text2, s.ui.Text4, s.ui.Text6, s.ui.Text8}) {
            QVERIFY(!t->isEnabled());
            QCOMPARE(t->focusPolicy(), Qt::NoFocus);
        }
    }

    void handsBackToTheSalesWindow_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QStringList>("kotak");   // Text4, Text6, Text9
        QTest::newRow("price") << 0 << qint64(4) << QStringList{"Kopi \"Kapal\" 100%", "2.000.000", "0"};
        // Beras has selling price 0, so the sales window's price box stays empty rather than
        // showing "0".
        QTest::newRow("zero price leaves the box empty") << 1 << qint64(10) << QStringList{"Beras", "", "2,5"};
        QTest::newRow("large id") << 2 << kBesar << QStringList{"Garam", "1.250", "12"};
    }
    void handsBackToTheSalesWindow()
    {
        QFETCH(int, row);
        QFETCH(qint64, id);
        QFETCH(QStringList, kotak);
        test::Fixture fx;
        isiProduk(fx);
        fSales& s = fSales::instance();
        s.showModeless();
        QCOMPARE(s.windowTitle(), QStringLiteral("Point Of Sales"));

        // Nothing is typed, so row indexes the full id-ordered list: 0 is id 4, 1 is id 10, 2 is
        // kBesar.
        tampilkan(fx, "Sales", [&](fDaftarBarang& d) { dobelKlik(d.ui.ListView1, row); });
        QVERIFY(!fDaftarBarang::exists());
        QVERIFY(fx.messages.empty());
        QCOMPARE(s.idBarang, id);
        QCOMPARE((QStringList{s.ui.Text4->text(), s.ui.Text6->text(), s.ui.Text9->text()}), kotak);
    }

    void withoutAnAskingWindowNothingIsWritten_data()
    {
        QTest::addColumn<QString>("aktif");
        QTest::addColumn<QString>("keluar");   // how the lookup is closed
        QTest::addColumn<QStringList>("pesan");
        // Only an empty formAktif is reported, once for each attempt to choose. The match is
        // exact, so "supply" in lower case counts as unknown and is silently ignored.
        QTest::newRow("empty formAktif") << "" << "Keluar" << QStringList{"Tidak ada form yang aktif"};
        // The asking window is not named Supply or Sales exactly, so no hand-back happens and the
        // double-click and Enter leave the lookup open.
        QTest::newRow("unknown formAktif") << "supply" << "Esc" << QStringList();
        QTest::newRow("closed with Esc") << "Supply" << "Esc" << QStringList();
        // "close box" closes the lookup through unload() rather than through a button or a key.
        QTest::newRow("closed with the close box") << "Sales" << "close box" << QStringList();
    }
    void withoutAnAskingWindowNothingIsWritten()
    {
        QFETCH(QString, aktif);
        QFETCH(QString, keluar);
        QFETCH(QStringList, pesan);
        test::Fixture fx;
        isiProduk(fx);
        fSupply& s = fSupply::instance();
        fSales& j = fSales::instance();

        tampilkan(fx, aktif, [&](fDaftarBarang& d) {
            // Only an empty or unknown formAktif lets a double-click stay here.
            if (aktif != "Supply" && aktif != "Sales") {
                dobelKlik(d.ui.ListView1, 1);
                QTest::keyClick(d.ui.ListView1, Qt::Key_Return);
                QVERIFY(!d.isUnloaded());
                QVERIFY(d.isVisible());
            }
            if (keluar == "Keluar")
                QTest::mouseClick(d.ui.Command2, Qt::LeftButton);
            else if (keluar == "Esc")
                QTest::keyClick(d.ui.Text1, Qt::Key_Escape);
            else
                d.unload();
        });
        QVERIFY(!fDaftarBarang::exists());
        QStringList expected;
        // With an empty formAktif, each of the two attempts (double-click and Enter) shows the
        // message once, hence every text is listed twice.
        for (const QString& p : pesan) expected << p << p;   // once for the double-click, once for Enter
        QCOMPARE(fx.messageTexts(), expected);
        for (const auto& m : fx.messages) {
            QCOMPARE(m.title, QStringLiteral("Informasi"));
            QCOMPARE(m.icon, gui::Icon::Information);
        }
        // Neither window received an id or any text, whichever way the lookup was closed.
        QCOMPARE(s.idBarang, qint64(0));
        QCOMPARE(j.idBarang, qint64(0));
        for (QLineEdit* t : {s.ui.Text4, s.ui.Text6, s.ui.Text8, j.ui.Text4, j.ui.Text6, j.ui.Text9})
            QVERIFY(t->text().isEmpty());
        QVERIFY(s.stokC.isEmpty());
    }

    void searchErrorIsReportedAndTheLookupStays()
    {
        test::Fixture fx;
        isiProduk(fx);
        tampilkan(fx, "Sales", [&](fDaftarBarang& d) {
            // The table is renamed so that the search query fails on its next run.
            fx.db().execute("Alter Table Barang Rename To Barang_Lain");   // the search's table is gone
            // setText triggers the search immediately, so the error has already been reported when
            // the table is renamed back on the next line.
            d.ui.Text1->setText(QStringLiteral("Kopi"));
            fx.db().execute("Alter Table Barang_Lain Rename To Barang");
            QCOMPARE(fx.messages.size(), size_t(1));
            // The error text comes from the database error: its number, then the description after
            // "\r".
            QVERIFY2(fx.messages[0].text.startsWith("Nomor Error : -2147217900\rDeskripsi Error : "),
                     qPrintable(fx.messages[0].text));
            QCOMPARE(fx.messages[0].icon, gui::Icon::None);
            // A failed search empties the list rather than keeping the previous rows.
            QCOMPARE(d.ui.ListView1->count(), 0);
            // With the table back, the next search succeeds and adds no further message.
            d.ui.Text1->clear();   // searching again lists every product
            QCOMPARE(d.ui.ListView1->count(), 3);
            QCOMPARE(fx.messages.size(), size_t(1));
            d.ui.Command2->click();
        });
    }
};

SARVEL_TEST_MAIN(FDaftarBarangTest)
#include "test_fDaftarBarang.moc"
