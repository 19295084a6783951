// The purchase window, driven through the real window with keys and clicks,
// with the real supplier, product and saved-purchase lists, and read back
// from the database file: line entry and totals, the save of a new and of a
// changed purchase (one transaction; stock by the difference), its refusals,
// the closing question and the editors behind the access check.
#include "core/Pesan.h"
#include "masterdata/fBarang.h"
#include "masterdata/fHarga.h"
#include "masterdata/fSupplier.h"
#include "masterdata/fDaftarCustomer.h"
#include "tests/support/TestMain.h"
#include "tests/transactions/DuaDatabase.h"
#include "tests/transactions/Pembelian.h"
#include "transactions/fDaftarSupply.h"
#include "transactions/fSales.h"

#include <QClipboard>
#include <QDateTimeEdit>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <optional>

using namespace Module1;
using namespace test;

namespace {

// Each test builds a Fixture, usually seeds the store through TokoPembelian, opens the window with
// bukaSupply and then works it with key and click helpers such as tekan, klikBaris, pilihProduk,
// tambahBaris, isiPembelian and bayar. Lookups and lists that the window opens are steered by
// handlers given to whenShown before the action that opens them. Message boxes land in the
// fixture's message record, and questions take answers queued with answerYes or answerNo
// beforehand, so the queue must follow the order in which the window asks. Every outcome is
// checked twice: on the window's widgets and public fields, and on the tables through count,
// detail, stok and hargaBeli.
const QString kBerhasil = QStringLiteral("Data berhasil disimpan...");
// Tests that read the product ids of the list pass this to kolom instead of repeating the bare
// column number; the column is hidden (see the check of columns 6 and 7 in the first test).
const int kIdBarangTes = 6;   // the list's hidden product id column

// Reads all eight columns of row r as shown text, hidden ones included, so a whole line can be
// compared in one QCOMPARE; the id and stock columns come back as text too, for example "10" or
// "2,5".
QStringList baris(const gui::ListView* lv, int r)
{
    QStringList out;
    // The bound of 8 matches the column count that opensThroughTheAccessCheckEmpty asserts;
    // reading past the last column would not fail here but would compare text that is not in the
    // list.
    for (int c = 0; c < 8; ++c) out << lv->text(r, c);
    return out;
}

// The window as after a reset: a new, empty purchase.
void cekKosong(fSupply& f)
{
    // The invoice box starts with "RQ-" rather than empty, and the window selects it on opening so
    // typing replaces it (see the selectedText check in the first test).
    QCOMPARE(f.ui.Text1->text(), QStringLiteral("RQ-"));
    QVERIFY(f.ui.Text2->text().isEmpty());
    QVERIFY(f.ui.Text4->text().isEmpty());
    // The number boxes show "0" instead of being empty; the payment box keeps that rule even when
    // emptied by Backspace (amountStillOwedFollowsThePayment).
    for (QLineEdit* t : {f.ui.Text3, f.ui.Text5, f.ui.Text6, f.ui.Text7, f.ui.Text8, f.ui.Text9, f.ui.Text10})
        QCOMPARE(t->text(), QStringLiteral("0"));
    QCOMPARE(f.ui.ListView1->count(), 0);
    QCOMPARE(f.ui.Label10->text(), QStringLiteral("Rp. 0,-"));
    QCOMPARE(f.idSupplier, qint64(0));
    QCOMPARE(f.idBarang, qint64(0));
    QCOMPARE(f.idSupply, qint64(0));
    QCOMPARE(f.total, qint64(0));
    // stokC is the text of the chosen product's stock, so after a reset it compares against the
    // string "0", not against a number.
    QCOMPARE(f.stokC, QStringLiteral("0"));
    // The date picker is reset to now, so only a gap of under five seconds is required; a slow
    // machine between reset and check could exceed it.
    QVERIFY(qAbs(f.ui.DTPicker1->dateTime().secsTo(QDateTime::currentDateTime())) < 5);
}

// Brings the stored purchase of list row `row` back through "Update Data Purchasing".
void bawaKembali(Fixture& fx, fSupply& f, int row)
{
    // The handler is registered before the click on Command12 that opens the saved-purchase list,
    // and it double-clicks the centre of the wanted row's first cell, which is what hands the
    // purchase back to the window. The row index is checked first so a short list fails here
    // instead of clicking empty space.
    fx.whenShown<fDaftarSupply>([row](fDaftarSupply& d) {
        QVERIFY(row < d.ui.ListView1->count());
        QTest::mouseDClick(d.ui.ListView1->viewport(), Qt::LeftButton, {},
                           d.ui.ListView1->visualRect(d.ui.ListView1->listModel()->index(row, 0)).center());
    });
    QTest::mouseClick(f.ui.Command12, Qt::LeftButton);
}

// Takes a line out: a click on it, then F5.
void hapusBaris(fSupply& f, int row)
{
    // A click is what counts as a pick for F5; a row only selected by the code after adding is not
    // enough (see removingALine).
    klikBaris(f.ui.ListView1, row);
    tekan(f, Qt::Key_F5);
}

}  // namespace

class FSupplyTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Also covers the second open from the toolbar, closing with Keluar, and the refusal when the
    // access table is empty.
    void opensThroughTheAccessCheckEmpty()
    {
        Fixture fx;
        fSupply& f = bukaSupply(fx);
        QCOMPARE(f.windowTitle(), QStringLiteral("Data Purchasing"));
        QVERIFY(f.subWindow());
        QVERIFY(!f.isShownModal());
        // The fixed size is the window's opening size; layoutFollowsTheWindowSize covers how the
        // contents follow later resizes.
        QCOMPARE(f.size(), QSize(755, 456));
        cekKosong(f);
        QCOMPARE(focusName(&f), QStringLiteral("Text1"));
        QCOMPARE(f.ui.Text1->selectedText(), QStringLiteral("RQ-"));

        const auto& cols = f.ui.ListView1->listModel()->columns();
        const QStringList judul{"Nama Produk", "Kategori",     "Satuan",    "Quantity Supply",
                                "Harga Satuan", "Jumlah Harga", "ID Barang", "Stok Barang"};
        // Widths are in twips as the list model stores them; the two zero-width columns are the
        // hidden id and stock columns checked below.
        const int lebar[] = {6000, 2000, 2000, 2000, 2000, 2000, 0, 0};
        const Qt::Alignment rata[] = {Qt::AlignLeft,  Qt::AlignLeft,  Qt::AlignLeft, Qt::AlignHCenter,
                                      Qt::AlignRight, Qt::AlignRight, Qt::AlignLeft, Qt::AlignLeft};
        QCOMPARE(cols.size(), size_t(8));
        for (size_t i = 0; i < cols.size(); ++i) {
            QCOMPARE(cols[i].caption, judul[int(i)]);
            QCOMPARE(cols[i].twips, lebar[i]);
            QCOMPARE(cols[i].align, rata[i]);
        }
        QVERIFY(f.ui.ListView1->isColumnHidden(6) && f.ui.ListView1->isColumnHidden(7));

        // The boxes filled by code are greyed and never take the focus.
        for (QLineEdit* t : {f.ui.Text2, f.ui.Text4, f.ui.Text6, f.ui.Text7, f.ui.Text8, f.ui.Text10}) {
            QVERIFY(!t->isEnabled());
            QCOMPARE(t->focusPolicy(), Qt::NoFocus);
        }
        // The tab order.
        QStringList urutan;
        // Walks the focus chain from Text1 all the way round to Text1, keeping only widgets that
        // are named, enabled, inside this window and take tab focus; Qt's internal widgets (names
        // starting "qt_") are skipped. Only the first 14 names are compared, so widgets later in
        // the chain do not affect the test.
        QWidget* w = f.ui.Text1;
        do {
            if (w->focusPolicy() & Qt::TabFocus && w->isEnabled() && f.isAncestorOf(w) && !w->objectName().isEmpty() &&
                !w->objectName().startsWith(QLatin1String("qt_")))
                urutan << w->objectName();
            w = w->nextInFocusChain();
        } while (w != f.ui.Text1);
        QCOMPARE(urutan.mid(0, 14),
                 (QStringList{"Text1", "DTPicker1", "Command2", "Command7", "Text3", "Command8", "Command5", "Text5",
                              "Text9", "Command1", "Command3", "ListView1", "Command6", "Command4"}));

        // The menu item opens the same window again; without the right it is refused.
        fUtama::instance().Toolbar1_ButtonClick("Pembelian");
        // Opening from the toolbar while the window is open brings up the same one: the MDI area
        // still holds a single sub-window.
        QCOMPARE(fUtama::instance().ui.mdiArea->subWindowList().size(), 1);
        // The yes is queued before the click because Keluar asks "Anda yakin ingin keluar?" (see
        // closingAsksEveryWay); without it the window would stay.
        fx.answerYes();
        QTest::mouseClick(f.ui.Command4, Qt::LeftButton);
        QVERIFY(!fSupply::exists());
        // Emptying Akses removes every right, so the menu command that follows is refused with the
        // message checked below and no window becomes visible.
        fx.db().execute("Delete From Akses");
        fx.messages.clear();
        fUtama::instance().ui.mSupply->trigger();
        QVERIFY(!fSupply::existing() || !fSupply::existing()->isVisible());
        QCOMPARE(fx.messageTexts(), QStringList{"Anda tidak diijinkan untuk mengakses menu ini!"});
    }

    void layoutFollowsTheWindowSize()
    {
        Fixture fx;
        fSupply& f = bukaSupply(fx);
        QMdiSubWindow* sw = f.subWindow();
        // The sizes are taken from the sub-window's frame geometry after the resize, so each
        // expected width and height is an offset from the frame, not from the inner widget.
        sw->resize(1000, 700);
        const int W = sw->frameGeometry().width(), H = sw->frameGeometry().height();
        QCOMPARE(f.ui.Frame1->width(), W - 23);
        QCOMPARE(f.ui.Frame2->width(), W - 23);
        QCOMPARE(f.ui.Frame3->width(), W - 35);
        QCOMPARE(f.ui.ListView1->width(), W - 47);
        QCOMPARE(f.ui.Frame2->height(), H - 181);
        QCOMPARE(f.ui.Frame3->height(), H - 379);
        QCOMPARE(f.ui.ListView1->height(), H - 400);
        // R is the right edge of Frame1 and T sits five pixels below Frame2; the bottom row of
        // buttons is laid out from right to left with five pixels between Command4, Command11 and
        // Command6.
        const int R = f.ui.Frame1->geometry().right() + 1;
        const int T = f.ui.Frame2->geometry().bottom() + 1 + 5;
        QCOMPARE(f.ui.Command4->geometry().right() + 1, R);
        QCOMPARE(f.ui.Command11->geometry().right() + 1, f.ui.Command4->x() - 5);
        QCOMPARE(f.ui.Command6->geometry().right() + 1, f.ui.Command11->x() - 5);
        for (QWidget* b : std::initializer_list<QWidget*>{f.ui.Command4, f.ui.Command11, f.ui.Command6, f.ui.Label40,
                                                          f.ui.Label62, f.ui.Label63})
            QCOMPARE(b->y(), T);
        QCOMPARE(f.ui.Label57->y(), T + 15);
        QCOMPARE(f.ui.Label13->y(), T + 15);

        // Too small for the list: its height stays, the rest follows.
        const int tinggiDaftar = f.ui.ListView1->height();
        sw->resize(400, 300);
        QCOMPARE(f.ui.ListView1->height(), tinggiDaftar);
        QCOMPARE(f.ui.Frame1->width(), sw->frameGeometry().width() - 23);
    }

    // The keyboard road through a purchase of three lines, with the supplier and
    // product lookups handing back into the window, to the stored rows.
    void keyboardRoadStoresANewPurchase()
    {
        Fixture fx;
        TokoPembelian toko(fx);
        fSupply& f = bukaSupply(fx);

        QTest::keyClicks(f.ui.Text1, "INV 001");   // the space is dropped
        QCOMPARE(f.ui.Text1->text(), QStringLiteral("INV001"));
        // Enter in the invoice box moves on to the supplier button; invoiceNumberInUse shows that
        // the same Enter also checks the number against stored purchases.
        tekan(f, Qt::Key_Return);
        QCOMPARE(focusName(&f), QStringLiteral("Command2"));

        // Enter on the supplier button shows the supplier lookup.
        fx.whenShown<fDaftarSupplier>([](fDaftarSupplier& d) {
            QTest::keyClicks(d.ui.Text1, "makmur");
            QTest::keyClick(d.ui.Text1, Qt::Key_Return);
            QTest::keyClick(d.ui.ListView1, Qt::Key_Return);
        });
        // Enter on Command2 opens the supplier lookup run by the handler above; the choice fills
        // Text2 and idSupplier and sends the focus to the product button.
        tekan(f, Qt::Key_Return);
        QCOMPARE(f.ui.Text2->text(), QStringLiteral("PT Makmur"));
        QCOMPARE(f.idSupplier, toko.makmur);
        QCOMPARE(focusName(&f), QStringLiteral("Command8"));

        // Enter on the product button shows the product lookup.
        fx.whenShown<fDaftarBarang>([](fDaftarBarang& d) {
            // While the product lookup is open, formAktif names the purchase window, which is how
            // the lookup knows where to hand its choice; after it closes, formAktif is empty
            // again.
            QCOMPARE(formAktif, QStringLiteral("Supply"));
            QTest::keyClicks(d.ui.Text1, "kopi");
            QTest::keyClick(d.ui.Text1, Qt::Key_Return);
            QTest::keyClick(d.ui.ListView1, Qt::Key_Return);
        });
        tekan(f, Qt::Key_Return);
        QVERIFY(formAktif.isEmpty());
        QCOMPARE(f.idBarang, toko.kopi);
        // Text6 is the current purchase price, formatted with a thousands dot only when it reaches
        // four digits (compare "12.000" in refreshReadsThePlainPurchasePrice); Text8 joins stock
        // and unit.
        QCOMPARE((QStringList{f.ui.Text4->text(), f.ui.Text6->text(), f.ui.Text8->text(), f.stokC}),
                 (QStringList{"Kopi", "900", "10 Pcs", "10"}));
        QCOMPARE(focusName(&f), QStringLiteral("Text5"));
        QCOMPARE(f.ui.Text5->selectedText(), QStringLiteral("0"));

        QTest::keyClicks(f.ui.Text5, "3");
        tekan(f, Qt::Key_Return);
        QCOMPARE(focusName(&f), QStringLiteral("Text9"));
        // The dot is a thousands separator, so "1.000" is read as 1000; Enter then fills the unit
        // price 1000 / 3 = 333.33, shown as 333.
        QTest::keyClicks(f.ui.Text9, "1.000");
        tekan(f, Qt::Key_Return);
        QCOMPARE(f.ui.Text10->text(), QStringLiteral("333"));
        QCOMPARE(focusName(&f), QStringLiteral("Command1"));
        // The button that has the focus is Command1, so Enter presses it and adds the line; the
        // boxes are then cleared for the next line and the focus returns to the product button.
        tekan(f, Qt::Key_Return);   // "&Tambah [F4]"
        QCOMPARE(baris(f.ui.ListView1, 0),
                 (QStringList{"Kopi", "Minuman", "Pcs", "3", "333", "1.000", QString::number(toko.kopi), "10"}));
        QCOMPARE(f.ui.Label10->text(), QStringLiteral("Rp. 1.000,-"));
        QCOMPARE(f.ui.Text7->text(), QStringLiteral("1.000"));
        QCOMPARE(focusName(&f), QStringLiteral("Command8"));
        QVERIFY(f.ui.Text4->text().isEmpty());
        QCOMPARE(f.idBarang, qint64(0));
        QCOMPARE(f.stokC, QStringLiteral("0"));

        // Two more lines, the second with F3 and F4; a half rupiah rounds up.
        tambahBaris(fx, f, "teh", "4", "10002");
        pilihProduk(fx, f, "gula");
        QTest::keyClicks(f.ui.Text5, "2");
        QTest::keyClick(f.ui.Text5, Qt::Key_Return);
        QTest::keyClicks(f.ui.Text9, "25001");
        QTest::keyClick(f.ui.Text9, Qt::Key_Return);
        tekan(f, Qt::Key_F4);
        QCOMPARE(kolom(f.ui.ListView1, 4), (QStringList{"333", "2.501", "12.501"}));
        QCOMPARE(kolom(f.ui.ListView1, 5), (QStringList{"1.000", "10.002", "25.001"}));
        // Column 7 holds each product's stock at the time of choosing, shown with a decimal comma,
        // for example 2,5 for Teh.
        QCOMPARE(kolom(f.ui.ListView1, 7), (QStringList{"10", "2,5", "0"}));
        // The total is the sum of the line totals as typed, 1000 + 10002 + 25001 = 36003, not the
        // quantity times the rounded unit price.
        QCOMPARE(f.total, qint64(36003));
        QCOMPARE(f.ui.Label10->text(), QStringLiteral("Rp. 36.003,-"));

        // F6, the full amount, Enter: stored without a question.
        const QDateTime tanggal(QDate(2024, 2, 29), QTime(17, 45, 3));
        f.ui.DTPicker1->setDateTime(tanggal);
        // F6 jumps to the payment box. Typing exactly the total leaves nothing owed, so the save
        // asks no question.
        tekan(f, Qt::Key_F6);
        QCOMPARE(focusName(&f), QStringLiteral("Text3"));
        QTest::keyClicks(f.ui.Text3, "36.003");
        QCOMPARE(f.ui.Text7->text(), QStringLiteral("0"));
        // Enter in the payment box saves the purchase; the success box is the only message and no
        // queued answer is needed.
        tekan(f, Qt::Key_Return);

        QCOMPARE(fx.messageTexts(), QStringList{kBerhasil});
        QCOMPARE(fx.messages[0].title, QStringLiteral("Informasi"));
        QCOMPARE(fx.messages[0].icon, gui::Icon::Information);
        QVERIFY(fx.unansweredQuestions.isEmpty());
        db::Recordset h = fx.db().query("Select id_supply, no_nota, tgl_nota, id_supplier, total_tagihan, sudah_bayar, "
                                        "kurang_bayar From Supply");
        QCOMPARE(h.recordCount(), qint64(1));
        QCOMPARE(h(1).toString(), QStringLiteral("INV001"));
        // tgl_nota is stored as text with seconds, taken from the date picker and not from the
        // clock.
        QCOMPARE(h(2).toString(), QStringLiteral("2024-02-29 17:45:03"));
        QCOMPARE(h(3).toInt64(), toko.makmur);
        QCOMPARE((QList<qint64>{h(4).toInt64(), h(5).toInt64(), h(6).toInt64()}), (QList<qint64>{36003, 36003, 0}));
        // Each detail string reads product id, quantity, unit price and line total; the unit
        // prices are the rounded values from the list.
        QCOMPARE(detail(fx, h(0).toInt64()),
                 (QStringList{QStringLiteral("%1 3 333 1000").arg(toko.kopi), QStringLiteral("%1 4 2501 10002").arg(toko.teh),
                              QStringLiteral("%1 2 12501 25001").arg(toko.gula)}));
        QCOMPARE(fx.count("Detail_Supply"), qint64(3));
        // Each stock rises by the quantity bought: Kopi 10 + 3 = 13, Teh 2.5 + 4 = 6.5, Gula 0 + 2
        // = 2; Beras is not in the purchase and stays at 40.
        QCOMPARE((QList<double>{stok(fx, toko.kopi), stok(fx, toko.teh), stok(fx, toko.gula), stok(fx, toko.beras)}),
                 (QList<double>{13, 6.5, 2, 40}));
        // The save also writes each line's unit price as the product's purchase price, while Beras
        // keeps its 9000.
        QCOMPARE((QList<qint64>{hargaBeli(fx, toko.kopi), hargaBeli(fx, toko.teh), hargaBeli(fx, toko.gula),
                                hargaBeli(fx, toko.beras)}),
                 (QList<qint64>{333, 2501, 12501, 9000}));
        cekKosong(f);
        QCOMPARE(focusName(&f), QStringLiteral("Text1"));
    }

    // Enter in the invoice-number box tests it; the save tests it again.
    void invoiceNumberInUse()
    {
        Fixture fx;
        TokoPembelian toko(fx);
        // A stored purchase with the upper-case number "A-1" is set up directly in the table, so
        // the lowercase "a-1" typed below is found anyway; the message quotes the number as typed.
        fx.db().execute("Insert Into Supply (no_nota, tgl_nota, id_supplier) Values ('A-1', '2024-01-01 00:00:00', ?)",
                        {toko.sumber});
        fSupply& f = bukaSupply(fx);
        QTest::keyClicks(f.ui.Text1, "a-1");
        tekan(f, Qt::Key_Return);
        const QString ada = QStringLiteral("Nomer Nota a-1 sudah ada. Anda tidak diijinkan untuk mengubah data.");
        QCOMPARE(fx.messageTexts(), QStringList{ada});
        QCOMPARE(fx.messages[0].icon, gui::Icon::None);
        QVERIFY(fx.messages[0].title.isEmpty());
        QCOMPARE(focusName(&f), QStringLiteral("Text1"));

        // Stored anyway: refused with nothing stored, the window kept.
        fx.messages.clear();
        // The refusal on Enter only warns; the user can carry on and fill the purchase, so the
        // save must check the number a second time.
        pilihSupplier(fx, f, "sumber");
        tambahBaris(fx, f, "kopi", "1", "500");
        bayar(f, "500");
        QCOMPARE(fx.messageTexts(), QStringList{"Nomer Nota a-1 sudah ada."});
        QCOMPARE(focusName(&f), QStringLiteral("Text1"));
        // The refusal comes before anything is written: Supply still has only the seeded row, no
        // details exist and Kopi's stock is still 10.
        QCOMPARE(fx.count("Supply"), qint64(1));
        QCOMPARE(fx.count("Detail_Supply"), qint64(0));
        QCOMPARE(stok(fx, toko.kopi), 10.0);
        QCOMPARE(f.ui.ListView1->count(), 1);
        QCOMPARE(f.idSupply, qint64(0));

        // Under a new number it is stored.
        fx.messages.clear();
        f.ui.Text1->setText("A-2");
        // The window is kept with its line, so only the number needs changing; Enter in the
        // payment box saves it and Kopi rises to 11.
        QTest::keyClick(f.ui.Text3, Qt::Key_Return);
        QCOMPARE(fx.messageTexts(), QStringList{kBerhasil});
        QCOMPARE(fx.count("Supply"), qint64(2));
        QCOMPARE(stok(fx, toko.kopi), 11.0);
    }

    void lineEntryRefusals_data()
    {
        // An empty product name skips pilihProduk, which gives the "no product" row its refusal.
        QTest::addColumn<QString>("produk");   // "" = none chosen
        QTest::addColumn<QString>("jumlah");
        QTest::addColumn<QString>("totalBaris");
        // When true, Enter is pressed in the line-total box before the add; that Enter checks the
        // entry on its own, which is why those rows expect the same message twice.
        QTest::addColumn<bool>("enterDiTotal");
        QTest::addColumn<QStringList>("pesan");
        QTest::addColumn<QString>("fokus");
        QTest::newRow("no product") << "" << "1" << "100" << false << QStringList{"Nama barang harus diisi!"} << "Command8";
        QTest::newRow("quantity 0") << "kopi" << "0" << "100" << false
                                    << QStringList{"Jumlah barang/cacah tidak boleh kosong!"} << "Text5";
        QTest::newRow("quantity 00, Enter in the line total")
            << "kopi" << "00" << "100" << true
            << QStringList{"Jumlah barang/cacah tidak boleh kosong!", "Jumlah barang/cacah tidak boleh kosong!"} << "Text5";
        QTest::newRow("quantity emptied, Enter in the line total")
            << "kopi" << "" << "100" << true
            << QStringList{"Jumlah barang/cacah tidak boleh kosong!", "Jumlah barang/cacah tidak boleh kosong!"} << "Text5";
        QTest::newRow("line total emptied") << "kopi" << "2" << "" << false
                                            << QStringList{"Harga Beli tidak boleh kosong!"} << "Text9";
        // 1 / 3 = 0.33 rounds to a unit price of 0, refused like an empty price although the line
        // total is not zero.
        QTest::newRow("unit price rounds to 0") << "kopi" << "3" << "1" << false
                                                << QStringList{"Harga Beli tidak boleh kosong!"} << "Text9";
        QTest::newRow("line total 0") << "kopi" << "2" << "0" << true << QStringList{"Harga Beli tidak boleh kosong!"}
                                      << "Text9";
        const QString tidakSah =
            QStringLiteral("Harga Total Per Item tidak valid! Tulis angka rupiah, misalnya 15000 atau 15.000.");
        // "1.00" has a dot that is not followed by three digits, so it is not read as a rupiah
        // amount; a lone dot fails the same way.
        QTest::newRow("line total not a number") << "kopi" << "2" << "1.00" << true << QStringList{tidakSah, tidakSah}
                                                 << "Text9";
        QTest::newRow("lone dot") << "kopi" << "2" << "." << true << QStringList{tidakSah, tidakSah} << "Text9";
    }
    void lineEntryRefusals()
    {
        QFETCH(QString, produk);
        QFETCH(QString, jumlah);
        QFETCH(QString, totalBaris);
        QFETCH(bool, enterDiTotal);
        QFETCH(QStringList, pesan);
        QFETCH(QString, fokus);
        Fixture fx;
        TokoPembelian toko(fx);
        fSupply& f = bukaSupply(fx);
        if (!produk.isEmpty()) pilihProduk(fx, f, produk);
        // setText fills the boxes without typing, so no Enter handling runs unless enterDiTotal
        // asks for it.
        f.ui.Text5->setText(jumlah);
        f.ui.Text9->setText(totalBaris);
        if (enterDiTotal) QTest::keyClick(f.ui.Text9, Qt::Key_Return);
        QTest::mouseClick(f.ui.Command1, Qt::LeftButton);
        QCOMPARE(fx.messageTexts(), pesan);
        for (const auto& m : fx.messages) {
            QCOMPARE(m.icon, gui::Icon::Exclamation);
            QCOMPARE(m.title, QStringLiteral("Perhatian!"));
        }
        QCOMPARE(focusName(&f), fokus);
        QCOMPARE(f.ui.ListView1->count(), 0);
        // The entry stays as typed.
        QCOMPARE(f.ui.Text5->text(), jumlah);
        QCOMPARE(f.ui.Text9->text(), totalBaris);
    }

    // The unit price shows on Enter in the line-total box and is worked out
    // again from the quantity and line total the line is added with, so a box
    // changed after that Enter never leaves a price of other numbers in the
    // list, in the stored line or as the product's purchase price.
    void unitPriceIsThatOfTheLineAsAdded_data()
    {
        // An empty value leaves that box as it was after the Enter that showed the unit price.
        QTest::addColumn<QString>("jumlahUbah");   // typed after Enter in the line total; "" = kept
        QTest::addColumn<QString>("totalUbah");
        QTest::addColumn<QStringList>("sel");      // quantity, unit price, line total in the list
        QTest::addColumn<qint64>("hargaSatuan");
        QTest::addColumn<qint64>("totalHarga");
        QTest::newRow("as entered") << "" << "" << QStringList{"3", "333", "1.000"} << qint64(333) << qint64(1000);
        QTest::newRow("line total changed") << "" << "3.000" << QStringList{"3", "1.000", "3.000"} << qint64(1000)
                                            << qint64(3000);
        QTest::newRow("quantity changed") << "4" << "" << QStringList{"4", "250", "1.000"} << qint64(250)
                                          << qint64(1000);
        // 1004 / 8 = 125.5, and the half rounds up to 126; the shown 333 from the earlier Enter is
        // not used.
        QTest::newRow("both changed, half rounds up") << "8" << "1.004" << QStringList{"8", "126", "1.004"}
                                                      << qint64(126) << qint64(1004);
    }
    void unitPriceIsThatOfTheLineAsAdded()
    {
        QFETCH(QString, jumlahUbah);
        QFETCH(QString, totalUbah);
        QFETCH(QStringList, sel);
        QFETCH(qint64, hargaSatuan);
        QFETCH(qint64, totalHarga);
        Fixture fx;
        TokoPembelian toko(fx);
        fSupply& f = bukaSupply(fx);
        isiPembelian(fx, f, "U-1", "sumber", {});
        pilihProduk(fx, f, "kopi");
        QTest::keyClicks(f.ui.Text5, "3");
        QTest::keyClick(f.ui.Text5, Qt::Key_Return);
        QTest::keyClicks(f.ui.Text9, "1.000");
        QTest::keyClick(f.ui.Text9, Qt::Key_Return);
        QCOMPARE(f.ui.Text10->text(), QStringLiteral("333"));
        // The boxes are refilled after the Enter that showed 333; selectAll makes the typed text
        // replace the old value instead of being appended to it.
        for (auto [box, teks] : {std::pair{f.ui.Text5, jumlahUbah}, std::pair{f.ui.Text9, totalUbah}}) {
            if (teks.isEmpty()) continue;
            box->setFocus();
            box->selectAll();
            QTest::keyClicks(box, teks);
        }
        tekan(f, Qt::Key_F4);
        QCOMPARE(baris(f.ui.ListView1, 0).mid(3, 3), sel);
        // The payment equals the line total, so the save asks no underpaid question and the
        // success message comes last.
        bayar(f, sel[2]);
        QCOMPARE(fx.lastMessage(), kBerhasil);
        const qint64 id = fx.db().scalar("Select id_supply From Supply");
        QCOMPARE(detail(fx, id), QStringList{QStringLiteral("%1 %2 %3 %4").arg(toko.kopi).arg(sel[0]).arg(hargaSatuan).arg(totalHarga)});
        QCOMPARE(hargaBeli(fx, toko.kopi), hargaSatuan);
        QCOMPARE(fx.db().scalar("Select total_tagihan From Supply"), totalHarga);
    }

    // Without Enter in the line-total box the line is added with its unit
    // price all the same; a product listed already is refused; a product gone
    // is not added.
    void unitPriceAndTheListedProducts()
    {
        Fixture fx;
        TokoPembelian toko(fx);
        fSupply& f = bukaSupply(fx);
        pilihProduk(fx, f, "kopi");
        f.ui.Text5->setText("4");
        f.ui.Text9->setText("1000");
        // setText goes round the Enter handler, so no unit price is shown yet; the add with F4
        // still works it out from 1000 / 4 = 250.
        QCOMPARE(f.ui.Text10->text(), QStringLiteral("0"));   // not yet
        tekan(f, Qt::Key_F4);
        QCOMPARE(baris(f.ui.ListView1, 0).mid(3, 3), (QStringList{"4", "250", "1.000"}));

        // The same product again.
        tambahBaris(fx, f, "kopi", "1", "50");
        QCOMPARE(fx.messageTexts(), QStringList{"Produk Kopi sudah ada! Pilih produk lainnya!"});
        QCOMPARE(f.ui.ListView1->count(), 1);
        QVERIFY(f.ui.Text4->text().isEmpty());
        QCOMPARE(f.ui.Text5->text(), QStringLiteral("0"));
        QCOMPARE(f.idBarang, qint64(0));
        QCOMPARE(focusName(&f), QStringLiteral("Command8"));

        // A product deleted after it was chosen: nothing added, nothing said.
        fx.messages.clear();
        pilihProduk(fx, f, "gula");
        // The product is removed from the table after it has been chosen, so the add finds it
        // missing, adds nothing and shows no message; the boxes keep Gula and the unit price 700.
        fx.db().execute("Delete From Barang Where id_barang = ?", {toko.gula});
        QTest::keyClicks(f.ui.Text5, "1");
        QTest::keyClicks(f.ui.Text9, "700");
        QTest::keyClick(f.ui.Text9, Qt::Key_Return);
        tekan(f, Qt::Key_F4);
        QVERIFY(fx.messages.empty());
        QCOMPARE(f.ui.ListView1->count(), 1);
        QCOMPARE(f.ui.Text4->text(), QStringLiteral("Gula"));
        QCOMPARE(f.ui.Text10->text(), QStringLiteral("700"));
    }

    // "&Hapus [F5]" removes a line only when the user picked it.
    void removingALine()
    {
        Fixture fx;
        TokoPembelian toko(fx);
        fSupply& f = bukaSupply(fx);
        // F5 on an empty list warns and sends the focus to the product button instead of the list.
        tekan(f, Qt::Key_F5);
        QCOMPARE(fx.messageTexts(), QStringList{"Daftar Supply masih kosong!"});
        QCOMPARE(focusName(&f), QStringLiteral("Command8"));

        tambahBaris(fx, f, "kopi", "1", "1000");
        tambahBaris(fx, f, "teh", "2", "3000");
        // A payment is set so the later removals can show the owed amount moving with the total.
        f.ui.Text3->setText("500");
        const QString belum = QStringLiteral("Data yang ingin dihapus belum dipilih, klik pada daftar!");
        // Right after adding, the first row is selected but not picked.
        fx.messages.clear();
        tekan(f, Qt::Key_F5);
        QCOMPARE(fx.messageTexts(), QStringList{belum});
        QCOMPARE(focusName(&f), QStringLiteral("ListView1"));
        QCOMPARE(f.ui.ListView1->count(), 2);

        // Picked, then a product chosen for a new line: no longer a pick.
        klikBaris(f.ui.ListView1, 1);
        QCOMPARE(f.idBarang, toko.teh);
        pilihProduk(fx, f, "beras");
        fx.messages.clear();
        tekan(f, Qt::Key_F5);
        QCOMPARE(fx.messageTexts(), QStringList{belum});
        QCOMPARE(f.ui.ListView1->count(), 2);

        // Picked with a click: that line goes.
        fx.messages.clear();
        hapusBaris(f, 1);
        QVERIFY(fx.messages.empty());
        QCOMPARE(kolom(f.ui.ListView1, 0), QStringList{"Kopi"});
        // With Teh gone only Kopi's 1000 remains, and the owed amount 1000 - 500 = 500.
        QCOMPARE(f.total, qint64(1000));
        QCOMPARE(f.ui.Label10->text(), QStringLiteral("Rp. 1.000,-"));
        QCOMPARE(f.ui.Text7->text(), QStringLiteral("500"));
        QCOMPARE(f.idBarang, qint64(0));
        tekan(f, Qt::Key_F5);   // the pick is used up
        QCOMPARE(fx.messageTexts(), QStringList{belum});

        // Picked with the arrow keys, the only line: the owed amount shows the payment negative.
        fx.messages.clear();
        // The list now holds Kopi and Gula. Down on the focused list picks Gula, which F5 removes,
        // and hapusBaris then clicks and removes Kopi.
        tambahBaris(fx, f, "gula", "1", "2000");
        f.ui.ListView1->setFocus();
        QTest::keyClick(f.ui.ListView1, Qt::Key_Down);
        QCOMPARE(f.idBarang, toko.gula);
        tekan(f, Qt::Key_F5);
        hapusBaris(f, 0);
        QVERIFY(fx.messages.empty());
        QCOMPARE(f.ui.ListView1->count(), 0);
        QCOMPARE(f.ui.Label10->text(), QStringLiteral("Rp. 0,-"));
        // The total is 0 and the payment 500, so the owed amount 0 - 500 is shown as -500 instead
        // of being clamped.
        QCOMPARE(f.ui.Text7->text(), QStringLiteral("-500"));
        f.ui.Text3->setText("0");
        QCOMPARE(f.ui.Text7->text(), QStringLiteral("0"));
    }

    void amountStillOwedFollowsThePayment_data()
    {
        QTest::addColumn<QString>("bayar");
        QTest::addColumn<QString>("kurang");
        // The total is 1000 from one Kopi line, and the owed amount is 1000 minus the payment,
        // dots in the payment being thousands separators.
        QTest::newRow("nothing paid") << "0" << "1.000";
        QTest::newRow("paid more") << "1.500" << "-500";
        QTest::newRow("paid more, no dots") << "1500" << "-500";
        QTest::newRow("paid in full") << "1000" << "0";
        QTest::newRow("part paid") << "1" << "999";
    }
    void amountStillOwedFollowsThePayment()
    {
        QFETCH(QString, bayar);
        QFETCH(QString, kurang);
        Fixture fx;
        TokoPembelian toko(fx);
        fSupply& f = bukaSupply(fx);
        tambahBaris(fx, f, "kopi", "3", "1.000");
        tekan(f, Qt::Key_F6);
        // F6 selects the "0" in the payment box so the typed payment replaces it.
        QCOMPARE(f.ui.Text3->selectedText(), QStringLiteral("0"));
        QTest::keyClicks(f.ui.Text3, bayar);
        QCOMPARE(f.ui.Text7->text(), kurang);
        // Emptying the box leaves "0" in it, selected.
        f.ui.Text3->selectAll();
        // Backspace on the whole text would leave the box empty; the window puts "0" back,
        // selected, and the owed amount returns to the full 1000.
        QTest::keyClick(f.ui.Text3, Qt::Key_Backspace);
        QCOMPARE(f.ui.Text3->text(), QStringLiteral("0"));
        QCOMPARE(f.ui.Text3->selectedText(), QStringLiteral("0"));
        QCOMPARE(f.ui.Text7->text(), QStringLiteral("1.000"));
    }

    void saveRefusals_data()
    {
        QTest::addColumn<QString>("kasus");
        QTest::addColumn<QStringList>("pesan");
        QTest::addColumn<QString>("fokus");
        QTest::newRow("no invoice number") << "nota" << QStringList{"Nomer nota tidak boleh kosong!"} << "Text1";
        QTest::newRow("no supplier") << "supplier" << QStringList{"Pilih nama supplier!"} << "Command2";
        QTest::newRow("no lines") << "daftar"
                                  << QStringList{"Daftar Supply masih kosong, tidak ada data yang akan disimpan!"} << "Text3";
        QTest::newRow("paid more") << "lebih"
                                   << QStringList{"Jumlah Pembayaran LEBIH dari yang harus anda bayar. \rSilahkan CEK KEMBALI."}
                                   << "Text3";
        QTest::newRow("paid less, No")
            << "kurang" << QStringList{"Jumlah Pembayaran KURANG dari yang harus anda bayar. \rApakah anda ingin melanjutkan?"}
            << "Text3";
        QTest::newRow("payment not a number")
            << "bayar" << QStringList{"Jumlah Pembayaran tidak valid! Tulis angka rupiah, misalnya 15000 atau 15.000."}
            << "Text3";
    }
    void saveRefusals()
    {
        QFETCH(QString, kasus);
        QFETCH(QStringList, pesan);
        QFETCH(QString, fokus);
        Fixture fx;
        TokoPembelian toko(fx);
        fSupply& f = bukaSupply(fx);
        // One line for 3000 is entered first. Only the "nota" case passes an empty number, and its
        // box is cleared again in case the window filled it.
        isiPembelian(fx, f, kasus == "nota" ? "" : "B-1", "sumber", {{"kopi", "2", "3.000"}});
        if (kasus == "nota") f.ui.Text1->clear();
        if (kasus == "supplier") {   // the lookup closed without a choice empties the supplier
            // Unloading the lookup without a choice empties the chosen supplier; F2 opens it from
            // the keyboard.
            fx.whenShown<fDaftarSupplier>([](fDaftarSupplier& d) { d.unload(); });
            tekan(f, Qt::Key_F2);
        }
        if (kasus == "daftar") hapusBaris(f, 0);
        // The underpaid question is answered No, which stops the save at the question.
        if (kasus == "kurang") fx.answerNo();
        fx.messages.clear();
        // Against the total 3000: 3001 pays too much, 2999 too little, "3.00" is no rupiah amount
        // and 3000 is exact, so the other cases fail on their own check.
        bayar(f, kasus == "lebih" ? "3001" : kasus == "kurang" ? "2999" : kasus == "bayar" ? "3.00" : "3000");
        QCOMPARE(fx.messageTexts(), pesan);
        QCOMPARE(focusName(&f), fokus);
        // When the focus goes back to the payment box its whole text is selected for retyping; the
        // "daftar" case is left out of this check.
        if (fokus == "Text3" && kasus != "daftar") QCOMPARE(f.ui.Text3->selectedText(), f.ui.Text3->text());
        const gui::MsgBoxCall& m = fx.messages[0];
        if (kasus == "lebih" || kasus == "kurang") {
            QCOMPARE(m.icon, gui::Icon::None);
            QCOMPARE(m.title, QStringLiteral("Konfirmasi"));
            // Overpaying only informs with Ok; underpaying asks Yes/No, so the user may still
            // store an unpaid remainder.
            QCOMPARE(m.buttons, kasus == "kurang" ? gui::Buttons::YesNo : gui::Buttons::Ok);
        } else {
            QCOMPARE(m.icon, gui::Icon::Exclamation);
            QCOMPARE(m.title, QStringLiteral("Perhatian!"));
        }
        // Each refusal happens before writing, so nothing is stored and Kopi's stock is unchanged.
        QCOMPARE(fx.count("Supply"), qint64(0));
        QCOMPARE(stok(fx, toko.kopi), 10.0);
        QCOMPARE(f.ui.Text1->text(), kasus == "nota" ? QString() : QStringLiteral("B-1"));
    }

    void underpaidAskedAndTheRemainderStored()
    {
        Fixture fx;
        TokoPembelian toko(fx);
        fSupply& f = bukaSupply(fx);
        // The total is 3000 + 95000 = 98000; paying 50000 leaves 48000 owed, which is stored in
        // kurang_bayar.
        isiPembelian(fx, f, "C-9", "sumber", {{"kopi", "2", "3.000"}, {"beras", "10", "95.000"}});
        fx.answerYes();
        bayar(f, "50.000");
        QCOMPARE(fx.messageTexts(),
                 (QStringList{"Jumlah Pembayaran KURANG dari yang harus anda bayar. \rApakah anda ingin melanjutkan?",
                              kBerhasil}));
        db::Recordset h = fx.db().query("Select total_tagihan, sudah_bayar, kurang_bayar, id_supplier From Supply");
        QCOMPARE((QList<qint64>{h(0).toInt64(), h(1).toInt64(), h(2).toInt64(), h(3).toInt64()}),
                 (QList<qint64>{98000, 50000, 48000, toko.sumber}));
        // Beras rises 40 + 10 = 50, and its purchase price becomes 95000 / 10 = 9500.
        QCOMPARE(stok(fx, toko.beras), 50.0);
        QCOMPARE(hargaBeli(fx, toko.beras), qint64(9500));
        cekKosong(f);
    }

    // A stored purchase brought back, one line removed, another's quantity
    // changed and a new one added: the stock moves by the difference only.
    void changedPurchaseMovesStockByTheDifference()
    {
        Fixture fx;
        TokoPembelian toko(fx);
        fSupply& f = bukaSupply(fx);
        // First save: Kopi 10 + 5 = 15, Teh 2.5 + 4 = 6.5, Gula 0 + 2 = 2; the total is 5000 +
        // 8000 + 30000 = 43000, and the 20000 paid needs the queued yes.
        isiPembelian(fx, f, "D-1", "sumber", {{"kopi", "5", "5.000"}, {"teh", "4", "8.000"}, {"gula", "2", "30.000"}});
        fx.answerYes();
        bayar(f, "20.000");
        QCOMPARE((QList<double>{stok(fx, toko.kopi), stok(fx, toko.teh), stok(fx, toko.gula)}),
                 (QList<double>{15, 6.5, 2}));
        const qint64 id = fx.db().scalar("Select id_supply From Supply");
        fx.messages.clear();

        // Brought back: the header from the list, the lines with today's stock.
        const QDateTime tanggal = QDateTime::fromString("2024-03-01 08:30:00", "yyyy-MM-dd HH:mm:ss");
        // The stored date is changed directly so the check below proves that the date comes back
        // from the table, not from the clock.
        fx.db().execute("Update Supply Set tgl_nota = '2024-03-01 08:30:00'");
        bawaKembali(fx, f, 0);
        QVERIFY(!fDaftarSupply::exists());
        QCOMPARE(f.idSupply, id);
        QCOMPARE(f.ui.Text1->text(), QStringLiteral("D-1"));
        QCOMPARE(f.ui.DTPicker1->dateTime(), tanggal);
        QCOMPARE(f.ui.Text2->text(), QStringLiteral("CV Sumber"));
        QCOMPARE(f.idSupplier, toko.sumber);
        QCOMPARE(f.total, qint64(43000));
        QCOMPARE(f.ui.Label10->text(), QStringLiteral("Rp. 43.000,-"));
        QCOMPARE(f.ui.Text3->text(), QStringLiteral("20.000"));
        // The owed amount is recomputed on bringing back: 43000 - 20000 = 23000.
        QCOMPARE(f.ui.Text7->text(), QStringLiteral("23.000"));
        // Teh's unit price is 8000 / 4 = 2000, and the stock column shows today's 6,5, not the
        // stock from before the first save.
        QCOMPARE(baris(f.ui.ListView1, 1),
                 (QStringList{"Teh", "Minuman", "Pcs", "4", "2.000", "8.000", QString::number(toko.teh), "6,5"}));
        QCOMPARE(kolom(f.ui.ListView1, 0), (QStringList{"Kopi", "Teh", "Gula"}));
        // Bringing back changes nothing.
        QCOMPARE((QList<double>{stok(fx, toko.kopi), stok(fx, toko.teh), stok(fx, toko.gula)}),
                 (QList<double>{15, 6.5, 2}));

        // Teh removed; Gula 2 -> 7 (removed and added again); Beras new.
        hapusBaris(f, 1);
        hapusBaris(f, 1);
        tambahBaris(fx, f, "gula", "7", "70.000");
        tambahBaris(fx, f, "beras", "1", "9.900");
        // The new total is 5000 + 70000 + 9900 = 84900.
        QCOMPARE(f.ui.Label10->text(), QStringLiteral("Rp. 84.900,-"));
        f.ui.Text1->setText("D-1b");
        // Two yes answers are queued: one for the underpaid question, one for the question about
        // changing the stored purchase, in that order.
        fx.answerYes(2);   // underpaid, then the change
        bayar(f, "20.000");
        QCOMPARE(fx.messageTexts(),
                 (QStringList{"Jumlah Pembayaran KURANG dari yang harus anda bayar. \rApakah anda ingin melanjutkan?",
                              "Apakah anda ingin mengubah Data Pembelian?", kBerhasil}));
        QCOMPARE(fx.messages[1].title, QStringLiteral("Konfirmasi"));
        QCOMPARE(fx.messages[1].icon, gui::Icon::None);

        QCOMPARE(fx.count("Supply"), qint64(1));
        db::Recordset h = fx.db().query("Select id_supply, no_nota, tgl_nota, total_tagihan, sudah_bayar, kurang_bayar "
                                        "From Supply");
        // The change keeps the same id_supply and the old date, and the new invoice number
        // replaces the old one; 84900 - 20000 = 64900 is owed.
        QCOMPARE(h(0).toInt64(), id);
        QCOMPARE(h(1).toString(), QStringLiteral("D-1b"));
        QCOMPARE(h(2).toString(), QStringLiteral("2024-03-01 08:30:00"));
        QCOMPARE((QList<qint64>{h(3).toInt64(), h(4).toInt64(), h(5).toInt64()}), (QList<qint64>{84900, 20000, 64900}));
        QCOMPARE(detail(fx, id), (QStringList{QStringLiteral("%1 5 1000 5000").arg(toko.kopi),
                                              QStringLiteral("%1 7 10000 70000").arg(toko.gula),
                                              QStringLiteral("%1 1 9900 9900").arg(toko.beras)}));
        // Opening stock plus the stored quantities, each product exactly once.
        QCOMPARE((QList<double>{stok(fx, toko.kopi), stok(fx, toko.teh), stok(fx, toko.gula), stok(fx, toko.beras)}),
                 (QList<double>{15, 2.5, 7, 41}));
        // The removed line's product keeps the price of the first save.
        QCOMPARE((QList<qint64>{hargaBeli(fx, toko.kopi), hargaBeli(fx, toko.teh), hargaBeli(fx, toko.gula),
                                hargaBeli(fx, toko.beras)}),
                 (QList<qint64>{1000, 2000, 10000, 9900}));
        cekKosong(f);
        QCOMPARE(focusName(&f), QStringLiteral("Text1"));

        // Brought back and saved unchanged: the stock stays; declined: nothing changes.
        fx.messages.clear();
        bawaKembali(fx, f, 0);
        // Saved without changes: No to the underpaid question stops at once and only that question
        // is shown.
        fx.answerNo();
        tekan(f, Qt::Key_F7);
        QCOMPARE(fx.messageTexts(),
                 (QStringList{"Jumlah Pembayaran KURANG dari yang harus anda bayar. \rApakah anda ingin melanjutkan?"}));
        fx.answerYes();
        // Yes then No declines the change: the window keeps the purchase, with idSupply still set
        // and the focus on the invoice box.
        fx.answerNo();
        tekan(f, Qt::Key_F7);
        QCOMPARE(focusName(&f), QStringLiteral("Text1"));
        QCOMPARE(f.idSupply, id);
        // Two yes answers save the unchanged purchase; every difference is zero, so the stock and
        // the three detail rows stay as they were.
        fx.answerYes(2);
        tekan(f, Qt::Key_F7);
        QCOMPARE(fx.lastMessage(), kBerhasil);
        QCOMPARE((QList<double>{stok(fx, toko.kopi), stok(fx, toko.teh), stok(fx, toko.gula), stok(fx, toko.beras)}),
                 (QList<double>{15, 2.5, 7, 41}));
        QCOMPARE(fx.count("Detail_Supply"), qint64(3));
    }

    // Closing the list without a choice leaves an empty window: a new purchase.
    void bringingBackWithoutAChoice()
    {
        Fixture fx;
        TokoPembelian toko(fx);
        fSupply& f = bukaSupply(fx);
        isiPembelian(fx, f, "E-1", "sumber", {{"kopi", "1", "100"}});
        // E-1 is stored. E-2 is only entered, so the list of stored purchases holds one row and
        // Esc closes it without a choice.
        bayar(f, "100");
        isiPembelian(fx, f, "E-2", "sumber", {{"teh", "1", "100"}});
        fx.whenShown<fDaftarSupply>([](fDaftarSupply& d) {
            QCOMPARE(d.ui.ListView1->count(), 1);
            QTest::keyClick(d.ui.ListView1, Qt::Key_Escape);
        });
        QTest::mouseClick(f.ui.Command12, Qt::LeftButton);
        QVERIFY(!fDaftarSupply::exists());
        // Closing the list without a choice empties the window, so E-2 is dropped and E-3 is saved
        // as a new purchase: two Supply rows, Kopi 11 and Beras 41.
        cekKosong(f);
        isiPembelian(fx, f, "E-3", "sumber", {{"beras", "1", "100"}});
        bayar(f, "100");
        QCOMPARE(fx.count("Supply"), qint64(2));
        QCOMPARE(stok(fx, toko.kopi), 11.0);
        QCOMPARE(stok(fx, toko.beras), 41.0);
    }

    // A line whose product is gone refuses the whole save, new or changed:
    // nothing is stored and the window keeps what was typed.
    void productGoneRefusesTheWholeSave()
    {
        Fixture fx;
        TokoPembelian toko(fx);
        fSupply& f = bukaSupply(fx);
        isiPembelian(fx, f, "F-1", "sumber", {{"kopi", "1", "100"}, {"teh", "2", "200"}, {"gula", "3", "300"}});
        // Teh is deleted between entering and saving; the check runs over every line before
        // anything is written, so no row and no stock change is stored.
        fx.db().execute("Delete From Barang Where id_barang = ?", {toko.teh});
        fx.messages.clear();
        bayar(f, "600");
        QCOMPARE(fx.messageTexts(),
                 QStringList{"Produk Teh tidak ada lagi di Data Produk. Data pembelian tidak disimpan!"});
        QCOMPARE(fx.messages[0].icon, gui::Icon::Exclamation);
        QCOMPARE(fx.count("Supply"), qint64(0));
        QCOMPARE(fx.count("Detail_Supply"), qint64(0));
        QCOMPARE(stok(fx, toko.kopi), 10.0);
        QCOMPARE(hargaBeli(fx, toko.kopi), qint64(900));
        QCOMPARE(f.ui.Text1->text(), QStringLiteral("F-1"));
        QCOMPARE(f.ui.ListView1->count(), 3);
        // The line with the missing product, Teh in row 1, is left selected.
        QCOMPARE(f.ui.ListView1->selectedRow(), 1);
        QCOMPARE(f.ui.Text3->text(), QStringLiteral("600"));
        QCOMPARE(f.idSupply, qint64(0));

        // Without that line it is stored; then changed with a product gone.
        fx.messages.clear();
        hapusBaris(f, 1);
        // Without Teh the total is 100 + 300 = 400, paid in full, so F7 saves at once.
        f.ui.Text3->setText("400");
        tekan(f, Qt::Key_F7);
        QCOMPARE(fx.lastMessage(), kBerhasil);
        const qint64 id = fx.db().scalar("Select id_supply From Supply");
        bawaKembali(fx, f, 0);
        tambahBaris(fx, f, "beras", "5", "500");
        // The changed purchase would be Gula and Beras with Kopi removed; Gula is then deleted, so
        // the change is refused and the stored lines, Kopi 11, Beras 40 and the total 400 all
        // stay.
        hapusBaris(f, 0);   // Kopi out
        fx.db().execute("Delete From Barang Where id_barang = ?", {toko.gula});
        fx.messages.clear();
        fx.answerYes(2);
        tekan(f, Qt::Key_F7);
        QCOMPARE(fx.lastMessage(), QStringLiteral("Produk Gula tidak ada lagi di Data Produk. Data pembelian tidak disimpan!"));
        QCOMPARE(detail(fx, id), (QStringList{QStringLiteral("%1 1 100 100").arg(toko.kopi),
                                              QStringLiteral("%1 3 100 300").arg(toko.gula)}));
        QCOMPARE(stok(fx, toko.kopi), 11.0);
        QCOMPARE(stok(fx, toko.beras), 40.0);
        QCOMPARE(fx.db().scalar("Select total_tagihan From Supply"), qint64(400));
        // The refused change keeps the window as the brought-back purchase, with its id, so it can
        // be saved again once fixed.
        QCOMPARE(f.idSupply, id);
        QCOMPARE(kolom(f.ui.ListView1, 0), (QStringList{"Gula", "Beras"}));
    }

    // A database failure half way through the save rolls everything back and
    // keeps the window as it was.
    void failedSaveRollsBackAndKeepsTheWindow()
    {
        Fixture fx;
        TokoPembelian toko(fx);
        fSupply& f = bukaSupply(fx);
        isiPembelian(fx, f, "G-1", "sumber", {{"kopi", "1", "100"}, {"teh", "2", "200"}});
        // The first save sets Kopi 10 + 1 = 11 and Teh 2.5 + 2 = 4.5.
        bayar(f, "300");
        const qint64 id = fx.db().scalar("Select id_supply From Supply");

        // The last product's update fails (after the header, lines and first update).
        fx.db().execute("Create Trigger gagal Before Update Of stok On Barang When new.id_barang = " +
                        QByteArray::number(toko.beras) + " Begin Select Raise(Abort, 'disk penuh'); End");
        fx.closeDb();
        isiPembelian(fx, f, "G-2", "makmur", {{"kopi", "1", "100"}, {"beras", "2", "200"}});
        fx.messages.clear();
        bayar(f, "300");
        // The rollback undoes those writes: still one Supply row and two details, Kopi stays at
        // 11, and one error box is shown.
        QCOMPARE(fx.messages.size(), size_t(1));
        QVERIFY2(fx.lastMessage().startsWith("Nomor Error : ") && fx.lastMessage().contains("disk penuh") &&
                     fx.lastMessage().endsWith("\rData pembelian tidak disimpan."),
                 qPrintable(fx.lastMessage()));
        QCOMPARE(fx.count("Supply"), qint64(1));
        QCOMPARE(fx.count("Detail_Supply"), qint64(2));
        QCOMPARE(stok(fx, toko.kopi), 11.0);
        QCOMPARE(f.ui.Text1->text(), QStringLiteral("G-2"));
        QCOMPARE(f.ui.Text2->text(), QStringLiteral("PT Makmur"));
        QCOMPARE(f.ui.ListView1->count(), 2);
        QCOMPARE(f.idSupply, qint64(0));

        // The same for a change: the header, the old lines and the stock stay.
        f.ui.Command11->click();
        // The changed purchase removes Kopi and adds Beras, so Beras's stock update fails again;
        // Kopi is not taken back to 10 and the total stays 300.
        bawaKembali(fx, f, 0);
        tambahBaris(fx, f, "beras", "1", "150");
        hapusBaris(f, 0);
        fx.messages.clear();
        fx.answerYes(2);
        tekan(f, Qt::Key_F7);
        QVERIFY(fx.lastMessage().endsWith("\rData pembelian tidak disimpan."));
        QCOMPARE(fx.db().scalar("Select total_tagihan From Supply"), qint64(300));
        QCOMPARE(detail(fx, id), (QStringList{QStringLiteral("%1 1 100 100").arg(toko.kopi),
                                              QStringLiteral("%1 2 100 200").arg(toko.teh)}));
        QCOMPARE((QList<double>{stok(fx, toko.kopi), stok(fx, toko.teh), stok(fx, toko.beras)}),
                 (QList<double>{11, 4.5, 40}));
        QCOMPARE(f.idSupply, id);
        QCOMPARE(kolom(f.ui.ListView1, 0), (QStringList{"Teh", "Beras"}));

        // Once the fault is gone the same window stores the change.
        fx.db().execute("Drop Trigger gagal");
        fx.closeDb();
        fx.answerYes(2);
        tekan(f, Qt::Key_F7);
        QCOMPARE(fx.lastMessage(), kBerhasil);
        QCOMPARE((QList<double>{stok(fx, toko.kopi), stok(fx, toko.teh), stok(fx, toko.beras)}),
                 (QList<double>{10, 4.5, 41}));
    }

    // Another workstation holds the database past the waiting time (a long
    // report, say; the wait is shortened here): the save says the database is
    // busy, stores nothing and keeps the purchase; once the database is free
    // the same save goes through.
    void aSaveLockedPastTheWaitIsToldAndKept()
    {
        Fixture fx;
        TokoPembelian toko(fx);
        fSupply& f = bukaSupply(fx);
        // Restores the earlier busy timeout when the test ends, also when a failed QCOMPARE
        // returns early.
        struct Pulihkan {
            int ms;
            ~Pulihkan() { db::setBusyTimeout(ms); }
        } pulihkan{db::busyTimeout()};
        // The wait is cut to 300 ms so the locked save gives up quickly.
        db::setBusyTimeout(300);
        // The statement is held in an optional so it can be destroyed in the middle of the test; a
        // step that has started and is not finished keeps a read open on the database, which makes
        // the window's write wait.
        std::optional<db::Statement> baca(fx.db().prepare("Select id_barang From Barang"));
        QVERIFY(baca->step());
        isiPembelian(fx, f, "K-1", "sumber", {{"kopi", "1", "100"}, {"teh", "2", "200"}});
        fx.messages.clear();
        bayar(f, "300");
        // The save reports the busy database with the Informasi title instead of an error, and
        // neither table gets a row.
        QCOMPARE(fx.messageTexts(), QStringList{Pesan::kDatabaseSibuk});
        QCOMPARE(fx.messages[0].title, QStringLiteral("Informasi"));
        QCOMPARE(fx.count("Supply") + fx.count("Detail_Supply"), qint64(0));
        QCOMPARE(stok(fx, toko.kopi), 10.0);
        QCOMPARE(f.ui.Text1->text(), QStringLiteral("K-1"));
        QCOMPARE(kolom(f.ui.ListView1, 0), (QStringList{"Kopi", "Teh"}));
        QCOMPARE(f.idSupply, qint64(0));

        // Destroying the statement ends the read, so the same F7 then stores the purchase.
        baca.reset();
        fx.messages.clear();
        tekan(f, Qt::Key_F7);
        QCOMPARE(fx.messageTexts(), QStringList{kBerhasil});
        QCOMPARE(fx.count("Supply"), qint64(1));
        QCOMPARE(fx.count("Detail_Supply"), qint64(2));
        QCOMPARE(stok(fx, toko.kopi), 11.0);
    }

    void closingAsksEveryWay_data()
    {
        QTest::addColumn<QString>("cara");
        QTest::newRow("Keluar") << "Keluar";
        QTest::newRow("Esc") << "Esc";
        QTest::newRow("close box") << "close box";
    }
    void closingAsksEveryWay()
    {
        QFETCH(QString, cara);
        Fixture fx;
        TokoPembelian toko(fx);
        fSupply& f = bukaSupply(fx);
        isiPembelian(fx, f, "H-1", "sumber", {{"kopi", "1", "100"}});
        // The three ways of closing are Keluar, Esc in a box and the sub-window's close box; each
        // asks the same question.
        const auto tutup = [&] {
            if (cara == "Keluar")
                QTest::mouseClick(f.ui.Command4, Qt::LeftButton);
            else if (cara == "Esc")
                QTest::keyClick(f.ui.Text5, Qt::Key_Escape);
            else
                f.subWindow()->close();
        };
        // No keeps the window with its line; the yes on the second attempt closes it, and nothing
        // entered is stored.
        fx.answerNo();
        tutup();
        QCOMPARE(fx.messageTexts(), QStringList{"Anda yakin ingin keluar?"});
        QCOMPARE(fx.messages[0].title, QStringLiteral("Konfirmasi"));
        QCOMPARE(fx.messages[0].buttons, gui::Buttons::YesNo);
        QVERIFY(fSupply::exists());
        QCOMPARE(f.ui.ListView1->count(), 1);
        fx.answerYes();
        tutup();
        QVERIFY(!fSupply::exists());
        QCOMPARE(fx.count("Supply"), qint64(0));
    }

    void editorsThroughTheAccessCheck_data()
    {
        QTest::addColumn<QString>("tombol");
        QTest::addColumn<QString>("hak");
        QTest::addColumn<QString>("jendela");   // "" = none opens
        QTest::newRow("product editor") << "Command5" << "Data Produk" << "fBarang";
        QTest::newRow("product editor, no right") << "Command5" << "" << "";
        QTest::newRow("supplier editor") << "Command7" << "Data Supplier" << "fSupplier";
        QTest::newRow("supplier editor, no right") << "Command7" << "" << "";
        QTest::newRow("price editor") << "Command9" << "Data Harga Jual" << "fHarga";
        // The price editor needs "Data Harga Jual" itself; "Data Produk" alone is refused.
        QTest::newRow("price editor, no right") << "Command9" << "Data Produk" << "";
    }
    void editorsThroughTheAccessCheck()
    {
        QFETCH(QString, tombol);
        QFETCH(QString, hak);
        QFETCH(QString, jendela);
        Fixture fx;
        TokoPembelian toko(fx);
        // The rights listed are given to the user the window is opened with; an empty list gives
        // none.
        fSupply& f = bukaSupply(fx, hak.isEmpty() ? QStringList() : QStringList{hak});
        pilihProduk(fx, f, "kopi");
        QTest::mouseClick(f.findChild<QPushButton*>(tombol), Qt::LeftButton);
        // A right is needed for all three buttons, and Command9 accepts only "Data Harga Jual".
        const bool diizinkan = !hak.isEmpty() && (tombol != "Command9" || hak == "Data Harga Jual");
        QCOMPARE(fx.messageTexts(),
                 diizinkan ? QStringList() : QStringList{"Anda tidak diijinkan untuk mengakses menu ini!"});
        QVERIFY(modeForm.isEmpty());
        if (!jendela.isEmpty()) {
            // The editor that should open is found by class, and it must be visible as a non-modal
            // sub-window.
            gui::Form* e = jendela == "fBarang"     ? static_cast<gui::Form*>(fBarang::existing())
                           : jendela == "fSupplier" ? static_cast<gui::Form*>(fSupplier::existing())
                                                    : static_cast<gui::Form*>(fHarga::existing());
            QVERIFY(e && e->isVisible());
            QVERIFY(!e->isShownModal());
            QVERIFY(e->subWindow());
        } else {
            QVERIFY(!fBarang::existing() || !fBarang::existing()->isVisible());
            QVERIFY(!fSupplier::existing() || !fSupplier::existing()->isVisible());
            QVERIFY(!fHarga::existing() || !fHarga::existing()->isVisible());
        }
        // "Update Data Produk" resets the line first, whatever the check says.
        QCOMPARE(f.ui.Text4->text(), tombol == "Command5" ? QString() : QStringLiteral("Kopi"));
        QCOMPARE(f.stokC, QStringLiteral("10"));
    }

    void refreshReadsThePlainPurchasePrice()
    {
        Fixture fx;
        TokoPembelian toko(fx);
        fSupply& f = bukaSupply(fx);
        // With no product chosen the refresh does nothing: the price stays "0" and the focus stays
        // on the invoice box.
        f.ui.Command10->click();   // no product: nothing
        QCOMPARE(f.ui.Text6->text(), QStringLiteral("0"));
        QCOMPARE(focusName(&f), QStringLiteral("Text1"));
        pilihProduk(fx, f, "gula");
        QCOMPARE(f.ui.Text6->text(), QStringLiteral("12.000"));
        fx.db().execute("Update Barang Set harga_beli = 13500 Where id_barang = ?", {toko.gula});
        // The refresh rereads harga_beli and shows it without the thousands dot ("13500"), unlike
        // the formatted "12.000" of the choice, and moves the focus to the add button.
        QTest::mouseClick(f.ui.Command10, Qt::LeftButton);
        QCOMPARE(f.ui.Text6->text(), QStringLiteral("13500"));
        QCOMPARE(focusName(&f), QStringLiteral("Command1"));
        QVERIFY(fx.messages.empty());
    }

    // Pasted text meets the same character rules and limits as typed text.
    void pastedTextIsFiltered_data()
    {
        QTest::addColumn<QString>("kotak");
        QTest::addColumn<QString>("tempel");
        QTest::addColumn<QString>("hasil");
        QTest::newRow("invoice number") << "Text1" << "RQ 12 / 3" << "RQ12/3";
        QTest::newRow("payment") << "Text3" << "Rp 1.500,-" << "1.500";
        // The quantity keeps digits only; "12345" has five, so the whole paste is rejected and the
        // box stays empty.
        QTest::newRow("quantity: digits, four at most") << "Text5" << "1a2.3" << "123";
        QTest::newRow("quantity too long") << "Text5" << "12345" << "";
        QTest::newRow("line total") << "Text9" << "-2.000 x" << "2.000";
    }
    void pastedTextIsFiltered()
    {
        QFETCH(QString, kotak);
        QFETCH(QString, tempel);
        QFETCH(QString, hasil);
        Fixture fx;
        fSupply& f = bukaSupply(fx);
        auto* box = f.findChild<QLineEdit*>(kotak);
        box->setFocus();
        box->clear();
        QApplication::clipboard()->setText(tempel);
        QTest::keySequence(box, QKeySequence::Paste);
        // The payment box would show "0" if pasting left it empty; the other boxes stay empty.
        QCOMPARE(box->text(), hasil.isEmpty() && kotak == "Text3" ? QStringLiteral("0") : hasil);
    }

    // A purchase entered in database A, then B put in use, where the same
    // keys name other records (supplier 1 is "PT Lain", product 1 "Minyak
    // Goreng", and purchase 1 is stored column for column as A's): the
    // window holds a new, empty purchase and tells once that the purchase
    // being entered was emptied; a save then stores nothing into B and tells
    // no success.
    void aPurchaseEnteredIsNeverStoredIntoAnotherDatabase_data()
    {
        barisCaraGanti({"invoice, supplier and a line", "only the supplier, then a line of the new database",
                        "a stored purchase brought back, a line added"});
    }
    void aPurchaseEnteredIsNeverStoredIntoAnotherDatabase()
    {
        QFETCH(int, kasus);
        QFETCH(int, cara);
        Fixture fx;
        isiDatabaseA(fx.db());
        fSupply& f = bukaSupply(fx);
        QString dibayar = QStringLiteral("2700");
        switch (kasus) {
        case 0:
            // Product ids are read from the hidden column, so the line is checked to hold product
            // 1 of database A.
            isiPembelian(fx, f, "RQ-77", "Sumber", {{"Kopi", "3", "2700"}});
            QCOMPARE(kolom(f.ui.ListView1, kIdBarangTes), QStringList{"1"});
            break;
        case 1:
            pilihSupplier(fx, f, "Sumber");
            break;
        case 2:
            bawaKembali(fx, f, 0);
            QCOMPARE(f.idSupply, qint64(1));
            tambahBaris(fx, f, "Beras", "3", "30000");
            // The brought-back purchase already holds a line, and Beras adds a second, so two ids
            // come back.
            QCOMPARE(kolom(f.ui.ListView1, kIdBarangTes), (QStringList{"2", "4"}));
            dibayar = QStringLiteral("32000");
            break;
        }
        QCOMPARE(f.idSupplier, qint64(1));
        QVERIFY(fx.messages.empty());

        const QString b = gantiKeB(fx, CaraGanti(cara), 1);
        // A failed check inside the switching helper only returns from the helper, so the test
        // stops here.
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(fx.lastMessage(), QStringLiteral("Data Pembelian yang sedang diisi belum disimpan dan telah "
                                                  "dikosongkan. Silahkan isi kembali."));
        cekKosong(f);

        fx.messages.clear();
        // A snapshot of every table in B; after the save it must be identical, so nothing was
        // written into B.
        const QStringList isiB = isiSemuaTabel(b);
        if (kasus == 1) {
            tambahBaris(fx, f, "Minyak", "3", "2700");
            QCOMPARE(kolom(f.ui.ListView1, 0), QStringList{"Minyak Goreng"});
        }
        // The yes only matters if the change question appears; it keeps an unanswered question
        // from being the reason nothing is stored.
        fx.answerYes();   // "Apakah anda ingin mengubah Data Pembelian?", were it asked
        bayar(f, dibayar);
        QCOMPARE(isiSemuaTabel(b), isiB);
        QVERIFY(!fx.messageTexts().contains(kBerhasil));
    }

    // The sales and the purchase window open together. Neither holds
    // anything entered: another database tells nothing more, and the sales
    // window proposes its number from the database in use. Both hold an
    // entry: one notice names both.
    void oneNoticeForBothWindows_data()
    {
        barisCaraGanti();
    }
    void oneNoticeForBothWindows()
    {
        QFETCH(int, cara);
        // In Reset mode no second database file is made; the other modes switch to a file built
        // below.
        const bool reset = CaraGanti(cara) == CaraGanti::Reset;
        Fixture fx;
        isiDatabaseA(fx.db());
        fSupply& beli = bukaSupply(fx, {QStringLiteral("Transaksi Penjualan Produk")});
        fUtama::instance().ui.mBarangKeluar->trigger();
        QVERIFY(fSales::exists());
        fSales& jual = fSales::instance();
        // The sales window proposes its invoice number from the database in use, so it changes
        // when the database changes.
        QCOMPARE(jual.ui.Text1->text(), notaHariIni("8"));

        gantiKeB(fx, CaraGanti(cara), 0);
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(jual.ui.Text1->text(), notaHariIni(reset ? "1" : "42"));

        pilihSupplier(fx, beli, "Lain");
        // The customer lookup is confirmed with Enter on its first row so the sales window also
        // holds an entry.
        fx.whenShown<fDaftarCustomer>([](fDaftarCustomer& d) { QTest::keyClick(d.ui.ListView1, Qt::Key_Return); });
        jual.ui.Command2->click();
        QCOMPARE(beli.ui.Text2->text(), QStringLiteral("PT Lain"));
        QCOMPARE(jual.ui.Text2->text(), QStringLiteral("Siti"));
        fx.messages.clear();
        // For modes other than Reset, a second file filled like database A is made to switch back
        // to; Reset passes an empty path.
        const QString a = reset ? QString() : buatDatabaseLain(fx, QStringLiteral("a.db"), isiDatabaseA);
        gantiDatabase(fx, CaraGanti(cara), a, 1);
        QVERIFY(!QTest::currentTestFailed());
        // One notice covers both windows' lost entries, and both supplier and customer boxes are
        // emptied.
        QCOMPARE(fx.lastMessage(), QStringLiteral("Data Pembelian dan Penjualan yang sedang diisi belum disimpan dan "
                                                  "telah dikosongkan. Silahkan isi kembali."));
        QVERIFY(beli.ui.Text2->text().isEmpty());
        QVERIFY(jual.ui.Text2->text().isEmpty());
    }
};

SARVEL_TEST_MAIN(FSupplyTest)
#include "test_fSupply.moc"
