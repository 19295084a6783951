// The sales window, driven through the real window with keys and clicks: the
// invoice number, the lines and their tests, the payment, the save with its
// refusals and failures, and the receipt as printed.
#include "core/Home.h"
#include "core/Module1.h"
#include "core/Pesan.h"
#include "masterdata/fBarang.h"
#include "masterdata/fCustomer.h"
#include "masterdata/fHarga.h"
#include "masterdata/fStokAwal.h"
#include "masterdata/fDaftarBarang.h"
#include "masterdata/fDaftarCustomer.h"
#include "shell/fClient_Server.h"
#include "shell/fUtama.h"
#include "tests/masterdata/MasterData.h"
#include "tests/support/CatatDisk.h"
#include "tests/support/Fixture.h"
#include "tests/support/TestMain.h"
#include "tests/transactions/DuaDatabase.h"
#include "transactions/fSales.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMdiSubWindow>
#include <QMenuBar>

#include <optional>

using namespace Module1;

namespace {

const QString kAkses = QStringLiteral("Transaksi Penjualan Produk");

// Today's date as ddMMyyyy, the prefix of every invoice number the window proposes. For example, 1
// May 2024 gives "01052024", so the first invoice of that day is "010520241". Tests compare Text1
// with this prefix plus the expected running number.
QString hariIni()
{
    return QDate::currentDate().toString(QStringLiteral("ddMMyyyy"));
}

// The shop of these tests. Product names are found by a part of them in the
// product lookup.
struct Toko {
    // Row ids from lastInsertId. Tests compare them with the id columns of Sales and Detail_Sales,
    // and use them to update or delete one product behind the window's back.
    qint64 kopi, beras, sabun, gula, teh, garam;
    qint64 umum, budi;
};

// Each product is shaped to reach one branch of the window. Kopi and Beras cost 1000000 so totals
// run into millions. Sabun has price 15000 and stock 10. Gula has stock 0 for the empty-stock
// refusal. Teh has price 0 for the zero-price refusal. Garam has a fractional stock of 2.5 Kg. Two
// customers are added, the walk-in one first.
Toko isiToko(test::Fixture& fx)
{
    auto& d = fx.db();
    const qint64 makanan = test::addKategori(fx, "Makanan");
    const qint64 bumbu = test::addKategori(fx, "Bumbu");
    const qint64 pack = test::addSatuan(fx, "Pack");
    const qint64 lusin = test::addSatuan(fx, "Lusin");
    const qint64 pcs = test::addSatuan(fx, "pcs");
    const qint64 kg = test::addSatuan(fx, "Kg");
    // Inserts one product with harga_beli 0 and returns its new id. stok is passed as a double so
    // a fractional stock such as 2.5 is stored as it is.
    const auto barang = [&](const QString& nama, qint64 kat, qint64 sat, double stok, qint64 jual) {
        d.execute("Insert Into Barang (nm_barang, id_kategori, id_satuan, stok, harga_beli, harga_jual) "
                  "Values (?, ?, ?, ?, 0, ?)",
                  {nama, kat, sat, stok, jual});
        return d.lastInsertId();
    };
    Toko t;
    t.kopi = barang("Kopi Kapal", makanan, pack, 5, 1000000);
    // The long name is used on the receipt: the expected receipt shows only this name for the
    // line, with no quantity-and-price line beneath it.
    t.beras = barang("Beras Premium Pandan Wangi Super 5 Kg", makanan, lusin, 3, 1000000);
    t.sabun = barang("Sabun Mandi", makanan, pcs, 10, 15000);
    t.gula = barang("Gula Habis", makanan, kg, 0, 12000);
    t.teh = barang("Teh Gratis", makanan, pcs, 8, 0);
    t.garam = barang("Garam Curah", bumbu, kg, 2.5, 1250);
    // "Not Member" is the customer the save refusal tells the user to pick when there is no
    // member.
    d.execute("Insert Into Customer (nm_customer) Values ('Not Member')");
    t.umum = d.lastInsertId();
    d.execute("Insert Into Customer (nm_customer) Values ('Budi Santoso')");
    t.budi = d.lastInsertId();
    return t;
}

// Opens the main window with the sales right plus any extra rights, then triggers the menu action.
// qFatal stops the whole run if no window appears, because every caller uses the returned instance
// at once.
fSales& bukaPenjualan(test::Fixture& fx, const QStringList& hakLain = {})
{
    fUtama& w = test::mainWindow(fx, QStringList{kAkses} + hakLain);
    w.ui.mBarangKeluar->trigger();
    if (!fSales::exists()) qFatal("the sales window did not open");
    return fSales::instance();
}

// A key as the user presses it: to whatever control has the focus.
void tekan(fSales& f, Qt::Key key)
{
    // Falls back to the window itself when no child has focus, so the key always goes to some
    // widget.
    QWidget* w = f.focusWidget();
    QTest::keyClick(w ? w : &f, key);
}

void pilihPelanggan(test::Fixture& fx, fSales& f, const QString& nama)
{
    // The handler is registered before the key is pressed, because the key is what shows the
    // lookup and the handler must already be waiting. It types the name, runs the search, then
    // presses Enter on the list to choose the found row.
    fx.whenShown<fDaftarCustomer>([nama](fDaftarCustomer& d) {
        d.ui.Text1->setText(nama);
        d.ui.Command1->click();
        QTest::keyClick(d.ui.ListView1, Qt::Key_Return);
    });
    tekan(f, Qt::Key_F2);
}

// F3 (or Enter on the focused product button), the product.
void pilihProduk(test::Fixture& fx, fSales& f, const QString& nama, Qt::Key key = Qt::Key_F3)
{
    // The product lookup filters as the name is typed into Text1, with no search button. Enter on
    // its list chooses the row.
    fx.whenShown<fDaftarBarang>([nama](fDaftarBarang& d) {
        QTest::keyClicks(d.ui.Text1, nama);
        QTest::keyClick(d.ui.ListView1, Qt::Key_Return);
    });
    // The default key is F3. Passing Return instead presses the focused product button, which
    // works only when focus is already on Command5.
    tekan(f, key);
}

// F3, the product, the quantity, Enter.
void tambahBaris(test::Fixture& fx, fSales& f, const QString& nama, const QString& qty, Qt::Key key = Qt::Key_F3)
{
    // After a product is chosen, Text5 holds "0" with its text selected (checked in the receipt
    // test). The typed quantity therefore replaces it, and Enter adds the line.
    pilihProduk(fx, f, nama, key);
    QTest::keyClicks(f.ui.Text5, qty);
    QTest::keyClick(f.ui.Text5, Qt::Key_Return);
}

// F6, the payment typed over the selected text.
void bayar(fSales& f, const QString& jumlah)
{
    // F6 moves focus to Text7 with its text selected, so the typed amount replaces the old payment
    // instead of being appended to it.
    tekan(f, Qt::Key_F6);
    QTest::keyClicks(f.ui.Text7, jumlah);
}

// Reads all eight columns, including the hidden ID Barang (6) and Stok Awal (7), so a test can
// check the id and the stock captured when the line was added.
QStringList baris(const fSales& f, int r)
{
    QStringList out;
    for (int c = 0; c < 8; ++c) out << f.ui.ListView1->text(r, c);
    return out;
}

QStringList kolom(const fSales& f, int c)
{
    return test::column(f.ui.ListView1, c);
}

// Every row of a query, fields joined by " | ".
QStringList isi(test::Fixture& fx, const char* sql)
{
    // Values come back as the database stores them, for example "2.5" for a fractional stock. The
    // window shows the same stock as "2,5".
    db::Recordset r = fx.db().query(sql);
    QStringList out;
    for (; !r.eof(); r.moveNext()) {
        QStringList f;
        for (int i = 0; i < r.fieldCount(); ++i) f << r(i).toString();
        out << f.join(" | ");
    }
    return out;
}

QStringList stok(test::Fixture& fx)
{
    // Ordering by id_barang keeps isiToko's order. Index 2 is Sabun and index 5 is Garam, which
    // the save tests rely on.
    return isi(fx, "Select nm_barang, stok From Barang Order By id_barang");
}

void cekPeringatan(const test::Fixture& fx, const QString& teks)
{
    // Requires exactly one message, so any extra dialog shown along the way fails the check.
    QCOMPARE(fx.messageTexts(), QStringList{teks});
    QCOMPARE(fx.messages[0].title, QStringLiteral("Perhatian!"));
    QCOMPARE(fx.messages[0].icon, gui::Icon::Exclamation);
}

// What the window shows of a sale in progress.
QStringList tampilan(const fSales& f)
{
    // Eight values: invoice number, customer name, total, payment, change, the large total label,
    // line count and customer id. Tests compare a snapshot taken before and after an action to
    // prove the action changed nothing.
    return {f.ui.Text1->text(), f.ui.Text2->text(), f.ui.Text3->text(), f.ui.Text7->text(), f.ui.Text8->text(),
            f.ui.Label10->text(), QString::number(f.ui.ListView1->count()), QString::number(f.idCustomer)};
}

}  // namespace

class FSalesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opensFromTheMenuEmpty()
    {
        test::Fixture fx;
        fSales& f = bukaPenjualan(fx);
        // subWindow is non-null only when the form sits inside the main window's MDI area.
        QVERIFY(f.subWindow());   // a child of the main window, modeless
        QCOMPARE(f.windowTitle(), QStringLiteral("Point Of Sales"));
        QCOMPARE(f.size(), QSize(753, 459));
        QVERIFY(fx.messages.empty());

        // With an empty Sales table the running number starts at 1.
        QCOMPARE(f.ui.Text1->text(), hariIni() + "1");
        QCOMPARE((QStringList{f.ui.Text2->text(), f.ui.Text3->text(), f.ui.Text4->text(), f.ui.Text5->text(),
                              f.ui.Text6->text(), f.ui.Text7->text(), f.ui.Text8->text(), f.ui.Text9->text()}),
                 (QStringList{"", "0", "", "0", "0", "0", "0", "0"}));
        QCOMPARE(f.ui.Label10->text(), QStringLiteral("Rp. 0,-"));
        // The date picker is set to the current time; five seconds of slack absorbs a slow start.
        QVERIFY(qAbs(f.ui.DTPicker1->dateTime().secsTo(QDateTime::currentDateTime())) < 5);
        // These boxes are display-only. With NoFocus, Tab and Enter move past them to the next
        // control the user can enter.
        for (QLineEdit* t : {f.ui.Text1, f.ui.Text2, f.ui.Text3, f.ui.Text4, f.ui.Text6, f.ui.Text8, f.ui.Text9})
            QCOMPARE(t->focusPolicy(), Qt::NoFocus);

        const auto& cols = f.ui.ListView1->listModel()->columns();
        QCOMPARE(test::captions(f.ui.ListView1), (QStringList{"Nama Produk", "Kategori", "Satuan", "Quantity",
                                                              "Harga Satuan", "Jumlah Harga", "ID Barang", "Stok Awal"}));
        // Widths are in twips. The two hidden columns have width 0.
        const int lebar[] = {6000, 2000, 1500, 1500, 1500, 1500, 0, 0};
        const Qt::Alignment rata[] = {Qt::AlignLeft,  Qt::AlignLeft,  Qt::AlignHCenter, Qt::AlignHCenter,
                                      Qt::AlignRight, Qt::AlignRight, Qt::AlignLeft,    Qt::AlignLeft};
        // The loop reads lebar and rata by index, so it holds only while the list has at most
        // eight columns.
        for (size_t i = 0; i < cols.size(); ++i) {
            QCOMPARE(cols[i].twips, lebar[i]);
            QCOMPARE(cols[i].align, rata[i]);
        }
        QVERIFY(f.ui.ListView1->isColumnHidden(6) && f.ui.ListView1->isColumnHidden(7));

        // The toolbar button brings the open window forward; no second one.
        fUtama::instance().ui.ButtonPenjualan->trigger();
        // A second trigger must not add a second sub-window.
        QCOMPARE(fUtama::instance().ui.mdiArea->subWindowList().size(), 1);
    }

    void refusedWithoutTheRight()
    {
        test::Fixture fx;
        // The user has only "Data Produk", not kAkses, so the menu is refused and no window opens.
        fUtama& w = test::mainWindow(fx, {"Data Produk"});
        w.ui.mBarangKeluar->trigger();
        QCOMPARE(fx.messageTexts(), QStringList{"Anda tidak diijinkan untuk mengakses menu ini!"});
        QVERIFY(w.ui.mdiArea->subWindowList().isEmpty());
    }

    // The running number follows the stored sale with the greatest id_sales,
    // whatever its date and whatever the text order of the numbers.
    void proposesTheNextNumber_data()
    {
        // Each entry is "id_sales no_nota". It is inserted with an explicit id so the test
        // controls which row has the greatest id_sales.
        QTest::addColumn<QStringList>("tersimpan");   // "id_sales no_nota"
        QTest::addColumn<QString>("urut");
        QTest::newRow("empty table") << QStringList{} << "1";
        // Id 9 holds "0101202441". Its running part after the eight-digit date is 41, so 42 is
        // proposed. The text "3112202399" sorts higher but has the smaller id 5, so it is ignored.
        QTest::newRow("greatest id, not greatest text")
            << QStringList{"5 3112202399", "9 0101202441", "7 0201202450"} << "42";
        // The last sale is from another day with running part 7. The count continues to 8 instead
        // of restarting for the new day.
        QTest::newRow("runs on across days") << QStringList{"1 020120247"} << "8";
        // The running part 9999999999 plus one gives 10000000000, eleven digits, beyond the 32-bit
        // range.
        QTest::newRow("ten-digit running number") << QStringList{"1 010120249999999999"} << "10000000000";
        // A running part that is not a number restarts the count at 1.
        QTest::newRow("running part not a number") << QStringList{"1 01012024A7"} << "1";
        // "0101" is shorter than the eight date digits, so there is no running part and the count
        // starts at 1.
        QTest::newRow("no running part") << QStringList{"1 0101"} << "1";
    }
    void proposesTheNextNumber()
    {
        QFETCH(QStringList, tersimpan);
        QFETCH(QString, urut);
        test::Fixture fx;
        // section(' ', 0, 0) takes the id before the space; section(' ', 1) takes the rest as
        // no_nota.
        for (const QString& s : tersimpan)
            fx.db().execute("Insert Into Sales (id_sales, no_nota) Values (?, ?)",
                            {s.section(' ', 0, 0).toLongLong(), s.section(' ', 1)});
        fSales& f = bukaPenjualan(fx);
        QCOMPARE(f.ui.Text1->text(), hariIni() + urut);
        QVERIFY(fx.messages.empty());
    }

    // The road of a sale by keyboard: F2, F3, quantity, Enter (three times),
    // F6, payment, Enter, Yes.
    void storesASaleOfThreeLinesAndPrintsItsReceipt()
    {
        test::Fixture fx;
        const Toko t = isiToko(fx);
        // This sale gets id_sales 1 and running part 41. The window therefore proposes 42, and the
        // new sale becomes id_sales 2, which the query at Sales "Where id_sales > 1" isolates.
        fx.db().execute("Insert Into Sales (no_nota) Values ('3004202441')");
        fSales& f = bukaPenjualan(fx);
        const QString nota = hariIni() + "42";
        QCOMPARE(f.ui.Text1->text(), nota);
        // A fixed date makes the stored tgl_jual "2024-05-01 10:11:12" and the printed
        // "01/05/2024" predictable.
        f.ui.DTPicker1->setDateTime(QDateTime(QDate(2024, 5, 1), QTime(10, 11, 12)));

        pilihPelanggan(fx, f, "Budi");
        QCOMPARE(f.ui.Text2->text(), QStringLiteral("Budi Santoso"));
        QCOMPARE(f.idCustomer, t.budi);
        // After the customer is chosen, focus goes to Command5, the product button. A bare Enter
        // then opens the product lookup, as the second line below uses.
        QCOMPARE(test::focusName(&f), QStringLiteral("Command5"));

        pilihProduk(fx, f, "Kopi");
        QCOMPARE((QStringList{f.ui.Text4->text(), f.ui.Text5->text(), f.ui.Text6->text(), f.ui.Text9->text()}),
                 (QStringList{"Kopi Kapal", "0", "1.000.000", "5"}));
        QCOMPARE(test::focusName(&f), QStringLiteral("Text5"));
        QCOMPARE(f.ui.Text5->selectedText(), QStringLiteral("0"));
        QTest::keyClicks(f.ui.Text5, "1");
        QTest::keyClick(f.ui.Text5, Qt::Key_Return);
        // The hidden columns carry the product id and the stock at the moment of choice.
        QCOMPARE(baris(f, 0), (QStringList{"Kopi Kapal", "Makanan", "Pack", "1", "1.000.000", "1.000.000",
                                            QString::number(t.kopi), "5"}));
        // Adding a line empties the product boxes and resets idBarang to 0, so a second Enter
        // cannot add the same product again.
        QCOMPARE((QStringList{f.ui.Text4->text(), f.ui.Text5->text(), f.ui.Text6->text(), f.ui.Text9->text()}),
                 (QStringList{"", "", "", ""}));
        QCOMPARE(f.idBarang, qint64(0));
        QCOMPARE(test::focusName(&f), QStringLiteral("Command5"));

        tambahBaris(fx, f, "Pandan", "1", Qt::Key_Return);   // Enter presses the focused button
        tambahBaris(fx, f, "Sabun", "2");
        QCOMPARE(kolom(f, 0), (QStringList{"Kopi Kapal", "Beras Premium Pandan Wangi Super 5 Kg", "Sabun Mandi"}));
        // The total is 1000000 + 1000000 + 2 × 15000 = 2030000. With no payment yet, the change is
        // 0 − 2030000 = -2.030.000.
        QCOMPARE(f.ui.Label10->text(), QStringLiteral("Rp. 2.030.000,-"));
        QCOMPARE(f.ui.Text3->text(), QStringLiteral("2.030.000"));
        QCOMPARE(f.ui.Text8->text(), QStringLiteral("-2.030.000"));

        bayar(f, "2030000");
        // An exact payment leaves change 0.
        QCOMPARE(f.ui.Text8->text(), QStringLiteral("0"));
        QVERIFY(fx.messages.empty());
        QVERIFY(fx.printed.empty());

        // The Yes answer is queued before the key, for the confirmation that Enter in Text7
        // raises.
        fx.answerYes();
        QTest::keyClick(f.ui.Text7, Qt::Key_Return);

        QCOMPARE(fx.messageTexts(), (QStringList{"Simpan Data Penjualan?", "Data telah disimpan!"}));
        QCOMPARE(fx.messages[0].title, QStringLiteral("Konfirmasi"));
        QCOMPARE(fx.messages[0].icon, gui::Icon::None);
        QCOMPARE(fx.messages[1].title, QStringLiteral("Info"));
        QCOMPARE(fx.messages[1].icon, gui::Icon::None);

        // Totals are stored as plain integers, without separators.
        QCOMPARE(isi(fx, "Select id_sales, no_nota, tgl_jual, id_customer, total_harga, total_bayar From Sales "
                         "Where id_sales > 1"),
                 QStringList{"2 | " + nota + " | 2024-05-01 10:11:12 | " + QString::number(t.budi) +
                             " | 2030000 | 2030000"});
        QCOMPARE(f.idSales, qint64(2));
        // Ordering by rowid keeps the insertion order, which matches the list order. Each line
        // total is quantity × unit price, for example 2 × 15000 = 30000.
        QCOMPARE(isi(fx, "Select id_sales, id_barang, cacah_jual, harga_satuan, total_harga From Detail_Sales "
                         "Order By rowid"),
                 (QStringList{"2 | " + QString::number(t.kopi) + " | 1 | 1000000 | 1000000",
                              "2 | " + QString::number(t.beras) + " | 1 | 1000000 | 1000000",
                              "2 | " + QString::number(t.sabun) + " | 2 | 15000 | 30000"}));
        // Each sold product loses its quantity: Kopi 5→4, Beras 3→2, Sabun 10→8. Unsold products
        // keep their stock, and Garam keeps 2.5.
        QCOMPARE(stok(fx), (QStringList{"Kopi Kapal | 4", "Beras Premium Pandan Wangi Super 5 Kg | 2",
                                        "Sabun Mandi | 8", "Gula Habis | 0", "Teh Gratis | 8", "Garam Curah | 2.5"}));

        // One receipt, 30 columns, the heading in bold.
        QCOMPARE(fx.printed.size(), size_t(1));
        // boldLines is 3 while bold is false: only the heading lines are bold.
        const gui::PrintJob& job = fx.printed[0];
        QCOMPARE(job.fontName, QStringLiteral("Courier New"));
        QCOMPARE(job.pointSize, 10.0);
        QCOMPARE(job.boldLines, 3);
        QVERIFY(!job.bold);
        const QStringList nota30 = {
            "      TOKO MAJU BERSAMA       ",
            "      Sarvel POS v0.2.6      ",
            "     www.tokomaju.example     ",
            "------------------------------",
            "       Nota Penjualan         ",
            "------------------------------",
            "No. Nota  : " + nota,
            "Tanggal   : 01/05/2024",
            "Pelanggan : Budi Santoso",
            "------------------------------",
            "      Detail  Penjualan       ",
            "------------------------------",
            "Kopi Kapal",
            "1 Pack x 1.000.000 = 1.000.000",           // 23 characters of figures: no leading space
            "Beras Premium Pandan Wangi Super 5 Kg",    // 24 of figures: the name only
            "Sabun Mandi",
            "       2 pcs x 15.000 = 30.000",
            "",
            "------------------------------",
            "Total     :       Rp.2.030.000",
            "Bayar     :       Rp.2.030.000",
            "Kembali   :                Rp.",
            "------------------------------",
            "        Terima kasih.         ",
            "",
        };
        QCOMPARE(job.lines, nota30);
        QCOMPARE(job.lines[1].size(), 29);
        // These lines are padded, ruled or right-aligned to the full receipt width.
        for (int i : {0, 2, 3, 4, 10, 13, 16, 19, 20, 21, 23}) QCOMPARE(job.lines[i].size(), 30);

        // A new, empty sale with the next number.
        QCOMPARE(tampilan(f), (QStringList{hariIni() + "43", "", "0", "0", "0", "Rp. 0,-", "0", "0"}));
        // After this reset the product boxes show "0", while after adding a line they were left
        // empty.
        QCOMPARE((QStringList{f.ui.Text4->text(), f.ui.Text5->text(), f.ui.Text6->text(), f.ui.Text9->text()}),
                 (QStringList{"", "0", "0", "0"}));
        QVERIFY(qAbs(f.ui.DTPicker1->dateTime().secsTo(QDateTime::currentDateTime())) < 5);
        // Focus returns to Command2, the customer button, ready for the next sale.
        QCOMPARE(test::focusName(&f), QStringLiteral("Command2"));
    }

    void addingALineTestsInOrder_data()
    {
        // Each row meets only the first check it fails, so the row order also documents the order
        // of the checks. The focus column names the control the user is sent to.
        QTest::addColumn<QString>("produk");   // "" = none chosen
        QTest::addColumn<bool>("duaKali");     // the product is in the list already
        QTest::addColumn<QString>("qty");      // typed over the selected "0"; "<bs>" empties the box
        QTest::addColumn<QString>("pesan");    // "" = the line is added
        QTest::addColumn<QString>("fokus");
        const QString kosong = "Quantity Penjualan tidak boleh kosong.";
        const QString cukup = "Stok Barang Tidak Cukup. Periksa data stok/gudang anda!";
        QTest::newRow("no product") << "" << false << "1" << "Nama barang harus diisi!" << "Command5";
        // "0" and "00" are both zero. An emptied box counts as zero too, and for all three focus
        // stays in Text5.
        QTest::newRow("quantity 0") << "Sabun" << false << "0" << kosong << "Text5";
        QTest::newRow("quantity 00") << "Sabun" << false << "00" << kosong << "Text5";
        QTest::newRow("quantity empty") << "Sabun" << false << "<bs>" << kosong << "Text5";
        // A price of 0 sends focus to Command8, the button that opens the price editor.
        QTest::newRow("zero price") << "Teh" << false << "1"
                                    << "Harga satuan tidak boleh kosong. Periksa data harga penjualan!" << "Command8";
        // A stock of 0 sends focus to Command10, the button that opens the opening-stock editor.
        QTest::newRow("empty stock") << "Gula" << false << "1"
                                     << "Stok Barang kosong. Periksa data stok/gudang anda!" << "Command10";
        QTest::newRow("3 of a stock of 2,5") << "Garam" << false << "3" << cukup << "Command10";
        // Twenty nines exceed the largest qint64, 9223372036854775807. The quantity is refused as
        // more than the stock, not as an overflow.
        QTest::newRow("more digits than 64 bits") << "Sabun" << false << "99999999999999999999" << cukup
                                                  << "Command10";
        // The duplicate check comes after the quantity and stock checks, and its message names the
        // product.
        QTest::newRow("chosen twice") << "Sabun" << true << "1" << "Barang Sabun Mandi sudah ada! Isi Barang lainnya!"
                                      << "Command5";
        // 2 ≤ 2.5 passes. Row 383 shows that a quantity equal to the stock passes too.
        QTest::newRow("2 of a stock of 2,5") << "Garam" << false << "2" << "" << "Command5";
        QTest::newRow("the whole stock") << "Sabun" << false << "10" << "" << "Command5";
    }
    void addingALineTestsInOrder()
    {
        QFETCH(QString, produk);
        QFETCH(bool, duaKali);
        QFETCH(QString, qty);
        QFETCH(QString, pesan);
        QFETCH(QString, fokus);
        test::Fixture fx;
        const Toko t = isiToko(fx);
        fSales& f = bukaPenjualan(fx);
        // The first Sabun line makes sebelum 1 and the total 15000, which is the total the refusal
        // branch expects.
        if (duaKali) tambahBaris(fx, f, produk, "1");
        const int sebelum = f.ui.ListView1->count();

        if (!produk.isEmpty()) {
            pilihProduk(fx, f, produk);
            // Backspace deletes the selected "0", leaving Text5 empty.
            if (qty == "<bs>")
                QTest::keyClick(f.ui.Text5, Qt::Key_Backspace);
            else
                QTest::keyClicks(f.ui.Text5, qty);
        }
        // The product boxes are captured here because a refusal must leave them as typed, so the
        // user can correct a single box.
        const QStringList kotak{f.ui.Text4->text(), f.ui.Text5->text(), f.ui.Text6->text(), f.ui.Text9->text()};
        tekan(f, Qt::Key_F4);
        QCOMPARE(test::focusName(&f), fokus);

        if (!pesan.isEmpty()) {
            cekPeringatan(fx, pesan);
            QCOMPARE(f.ui.ListView1->count(), sebelum);
            QCOMPARE((QStringList{f.ui.Text4->text(), f.ui.Text5->text(), f.ui.Text6->text(), f.ui.Text9->text()}),
                     kotak);
            // A refusal keeps the total of the lines already in the list.
            QCOMPARE(f.ui.Label10->text(), sebelum ? QStringLiteral("Rp. 15.000,-") : QStringLiteral("Rp. 0,-"));
            return;
        }
        QVERIFY(fx.messages.empty());
        QCOMPARE(f.ui.ListView1->count(), 1);
        if (produk == "Garam")
            QCOMPARE(baris(f, 0), (QStringList{"Garam Curah", "Bumbu", "Kg", "2", "1.250", "2.500",
                                                QString::number(t.garam), "2,5"}));
        else
            QCOMPARE(f.ui.Label10->text(), QStringLiteral("Rp. 150.000,-"));
    }

    // A product removed after it was chosen adds nothing and says nothing.
    void aProductGoneSinceItsChoiceAddsNothing()
    {
        test::Fixture fx;
        const Toko t = isiToko(fx);
        fSales& f = bukaPenjualan(fx);
        pilihProduk(fx, f, "Sabun");
        // The product row is deleted after its choice but before Enter. The line is not added, no
        // message appears, and Text4 keeps the name.
        fx.db().execute("Delete From Barang Where id_barang = ?", {t.sabun});
        QTest::keyClicks(f.ui.Text5, "1");
        QTest::keyClick(f.ui.Text5, Qt::Key_Return);
        QVERIFY(fx.messages.empty());
        QCOMPARE(f.ui.ListView1->count(), 0);
        QCOMPARE(f.ui.Text4->text(), QStringLiteral("Sabun Mandi"));
    }

    void totalsFollowPaymentAndRemoval()
    {
        test::Fixture fx;
        isiToko(fx);
        fSales& f = bukaPenjualan(fx);

        // Only digits reach the quantity and payment boxes, typed or pasted.
        pilihProduk(fx, f, "Kopi");
        // Letters, dots and commas are dropped as typed, so only "1" reaches the box.
        QTest::keyClicks(f.ui.Text5, "1a.,");
        QCOMPARE(f.ui.Text5->text(), QStringLiteral("1"));
        QTest::keyClick(f.ui.Text5, Qt::Key_Return);
        pilihProduk(fx, f, "Sabun");
        // Pasting "2 pcs" keeps only the digit.
        QApplication::clipboard()->setText("2 pcs");
        f.ui.Text5->paste();
        QCOMPARE(f.ui.Text5->text(), QStringLiteral("2"));
        QTest::keyClick(f.ui.Text5, Qt::Key_Return);
        // 1000000 + 2 × 15000 = 1030000.
        QCOMPARE(f.ui.Label10->text(), QStringLiteral("Rp. 1.030.000,-"));
        QCOMPARE(f.ui.Text3->text(), QStringLiteral("1.030.000"));

        // The separators in "2.000.000,-" are dropped, leaving 2000000. The change is 2000000 −
        // 1030000 = 970000.
        bayar(f, "2.000.000,-");
        QCOMPARE(f.ui.Text7->text(), QStringLiteral("2000000"));
        QCOMPARE(f.ui.Text8->text(), QStringLiteral("970.000"));
        QApplication::clipboard()->setText("Rp 1.500");
        f.ui.Text7->selectAll();
        f.ui.Text7->paste();
        QCOMPARE(f.ui.Text7->text(), QStringLiteral("1500"));
        // A payment of 1500 gives change 1500 − 1030000 = −1028500.
        QCOMPARE(f.ui.Text8->text(), QStringLiteral("-1.028.500"));
        f.ui.Text7->selectAll();
        QTest::keyClick(f.ui.Text7, Qt::Key_Backspace);   // an emptied payment is 0
        QCOMPARE(f.ui.Text7->text(), QStringLiteral("0"));
        // The emptied payment is shown as "0", and the change becomes minus the whole total.
        QCOMPARE(f.ui.Text8->text(), QStringLiteral("-1.030.000"));
        QTest::keyClicks(f.ui.Text7, "1100000");
        // 1100000 − 1030000 = 70000.
        QCOMPARE(f.ui.Text8->text(), QStringLiteral("70.000"));
        QVERIFY(fx.messages.empty());

        // F5 removes only a line the user picked: not the line the list
        // selected by itself, not after a product was chosen.
        const QString belum = "Data yang ingin dihapus belum dipilih, klik atau enter pada daftar!";
        // With no line picked, F5 warns and moves focus to the list so the user can pick one.
        tekan(f, Qt::Key_F5);
        cekPeringatan(fx, belum);
        QCOMPARE(test::focusName(&f), QStringLiteral("ListView1"));
        fx.messages.clear();
        pilihProduk(fx, f, "Sabun");
        // A chosen product sets idBarang but is not a pick of a list line, so F5 is still refused.
        QVERIFY(f.idBarang != 0);
        tekan(f, Qt::Key_F5);
        cekPeringatan(fx, belum);
        fx.messages.clear();
        QCOMPARE(f.ui.ListView1->count(), 2);

        // A click picks the line; the change follows the new total at once.
        test::clickRow(f.ui.ListView1, 1);
        tekan(f, Qt::Key_F5);
        QVERIFY(fx.messages.empty());
        QCOMPARE(kolom(f, 0), QStringList{"Kopi Kapal"});
        QCOMPARE(f.ui.Label10->text(), QStringLiteral("Rp. 1.000.000,-"));
        QCOMPARE(f.ui.Text8->text(), QStringLiteral("100.000"));
        QCOMPARE(f.idBarang, qint64(0));
        // Each pick removes one line only; the next F5 needs a new pick.
        tekan(f, Qt::Key_F5);   // the pick is used up
        cekPeringatan(fx, belum);
        fx.messages.clear();

        // Enter on the list picks too; removing the last line shows zero.
        f.ui.ListView1->setFocus();
        // Enter on the list picks its current row, here the only one left. Removing it leaves
        // total 0 and the whole payment as change.
        QTest::keyClick(f.ui.ListView1, Qt::Key_Return);
        tekan(f, Qt::Key_F5);
        QCOMPARE(f.ui.ListView1->count(), 0);
        QCOMPARE((QStringList{f.ui.Label10->text(), f.ui.Text3->text(), f.ui.Text8->text()}),
                 (QStringList{"Rp. 0,-", "0", "1.100.000"}));
        tekan(f, Qt::Key_F5);
        // On an empty list F5 gives its own message and sends focus back to the product button.
        cekPeringatan(fx, "Daftar Belanja masih kosong!");
        QCOMPARE(test::focusName(&f), QStringLiteral("Command5"));
    }

    void saveRefusalsInOrder()
    {
        test::Fixture fx;
        isiToko(fx);
        fSales& f = bukaPenjualan(fx);
        // Each refusal must store no sale and print nothing. Clearing the messages lets the next
        // call see only its own.
        const auto refused = [&](const QString& pesan, const QString& fokus) {
            cekPeringatan(fx, pesan);
            QCOMPARE(test::focusName(&f), fokus);
            QCOMPARE(fx.count("Sales"), qint64(0));
            QVERIFY(fx.printed.empty());
            fx.messages.clear();
        };

        tekan(f, Qt::Key_F7);
        // A customer is required first. The message points to "Not Member" for a sale without a
        // member.
        refused("Nama member tidak boleh kosong! Isi dengan 'Not Member'!", "Command2");

        pilihPelanggan(fx, f, "Not Member");
        tekan(f, Qt::Key_F7);
        // An empty list is refused next; focus goes to the product button.
        refused("Daftar Penjualan masih kosong, tidak ada data yang akan disimpan!", "Command5");

        tambahBaris(fx, f, "Sabun", "2");
        // The total is 2 × 15000 = 30000, so 29999 falls one short.
        bayar(f, "29999");
        // Focus is set first, as a real click would set it, before the save button is clicked.
        f.ui.Command6->setFocus();
        f.ui.Command6->click();
        refused("Total Bayar tidak boleh lebih kecil dari Total Harga!", "Text7");
        // The payment is left selected so typing replaces it.
        QCOMPARE(f.ui.Text7->selectedText(), QStringLiteral("29999"));

        // Twenty digits do not fit in 64 bits. The payment is refused with its own message and
        // focus stays in Text7.
        bayar(f, "99999999999999999999");   // longer than 64 bits
        tekan(f, Qt::Key_F7);
        refused("Total Bayar terlalu besar!", "Text7");
        QCOMPARE(f.ui.Text7->selectedText(), QStringLiteral("99999999999999999999"));

        // No: nothing stored, nothing printed, nothing changed.
        bayar(f, "30000");
        const QStringList sebelum = tampilan(f);
        fx.answerNo();
        tekan(f, Qt::Key_F7);
        QCOMPARE(fx.messageTexts(), QStringList{"Simpan Data Penjualan?"});
        QCOMPARE(tampilan(f), sebelum);
        QCOMPARE(fx.count("Sales") + fx.count("Detail_Sales"), qint64(0));
        // Index 2 is Sabun, whose stock must still be 10.
        QCOMPARE(stok(fx)[2], QStringLiteral("Sabun Mandi | 10"));
        QVERIFY(fx.printed.empty());
    }

    void withoutANumberNothingIsStored()
    {
        test::Fixture fx;
        isiToko(fx);
        fSales& f = bukaPenjualan(fx);
        pilihPelanggan(fx, f, "Budi");
        // db.txt now names another file, so F8's reset cannot read the last sale. It shows one
        // message and leaves Text1 empty.
        fx.writeDbTxt(QFile::encodeName(fx.home() + "/hilang.db"));
        tekan(f, Qt::Key_F8);   // the reset cannot read the last sale
        QCOMPARE(fx.messages.size(), size_t(1));
        QCOMPARE(f.ui.Text1->text(), QString());
        // The real path is restored, so only the empty invoice number stops the save.
        fx.writeDbTxt(QFile::encodeName(fx.dbPath()));
        fx.messages.clear();
        f.ui.Command6->setFocus();
        tekan(f, Qt::Key_F7);
        cekPeringatan(fx, "Nomer nota tidak boleh kosong!");
        // The number check comes before the customer and list checks and does not move focus, so
        // focus stays on the save button.
        QCOMPARE(test::focusName(&f), QStringLiteral("Command6"));
    }

    // A failure anywhere in the save stores nothing, prints nothing, says so
    // and keeps the sale in the window; once the cause is gone it saves.
    void aFailedSaveLeavesNoTrace_data()
    {
        QTest::addColumn<QString>("sebab");
        QTest::newRow("the second product removed meanwhile") << "produk";
        QTest::newRow("the second product sold meanwhile below its line") << "stok";
        QTest::newRow("the database fails half way") << "database";
        QTest::newRow("the database locked past the waiting time") << "kunci";
    }
    void aFailedSaveLeavesNoTrace()
    {
        QFETCH(QString, sebab);
        test::Fixture fx;
        const Toko t = isiToko(fx);
        fSales& f = bukaPenjualan(fx);
        pilihPelanggan(fx, f, "Budi");
        // The lines are Kopi (row 0), Garam (row 1) and Sabun (row 2). The total is 1000000 + 2500
        // + 45000 = 1047500, and 2000000 is paid.
        tambahBaris(fx, f, "Kopi", "1");
        tambahBaris(fx, f, "Garam", "2");
        tambahBaris(fx, f, "Sabun", "3");
        bayar(f, "2000000");
        const QStringList stokAwal = stok(fx);
        // Another workstation reading (a long report, say) holds the database
        // past the waiting time, shortened here.
        const int tungguAsli = db::busyTimeout();
        struct Pulihkan {
            int ms;
            ~Pulihkan() { db::setBusyTimeout(ms); }
        } pulihkan{tungguAsli};
        // A statement stepped once and not yet finished keeps its read open on the database. Reset
        // at the mend step finishes it.
        std::optional<db::Statement> baca;
        if (sebab == "produk") {
            // Garam is the second line, so the save must stop at row 1.
            fx.db().execute("Delete From Barang Where id_barang = ?", {t.garam});
        } else if (sebab == "stok") {
            // Another till sold one of the 2,5 since the line of 2 was added.
            fx.db().execute("Update Barang Set stok = 1.5 Where id_barang = ?", {t.garam});
        } else if (sebab == "kunci") {
            // A 300 ms wait makes the locked save fail quickly instead of waiting for the usual
            // timeout.
            db::setBusyTimeout(300);
            baca.emplace(fx.db().prepare("Select id_barang From Barang"));
            QVERIFY(baca->step());
        } else {
            // The trigger aborts only the Sabun detail, the third line. By then the Sales row and
            // two details have been written, so the check below proves they were rolled back.
            fx.db().execute("Create Trigger rusak Before Insert On Detail_Sales "
                            "When new.id_barang = " + QByteArray::number(t.sabun) +
                            " Begin Select Raise(Abort, 'disk I/O error'); End");
        }
        const QStringList sebelum = tampilan(f);

        fx.answerYes();
        tekan(f, Qt::Key_F7);
        // The two messages are the confirmation and the failure report.
        QCOMPARE(fx.messages.size(), size_t(2));
        if (sebab == "produk") {
            QCOMPARE(fx.messages[1].text,
                     QStringLiteral("Barang Garam Curah sudah tidak ada di database! Hapus dari daftar penjualan."));
            QCOMPARE(fx.messages[1].title, QStringLiteral("Perhatian!"));
            // Selecting row 1, the Garam line, and focusing the list lets Enter then F5 remove it.
            QCOMPARE(f.ui.ListView1->selectedRow(), 1);
            QCOMPARE(test::focusName(&f), QStringLiteral("ListView1"));
        } else if (sebab == "stok") {
            QCOMPARE(fx.messages[1].text, QStringLiteral("Stok Barang Tidak Cukup. Periksa data stok/gudang anda!"));
            QCOMPARE(fx.messages[1].title, QStringLiteral("Perhatian!"));
            QCOMPARE(fx.messages[1].icon, gui::Icon::Exclamation);
            QCOMPARE(f.ui.ListView1->selectedRow(), 1);
            QCOMPARE(test::focusName(&f), QStringLiteral("ListView1"));
        } else if (sebab == "kunci") {
            QCOMPARE(fx.messages[1].text, Pesan::kDatabaseSibuk);
            QCOMPARE(fx.messages[1].title, QStringLiteral("Informasi"));
            QCOMPARE(fx.messages[1].icon, gui::Icon::Information);
        } else {
            QVERIFY2(fx.messages[1].text.startsWith("Penyimpanan Data Penjualan GAGAL!\rNomor Error : "),
                     qPrintable(fx.messages[1].text));
            QVERIFY(fx.messages[1].text.contains("disk I/O error"));
        }
        // Nothing of the sale remains in Sales or Detail_Sales.
        QCOMPARE(fx.count("Sales") + fx.count("Detail_Sales"), qint64(0));
        QStringList stokSekarang = stok(fx);
        // The Garam row is gone, so stok() returns five entries. Reinserting the old entry at
        // index 5 lets the remaining stocks be compared unchanged.
        if (sebab == "produk") stokSekarang.insert(5, stokAwal[5]);
        if (sebab == "stok") {
            QCOMPARE(stokSekarang[5], QStringLiteral("Garam Curah | 1.5"));
            // Only the test's own 1.5 differs. Kopi and Sabun must not have been decremented.
            stokSekarang[5] = stokAwal[5];
        }
        QCOMPARE(stokSekarang, stokAwal);
        QVERIFY(fx.printed.empty());
        QCOMPARE(tampilan(f), sebelum);
        QCOMPARE(f.ui.ListView1->count(), 3);

        // Mended: the sale goes through.
        fx.messages.clear();
        if (sebab == "produk" || sebab == "stok") {
            // Enter picks the selected Garam line and F5 removes it, leaving two lines, hence two
            // details below.
            QTest::keyClick(f.ui.ListView1, Qt::Key_Return);   // picks the selected line
            tekan(f, Qt::Key_F5);
        } else if (sebab == "kunci") {
            // Finishing the read releases the database so the save can write.
            baca.reset();
        } else {
            fx.db().execute("Drop Trigger rusak");
        }
        fx.answerYes();
        tekan(f, Qt::Key_F7);
        QCOMPARE(fx.lastMessage(), QStringLiteral("Data telah disimpan!"));
        QCOMPARE(fx.count("Sales"), qint64(1));
        // The database and lock cases keep all three lines. The other two cases removed Garam.
        QCOMPARE(fx.count("Detail_Sales"), qint64(sebab == "database" || sebab == "kunci" ? 3 : 2));
        QCOMPARE(fx.printed.size(), size_t(1));
    }

    // Another workstation stored the proposed number meanwhile: the sale
    // takes the next free one, and the receipt shows that one.
    void aTakenNumberGivesWayToTheNextFree()
    {
        test::Fixture fx;
        isiToko(fx);
        fSales& f = bukaPenjualan(fx);
        const QString hari = hariIni();
        QCOMPARE(f.ui.Text1->text(), hari + "1");
        pilihPelanggan(fx, f, "Budi");
        tambahBaris(fx, f, "Sabun", "2");
        bayar(f, "150000");
        // The other till: its own "2" first (an odd order), then "1".
        fx.db().execute("Insert Into Sales (no_nota) Values (?)", {hari + "2"});
        fx.db().execute("Insert Into Sales (no_nota) Values (?)", {hari + "1"});

        fx.answerYes();
        tekan(f, Qt::Key_F7);
        QCOMPARE(fx.lastMessage(), QStringLiteral("Data telah disimpan!"));
        QCOMPARE(isi(fx, "Select no_nota From Sales Order By id_sales"),
                 (QStringList{hari + "2", hari + "1", hari + "3"}));
        QCOMPARE(fx.printed.size(), size_t(1));
        const QStringList& l = fx.printed[0].lines;
        // The receipt shows the number actually stored, not the number first proposed.
        QCOMPARE(l[6], "No. Nota  : " + hari + "3");
        // The caption, then eight spaces before the seven characters of 150.000.
        QCOMPARE(l.mid(16, 3), (QStringList{"Total     :          Rp.30.000", "Bayar     : " + QString(8, ' ') + "Rp.150.000",
                                            "Kembali   :         Rp.120.000"}));
        // The next proposal follows the sale just stored, giving 4.
        QCOMPARE(f.ui.Text1->text(), hari + "4");
    }

    void withoutAPrinterTheSaleIsStored()
    {
        test::Fixture fx;
        isiToko(fx);
        // With no printer, the sale is still stored, and a third message,
        // fSales::kNotaTidakTercetak, follows the success message.
        fx.printerPresent = false;
        fSales& f = bukaPenjualan(fx);
        pilihPelanggan(fx, f, "Budi");
        tambahBaris(fx, f, "Sabun", "1");
        bayar(f, "15000");
        fx.answerYes();
        tekan(f, Qt::Key_F7);
        QCOMPARE(fx.messageTexts(),
                 (QStringList{"Simpan Data Penjualan?", "Data telah disimpan!", fSales::kNotaTidakTercetak}));
        QCOMPARE(fx.count("Sales"), qint64(1));
        QCOMPARE(fx.count("Detail_Sales"), qint64(1));
        QVERIFY(fx.printed.empty());
    }

    // Alt+T adds the line and Alt+S saves, although the main menu has
    // "&Transaksi" and "&Sistem".
    void accessKeysAddAndSave()
    {
        test::Fixture fx;
        isiToko(fx);
        fSales& f = bukaPenjualan(fx);
        pilihPelanggan(fx, f, "Budi");
        pilihProduk(fx, f, "Sabun");
        QTest::keyClicks(f.ui.Text5, "2");
        // Alt+T must reach the window's add action, not open the main menu's "&Transaksi".
        QTest::keyClick(f.ui.Text5, Qt::Key_T, Qt::AltModifier);
        QCOMPARE(f.ui.ListView1->count(), 1);
        bayar(f, "30000");
        fx.answerYes();
        QTest::keyClick(f.ui.Text7, Qt::Key_S, Qt::AltModifier);
        QCOMPARE(fx.count("Sales"), qint64(1));
        QCOMPARE(fx.count("Detail_Sales"), qint64(1));
        // No main-menu action is left active after the Alt keys.
        QVERIFY(!fUtama::instance().menuBar()->activeAction());
    }

    void priceAndStockAreReadAgain()
    {
        test::Fixture fx;
        const Toko t = isiToko(fx);
        fSales& f = bukaPenjualan(fx, {"Data Harga Jual"});
        auto& d = fx.db();
        const char* harga = "Insert Into Harga (id_barang, tgl_update, harga_jual) Values (?, ?, ?)";
        // Sabun gets three prices. The one with the latest tgl_update, 17500 on 2024-03-01, wins,
        // although it was neither the first nor the last row inserted.
        d.execute(harga, {t.sabun, "2024-01-05 08:00:00", 16000});
        d.execute(harga, {t.sabun, "2024-03-01 09:30:00", 17500});
        d.execute(harga, {t.sabun, "2023-12-31 23:59:59", 15500});
        // Kopi's price must not affect Sabun.
        d.execute(harga, {t.kopi, "2025-01-01 00:00:00", 1});

        // F9 with no product: the price box keeps its text.
        tekan(f, Qt::Key_F9);
        // With no product chosen, F9 leaves the price box as it was.
        QCOMPARE(f.ui.Text6->text(), QStringLiteral("0"));

        pilihProduk(fx, f, "Sabun");
        tekan(f, Qt::Key_F9);
        // The newest price is shown as read, without a thousands dot.
        QCOMPARE(f.ui.Text6->text(), QStringLiteral("17500"));
        QVERIFY(fx.messages.empty());
        // The price editor runs beside the window.
        QVERIFY(fHarga::exists() && fHarga::instance().subWindow());
        // Unloading the editor returns the test to the sales window.
        fHarga::instance().unload();
        f.ui.Text5->selectAll();
        QTest::keyClick(f.ui.Text5, '2');
        tekan(f, Qt::Key_F4);
        // The line uses the refreshed price: 2 × 17500 = 35000.
        QCOMPARE(baris(f, 0).mid(3, 3), (QStringList{"2", "17.500", "35.000"}));

        // The refresh buttons read the product's row: of the product chosen,
        // or of the line picked in the list.
        pilihProduk(fx, f, "Garam");
        d.execute("Update Barang Set harga_jual = 1300, stok = 7.75 Where id_barang = ?", {t.garam});
        // Command12 rereads the price of the chosen product and moves focus to Command1.
        f.ui.Command12->click();
        QCOMPARE(f.ui.Text6->text(), QStringLiteral("1.300"));
        QCOMPARE(test::focusName(&f), QStringLiteral("Command1"));
        f.ui.Command13->click();
        // Command13 rereads the stock, shown with a decimal comma.
        QCOMPARE(f.ui.Text9->text(), QStringLiteral("7,75"));
        // Picking row 0, the Sabun line, makes Command13 read Sabun's stock instead of Garam's.
        test::clickRow(f.ui.ListView1, 0);
        d.execute("Update Barang Set stok = 4 Where id_barang = ?", {t.sabun});
        f.ui.Command13->click();
        QCOMPARE(f.ui.Text9->text(), QStringLiteral("4"));

        // Without the right the price editor is refused; the price is read all the same.
        fx.db().execute("Delete From Akses Where Akses = 'Data Harga Jual'");
        f.ui.Text6->setText("9");
        tekan(f, Qt::Key_F9);
        QCOMPARE(fx.messageTexts(), QStringList{"Anda tidak diijinkan untuk mengakses menu ini!"});
        // Without the right the editor is refused, but the box still gets 17500, Sabun's newest
        // price, replacing the "9".
        QCOMPARE(f.ui.Text6->text(), QStringLiteral("17500"));
    }

    void editorButtonsOpenTheEditorsBeside()
    {
        test::Fixture fx;
        isiToko(fx);
        fSales& f = bukaPenjualan(fx, {"Data Produk", "Data Kustomer"});
        pilihPelanggan(fx, f, "Budi");
        pilihProduk(fx, f, "Sabun");

        // Opening the product editor clears the chosen product and resets idBarang.
        f.ui.Command11->click();
        QVERIFY(fBarang::exists() && fBarang::instance().subWindow());
        QCOMPARE((QStringList{f.ui.Text4->text(), f.ui.Text5->text(), f.ui.Text6->text(), f.ui.Text9->text()}),
                 (QStringList{"", "0", "0", "0"}));
        QCOMPARE(f.idBarang, qint64(0));

        // Opening the customer editor clears the chosen customer and resets idCustomer.
        f.ui.Command9->click();
        QVERIFY(fCustomer::exists() && fCustomer::instance().subWindow());
        QCOMPARE(f.ui.Text2->text(), QString());
        QCOMPARE(f.idCustomer, qint64(0));
        QVERIFY(modeForm.isEmpty());

        // The opening-stock editor is checked by its right.
        f.ui.Command10->click();
        // The window has no "Data Stok Awal" right yet, so Command10 is refused.
        QCOMPARE(fx.messageTexts(), QStringList{"Anda tidak diijinkan untuk mengakses menu ini!"});

        // With the rights, the price and opening-stock editors open beside.
        fx.db().execute("Insert Into Akses (Id_User, Akses) Select Id_User, 'Data Stok Awal' From Pengguna");
        fx.db().execute("Insert Into Akses (Id_User, Akses) Select Id_User, 'Data Harga Jual' From Pengguna");
        f.ui.Command10->click();
        QVERIFY(fStokAwal::exists() && fStokAwal::instance().subWindow());
        f.ui.Command8->click();
        QVERIFY(fHarga::exists() && fHarga::instance().subWindow());
        QVERIFY(modeForm.isEmpty());
        // Only the earlier refusal was shown.
        QCOMPARE(fx.messages.size(), size_t(1));
    }

    void cancelEmptiesAndClosingAsks()
    {
        test::Fixture fx;
        isiToko(fx);
        fSales& f = bukaPenjualan(fx);
        pilihPelanggan(fx, f, "Budi");
        tambahBaris(fx, f, "Sabun", "1");
        bayar(f, "20000");
        const QStringList sebelum = tampilan(f);

        fx.answerNo();
        // Escape asks before closing. With No, the window and its sale stay.
        QTest::keyClick(f.ui.Text7, Qt::Key_Escape);
        QCOMPARE(fx.messageTexts(), QStringList{"Anda yakin ingin keluar?"});
        QCOMPARE(fx.messages[0].title, QStringLiteral("Konfirmasi"));
        QVERIFY(fSales::exists());
        QCOMPARE(tampilan(f), sebelum);

        // F8 empties the sale without asking. The number stays 1 because nothing was stored.
        tekan(f, Qt::Key_F8);   // nothing asked
        QCOMPARE(fx.messages.size(), size_t(1));
        QCOMPARE(tampilan(f), (QStringList{hariIni() + "1", "", "0", "0", "0", "Rp. 0,-", "0", "0"}));
        QCOMPARE(test::focusName(&f), QStringLiteral("Command2"));

        fx.answerYes();
        // With Yes the window closes, and the unsaved sale is not stored.
        tekan(f, Qt::Key_Escape);
        QVERIFY(!fSales::exists());
        QCOMPARE(fx.count("Sales"), qint64(0));
    }

    // A sale entered in database A, then B put in use, where the same keys
    // name other records (customer 1 is "Siti", product 1 "Minyak Goreng"):
    // the window starts a new sale numbered from B and tells once that the
    // sale being entered was emptied; a save then stores nothing into B,
    // prints nothing and tells no success.
    void aSaleEnteredIsNeverStoredIntoAnotherDatabase_data()
    {
        // Builds rows of kasus (one of the two cases named here) times cara (each way of switching
        // databases).
        test::barisCaraGanti({"customer and a line", "only the customer, then a line of the new database"});
    }
    void aSaleEnteredIsNeverStoredIntoAnotherDatabase()
    {
        QFETCH(int, kasus);
        QFETCH(int, cara);
        const bool hanyaPelanggan = kasus == 1;
        test::Fixture fx;
        test::isiDatabaseA(fx.db());
        fSales& f = bukaPenjualan(fx);
        pilihPelanggan(fx, f, "Budi");
        // In database A the second customer has id 1.
        QCOMPARE(f.idCustomer, qint64(1));
        if (!hanyaPelanggan) {
            tambahBaris(fx, f, "Kopi Kapal", "2");
            // Columns 3–6 hold quantity, unit price, line total and product id 1.
            QCOMPARE(baris(f, 0).mid(3, 4), (QStringList{"2", "1.000.000", "2.000.000", "1"}));
        }
        QVERIFY(fx.messages.empty());

        // gantiKeB checks along the way. If one of those checks failed, the test stops here.
        const QString b = test::gantiKeB(fx, test::CaraGanti(cara), 1);
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(fx.lastMessage(), QStringLiteral("Data Penjualan yang sedang diisi belum disimpan dan telah "
                                                  "dikosongkan. Silahkan isi kembali."));
        QCOMPARE(fx.messages.back().title, QStringLiteral("Perhatian!"));
        // After a Reset the running number starts at 1. The other ways read B's sales and propose
        // 42.
        const QString urut = test::CaraGanti(cara) == test::CaraGanti::Reset ? "1" : "42";
        QCOMPARE(tampilan(f), (QStringList{test::notaHariIni(urut), "", "0", "0", "0", "Rp. 0,-", "0", "0"}));
        QCOMPARE(f.idBarang, qint64(0));

        fx.messages.clear();
        // All of B's tables are snapshotted. In the customer-only case a line of B's own product
        // is added, so there is something to save.
        const QStringList isiB = test::isiSemuaTabel(b);
        if (hanyaPelanggan) {
            tambahBaris(fx, f, "Minyak", "2");
            QCOMPARE(baris(f, 0).first(), QStringLiteral("Minyak Goreng"));
        }
        bayar(f, "2000000");
        fx.answerYes();
        tekan(f, Qt::Key_F7);
        // B must be unchanged, with no success message and no receipt.
        QCOMPARE(test::isiSemuaTabel(b), isiB);
        QVERIFY(!fx.messageTexts().contains(QStringLiteral("Data telah disimpan!")));
        QVERIFY(fx.printed.empty());
    }

    // The database location saved while a sale is being entered ("Setting
    // Database Server"): the sale stays, and nothing more than the dialog's
    // own message is shown, unless db.txt names another database afterwards,
    // whatever the spelling of the path saved and whether the save failed.
    void aSaleStaysUnlessAnotherDatabaseIsPutInUse_data()
    {
        // gagal 1 makes the rename onto db.txt fail; gagal 2 makes flushing of the home folder
        // fail.
        QTest::addColumn<QString>("lokasi");   // "": the path shown; "default": "&Default"; {home}: the home folder
        QTest::addColumn<int>("gagal");        // 0: none; 1: db.txt not replaced; 2: its folder not flushed
        QTest::addColumn<bool>("dikosongkan");
        QTest::newRow("the same path") << "" << 0 << false;
        QTest::newRow("\"&Default\", the default in use") << "default" << 0 << false;
        QTest::newRow("the same file through a link") << "{home}/tautan.db" << 0 << false;
        QTest::newRow("the same file through \"..\"") << "{home}/server/../sarvel.db" << 0 << false;
        QTest::newRow("another database, db.txt not replaced") << "{home}/b.db" << 1 << false;
        QTest::newRow("the same path, folder not flushed") << "" << 2 << false;
        QTest::newRow("another database, folder not flushed") << "{home}/b.db" << 2 << true;
        QTest::newRow("another database") << "{home}/b.db" << 0 << true;
    }
    void aSaleStaysUnlessAnotherDatabaseIsPutInUse()
    {
        QFETCH(QString, lokasi);
        QFETCH(int, gagal);
        QFETCH(bool, dikosongkan);
        test::Fixture fx;
        test::isiDatabaseA(fx.db());
        test::buatDatabaseLain(fx, QStringLiteral("b.db"), test::isiDatabaseB);
        // The link and the ".." path name database A by another spelling; the server folder must
        // exist for ".." to resolve.
        QVERIFY(QFile::link(fx.dbPath(), fx.home() + "/tautan.db"));
        QVERIFY(QDir().mkpath(fx.home() + "/server"));
        lokasi.replace(QStringLiteral("{home}"), fx.home());
        fSales& f = bukaPenjualan(fx);
        pilihPelanggan(fx, f, "Budi");
        tambahBaris(fx, f, "Kopi Kapal", "2");
        const QStringList sebelum = tampilan(f);
        const QStringList barisSebelum = baris(f, 0);
        QCOMPARE(sebelum.mid(6), (QStringList{"1", "1"}));
        QVERIFY(fx.messages.empty());
        fx.closeDb();
        // Returns "<missing>" when db.txt cannot be opened, so a lost file also shows as a
        // difference.
        const auto bacaDbTxt = [] {
            QFile txt(Home::dbTxtPath());
            return txt.open(QIODevice::ReadOnly) ? txt.readAll() : QByteArray("<missing>");
        };
        const QByteArray dbTxt = bacaDbTxt();

        // The file dialog opened by Command1 is answered with this path.
        if (!lokasi.isEmpty() && lokasi != "default") fx.fileAnswers = {lokasi};
        fx.whenShown<fClient_Server>([&](fClient_Server& d) {
            if (lokasi == "default")
                d.ui.Command4->click();
            else if (!lokasi.isEmpty())
                d.ui.Command1->click();
            // CatatDisk is created inside the handler, so the injected failures affect only the
            // save by Command3. Command2 then closes the dialog.
            test::CatatDisk disk;
            if (gagal == 1) disk.gagalkanRename = Home::dbTxtPath();
            if (gagal == 2) disk.gagalkan = fx.home();
            d.ui.Command3->click();
            d.ui.Command2->click();
        });
        fClient_Server::instance().showModal();
        QVERIFY(!fClient_Server::exists());

        // With either failure the dialog reports that db.txt could not be written.
        QStringList pesan{gagal == 0 ? QStringLiteral("Lokasi Database Server telah disimpan.")
                                     : "Lokasi Database Server gagal disimpan!\rFile " + Home::dbTxtPath() +
                                           " tidak bisa ditulis."};
        if (dikosongkan)
            pesan << QStringLiteral("Data Penjualan yang sedang diisi belum disimpan dan telah dikosongkan. "
                                    "Silahkan isi kembali.");
        QCOMPARE(fx.messageTexts(), pesan);
        const QString disimpan = lokasi.isEmpty()       ? fx.dbPath()
                                 : lokasi == "default" ? Home::defaultDatabasePath()
                                                       : lokasi;
        // A failed rename leaves the old db.txt. In every other case the new path is written with
        // CRLF, including when the folder flush failed.
        QCOMPARE(bacaDbTxt(), gagal == 1 ? dbTxt : disimpan.toUtf8() + "\r\n");
        if (dikosongkan) {
            // Emptied: the new sale is numbered from B, giving 42.
            QCOMPARE(tampilan(f), (QStringList{test::notaHariIni("42"), "", "0", "0", "0", "Rp. 0,-", "0", "0"}));
        } else {
            QCOMPARE(tampilan(f), sebelum);
            QCOMPARE(baris(f, 0), barisSebelum);
        }
    }

    void layoutFollowsTheWindowSize()
    {
        test::Fixture fx;
        fSales& f = bukaPenjualan(fx);
        QMdiSubWindow* sw = f.subWindow();
        sw->resize(1000, 640);
        // Sizes are converted to twips at 15 per pixel. For a frame 1000 px wide, W is 15000, so
        // Frame1 is (15000 − 315) / 15 = 979 px and ListView1 is (15000 − 675) / 15 = 955 px.
        const int W = sw->frameGeometry().width() * 15, H = sw->frameGeometry().height() * 15;
        QCOMPARE(f.ui.Frame1->width(), (W - 315) / 15);
        QCOMPARE(f.ui.Frame2->width(), (W - 315) / 15);
        QCOMPARE(f.ui.Frame3->width(), (W - 495) / 15);
        QCOMPARE(f.ui.ListView1->width(), (W - 675) / 15);
        QCOMPARE(f.ui.Frame2->height(), (H - 2670) / 15);
        QCOMPARE(f.ui.Frame3->height(), (H - 4920) / 15);
        QCOMPARE(f.ui.ListView1->height(), (H - 5235) / 15);
        QCOMPARE(f.ui.Command4->geometry().right(), f.ui.Frame1->geometry().right());
        // The bottom buttons are right-aligned to Frame1, with 5 px gaps between them.
        QCOMPARE(f.ui.Command7->geometry().right() + 1 + 5, f.ui.Command4->x());
        QCOMPARE(f.ui.Command6->geometry().right() + 1 + 5, f.ui.Command7->x());
        QCOMPARE(f.ui.Command4->y(), f.ui.Frame2->geometry().bottom() + 1 + 5);
        QCOMPARE(f.ui.Label62->y(), f.ui.Command4->y());
        QCOMPARE(f.ui.Label13->y(), f.ui.Command4->y() + 15);

        // At 150 px high, H is 2250 and (2250 − 5235) / 15 is negative. The list keeps its
        // previous positive height instead.
        sw->resize(200, 150);   // too small: the sizes that would be negative stay
        QVERIFY(f.ui.ListView1->height() > 0);
    }
};

SARVEL_TEST_MAIN(FSalesTest)
#include "test_fSales.moc"
