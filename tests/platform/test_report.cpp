// The report runtime: designs read from their files, the recordsets of the
// data environment, pagination (page counts, page numbers, a print's own
// captions), the formats, and the preview with its printing.
#include "core/Module1.h"
#include "core/Pesan.h"
#include "platform/report/DataReport.h"
#include "platform/report/DeBarang.h"
#include "platform/report/Pagination.h"
#include "platform/report/Preview.h"
#include "tests/support/Fixture.h"
#include "tests/support/TestMain.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QToolButton>

#include <sqlite3.h>

using namespace Module1;

namespace {

const QString kDesign = QStringLiteral("UjiDaftar");

// Purchases of one supplier: nota "N<i>", total i * 1000 (the first 1.250.000).
void isiPembelian(test::Fixture& fx, int n)
{
    auto& c = fx.db();
    c.execute("Insert Into Supplier (nm_supplier) Values ('PT Sumber Makmur')");
    const qint64 sup = c.lastInsertId();
    db::Transaction t(c);
    for (int i = 1; i <= n; ++i)
        c.execute("Insert Into Supply (no_nota, tgl_nota, id_supplier, total_tagihan, sudah_bayar, kurang_bayar) "
                  "Values (?, ?, ?, ?, 0, 0)",
                  {QStringLiteral("N%1").arg(i), QStringLiteral("2026-08-03 10:15:00"), sup,
                   i == 1 ? qint64(1250000) : qint64(i) * 1000});
    t.commit();
}

// Every text on a page, in the order placed.
QStringList texts(const rpt::Page& p)
{
    QStringList out;
    for (const auto& it : p.items)
        if (it.kind == rpt::PlacedItem::Text) out << it.text;
    return out;
}

const rpt::PlacedItem* item(const rpt::Page& p, const QString& text)
{
    for (const auto& it : p.items)
        if (it.kind == rpt::PlacedItem::Text && it.text == text) return &it;
    return nullptr;
}

std::shared_ptr<rpt::Rows> rowsOf(int n)
{
    auto r = std::make_shared<rpt::Rows>(QStringList{QStringLiteral("no_nota"), QStringLiteral("tgl_nota"),
                                                     QStringLiteral("nm_supplier"), QStringLiteral("total_tagihan")});
    for (int i = 0; i < n; ++i) {
        r->appendCell(QStringLiteral("N%1").arg(i + 1));
        r->appendCell(QStringLiteral("2026-08-03 10:15:00"));
        r->appendCell(QStringLiteral("PT Sumber Makmur"));
        r->appendCell(QString::number((i + 1) * 1000));
    }
    return r;
}

// Page count by laying the rows out one by one, as a reader of the design would.
int countByHand(const rpt::Design& d, QSizeF paper, int rows)
{
    const double top = d.margins + d.pageHeader().height;
    const double bottom = paper.height() - d.margins - d.pageFooter().height;
    int pages = 1;
    double y = top + d.reportHeader().height;
    for (int i = 0; i < rows; ++i) {
        if (y + d.detail().height > bottom) {
            ++pages;
            y = top;
        }
        y += d.detail().height;
    }
    if (y + d.reportFooter().height > bottom) ++pages;
    return pages;
}

// The DaftarPembelian print steps of a report window, with this print's captions.
void cetak(const QString& sql, const QVariantList& params, const std::function<void(rpt::DataReport&)>& captions)
{
    QVERIFY(BukaKoneksi());
    auto& rs = rpt::DeBarang().rsDaftarPembelian;
    if (rs.isOpen()) rs.close();
    rs.open(koneksi, sql, params);
    auto& r = rpt::Report(kDesign);
    if (captions) captions(r);
    r.setLandscape();
    r.Show();
    r.Refresh();
    rs.close();
    TutupKoneksi();
}

}  // namespace

class ReportTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pageCountIsKnownWithoutLayingOutEveryPage()
    {
        const auto d = rpt::Design::load(kDesign);
        for (auto orientation : {QPageLayout::Portrait, QPageLayout::Landscape}) {
            for (int n : {0, 1, 15, 16, 17, 18, 33, 34, 35, 36, 51, 52, 100, 1001}) {
                rpt::Pagination p(d, rowsOf(n), {}, orientation);
                QCOMPARE(p.pageCount(), countByHand(*d, p.paperTwips(), n));
                // Every row lands on exactly one page, in order.
                qint64 next = 0;
                for (int i = 0; i < p.pageCount(); ++i) {
                    QCOMPARE(p.firstRow(i), next);
                    next += p.rowsOn(i);
                }
                QCOMPARE(next, qint64(n));
                // The report footer closes the last page.
                QVERIFY(item(p.page(p.pageCount() - 1), QStringLiteral("Akhir laporan")));
                if (p.pageCount() > 1) QVERIFY(!item(p.page(0), QStringLiteral("Akhir laporan")));
            }
        }
        // Landscape A4: 17 rows of 390 twips fit between header and footer, so a
        // report of 40 rows takes three pages.
        rpt::Pagination p(d, rowsOf(40), {}, QPageLayout::Landscape);
        QCOMPARE(p.pageCount(), 3);
        QCOMPARE(p.rowsOn(0), 17);
        QCOMPARE(p.rowsOn(2), 6);
    }

    void everyPageIsNumberedOfTheCount()
    {
        const auto d = rpt::Design::load(kDesign);
        rpt::Pagination p(d, rowsOf(40), {}, QPageLayout::Landscape, QPageSize(QPageSize::A4), QDate(2026, 12, 14));
        QCOMPARE(p.pageCount(), 3);
        for (int i = 0; i < 3; ++i) {
            const rpt::Page page = p.page(i);
            QCOMPARE(page.number, i + 1);
            const QString halaman = QStringLiteral("Halaman %1 dari 3").arg(i + 1);
            const rpt::PlacedItem* kanan = item(page, halaman);
            QVERIFY2(kanan, qPrintable(texts(page).join(QLatin1Char('|'))));
            QCOMPARE(kanan->align, Qt::AlignRight);
            // In twips from the paper's corner: margin + the label's own left.
            QCOMPARE(kanan->rect, QRectF(1440 + 9000, 1440 + 825, 3400, 240));
            // "%p" and "%P" labels of the page header and the page footer.
            QCOMPARE(texts(page).count(QString::number(i + 1)), i == 2 ? 4 : 2);
            QVERIFY(texts(page).contains(QStringLiteral("14 Desember 2026")));
            // The page footer sits on the bottom margin.
            const auto footer = std::find_if(page.items.rbegin(), page.items.rend(),
                                             [](const rpt::PlacedItem& it) { return it.text == QLatin1String("Halaman"); });
            QVERIFY(footer != page.items.rend());
            QCOMPARE(footer->rect.top(), p.paperTwips().height() - 1440 - 483 + 243);
        }
        const QStringList first = texts(p.page(0));
        QCOMPARE(first.mid(first.indexOf(QStringLiteral("Total Tagihan")) + 1, 4),
                 (QStringList{QStringLiteral("N1"), QStringLiteral("03 Agustus 2026"), QStringLiteral("PT Sumber Makmur"),
                              QStringLiteral("1.000")}));
        // Beyond the last page there is nothing.
        QVERIFY(p.page(3).items.empty());
    }

    // Page and date placeholders are the design's: a value a print puts in a
    // label (an invoice number, a supplier or customer name) prints as stored.
    void aPrintsOwnCaptionsPrintAsStored()
    {
        const auto d = rpt::Design::load(kDesign);
        rpt::Overrides o;
        const QStringList nilai = {QStringLiteral("INV%D-1"), QStringLiteral("Diskon 50%Pas"),
                                   QStringLiteral("Toko 100%pas")};
        o.setCaption(QStringLiteral("Section2"), QStringLiteral("Label16"), nilai[0]);
        o.setCaption(QStringLiteral("Section2"), QStringLiteral("Label1"), nilai[1]);
        o.setCaption(QStringLiteral("Section2"), QStringLiteral("Label4"), nilai[2]);
        rpt::Pagination p(d, rowsOf(40), o, QPageLayout::Landscape, QPageSize(QPageSize::A4), QDate(2026, 12, 14));
        for (int i = 0; i < p.pageCount(); ++i) {
            const QStringList t = texts(p.page(i));
            for (const QString& v : nilai) QVERIFY2(t.contains(v), qPrintable(t.join(QLatin1Char('|'))));
            // The design's own placeholders are filled in beside them.
            QVERIFY(t.contains(QStringLiteral("14 Desember 2026")));
            QVERIFY(t.contains(QStringLiteral("Halaman %1 dari 3").arg(i + 1)));
        }
    }

    void formats_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("shown");
        const QString angka = QStringLiteral("#.##0"), tanggal = QStringLiteral("dd MMMM yyyy");
        QTest::newRow("million") << "1250000" << angka << "1.250.000";
        QTest::newRow("zero") << "0" << angka << "0";
        QTest::newRow("negative") << "-1500" << angka << "-1.500";
        QTest::newRow("half rounds away") << "2.5" << angka << "3";
        QTest::newRow("big") << "9876543210" << angka << "9.876.543.210";
        QTest::newRow("not a number") << "abc" << angka << "abc";
        QTest::newRow("null") << "" << angka << "";
        QTest::newRow("date and time") << "2026-08-03 10:15:00" << tanggal << "03 Agustus 2026";
        QTest::newRow("date") << "2026-01-31" << tanggal << "31 Januari 2026";
        QTest::newRow("May") << "2025-05-09 00:00:00" << tanggal << "09 Mei 2025";
        QTest::newRow("not a date") << "kemarin" << tanggal << "kemarin";
        QTest::newRow("no format") << "1250000" << "" << "1250000";
    }
    void formats()
    {
        QFETCH(QString, text);
        QFETCH(QString, format);
        QFETCH(QString, shown);
        QCOMPARE(rpt::FormatValue(text, format), shown);
    }

    void badDesignsAreRefusedWhenRead_data()
    {
        QTest::addColumn<QByteArray>("json");
        const QByteArray head = R"({"name":"X","sections":[{"name":"Section1","height":300,"controls":[)";
        QTest::newRow("not json") << QByteArray("{");
        QTest::newRow("no sections") << QByteArray(R"({"name":"X"})");
        QTest::newRow("unknown section") << QByteArray(R"({"name":"X","sections":[{"name":"Section9"}]})");
        QTest::newRow("unknown kind") << head + R"({"kind":"image","name":"A","left":0,"top":0,"width":1,"height":1}]}]})";
        QTest::newRow("text box without field") << head + R"({"kind":"textbox","name":"A","left":0,"top":0,"width":1,"height":1}]}]})";
        QTest::newRow("unknown format") << head + R"({"kind":"textbox","name":"A","field":"f","format":"0.00","left":0,"top":0,"width":1,"height":1}]}]})";
        QTest::newRow("negative position") << head + R"({"kind":"label","name":"A","left":-5,"top":0,"width":1,"height":1}]}]})";
        QTest::newRow("same name twice") << head + R"({"kind":"label","name":"A","left":0,"top":0,"width":1,"height":1},)"
                                                   R"({"kind":"label","name":"a","left":0,"top":0,"width":1,"height":1}]}]})";
        QTest::newRow("detail without height") << QByteArray(R"({"name":"X","sections":[{"name":"Section1","height":0}]})");
    }
    void badDesignsAreRefusedWhenRead()
    {
        QFETCH(QByteArray, json);
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, rpt::Design::fromJson(json));
    }

    void rowsKeepEveryCellAcrossTheirBlocks()
    {
        // Rows of many sizes fill several blocks; one cell is larger than a block.
        rpt::Rows rows(QStringList{QStringLiteral("a"), QStringLiteral("B"), QStringLiteral("c")});
        auto cell = [](int r, int c) {
            if (r == 4321 && c == 1) return QString(3 * 1024 * 1024, QLatin1Char('x'));
            if ((r + c) % 7 == 0) return QString();
            return QStringLiteral("%1/%2 ").arg(r).arg(c) + QString((r * 31 + c) % 400, QChar(0x00e9));
        };
        const int n = 20000;
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < 3; ++c) rows.appendCell(cell(r, c));
        rows.finish();
        QCOMPARE(rows.rowCount(), qint64(n));
        QCOMPARE(rows.column(QStringLiteral("b")), 1);
        QCOMPARE(rows.column(QStringLiteral("d")), -1);
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < 3; ++c)
                if (rows.value(r, c) != cell(r, c)) QFAIL(qPrintable(QStringLiteral("row %1 column %2").arg(r).arg(c)));
        QVERIFY(rows.value(n, 0).isNull());
        QVERIFY(rows.value(0, 3).isNull());
    }

    void arialIsDrawnInAnInstalledMetricTwin()
    {
        rpt::FontSpec spec;
        spec.bold = true;
        const QFontInfo info(rpt::ReportFont(spec));
        QVERIFY2(QFontDatabase::hasFamily(info.family()), qPrintable(info.family()));
        if (!QFontDatabase::hasFamily(QStringLiteral("Arial")))
            QCOMPARE(info.family(), QStringLiteral("Liberation Sans"));
        QVERIFY(info.bold());
    }

    void recordsetCopiesTheRowsOfItsQueryAndClosesNothingElse()
    {
        test::Fixture fx;
        auto& c = fx.db();
        c.execute("Insert Into Kategori (nm_kategori) Values ('Minuman')");
        c.execute("Insert Into Satuan (nm_satuan) Values ('Botol')");
        c.execute("Insert Into Barang (nm_barang, id_kategori, id_satuan, stok, harga_beli, harga_jual) "
                  "Values ('Teh O''Botol', 1, 1, 2.0, 3500, 4000), ('Kopi', 1, 1, 2.5, 0, 0), ('Yatim', 9, 1, 1, 1, 1)");

        // Every command's stored query runs on our schema and gives its design's columns.
        const QList<std::pair<QString, QString>> commands{
            {"DaftarProduk", "id_barang nm_barang nm_kategori nm_satuan"},
            {"HargaBeliProduk", "id_barang nm_barang nm_kategori nm_satuan harga_beli"},
            {"HargaDanStokProduk", "id_barang nm_barang nm_kategori nm_satuan harga_beli harga_jual stok"},
            {"StokProduk", "nm_barang nm_kategori nm_satuan stok"},
            {"HargaJualProduk", "id_barang nm_barang nm_kategori nm_satuan harga_jual"},
            {"DaftarPembelian", "id_supply no_nota tgl_nota nm_supplier total_tagihan sudah_bayar kurang_bayar"},
            {"DetailPembelian", "nm_barang nm_kategori nm_satuan jumlah_barang harga_satuan total_harga"},
            {"DaftarPenjualan", "id_sales no_nota tgl_jual nm_customer total_harga total_bayar angsul"},
            {"DetailPenjualan", "nm_barang nm_kategori nm_satuan cacah_jual harga_satuan total_harga"},
        };
        QVERIFY(BukaKoneksi());
        for (const auto& [command, columns] : commands) {
            auto& rs = rpt::DeBarang().byCommand(command);
            rs.open(koneksi, rpt::DefaultQuery(command));
            QVERIFY(rs.isOpen());
            QCOMPARE(rs.rows()->columns().join(QLatin1Char(' ')), columns);
            rs.close();
        }

        // A print's own query with a parameter; the orphan product drops out of the join.
        auto& rs = rpt::DeBarang().rsStokProduk;
        rs.open(koneksi,
                QStringLiteral("Select nm_barang, nm_kategori, nm_satuan, stok From (Barang Inner Join Kategori On "
                               "Barang.id_kategori = Kategori.id_kategori) Inner Join Satuan On Barang.id_satuan = "
                               "Satuan.id_satuan Where nm_barang Like ? Order By id_barang"),
                {QStringLiteral("%o%")});
        const auto rows = rs.rows();
        TutupKoneksi();
        rs.close();
        rs.close();   // closing a closed recordset does nothing
        QVERIFY(!rs.isOpen());
        QCOMPARE(rows->rowCount(), 2);
        QCOMPARE(rows->value(0, 0), QStringLiteral("Teh O'Botol"));
        // Whole numbers print without decimals, others as they are.
        QCOMPARE(rows->value(0, rows->column(QStringLiteral("STOK"))), QStringLiteral("2"));
        QCOMPARE(rows->value(1, 3), QStringLiteral("2.5"));

        // No open connection: nothing is read, the recordset stays closed.
        QVERIFY_THROWS_EXCEPTION(db::Error, rs.open(koneksi, rpt::DefaultQuery(QStringLiteral("StokProduk"))));
        QVERIFY(!rs.isOpen());
        QVERIFY(BukaKoneksi());
        QVERIFY_THROWS_EXCEPTION(db::Error, rs.open(koneksi, QStringLiteral("Select nope From Barang")));
        QVERIFY(!rs.isOpen());
        TutupKoneksi();
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, rpt::DeBarang().byCommand(QStringLiteral("Laba")));
    }

    void aLongListReadInSlicesIsTheListReadAtOnce()
    {
        test::Fixture fx;
        isiPembelian(fx, 40);
        // Gaps in the keys, one of them beyond 32 bits: a range starts at the
        // next key there is, never walking the gap key by key.
        fx.db().execute("Delete From Supply Where id_supply In (3, 20, 21, 40)");
        fx.db().execute("Insert Into Supply (id_supply, no_nota, tgl_nota, id_supplier) "
                        "Values (5000000000, 'N41', '2026-08-04 08:00:00', 1)");
        const QString pilih = QStringLiteral(
            "Select S.id_supply, S.no_nota, S.tgl_nota, P.nm_supplier, S.total_tagihan, S.sudah_bayar, S.kurang_bayar "
            "From Supply S Inner Join Supplier P On P.id_supplier = S.id_supplier ");
        const auto d = rpt::Design::load(kDesign);
        auto& rs = rpt::DeBarang().rsDaftarPembelian;
        QVERIFY(BukaKoneksi());
        // Every page as laid out from the rows.
        const auto halaman = [&](const std::shared_ptr<const rpt::Rows>& rows) {
            QList<QStringList> out;
            rpt::Pagination p(d, rows, {}, QPageLayout::Landscape);
            for (int i = 0; i < p.pageCount(); ++i) out << texts(p.page(i));
            return out;
        };
        // All, and a filter with its own value (none, some, all of the rows).
        const QList<std::pair<QString, QVariantList>> daftar{
            {QString(), {}},
            {QStringLiteral("S.no_nota Like ? And "), {QStringLiteral("N1%")}},
            {QStringLiteral("S.no_nota Like ? And "), {QStringLiteral("X%")}},
        };
        for (const auto& [syarat, nilai] : daftar) {
            rs.open(koneksi, pilih + (syarat.isEmpty() ? QString() : QStringLiteral("Where ") + syarat.chopped(5)) +
                                 QStringLiteral(" Order By S.id_supply"),
                    nilai);
            const auto sekaligus = rs.rows();
            rs.close();
            // Ranges of one key, of a few, ending on the last key, larger than
            // the list, and sized by time as the prints read.
            for (qint64 irisan : {1, 7, 12, 36, 37, 1000, 0}) {
                const QString sql = pilih + QStringLiteral("Where ") + syarat +
                                    QStringLiteral("S.id_supply >= ? And S.id_supply <= ? Order By S.id_supply");
                QVERIFY(rs.openSliced(koneksi, {"Supply", "id_supply"}, sql, nilai, irisan));
                QVERIFY(rs.isOpen());
                QCOMPARE(rs.source(), sql);
                const auto rows = rs.rows();
                rs.close();
                QCOMPARE(rows->columns(), sekaligus->columns());
                QCOMPARE(rows->rowCount(), sekaligus->rowCount());
                for (qint64 r = 0; r < rows->rowCount(); ++r)
                    for (int c = 0; c < rows->columnCount(); ++c) QCOMPARE(rows->value(r, c), sekaligus->value(r, c));
                QCOMPARE(halaman(rows), halaman(sekaligus));
            }
        }
        // An empty table: the columns, no rows.
        QVERIFY(rs.openSliced(koneksi, {"Sales", "id_sales"},
                              QStringLiteral("Select id_sales, no_nota From Sales Where id_sales >= ? And id_sales <= ? "
                                             "Order By id_sales")));
        QCOMPARE(rs.rows()->rowCount(), 0);
        QCOMPARE(rs.rows()->columns(), (QStringList{"id_sales", "no_nota"}));
        rs.close();

        // Rows of another query added after those read: in order, each query its own statement.
        rs.open(koneksi, pilih + QStringLiteral("Where S.id_supply <= ? Order By S.id_supply"), {qint64(10)});
        rs.append(koneksi, pilih + QStringLiteral("Where S.id_supply > ? Order By S.id_supply Desc"), {qint64(35)});
        QVERIFY(rs.isOpen());
        {
            const auto rows = rs.rows();
            QStringList nota;
            for (qint64 r = 0; r < rows->rowCount(); ++r) nota << rows->value(r, 1);
            QCOMPARE(nota.join(QLatin1Char(' ')), QStringLiteral("N1 N2 N4 N5 N6 N7 N8 N9 N10 N41 N39 N38 N37 N36"));
            // Rows handed to a print do not change under it.
            QVERIFY_THROWS_EXCEPTION(std::logic_error, rs.append(koneksi, pilih));
            QCOMPARE(rows->rowCount(), 14);
        }
        // Other columns, or a failing query: nothing half-added stays open.
        rs.append(koneksi, pilih + QStringLiteral("Where S.id_supply = 11"));
        QCOMPARE(rs.rows()->rowCount(), 15);
        QVERIFY_THROWS_EXCEPTION(db::Error, rs.append(koneksi, QStringLiteral("Select id_supply, no_nota From Supply")));
        QVERIFY(!rs.isOpen());
        QCOMPARE(rs.rows()->rowCount(), 0);
        rs.open(koneksi, pilih);
        QVERIFY_THROWS_EXCEPTION(db::Error, rs.append(koneksi, pilih + QStringLiteral("Where nope = 1")));
        QVERIFY(!rs.isOpen());
        // A closed recordset has nothing to add to.
        QVERIFY_THROWS_EXCEPTION(db::Error, rs.append(koneksi, pilih));
        TutupKoneksi();
        QVERIFY(fx.messages.empty());
    }

    // Another workstation changes the purchases between the first range read
    // and the second: rows that were there at the start and are gone at the
    // end leave nothing to print and the user is told; rows added or changed
    // meanwhile do not.
    void aSlicedReadThatLosesRowsIsToldAndShowsNothing_data()
    {
        QTest::addColumn<QString>("lain");
        QTest::addColumn<bool>("utuh");
        QTest::addColumn<QString>("nota");
        QTest::newRow("a purchase not read yet deleted") << "Delete From Supply Where id_supply = 30" << false << "";
        QTest::newRow("a purchase read already deleted") << "Delete From Supply Where id_supply = 5" << false << "";
        QTest::newRow("every purchase deleted (a reset)") << "Delete From Supply" << false << "";
        QTest::newRow("a purchase stored") << "Insert Into Supply (no_nota, id_supplier) Values ('BARU', 1)" << true
                                           << "N1 .. N40";
        QTest::newRow("a purchase not read yet changed")
            << "Update Supply Set no_nota = 'UBAH' Where id_supply = 30" << true << "N1 .. N29 UBAH N31 .. N40";
    }
    void aSlicedReadThatLosesRowsIsToldAndShowsNothing()
    {
        QFETCH(QString, lain);
        QFETCH(bool, utuh);
        QFETCH(QString, nota);
        test::Fixture fx;
        isiPembelian(fx, 40);
        const QString sql = QStringLiteral("Select id_supply, no_nota From Supply Where id_supply >= ? And id_supply <= ? "
                                           "Order By id_supply");
        QVERIFY(BukaKoneksi());
        // The other workstation acts when the second range's statement starts,
        // holding no lock yet.
        struct Jejak {
            QByteArray sql;
            int irisan = 0;
            std::function<void()> lain;
        } jejak{sql.toUtf8(), 0, [&] { fx.db().execute(lain.toUtf8().constData()); }};
        sqlite3_trace_v2(
            koneksi.handle(), SQLITE_TRACE_STMT,
            [](unsigned, void* ctx, void*, void* x) {
                auto* j = static_cast<Jejak*>(ctx);
                if (j->sql == static_cast<const char*>(x) && ++j->irisan == 2) j->lain();
                return 0;
            },
            &jejak);
        auto& rs = rpt::DeBarang().rsDaftarPembelian;
        QCOMPARE(rs.openSliced(koneksi, {"Supply", "id_supply"}, sql, {}, 10), utuh);
        QVERIFY(jejak.irisan >= 2);   // the other workstation did act
        TutupKoneksi();
        QCOMPARE(rs.isOpen(), utuh);
        if (!utuh) {
            QCOMPARE(fx.messageTexts(), QStringList{Pesan::kDataBerubah});
            QCOMPARE(fx.messages[0].title, QStringLiteral("Informasi"));
            QCOMPARE(fx.messages[0].icon, gui::Icon::Information);
            QCOMPARE(rs.rows()->rowCount(), 0);
            return;
        }
        QVERIFY(fx.messages.empty());
        QStringList semua;
        for (qint64 r = 0; r < rs.rows()->rowCount(); ++r) semua << rs.rows()->value(r, 1);
        rs.close();
        // Runs of numbers written short: N1 .. N40.
        QStringList ringkas;
        for (qsizetype i = 0; i < semua.size();) {
            qsizetype j = i;
            while (j + 1 < semua.size() && semua[j + 1] == QStringLiteral("N%1").arg(semua[j].mid(1).toInt() + 1) &&
                   semua[j].startsWith(QLatin1Char('N')))
                ++j;
            ringkas << (j > i ? semua[i] + QStringLiteral(" .. ") + semua[j] : semua[i]);
            i = j + 1;
        }
        QCOMPARE(ringkas.join(QLatin1Char(' ')), nota);
    }

    void aPrintsCaptionsHoldForThatPrintOnly()
    {
        test::Fixture fx;
        isiPembelian(fx, 40);
        const QString semua = rpt::DefaultQuery(QStringLiteral("DaftarPembelian"));

        // The period print: its own title and period labels, page numbers hidden.
        cetak(QStringLiteral("Select Supply.id_supply, no_nota, tgl_nota, nm_supplier, total_tagihan, sudah_bayar, "
                             "kurang_bayar From Supply Inner Join Supplier On Supply.id_supplier = Supplier.id_supplier "
                             "Where tgl_nota Between ? And ? Order By Supply.id_supply"),
              {QStringLiteral("2026-08-01 00:00:00"), QStringLiteral("2026-08-31 23:59:59")}, [](rpt::DataReport& r) {
                  r.setCaption(QStringLiteral("Section2"), QStringLiteral("Label16"),
                               QStringLiteral("Daftar Pembelian Produk Per Periode"));
                  r.setCaption(QStringLiteral("Section2"), QStringLiteral("Label1"), QStringLiteral("Dari Tanggal"));
                  r.setCaption(QStringLiteral("Section2"), QStringLiteral("Label2"), QStringLiteral("01 Agustus 2026"));
                  r.setVisible(QStringLiteral("Section2"), QStringLiteral("Label6"), false);
                  r.setVisible(QStringLiteral("Section2"), QStringLiteral("Label7"), false);
              });
        auto& r = rpt::Report(kDesign);
        QVERIFY(r.isShown());
        auto* periode = r.preview();
        QStringList t = texts(r.pagination()->page(0));
        QVERIFY(t.contains(QStringLiteral("Daftar Pembelian Produk Per Periode")));
        QVERIFY(t.contains(QStringLiteral("01 Agustus 2026")));
        QVERIFY(!t.contains(QStringLiteral("Daftar Pembelian Produk")));
        QCOMPARE(t.count(QStringLiteral("dari")), 1);   // the page footer's
        QVERIFY(t.contains(QStringLiteral("1.250.000")));
        // The recordset and the connection are closed; the preview pages on without them.
        QVERIFY(!rpt::DeBarang().rsDaftarPembelian.isOpen());
        QVERIFY(!koneksi.isOpen());
        QCOMPARE(r.pagination()->pageCount(), 3);
        QVERIFY(texts(r.pagination()->page(2)).contains(QStringLiteral("N40")));

        // With that preview still open, a print of all purchases: the design's own captions.
        cetak(semua, {}, {});
        QCOMPARE(r.preview(), periode);   // the same instance shows the new print
        t = texts(r.pagination()->page(0));
        QVERIFY(t.contains(QStringLiteral("Daftar Pembelian Produk")));
        QVERIFY(t.contains(QStringLiteral("Tanggal ")));
        QVERIFY(!t.contains(QStringLiteral("Dari Tanggal")));
        QVERIFY(!t.contains(QStringLiteral("Daftar Pembelian Produk Per Periode")));
        QCOMPARE(t.count(QStringLiteral("dari")), 2);
        QVERIFY(t.contains(QStringLiteral("3")));   // "%P" of the header
        QCOMPARE(r.pagination()->orientation(), QPageLayout::Landscape);

        // A print that sets nothing: this design is too wide for portrait paper,
        // so it is turned rather than cut off; a narrow one stays as designed.
        QVERIFY(BukaKoneksi());
        rpt::DeBarang().rsDaftarPembelian.open(koneksi, semua);
        r.Show();
        rpt::DeBarang().rsDaftarPembelian.close();
        auto& sempit = rpt::Report(QStringLiteral("UjiSempit"));
        sempit.Show();
        TutupKoneksi();
        QCOMPARE(r.pagination()->orientation(), QPageLayout::Landscape);
        QCOMPARE(sempit.pagination()->orientation(), QPageLayout::Portrait);
        QCOMPARE(sempit.pagination()->pageCount(), 1);

        // A misspelt control is a fault of the print, not a silent no-op.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 r.setCaption(QStringLiteral("Section2"), QStringLiteral("Label99"), QString()));
        QVERIFY(fx.messages.empty());
    }

    void previewIsAMaximisedTopLevelWindowThatPagesAndPrints()
    {
        test::Fixture fx;
        isiPembelian(fx, 40);
        cetak(rpt::DefaultQuery(QStringLiteral("DaftarPembelian")), {}, {});
        auto& r = rpt::Report(kDesign);
        rpt::PreviewWindow* w = r.preview();
        QVERIFY(w);
        QVERIFY(w->isWindow());
        QVERIFY(w->isVisible());
        QVERIFY(w->windowState() & Qt::WindowMaximized);
        QCOMPARE(w->windowTitle(), QStringLiteral("Cetak Uji Daftar"));

        auto click = [w](const char* name) {
            auto* b = w->findChild<QToolButton*>(QLatin1String(name));
            QVERIFY(b);
            QTest::mouseClick(b, Qt::LeftButton);
        };
        click("cmdAkhir");
        QCOMPARE(w->currentPage(), 2);
        click("cmdBerikut");
        QCOMPARE(w->currentPage(), 2);
        click("cmdSebelum");
        QCOMPARE(w->currentPage(), 1);
        QTest::keyClick(w, Qt::Key_PageDown);
        QCOMPARE(w->currentPage(), 2);
        auto* box = w->findChild<QLineEdit*>(QStringLiteral("txtHalaman"));
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("1"));
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(w->currentPage(), 0);

        // The page in view is drawn (not only laid out).
        QImage shot = w->grab().toImage();
        QVERIFY(!shot.isNull());

        // Printing goes to the print seam with what the preview shows.
        click("cmdCetak");
        QCOMPARE(fx.reportPrints.size(), size_t(1));
        QCOMPARE(fx.reportPrints[0].design, kDesign);
        QCOMPARE(fx.reportPrints[0].pageCount, 3);
        QCOMPARE(fx.reportPrints[0].orientation, QPageLayout::Landscape);

        // Without a printer the user is told so.
        rpt::setPrintHandler({});
        if (QPrinterInfo::availablePrinters().isEmpty()) {
            click("cmdCetak");
            QCOMPARE(fx.lastMessage(), rpt::NoPrinterMessage());
        }

        // Closing asks nothing and, for a design with a close handler, closes
        // its recordset (already closed here: nothing is shown).
        const size_t before = fx.messages.size();
        QVERIFY(BukaKoneksi());
        rpt::DeBarang().rsDaftarPembelian.open(koneksi, rpt::DefaultQuery(QStringLiteral("DaftarPembelian")));
        TutupKoneksi();
        w->close();
        QVERIFY(!r.isShown());
        QVERIFY(!rpt::DeBarang().rsDaftarPembelian.isOpen());
        w->close();
        QCOMPARE(fx.messages.size(), before);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!r.preview());

        // A design without a close handler leaves its recordset alone.
        QVERIFY(BukaKoneksi());
        auto& detail = rpt::DeBarang().rsDetailPembelian;
        detail.open(koneksi, rpt::DefaultQuery(QStringLiteral("DetailPembelian")));
        TutupKoneksi();
        auto& sempit = rpt::Report(QStringLiteral("UjiSempit"));
        sempit.Show();
        QVERIFY(sempit.isShown());
        sempit.closePreview();
        QVERIFY(!sempit.isShown());
        QVERIFY(detail.isOpen());
        detail.close();
    }

    // Printing again while the preview of the earlier print is minimised, or
    // restored to a smaller size, shows it maximised and in front again.
    void printingAgainBringsTheMinimisedPreviewBack()
    {
        test::Fixture fx;
        isiPembelian(fx, 3);
        const QString semua = rpt::DefaultQuery(QStringLiteral("DaftarPembelian"));
        cetak(semua, {}, {});
        rpt::PreviewWindow* w = rpt::Report(kDesign).preview();
        QVERIFY(w);
        QWidget lain;
        for (const bool kecilkan : {true, false}) {
            if (kecilkan)
                w->showMinimized();
            else
                w->showNormal();
            lain.show();
            lain.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&lain));
            cetak(semua, {}, {});
            QCOMPARE(rpt::Report(kDesign).preview(), w);
            QCOMPARE(w->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized), Qt::WindowMaximized);
            QVERIFY(w->isVisible());
            QVERIFY(QTest::qWaitForWindowActive(w));
        }
    }

    void pagesPrintToAPdfFile()
    {
        // The paper path: the chosen pages, in the report's orientation.
        const auto d = rpt::Design::load(kDesign);
        rpt::Pagination p(d, rowsOf(40), {}, QPageLayout::Landscape);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("laporan.pdf"));
        QPrinter pdf(QPrinter::HighResolution);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setOutputFileName(file);
        pdf.setPageLayout(p.pageLayout());
        QVERIFY(rpt::PrintPages(pdf, p, 2, 3));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QVERIFY(bytes.startsWith("%PDF"));
        QVERIFY(bytes.contains("/Count 2"));
        QCOMPARE(p.pageLayout().orientation(), QPageLayout::Landscape);
        QCOMPARE(p.pageLayout().margins(QPageLayout::Inch), QMarginsF(1, 1, 1, 1));
    }

    void pagesRenderTheSameOnAnyDevice()
    {
        // One renderer for screen and paper: the same page at two resolutions
        // puts ink in the same places.
        const auto d = rpt::Design::load(kDesign);
        rpt::Pagination p(d, rowsOf(5), {}, QPageLayout::Landscape);
        auto draw = [&](double perTwip) {
            const QSizeF paper = p.paperTwips() * perTwip;
            QImage img(paper.toSize(), QImage::Format_RGB32);
            img.fill(Qt::white);
            QPainter painter(&img);
            rpt::Render(painter, p.page(0), perTwip);
            painter.end();
            return img.scaled(p.paperTwips().toSize() / 40, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        };
        const QImage small = draw(96.0 / 1440), big = draw(192.0 / 1440);
        int differ = 0, ink = 0;
        for (int y = 0; y < small.height(); ++y)
            for (int x = 0; x < small.width(); ++x) {
                const int a = qGray(small.pixel(x, y)), b = qGray(big.pixel(x, y));
                if (a < 200 || b < 200) ++ink;
                if (std::abs(a - b) > 96) ++differ;
            }
        QVERIFY(ink > 50);
        QVERIFY2(differ < ink / 5, qPrintable(QStringLiteral("%1 of %2").arg(differ).arg(ink)));
    }
};

SARVEL_TEST_MAIN(ReportTest)
#include "test_report.moc"
