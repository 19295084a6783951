// The export of one purchase or one sale, read back from the written .xlsx:
// its cells, their types (text or number, never a formula) and the widths;
// the file as the file system gets it (permissions, flushed before it takes
// its name); a failing read; the program's own files refused as a target.
#include "core/FileProgram.h"
#include "core/Home.h"
#include "core/Module1.h"
#include "reports/transactions/EksporExcelNota.h"
#include "tests/reports/Toko.h"
#include "tests/reports/Xlsx.h"
#include "tests/support/CatatDisk.h"
#include "tests/support/TestMain.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>

using namespace test;
using EksporExcel::Hasil;

namespace {

// A folder for exported files beside the program's folder (whose own files
// an export may not replace).
QString folderEkspor(const Fixture& fx)
{
    const QString d = fx.home() + QStringLiteral("/ekspor");
    // mkpath also succeeds when the folder already exists, so tests that call this helper more
    // than once get the same folder back each time.
    QDir().mkpath(d);
    return d;
}

// A sale of one line, ready to export.
EksporExcel::NotaPenjualan satuPenjualan(TokoLaporan& toko)
{
    // The sale stored here (id 1, customer budi, totals 1 and 1, one Kopi line) must match the
    // header built below, or the export returns Berubah instead of Tertulis.
    toko.sales(1, "S1", "2024-01-01 00:00:00", toko.budi, 1, 1);
    toko.detailSales(1, toko.kopi, 1, 1, 1);
    // The header as the sales report holds it after the double-click.
    EksporExcel::NotaPenjualan n;
    n.idSales = 1;
    n.noNota = QStringLiteral("S1");
    n.tglJual = QStringLiteral("2024-01-01 00:00:00");
    n.namaCustomer = QStringLiteral("Budi");
    n.totalHarga = qint64(1);
    n.totalBayar = qint64(1);
    return n;
}

// A missing file reads as the placeholder, so a before-and-after comparison still holds when a
// file was absent both times.
QByteArray isiFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<tidak ada>");
}

// A formula-like text used as a name. It must come back as a string cell ("s"), which shows the
// export never writes it as a formula.
const QString kRumus = QStringLiteral("=HYPERLINK(\"http://x\",\"klik\")");

// Every cell of the sheet, as "ref type value", in row order.
QStringList isi(const Sheet& sh)
{
    // Each entry reads as "ref type value". The type is "s" for a text cell and "n" for a number.
    // Callers sort the result before comparing, so the order the Sheet yields doesn't matter.
    QStringList out;
    for (auto it = sh.cells.cbegin(); it != sh.cells.cend(); ++it)
        out << it.key() + QLatin1Char(' ') + it->type + QLatin1Char(' ') + it->value;
    return out;
}

void cekLebar(const Sheet& sh)
{
    // Exactly six column widths are set: column 1 gets storedWidth(30) and columns 2 to 6 get
    // storedWidth(20).
    QCOMPARE(sh.widths.size(), 6);
    QCOMPARE(sh.widths.value(1), storedWidth(30));
    for (int c = 2; c <= 6; ++c) QCOMPARE(sh.widths.value(c), storedWidth(20));
}

}  // namespace

class EksporExcelNotaTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void purchaseSheet()
    {
        Fixture fx;
        TokoLaporan toko(fx);
        // The purchase key is offset from kBesar, and the extra line under id + 1 checks that only
        // lines of this key are exported.
        const qint64 id = kBesar + 100;
        toko.supply(id, "00123", "2024-05-05 13:00:00", toko.jahat, 150000, 148500, 1500);
        toko.detailSupply(id, toko.gula, 2.5, 12000, 30000);
        toko.detailSupply(id, toko.kopi, 10, 9000, 90000);
        // Only three product rows (11 to 13) are expected, so this line must not appear anywhere
        // in the sheet.
        toko.detailSupply(id, toko.yatim, 1, 500, 500);   // its category is gone: not exported
        toko.detailSupply(id, toko.kopi, 3, 10000, 30000);
        toko.detailSupply(id + 1, toko.teh, 1, 1, 1);    // another purchase

        EksporExcel::NotaPembelian n;
        n.idSupply = id;
        n.noNota = "00123";
        n.tglNota = QStringLiteral("2024-05-05 13:00:00");
        // The supplier name is the formula-like text, which B5 must hold as a string cell.
        n.namaSupplier = kRumus;
        n.totalTagihan = qint64(150000);
        n.sudahBayar = qint64(148500);
        // The cell type follows the member's value: kurangBayar is a string, so B8 is "s 1500",
        // while totalTagihan and sudahBayar hold qint64 values and become the number cells B6 and
        // B7.
        n.kurangBayar = "1500";
        const QString path = folderEkspor(fx) + "/nota.xlsx";
        QString err;
        // On success the error text passed in stays empty.
        QCOMPARE(EksporExcel::EksporExcelNota(n, path, &err), Hasil::Tertulis);
        QVERIFY(err.isEmpty());

        const Sheet sh = readSheet(path);
        QVERIFY(sh.ok);
        // Kopi's two lines lie next to each other (order by product only);
        // the order between them is the database's.
        const QStringList cells = isi(sh);
        // Decides which Kopi line the database put first. If D11 holds 10, row 11 is 10 × 9000 =
        // 90000 and row 12 is 3 × 10000 = 30000; otherwise the two rows swap.
        const bool sepuluhDulu = cells.contains("D11 n 10");
        const QStringList kopi = {"A11 s Kopi", "B11 s Minuman", "C11 s Pcs", "A12 s Kopi", "B12 s Minuman", "C12 s Pcs",
                                  sepuluhDulu ? "D11 n 10" : "D11 n 3", sepuluhDulu ? "E11 n 9000" : "E11 n 10000",
                                  sepuluhDulu ? "F11 n 90000" : "F11 n 30000", sepuluhDulu ? "D12 n 3" : "D12 n 10",
                                  sepuluhDulu ? "E12 n 10000" : "E12 n 9000", sepuluhDulu ? "F12 n 30000" : "F12 n 90000"};
        // Layout: the title in A1, label and value pairs in rows 3 to 8, column heads in row 10,
        // and lines from row 11. The stored date 2024-05-05 shows as 05/Mei/2024, and the
        // fractional quantity 2.5 stays a number.
        QStringList expected = {
            "A1 s DAFTAR SUPPLY BARANG PER NOTA",
            "A10 s Nama Barang", "B10 s Kategori", "C10 s Satuan", "D10 s Qty Beli", "E10 s Harga Satuan",
            "F10 s Total Harga",
            "A13 s Gula", "B13 s Sembako", "C13 s Kg", "D13 n 2.5", "E13 n 12000", "F13 n 30000",
            "A3 s Nomer Nota:", "B3 s 00123",
            "A4 s Tanggal Supply:", "B4 s 05/Mei/2024",
            "A5 s Nama Supplier:", "B5 s " + kRumus,
            "A6 s Total Tagihan:", "B6 n 150000",
            "A7 s Sudah Bayar:", "B7 n 148500",
            "A8 s Kurang Bayar:", "B8 s 1500",
        };
        expected += kopi;
        // Both lists are sorted and compared whole, so any extra cell (such as the other
        // purchase's Teh line) or any missing cell fails the test.
        std::sort(expected.begin(), expected.end());
        QStringList got = cells;
        std::sort(got.begin(), got.end());
        QCOMPARE(got, expected);
        cekLebar(sh);
    }

    void saleSheet()
    {
        Fixture fx;
        TokoLaporan toko(fx);
        const qint64 rumus = kBesar + 40;
        // The customer is inserted directly so its stored name is the formula-like text "=1+1".
        fx.db().execute("Insert Into Customer (id_customer, nm_customer) Values (?, '=1+1')", {rumus});
        toko.sales(7, "15052024001", "2024-12-31 00:00:00", rumus, 25000, 30000);
        toko.detailSales(7, toko.teh, 2, 5000, 10000);
        toko.detailSales(7, toko.kopi, 1, 15000, 15000);

        EksporExcel::NotaPenjualan n;
        n.idSales = 7;
        n.noNota = "15052024001";
        n.tglJual = QStringLiteral("2024-12-31 00:00:00");
        n.namaCustomer = QStringLiteral("=1+1");
        n.totalHarga = qint64(25000);
        n.totalBayar = qint64(30000);
        const QString path = folderEkspor(fx) + "/jual.xlsx";
        QCOMPARE(EksporExcel::EksporExcelNota(n, path), Hasil::Tertulis);

        const Sheet sh = readSheet(path);
        QVERIFY(sh.ok);
        // Teh's line is stored before Kopi's, yet Kopi is in row 11, so the rows do not follow
        // insertion order. Sales use the head "Cacah Jual" where purchases use "Qty Beli", and
        // 2024-12-31 shows as 31/Desember/2024.
        QStringList expected = {
            "A1 s DAFTAR SALES BARANG PER NOTA",
            "A3 s Nomer Nota:", "B3 s 15052024001",
            "A4 s Tanggal Jual:", "B4 s 31/Desember/2024",
            "A5 s Nama Customer:", "B5 s =1+1",
            "A6 s Total Harga:", "B6 n 25000",
            "A7 s Total Bayar:", "B7 n 30000",
            "A10 s Nama Barang", "B10 s Kategori", "C10 s Satuan", "D10 s Cacah Jual", "E10 s Harga Satuan",
            "F10 s Total Harga",
            "A11 s Kopi", "B11 s Minuman", "C11 s Pcs", "D11 n 1", "E11 n 15000", "F11 n 15000",
            "A12 s Teh", "B12 s Minuman", "C12 s Pcs", "D12 n 2", "E12 n 5000", "F12 n 10000",
        };
        QStringList got = isi(sh);
        std::sort(expected.begin(), expected.end());
        std::sort(got.begin(), got.end());
        QCOMPARE(got, expected);
        cekLebar(sh);

        // A second export is a workbook of its own; the first stays as written.
        fx.db().execute("Update Sales Set id_customer = ? Where id_sales = 7", {toko.ani});
        n.namaCustomer = QStringLiteral("Ani");
        const QString kedua = folderEkspor(fx) + "/jual2.xlsx";
        QCOMPARE(EksporExcel::EksporExcelNota(n, kedua), Hasil::Tertulis);
        QCOMPARE(readSheet(kedua).text("B5"), QStringLiteral("Ani"));
        // The first workbook still holds the old name, so exporting to a new path never touches an
        // earlier file.
        QCOMPARE(readSheet(path).text("B5"), QStringLiteral("=1+1"));
    }

    void noLinesWritesNoWorkbook_data()
    {
        QTest::addColumn<bool>("penjualan");
        QTest::addColumn<qint64>("key");
        // Keys for the fixture below: 0 matches nothing; 1 has a header but no lines; 2 has only a
        // line whose product lacks a category; 3 has lines but no header.
        QTest::newRow("purchase: nothing chosen") << false << qint64(0);
        QTest::newRow("purchase without lines") << false << qint64(1);
        QTest::newRow("purchase whose products lack a category") << false << qint64(2);
        QTest::newRow("purchase that is gone") << false << qint64(3);
        QTest::newRow("sale: nothing chosen") << true << qint64(0);
        QTest::newRow("sale without lines") << true << qint64(1);
        QTest::newRow("lines of a sale whose header is gone") << true << qint64(3);
    }
    void noLinesWritesNoWorkbook()
    {
        QFETCH(bool, penjualan);
        QFETCH(qint64, key);
        Fixture fx;
        TokoLaporan toko(fx);
        // Purchases 1 and 2 and sale 1 get headers; purchase 3 and sale 3 get lines only.
        toko.supply(1, "A", "2024-01-01 00:00:00", toko.sumber, 0, 0, 0);
        toko.supply(2, "B", "2024-01-01 00:00:00", toko.sumber, 500, 0, 500);
        toko.detailSupply(2, toko.yatim, 1, 500, 500);
        toko.detailSupply(3, toko.kopi, 1, 500, 500);
        toko.sales(1, "S", "2024-01-01 00:00:00", toko.budi, 0, 0);
        toko.detailSales(3, toko.kopi, 1, 500, 500);
        // The target lies in the program's own folder, which a real write would refuse with a
        // message. TanpaBaris with no message therefore shows the empty-record check comes before
        // the target check.
        const QString path = fx.home() + "/kosong.xlsx";
        Hasil h;
        if (penjualan) {
            EksporExcel::NotaPenjualan n;
            n.idSales = key;
            h = EksporExcel::EksporExcelNota(n, path);
        } else {
            EksporExcel::NotaPembelian n;
            n.idSupply = key;
            h = EksporExcel::EksporExcelNota(n, path);
        }
        // No workbook is created and the user is shown nothing; the result alone tells the caller.
        QCOMPARE(h, Hasil::TanpaBaris);
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(fx.messages.empty());
    }

    // The header given is no longer the record's as stored (another
    // workstation changed it, or another database is in use): no workbook,
    // so a header block never stands over another record's lines.
    void aChangedRecordIsNotExported_data()
    {
        QTest::addColumn<bool>("penjualan");
        QTest::addColumn<QString>("perubahan");
        // Each statement has no Where clause, so it changes every row of the table, including
        // record 1.
        QTest::newRow("purchase paid meanwhile") << false << "Update Supply Set sudah_bayar = 500, kurang_bayar = 0";
        QTest::newRow("purchase's supplier gone") << false << "Delete From Supplier";
        QTest::newRow("sale replaced under its key")
            << true << "Update Sales Set no_nota = 'LAIN-3', tgl_jual = '2024-07-07 07:07:07'";
        QTest::newRow("sale's total") << true << "Update Sales Set total_harga = 400";
    }
    void aChangedRecordIsNotExported()
    {
        QFETCH(bool, penjualan);
        QFETCH(QString, perubahan);
        Fixture fx;
        TokoLaporan toko(fx);
        toko.supply(1, "A", "2024-01-01 10:00:00", toko.sumber, 500, 0, 500);
        toko.detailSupply(1, toko.kopi, 1, 500, 500);
        toko.sales(1, "S", "2024-01-01 10:00:00", toko.budi, 500, 500);
        toko.detailSales(1, toko.kopi, 1, 500, 500);
        // Aggregate order: key, nota number, date as a QDateTime, name, the two totals and, for a
        // purchase, the outstanding amount as text.
        EksporExcel::NotaPembelian beli{1, "A", QDateTime(QDate(2024, 1, 1), QTime(10, 0)), "CV Sumber", qint64(500),
                                        qint64(0), "500"};
        EksporExcel::NotaPenjualan jual{1, "S", QDateTime(QDate(2024, 1, 1), QTime(10, 0)), "Budi", qint64(500),
                                        qint64(500)};
        const QString path = folderEkspor(fx) + "/nota.xlsx";
        auto ekspor = [&] {
            return penjualan ? EksporExcel::EksporExcelNota(jual, path) : EksporExcel::EksporExcelNota(beli, path);
        };
        // As the window holds them (the date as a date value), they are the stored header.
        QCOMPARE(ekspor(), Hasil::Tertulis);
        // The first file is removed so that the absence checked after the second export proves
        // Berubah wrote nothing.
        QVERIFY(QFile::remove(path));
        fx.db().execute(perubahan.toUtf8().constData());
        QCOMPARE(ekspor(), Hasil::Berubah);
        QVERIFY(!QFileInfo::exists(path));
        // Even when the export is refused, the shared connection is left closed.
        QVERIFY(!Module1::koneksi.isOpen());
        QVERIFY(fx.messages.empty());
    }

    // A file that cannot be written is reported to the caller; nothing half
    // written is left behind, and the database connection is closed.
    void unwritableFile()
    {
        Fixture fx;
        TokoLaporan toko(fx);
        toko.sales(1, "S", "2024-01-01 00:00:00", toko.budi, 1, 1);
        toko.detailSales(1, toko.kopi, 1, 1, 1);
        EksporExcel::NotaPenjualan n;
        n.idSales = 1;
        n.noNota = "S";
        n.tglJual = QStringLiteral("2024-01-01 00:00:00");
        n.namaCustomer = QStringLiteral("Budi");
        n.totalHarga = qint64(1);
        n.totalBayar = qint64(1);
        QString err;
        // The target's parent folders do not exist. The export returns Gagal with a filled error
        // text and creates no folders.
        QCOMPARE(EksporExcel::EksporExcelNota(n, fx.home() + "/tidak/ada/jual.xlsx", &err), Hasil::Gagal);
        QVERIFY(!err.isEmpty());
        QVERIFY(!QFileInfo::exists(fx.home() + "/tidak"));
        QVERIFY(!Module1::koneksi.isOpen());
    }

    // Texts that read like the file format's escape of a character ("_x0041_"
    // is "A" to a spreadsheet program) come back as they were stored.
    void textsThatLookEscapedReadBackAsStored()
    {
        Fixture fx;
        TokoLaporan toko(fx);
        // Names shaped like the format's _xHHHH_ escape, including a doubled escape, lower-case
        // hex, an unfinished "_x004" and plain underscores.
        const QStringList nama = {"A_x0041_B", "_x005F_x0041_", "x_X00e9_y", "_x004", "a_b_"};
        fx.db().execute("Insert Into Customer (nm_customer) Values ('Toko_x0020_Baru')");
        // The customer was inserted without a key, so lastInsertId supplies the key the sale
        // refers to.
        toko.sales(1, "S_x0031_", "2024-01-01 00:00:00", fx.db().lastInsertId(), 1, 1);
        for (int i = 0; i < nama.size(); ++i) {
            // The products get keys from kBesar + 100 upward in the order of nama, with category
            // minuman and unit pcs.
            fx.db().execute("Insert Into Barang (id_barang, nm_barang, id_kategori, id_satuan) Values (?, ?, ?, ?)",
                            {kBesar + 100 + i, nama[i], toko.minuman, toko.pcs});
            toko.detailSales(1, kBesar + 100 + i, 1, 1, 1);
        }
        EksporExcel::NotaPenjualan n;
        n.idSales = 1;
        n.noNota = "S_x0031_";
        n.tglJual = QStringLiteral("2024-01-01 00:00:00");
        n.namaCustomer = QStringLiteral("Toko_x0020_Baru");
        n.totalHarga = qint64(1);
        n.totalBayar = qint64(1);
        const QString path = folderEkspor(fx) + "/nota.xlsx";
        QCOMPARE(EksporExcel::EksporExcelNota(n, path), Hasil::Tertulis);
        const Sheet sh = readSheet(path);
        QVERIFY(sh.ok);
        QStringList dibaca;
        // Rows 11 to 15 are read in turn and must equal nama exactly, so no escape in any name is
        // decoded or re-encoded.
        for (int i = 0; i < nama.size(); ++i) dibaca << sh.text("A" + QString::number(11 + i));
        QCOMPARE(dibaca, nama);
        QCOMPARE(sh.text("B3"), QStringLiteral("S_x0031_"));
        QCOMPARE(sh.text("B5"), QStringLiteral("Toko_x0020_Baru"));
    }

    // The file is made as any new file of the user: the umask decides, not the
    // owner-only mode of a temporary file. A file written over keeps its own.
    void fileIsMadeAsAnyUserFile_data()
    {
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("sebelumnya");   // mode of the file there before; 0: none
        QTest::addColumn<int>("mode");
        // Worked values: 0666 with umask 022 removed gives 0644, and with 027 gives 0640. An
        // existing file of 0600 stays 0600 under umask 022.
        QTest::newRow("umask 022") << 022 << 0 << 0644;
        QTest::newRow("umask 027") << 027 << 0 << 0640;
        QTest::newRow("a file of 0600 written over") << 022 << 0600 << 0600;
    }
    void fileIsMadeAsAnyUserFile()
    {
        QFETCH(int, mask);
        QFETCH(int, sebelumnya);
        QFETCH(int, mode);
        Fixture fx;
        TokoLaporan toko(fx);
        const EksporExcel::NotaPenjualan n = satuPenjualan(toko);
        const QString path = folderEkspor(fx) + "/jual.xlsx";
        if (sebelumnya != 0) {
            QFile lama(path);
            QVERIFY(lama.open(QIODevice::WriteOnly));
            // The file already present is given the row's mode through its open handle before the
            // export writes over it.
            QVERIFY(::fchmod(lama.handle(), mode_t(sebelumnya)) == 0);
        }
        // The umask is process-wide, so it is restored right after the export to keep later tests
        // unaffected.
        const mode_t semula = ::umask(mode_t(mask));
        const Hasil h = EksporExcel::EksporExcelNota(n, path);
        ::umask(semula);
        QCOMPARE(h, Hasil::Tertulis);
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
        // Mask 07777 keeps the permission and special bits and drops the file-type bits of
        // st_mode.
        QCOMPARE(int(st.st_mode & 07777), mode);
        QVERIFY(readSheet(path).ok);
    }

    // The file's content is on disk before it takes its name, and the name is
    // on disk after: a crash leaves the old file or the whole new one.
    void flushedBeforeItTakesItsName()
    {
        Fixture fx;
        TokoLaporan toko(fx);
        const EksporExcel::NotaPenjualan n = satuPenjualan(toko);
        // The canonical folder path is used so that it compares equal to the paths CatatDisk
        // records.
        const QString folder = QFileInfo(folderEkspor(fx)).canonicalFilePath();
        const QString path = folder + "/jual.xlsx";
        test::CatatDisk disk;
        QCOMPARE(EksporExcel::EksporExcelNota(n, path), Hasil::Tertulis);
        // Index of the recorded step that renames a file onto path; it is negative when there is
        // none.
        const qsizetype r = disk.renameKe(path);
        QVERIFY2(r >= 0, qPrintable(disk.langkah.join('\n')));
        // Skips the step's seven-character prefix and takes the text up to " -> " as the temporary
        // file's path.
        const QString sementara = disk.langkah[r].mid(7, disk.langkah[r].indexOf(" -> ") - 7);
        // The temporary file lies in the target's own folder, so the rename replaces the target
        // within one folder.
        QCOMPARE(QFileInfo(sementara).absolutePath(), folder);
        // A sync of the temporary file must appear among the steps before the rename.
        QVERIFY2(disk.langkah.mid(0, r).contains("sync " + sementara), qPrintable(disk.langkah.join('\n')));
        QVERIFY2(disk.diDisk(path), qPrintable(disk.langkah.join('\n')));
    }

    // A read that fails is told and writes nothing; it never escapes the export.
    void aFailingReadIsToldAndWritesNothing()
    {
        Fixture fx;
        TokoLaporan toko(fx);
        const EksporExcel::NotaPenjualan jual = satuPenjualan(toko);
        toko.supply(1, "B1", "2024-01-01 00:00:00", toko.sumber, 1, 1, 0);
        toko.detailSupply(1, toko.kopi, 1, 1, 1);
        EksporExcel::NotaPembelian beli;
        beli.idSupply = 1;
        // Dropping Satuan makes both the purchase read and the sale read fail.
        fx.db().execute("Drop Table Satuan");
        const QString path = folderEkspor(fx) + "/nota.xlsx";
        QString err;
        QCOMPARE(EksporExcel::EksporExcelNota(beli, path, &err), Hasil::Gagal);
        QCOMPARE(EksporExcel::EksporExcelNota(jual, path, &err), Hasil::Gagal);
        // A failed read is reported through a message box, not through the error text; compare
        // unwritableFile, where the error text is filled.
        QVERIFY(err.isEmpty());
        QCOMPARE(fx.messages.size(), size_t(2));
        // Two failures give two messages, each with the "Nomor Error : " prefix.
        for (const auto& m : fx.messages) QVERIFY2(m.text.startsWith("Nomor Error : "), qPrintable(m.text));
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(!Module1::koneksi.isOpen());
    }

    // The program's own files are never a target: the export is refused with
    // the backup's message, and the file stays as it was.
    void theProgramsOwnFilesAreRefused_data()
    {
        QTest::addColumn<QString>("tujuan");   // {home}: the program's folder, {ekspor}: another
        QTest::addColumn<QString>("linkKe");   // the target is made a link to this first
        QTest::newRow("db.key") << "{home}/db.key" << "";
        QTest::newRow("db.txt") << "{home}/db.txt" << "";
        QTest::newRow("the database") << "{home}/sarvel.db" << "";
        QTest::newRow("the database's journal") << "{home}/sarvel.db-journal" << "";
        QTest::newRow("another file of the program's folder") << "{home}/nota.xlsx" << "";
        // The link sits outside the program's folder but points at one of its files, so the target
        // is judged by where the link leads.
        QTest::newRow("a link elsewhere to db.key") << "{ekspor}/kunci.xlsx" << "{home}/db.key";
        QTest::newRow("a link elsewhere to the database") << "{ekspor}/data.xlsx" << "{home}/sarvel.db";
    }
    void theProgramsOwnFilesAreRefused()
    {
        QFETCH(QString, tujuan);
        QFETCH(QString, linkKe);
        Fixture fx;
        TokoLaporan toko(fx);
        const EksporExcel::NotaPenjualan n = satuPenjualan(toko);
        fx.closeDb();
        // Fills in the {home} and {ekspor} placeholders; this lambda hides the isi helper within
        // this test.
        auto isi = [&](QString t) { return t.replace("{home}", fx.home()).replace("{ekspor}", folderEkspor(fx)); };
        tujuan = isi(tujuan);
        if (!linkKe.isEmpty()) QVERIFY(QFile::link(isi(linkKe), tujuan));
        const QStringList milik = {Home::passwordPath(), Home::dbTxtPath(), fx.dbPath()};
        QList<QByteArray> sebelum;
        for (const QString& f : milik) sebelum << isiFile(f);
        // The listing includes hidden and system entries, so a temporary file left behind in the
        // program's folder would show up.
        const QStringList folder = QDir(fx.home()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);

        QString err;
        QCOMPARE(EksporExcel::EksporExcelNota(n, tujuan, &err), Hasil::Gagal);
        // The message is the FileProgram text, a carriage return, and the target as given, in
        // native separators, even when that target is a link.
        QCOMPARE(fx.messageTexts(), QStringList{FileProgram::Teks() + "\r" + QDir::toNativeSeparators(tujuan)});
        QCOMPARE(fx.messages[0].icon, gui::Icon::Information);
        QCOMPARE(fx.messages[0].title, QStringLiteral("Informasi"));
        QVERIFY(err.isEmpty());
        // The program's files keep their exact bytes, the folder listing is unchanged, a link
        // still points where it did, and the sale is still stored.
        for (int i = 0; i < milik.size(); ++i) QCOMPARE(isiFile(milik[i]), sebelum[i]);
        QCOMPARE(QDir(fx.home()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System), folder);
        if (!linkKe.isEmpty()) QCOMPARE(QFileInfo(tujuan).symLinkTarget(), isi(linkKe));
        QCOMPARE(fx.count("Sales"), qint64(1));
    }

    void dateText_data()
    {
        QTest::addColumn<QVariant>("tanggal");
        QTest::addColumn<QString>("teks");
        // Stored text and a QDateTime both give day/Indonesian month name/year. Empty input gives
        // empty output, and text that is not a date comes back unchanged.
        QTest::newRow("stored text") << QVariant(QStringLiteral("2024-08-17 23:59:59")) << "17/Agustus/2024";
        QTest::newRow("a date value") << QVariant(QDateTime(QDate(2009, 1, 10), QTime(8, 0))) << "10/Januari/2009";
        QTest::newRow("emptied member") << QVariant(QString()) << "";
        QTest::newRow("not a date") << QVariant(QStringLiteral("kemarin")) << "kemarin";
    }
    void dateText()
    {
        QFETCH(QVariant, tanggal);
        QFETCH(QString, teks);
        QCOMPARE(EksporExcel::TeksTanggalNota(tanggal), teks);
    }
};

// Defines the test program's entry point that runs the slots of this class.
SARVEL_TEST_MAIN(EksporExcelNotaTest)
#include "test_eksporExcelNota.moc"
