/*
 * Sets up the stock list as a LaporanProduk and adds a spreadsheet export of it. EksporExcelSemua
 * and EksporExcelCari both call EksporExcel, with no pattern or with polaCari. EksporExcel opens
 * the connection, counts the products and, when there are any, reads them in id order into a
 * workbook laid out by HeaderExcel. The connection is closed on every path before the file is
 * written.
 */
#include "reports/products/fReportStokBarang.h"

#include "core/FileProgram.h"
#include "core/Module1.h"
#include "core/Pesan.h"
#include "platform/xlsx/Workbook.h"

using namespace Module1;

namespace {

const JenisLaporanProduk kJenis{
    .item = QStringLiteral("Nama Barang"),
    .kolom = {
        {QStringLiteral("Nama Barang"), 6000, Qt::AlignLeft},
        {QStringLiteral("Kategori"), 2000, Qt::AlignLeft},
        {QStringLiteral("Satuan"), 2000, Qt::AlignLeft},
        {QStringLiteral("Stok Barang"), 2000, Qt::AlignRight},
        {QStringLiteral("ID Barang"), 0, Qt::AlignLeft},
    },
    .angka = {{"B.stok", true}},
    .akhiran = QStringLiteral(" Record."),
    .teksAktivasi = QStringLiteral("Jumlah record = 0 record."),
    .aturanCetak = JenisLaporanProduk::Cetak::PerluDaftar,
    .komponen = true,
    .komponenSaatTutup = false,
    .desain = QStringLiteral("CetakStokProduk"),
    .perintah = QStringLiteral("StokProduk"),
    .kolomCetakSemua = "Barang.id_barang, Barang.nm_barang, Kategori.nm_kategori, Satuan.nm_satuan, Barang.harga_beli, Barang.harga_jual, Barang.stok",
    .kolomCetakCari = "Barang.id_barang, Barang.nm_barang, Kategori.nm_kategori, Satuan.nm_satuan, Barang.stok",
    .ujiHitung = false,
    .tepi = {330, 510, 690, 1065, 2820, 3135},
    .labelTambahTopFrame1 = true,
    .lebarDaftarDulu = true,
};

}  // namespace

fReportStokBarang::fReportStokBarang() : LaporanProduk(kJenis) {}

// The title, the headings of row 3 and the column widths (in characters).
void fReportStokBarang::HeaderExcel(xlsx::Workbook& xlSheet)
{
    // Row 2 is left empty between the title and the headings.
    xlSheet.setText(1, 1, QStringLiteral("Laporan Stok Barang"));
    const QStringList judul{QStringLiteral("Nama Barang"), QStringLiteral("Kategori"), QStringLiteral("Satuan"),
                            QStringLiteral("Stok Barang")};
    // Heading c goes to column c + 1, so the four headings fill columns 1 to 4 of row 3.
    for (int c = 0; c < judul.size(); ++c) xlSheet.setText(3, c + 1, judul[c]);
    const double lebar[] = {40, 20, 20, 20};
    // Widths by column: 40 for the name, 20 for each of the other three.
    for (int c = 0; c < 4; ++c) xlSheet.setColumnWidth(c + 1, lebar[c]);
}

bool fReportStokBarang::EksporExcelSemua(const QString& path, QString* error)
{
    // No pattern: the count and the rows cover every product.
    return EksporExcel(nullptr, path, error);
}

bool fReportStokBarang::EksporExcelCari(const QString& path, QString* error)
{
    // polaCari is bound as the LIKE argument of both the count and the rows.
    return EksporExcel(&polaCari, path, error);
}

// One product a row from row 4 on, each value as the database gives it: names
// as text (a name that looks like a formula stays a name), the stock as a number.
bool fReportStokBarang::EksporExcel(const QString* pola, const QString& path, QString* error)
{
    // The user has already been told when the connection fails, so nothing more is reported here.
    if (!BukaKoneksi()) return false;
    xlsx::Workbook xlSheet;
    bool ada = false;
    try {
        // The count reads Barang alone, without the joins of the rows query.
        rs = pola ? koneksi.query("Select count(*) From Barang Where nm_barang Like ?", {*pola})
                  : koneksi.query("Select count(*) From Barang");
        // With a count of 0, ada stays false, no rows are read and the last line returns true
        // without writing a file.
        ada = rs.fields(0).toInt64() != 0;
        if (ada) {
            QByteArray sql = "Select Barang.nm_barang, Kategori.nm_kategori, Satuan.nm_satuan, Barang.stok "
                             "From Barang Inner Join Kategori On Kategori.id_kategori = Barang.id_kategori "
                             "Inner Join Satuan On Satuan.id_satuan = Barang.id_satuan";
            // The Where clause is added only with a pattern, so parameter 1 exists only then, and
            // the bind below follows the same test.
            if (pola) sql += " Where Barang.nm_barang Like ?";
            sql += " Order By Barang.id_barang";
            db::Statement st = koneksi.prepare(sql.constData());
            if (pola) st.bind(1, *pola);
            HeaderExcel(xlSheet);
            // Statement column c goes to sheet column c + 1. The first product goes to row 4, so
            // with 3 products the data ends on row 6.
            for (int baris = 4; st.step(); ++baris)
                for (int c = 0; c < 4; ++c) xlSheet.setValue(baris, c + 1, st.column(c));
        }
    } catch (const db::Error& e) {
        // A database error closes the connection, shows the error and gives false without writing
        // a file.
        TutupKoneksi();
        Pesan::ShowError(e);
        return false;
    } catch (...) {
        // Any other exception also closes the connection before it passes on.
        TutupKoneksi();
        throw;
    }
    TutupKoneksi();
    // The path check runs only when there were rows. A refused path gives false before save is
    // tried, and save reports its own failure through error.
    return !ada || (FileProgram::BolehDitulis(path, lokasiDatabase) && xlSheet.save(path, error));
}
