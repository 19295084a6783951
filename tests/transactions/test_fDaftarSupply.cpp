// The saved-purchase list, shown by the purchase window's "Update Data
// Purchasing" button as the user meets it, handing a stored purchase back
// into the real purchase window.
#include "core/Tanggal.h"
#include "tests/support/TestMain.h"
#include "tests/transactions/Pembelian.h"
#include "transactions/fDaftarSupply.h"

#include <QDateTimeEdit>
#include <QFile>

using namespace test;

namespace {

constexpr qint64 kBesar = 5'000'000'000;   // ids beyond 32 bits

// Stores a purchase header with its key given rather than assigned, so tests control the stored
// order and can use keys beyond 32 bits; no lines are added.
qint64 tambahSupply(Fixture& fx, qint64 id, const QString& nota, const QString& tgl, qint64 idSupplier,
                    qint64 totalTagihan, qint64 sudah, qint64 kurang)
{
    fx.db().execute("Insert Into Supply (id_supply, no_nota, tgl_nota, id_supplier, total_tagihan, sudah_bayar, "
                    "kurang_bayar) Values (?, ?, ?, ?, ?, ?, ?)",
                    {id, nota, tgl, idSupplier, totalTagihan, sudah, kurang});
    return id;
}

// All eight columns of row r, the two hidden key columns included.
QStringList baris(const gui::ListView* lv, int r)
{
    QStringList out;
    for (int c = 0; c < 8; ++c) out << lv->text(r, c);
    return out;
}

// n purchases from key `dari` on, two keys apart, of 1.000 each, paid in
// full; every `yatim`-th one's supplier row is gone, the first of them too.
void banyakPembelian(Fixture& fx, qint64 idSupplier, qint64 dari, int n, int yatim)
{
    // One transaction and one prepared statement, so tens of thousands of rows are stored in a
    // single commit.
    db::Transaction tr(fx.db());
    db::Statement st = fx.db().prepare(
        "Insert Into Supply (id_supply, no_nota, tgl_nota, id_supplier, total_tagihan, sudah_bayar, kurang_bayar) "
        "Values (?, ?, '2024-08-01 12:00:00', ?, 1000, 1000, 0)");
    for (int i = 0; i < n; ++i)
        st.execute({dari + 2 * i, QStringLiteral("M%1").arg(i), i % yatim == 0 ? qint64(99) : idSupplier});
    tr.commit();
}

// Shows the list through the purchase window and runs fn in it.
void tampilkan(Fixture& fx, fSupply& f, std::function<void(fDaftarSupply&)> fn)
{
    // Registered before the click, because the list is modal and the click returns only after it
    // has closed, which the next check confirms.
    fx.whenShown<fDaftarSupply>(std::move(fn));
    QTest::mouseClick(f.ui.Command12, Qt::LeftButton);
    QVERIFY(!fDaftarSupply::exists());
}

void dobelKlik(gui::ListView* lv, int row)
{
    QTest::mouseDClick(lv->viewport(), Qt::LeftButton, {}, lv->visualRect(lv->listModel()->index(row, 0)).center());
}

}  // namespace

class FDaftarSupplyTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // With no stored purchases the list still has its full layout. A double-click and Enter on
    // empty space neither close it nor hand anything back, and Command2 closes it with nothing
    // written to the purchase window.
    void emptyListHandsNothingBack()
    {
        Fixture fx;
        fSupply& f = bukaSupply(fx);
        f.ui.Text1->setText("X-1");   // the purchase window resets before it shows the list
        tampilkan(fx, f, [](fDaftarSupply& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Daftar Pembelian Produk"));
            QVERIFY(d.isShownModal());
            QCOMPARE(focusName(&d), QStringLiteral("ListView1"));
            auto* lv = d.ui.ListView1;
            const auto& cols = lv->listModel()->columns();
            const QStringList judul{"Nomer Nota",  "Tanggal Supply", "Nama Supplier", "Total Tagihan",
                                    "Sudah Bayar", "Kurang Bayar",   "KdSupply",      "id_supplier"};
            // Widths are in twips; the two key columns are 0 wide and hidden.
            const int lebar[] = {2500, 2000, 3000, 1500, 1500, 1500, 0, 0};
            QCOMPARE(cols.size(), size_t(8));
            for (size_t i = 0; i < cols.size(); ++i) {
                QCOMPARE(cols[i].caption, judul[int(i)]);
                QCOMPARE(cols[i].twips, lebar[i]);
                // Only the three amount columns, 3 to 5, are right-aligned.
                QCOMPARE(cols[i].align, i >= 3 && i <= 5 ? Qt::AlignRight : Qt::AlignLeft);
            }
            QVERIFY(lv->isColumnHidden(6) && lv->isColumnHidden(7));
            QCOMPARE(lv->count(), 0);
            QTest::mouseDClick(lv->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
            QTest::keyClick(lv, Qt::Key_Return);
            QVERIFY(!d.isUnloaded());
            QTest::mouseClick(d.ui.Command2, Qt::LeftButton);
        });
        QVERIFY(fx.messages.empty());
        // Text1 is back at its empty-form value, not the "X-1" typed before the list opened, and
        // no purchase is selected.
        QCOMPARE(f.ui.Text1->text(), QStringLiteral("RQ-"));
        QCOMPARE(f.idSupply, qint64(0));
    }

    // Four purchases are stored, but N-5 names supplier 99, which has no row, so three are listed.
    // They are ordered by key (3, 7, kBesar), not by date or insertion order. A time of exactly
    // midnight is shown as the date alone.
    void listsStoredPurchasesInStoredOrder()
    {
        Fixture fx;
        TokoPembelian toko(fx);
        // A supplier with a key beyond 32 bits, checked to come through unchanged in the hidden
        // last column.
        fx.db().execute("Insert Into Supplier (id_supplier, nm_supplier) Values (?, 'UD Besar')", {kBesar});
        tambahSupply(fx, 7, "N-7", "2024-05-02 09:05:00", toko.sumber, 1500000, 1500000, 0);
        tambahSupply(fx, 3, "N-3", "2024-06-30 00:00:00", kBesar, 0, 0, 0);
        tambahSupply(fx, 5, "N-5", "2024-01-01 10:00:00", 99, 100, 0, 100);   // supplier gone
        tambahSupply(fx, kBesar, "N-B", "2023-12-31 23:59:59", toko.makmur, 2500, 1000, 1500);
        fSupply& f = bukaSupply(fx);
        tampilkan(fx, f, [&](fDaftarSupply& d) {
            auto* lv = d.ui.ListView1;
            QCOMPARE(lv->count(), 3);
            QCOMPARE(baris(lv, 0), (QStringList{"N-3", "30/06/2024", "UD Besar", "0", "0", "0", "3",
                                                QString::number(kBesar)}));
            QCOMPARE(baris(lv, 1), (QStringList{"N-7", "02/05/2024 09:05:00", "CV Sumber", "1.500.000", "1.500.000", "0",
                                                "7", QString::number(toko.sumber)}));
            QCOMPARE(baris(lv, 2), (QStringList{"N-B", "31/12/2023 23:59:59", "PT Makmur", "2.500", "1.000", "1.500",
                                                QString::number(kBesar), QString::number(toko.makmur)}));
            QCOMPARE(lv->selectedRow(), 0);
            // Enter hands nothing back; Esc closes.
            QTest::keyClick(lv, Qt::Key_Return);
            QVERIFY(!d.isUnloaded());
            QTest::keyClick(lv, Qt::Key_Escape);
        });
        // Enter and then Esc leave the purchase window as it was.
        QCOMPARE(f.idSupply, qint64(0));
        QCOMPARE(f.ui.Text1->text(), QStringLiteral("RQ-"));
        QVERIFY(fx.messages.empty());
    }

    // A list longer than the slices its keys are read in: whole, in stored
    // order, without the purchases whose supplier row is gone; a row far down
    // is read when it is reached and handed back like the first.
    void aLongListIsWholeAndHandsBackAnyRow()
    {
        // Worked count: n = 45001 purchases with every 1000th orphaned (i = 0, 1000, …, 45000)
        // drops 46, and N-B is added, giving 44956 rows. Keys run from 1000 to 91000 in steps of
        // 2, so N-B, with key kBesar, comes last.
        Fixture fx;
        TokoPembelian toko(fx);
        const int n = 45001;
        banyakPembelian(fx, toko.sumber, 1000, n, 1000);
        tambahSupply(fx, kBesar, "N-B", "2023-12-31 23:59:59", toko.makmur, 2500, 1000, 1500);
        // N-B gets one line, so the hand-back also fills the purchase window's list of lines.
        fx.db().execute("Insert Into Detail_Supply (id_supply, id_barang, jumlah_barang, harga_satuan, total_harga) "
                        "Values (?, ?, 1, 2500, 2500)",
                        {kBesar, toko.kopi});
        KeyboardInterval interval;
        fSupply& f = bukaSupply(fx);
        tampilkan(fx, f, [&](fDaftarSupply& d) {
            auto* lv = d.ui.ListView1;
            QCOMPARE(lv->count(), n - 46 + 1);
            for (int r = 1; r < lv->count(); ++r)
                if (lv->key(r - 1) >= lv->key(r)) QFAIL("the list is not in stored order");
            // Row 0 is M1, since M0 at i = 0 is one of the orphans.
            QCOMPARE(baris(lv, 0).mid(0, 3), (QStringList{"M1", "01/08/2024 12:00:00", "CV Sumber"}));
            // Type-ahead finds it by its number among the "M..." ones.
            typeAhead({lv}, QStringLiteral("n"), true);
            QCOMPARE(lv->selectedRow(), n - 46);
            // Scrolling to the bottom makes the list read the rows there before the last one is
            // compared.
            lv->scrollToBottom();
            QCOMPARE(baris(lv, n - 46), (QStringList{"N-B", "31/12/2023 23:59:59", "PT Makmur", "2.500", "1.000", "1.500",
                                                     QString::number(kBesar), QString::number(toko.makmur)}));
            lv->selectRow(lv->count() - 1);
            dobelKlik(lv, lv->count() - 1);
        });
        // The hand-back fills the header from the chosen row: Text7 shows N-B's stored owed amount
        // of 1500, and the lines list holds its one line.
        QCOMPARE(f.idSupply, kBesar);
        QCOMPARE(f.idSupplier, toko.makmur);
        QCOMPARE(f.ui.Text1->text(), QStringLiteral("N-B"));
        QCOMPARE(f.ui.Text7->text(), QStringLiteral("1.500"));
        QCOMPARE(kolom(f.ui.ListView1, 0), QStringList{"Kopi"});
        QVERIFY(fx.messages.empty());
    }

    // A list that cannot read its rows any more (the database gone while it
    // is open) empties itself and says so once; nothing is handed back.
    void aListThatCannotReadItsRowsEmptiesItself()
    {
        Fixture fx;
        TokoPembelian toko(fx);
        banyakPembelian(fx, toko.sumber, 1000, 1200, 1000);
        fSupply& f = bukaSupply(fx);
        tampilkan(fx, f, [&](fDaftarSupply& d) {
            auto* lv = d.ui.ListView1;
            // 1200 purchases with i = 0 and i = 1000 orphaned leave 1198 rows.
            QCOMPARE(lv->count(), 1198);
            // The window must be on screen, so that drawRows paints rows and therefore reads them
            // after the database file has been moved.
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            fx.moveDbAway();
            drawRows(lv);
            QCOMPARE(fx.messages.size(), size_t(1));
            QVERIFY(fx.messages[0].text.startsWith(QStringLiteral("File Database tidak ditemukan di ")));
            QCOMPARE(lv->count(), 0);
            QTest::mouseDClick(lv->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
            QVERIFY(!d.isUnloaded());
            QTest::keyClick(lv, Qt::Key_Escape);
        });
        QCOMPARE(f.idSupply, qint64(0));
        QCOMPARE(f.ui.Text1->text(), QStringLiteral("RQ-"));
        // Still one message after Esc: the failure is reported once.
        QCOMPARE(fx.messages.size(), size_t(1));
    }

    void handBackWritesTheHeaderAndTheLinesFollow_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("kotak");   // Text1, Text2, Label10, Text3, Text7
        QTest::addColumn<qint64>("total");
        QTest::addColumn<QDateTime>("tanggal");
        QTest::addColumn<int>("baris");
        // Row indexes follow the list's key order 3, 7, kBesar, kBesar + 1, which is also the
        // order of ids and supplier in the test.
        QTest::newRow("zero total, midnight") << 0 << QStringList{"N-3", "UD Besar", "Rp. 0,-", "0", "0"} << qint64(0)
                                              << QDateTime(QDate(2024, 6, 30), QTime(0, 0)) << 0;
        QTest::newRow("paid in full") << 1
                                      << QStringList{"N-7", "CV Sumber", "Rp. 1.500.000,-", "1.500.000", "0"}
                                      << qint64(1500000) << QDateTime(QDate(2024, 5, 2), QTime(9, 5)) << 2;
        // The owed amount shown is the stored one, not worked out again.
        QTest::newRow("large ids, stored owed amount") << 2
                                                       << QStringList{"N-B", "PT Makmur", "Rp. 2.500,-", "1.000", "1.234"}
                                                       << qint64(2500) << QDateTime(QDate(2023, 12, 31), QTime(23, 59, 59))
                                                       << 1;
        // Amounts stored with decimals (data from elsewhere) are rounded as
        // the list shows them, and the total follows the rounded lines.
        QTest::newRow("amounts not whole") << 3 << QStringList{"N-D", "CV Sumber", "Rp. 1.501,-", "1.000", "501"}
                                           << qint64(1501) << QDateTime(QDate(2024, 7, 1), QTime(10, 0)) << 1;
    }
    void handBackWritesTheHeaderAndTheLinesFollow()
    {
        QFETCH(int, row);
        QFETCH(QStringList, kotak);
        QFETCH(qint64, total);
        QFETCH(QDateTime, tanggal);
        QFETCH(int, baris);
        Fixture fx;
        TokoPembelian toko(fx);
        fx.db().execute("Insert Into Supplier (id_supplier, nm_supplier) Values (?, 'UD Besar')", {kBesar});
        tambahSupply(fx, 3, "N-3", "2024-06-30 00:00:00", kBesar, 0, 0, 0);
        tambahSupply(fx, 7, "N-7", "2024-05-02 09:05:00", toko.sumber, 1500000, 1500000, 0);
        tambahSupply(fx, kBesar, "N-B", "2023-12-31 23:59:59", toko.makmur, 2500, 1000, 1234);
        const char* sql = "Insert Into Detail_Supply (id_supply, id_barang, jumlah_barang, harga_satuan, total_harga) "
                          "Values (?, ?, ?, ?, ?)";
        // N-7 gets two lines, one with the fractional quantity 2.5, shown as 2,5; N-3 gets none,
        // so its hand-back leaves the lines list empty.
        fx.db().execute(sql, {7, toko.gula, 100, 12000, 1200000});
        fx.db().execute(sql, {7, toko.teh, 2.5, 120000, 300000});
        fx.db().execute(sql, {kBesar, toko.kopi, 1, 0, 2500});
        // N-D stores amounts with decimals: 1500.75, 999.5 and 501.25 show as 1.501, 1.000 and
        // 501. Its one line of 2 at 750.5 shows as 751, with a line total of 1.501.
        fx.db().execute("Insert Into Supply (id_supply, no_nota, tgl_nota, id_supplier, total_tagihan, sudah_bayar, "
                        "kurang_bayar) Values (?, 'N-D', '2024-07-01 10:00:00', ?, 1500.75, 999.5, 501.25)",
                        {kBesar + 1, toko.sumber});
        fx.db().execute(sql, {kBesar + 1, toko.kopi, 2, 750.5, 1500.75});
        const qint64 ids[] = {3, 7, kBesar, kBesar + 1};
        const qint64 supplier[] = {kBesar, toko.sumber, toko.makmur, toko.sumber};

        fSupply& f = bukaSupply(fx);
        tampilkan(fx, f, [&](fDaftarSupply& d) {
            // Row 3's rounded amounts are checked in the list itself before the double-click hands
            // the row back.
            if (row == 3) QCOMPARE(::baris(d.ui.ListView1, 3).mid(3, 3), (QStringList{"1.501", "1.000", "501"}));
            dobelKlik(d.ui.ListView1, row);
        });
        QCOMPARE(f.idSupply, ids[row]);
        QCOMPARE(f.idSupplier, supplier[row]);
        // f.total is the bill as loaded, e.g. 1501 for N-D, following the rounded line total
        // rather than the stored 1500.75.
        QCOMPARE(f.total, total);
        QCOMPARE((QStringList{f.ui.Text1->text(), f.ui.Text2->text(), f.ui.Label10->text(), f.ui.Text3->text(),
                              f.ui.Text7->text()}),
                 kotak);
        QCOMPARE(f.ui.DTPicker1->dateTime(), tanggal);
        // The number of lines loaded for each row: 0, 2, 1 and 1.
        QCOMPARE(f.ui.ListView1->count(), baris);
        if (row == 1) {
            QCOMPARE(kolom(f.ui.ListView1, 0), (QStringList{"Gula", "Teh"}));
            QCOMPARE(kolom(f.ui.ListView1, 3), (QStringList{"100", "2,5"}));
            QCOMPARE(kolom(f.ui.ListView1, 4), (QStringList{"12.000", "120.000"}));
            QCOMPARE(kolom(f.ui.ListView1, 5), (QStringList{"1.200.000", "300.000"}));
            QCOMPARE(kolom(f.ui.ListView1, 7), (QStringList{"0", "2,5"}));
        }
        if (row == 2) QCOMPARE(kolom(f.ui.ListView1, 4), QStringList{""});   // a zero unit price
        if (row == 3) {
            QCOMPARE(kolom(f.ui.ListView1, 4), QStringList{"751"});
            QCOMPARE(kolom(f.ui.ListView1, 5), QStringList{"1.501"});
        }
        QVERIFY(fx.messages.empty());
    }

    // Every date form the database can hold for a purchase is read into the
    // date box and stored again as the same moment; a date that cannot be
    // read (or that the date box cannot hold) refuses the hand-back with a
    // message, so a save never stores a date the user did not see.
    void storedDateFormsAreReadOrRefused_data()
    {
        QTest::addColumn<QString>("tersimpan");
        QTest::addColumn<QString>("sel");          // "Tanggal Supply" in the list
        QTest::addColumn<QDateTime>("tanggal");    // invalid: refused
        const QDateTime pagi(QDate(2024, 3, 1), QTime(8, 30));
        const QDateTime tengahMalam(QDate(2024, 3, 1), QTime(0, 0));
        // The list cell and the date box can disagree: "no such day" and the 1700 date are laid
        // out as dates in the list, yet both are refused on hand-back.
        QTest::newRow("as written") << "2024-03-01 08:30:00" << "01/03/2024 08:30:00" << pagi;
        QTest::newRow("slashes") << "2024/03/01 08:30:00" << "01/03/2024 08:30:00" << pagi;
        QTest::newRow("one-digit parts") << "2024/3/1 8:30:00" << "01/03/2024 08:30:00" << pagi;
        QTest::newRow("T, no seconds") << "2024-03-01T08:30" << "01/03/2024 08:30:00" << pagi;
        QTest::newRow("fraction of a second") << "2024-03-01 08:30:00.250" << "01/03/2024 08:30:00" << pagi;
        QTest::newRow("date only") << "2024-03-01" << "01/03/2024" << tengahMalam;
        QTest::newRow("date only, slashes") << "2024/03/01" << "01/03/2024" << tengahMalam;
        QTest::newRow("day first") << "01/03/2024 08:30:00" << "01/03/2024 08:30:00" << pagi;
        QTest::newRow("not a date") << "kemarin" << "kemarin" << QDateTime();
        QTest::newRow("no such day") << "2024-02-30 10:00:00" << "30/02/2024 10:00:00" << QDateTime();
        QTest::newRow("time zone") << "2024-03-01 08:30:00+07:00" << "2024-03-01 08:30:00+07:00" << QDateTime();
        QTest::newRow("day number") << "2460370.5" << "2460370.5" << QDateTime();
        QTest::newRow("before the date box's range") << "1700-01-01 00:00:00" << "01/01/1700" << QDateTime();
    }
    void storedDateFormsAreReadOrRefused()
    {
        QFETCH(QString, tersimpan);
        QFETCH(QString, sel);
        QFETCH(QDateTime, tanggal);
        Fixture fx;
        TokoPembelian toko(fx);
        // The date is stored as the raw text tersimpan, so each form reaches the list exactly as
        // written.
        tambahSupply(fx, 7, "N-7", tersimpan, toko.sumber, 1000, 1000, 0);
        fx.db().execute("Insert Into Detail_Supply (id_supply, id_barang, jumlah_barang, harga_satuan, total_harga) "
                        "Values (7, ?, 1, 1000, 1000)",
                        {toko.kopi});
        fSupply& f = bukaSupply(fx);
        tampilkan(fx, f, [&](fDaftarSupply& d) {
            QCOMPARE(d.ui.ListView1->text(0, 1), sel);
            dobelKlik(d.ui.ListView1, 0);
        });
        // An accepted date is saved again by Enter in Text3, with the question answered yes. It
        // must come back in the form Tanggal::ToDb gives for the same moment, not as first
        // written.
        if (tanggal.isValid()) {
            QVERIFY(fx.messages.empty());
            QCOMPARE(f.ui.DTPicker1->dateTime(), tanggal);
            fx.answerYes();
            QTest::keyClick(f.ui.Text3, Qt::Key_Return);
            QCOMPARE(fx.lastMessage(), QStringLiteral("Data berhasil disimpan..."));
            QCOMPARE(fx.db().query("Select tgl_nota From Supply").fields(0).toString(), Tanggal::ToDb(tanggal));
            return;
        }
        QCOMPARE(fx.messageTexts(), QStringList{QStringLiteral("Tanggal Nota \"") + tersimpan +
                                                QStringLiteral("\" pada data pembelian ini tidak dapat dibaca. "
                                                               "Data pembelian tidak ditampilkan.")});
        QCOMPARE(fx.messages[0].icon, gui::Icon::Exclamation);
        // The window is left empty: nothing of that purchase can be stored.
        QCOMPARE(f.idSupply, qint64(0));
        QCOMPARE(f.ui.ListView1->count(), 0);
        QCOMPARE(f.ui.Text1->text(), QStringLiteral("RQ-"));
        fx.messages.clear();
        // Enter in Text3 on the emptied window stops at the supplier check, so nothing is saved
        // and the stored text stays as it was.
        QTest::keyClick(f.ui.Text3, Qt::Key_Return);
        QCOMPARE(fx.messageTexts(), QStringList{"Pilih nama supplier!"});
        QCOMPARE(fx.db().query("Select tgl_nota From Supply").fields(0).toString(), tersimpan);
    }
};

SARVEL_TEST_MAIN(FDaftarSupplyTest)
#include "test_fDaftarSupply.moc"
