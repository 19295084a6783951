/*
 * Writes one purchase or one sale, with its lines, to a workbook. The two public EksporExcelNota
 * overloads turn the invoice given into six header values and pass them, with the record's key, to
 * Ekspor together with kPembelian or kPenjualan. Ekspor counts the lines, checks the stored header
 * against the values with KepalaSama and reads the lines, all in one read transaction, then builds
 * the sheet with HeaderExcel. It writes the file only once the connection is closed and the path
 * has passed FileProgram::BolehDitulis. TeksTanggalNota formats the date the same way for the
 * sheet and for the comparison.
 */
#include "reports/transactions/EksporExcelNota.h"

#include "core/FileProgram.h"
#include "core/Module1.h"
#include "core/Pesan.h"
#include "core/Tanggal.h"
#include "platform/xlsx/Workbook.h"

#include <QDateTime>
#include <QLocale>

#include <array>

using namespace Module1;

namespace EksporExcel {

namespace {

// What differs between the purchase and the sale export.
struct Jenis {
    // The title written to A1.
    QString judul;                       // A1
    std::array<QString, 6> label;        // A3 .. A8 (an empty label: the row stays empty)
    // The six headings of row 10; the lines start on row 11 beneath them.
    std::array<QString, 6> heading;      // A10 .. F10
    // All three queries take the record's key as their one parameter.
    const char* hitung;                  // count of the lines
    // KepalaSama reads fields 0 to 5 of this row in the order of the label rows: number, date,
    // name, then three amounts.
    const char* kepala;                  // the header as the report window reads it
    const char* baris;                   // the lines, by product
};

// The purchase header query returns six fields, so KepalaSama also compares kurang_bayar here.
const Jenis kPembelian{
    QStringLiteral("DAFTAR SUPPLY BARANG PER NOTA"),
    {QStringLiteral("Nomer Nota:"), QStringLiteral("Tanggal Supply:"), QStringLiteral("Nama Supplier:"),
     QStringLiteral("Total Tagihan:"), QStringLiteral("Sudah Bayar:"), QStringLiteral("Kurang Bayar:")},
    {QStringLiteral("Nama Barang"), QStringLiteral("Kategori"), QStringLiteral("Satuan"), QStringLiteral("Qty Beli"),
     QStringLiteral("Harga Satuan"), QStringLiteral("Total Harga")},
    "Select count(*) From Detail_Supply D Inner Join Barang B On B.id_barang = D.id_barang "
    "Inner Join Kategori K On K.id_kategori = B.id_kategori Inner Join Satuan S On S.id_satuan = B.id_satuan "
    "Inner Join Supply H On H.id_supply = D.id_supply Where H.id_supply = ?",
    "Select H.no_nota, H.tgl_nota, P.nm_supplier, H.total_tagihan, H.sudah_bayar, H.kurang_bayar From Supply H "
    "Inner Join Supplier P On P.id_supplier = H.id_supplier Where H.id_supply = ?",
    "Select B.nm_barang, K.nm_kategori, S.nm_satuan, D.jumlah_barang, D.harga_satuan, D.total_harga "
    "From Detail_Supply D Inner Join Barang B On B.id_barang = D.id_barang "
    "Inner Join Kategori K On K.id_kategori = B.id_kategori Inner Join Satuan S On S.id_satuan = B.id_satuan "
    "Inner Join Supply H On H.id_supply = D.id_supply Where H.id_supply = ? Order By B.id_barang",
};

// The sixth label is empty, so row 8 stays empty. The header query returns only five fields, so
// KepalaSama skips the sixth comparison.
const Jenis kPenjualan{
    QStringLiteral("DAFTAR SALES BARANG PER NOTA"),
    {QStringLiteral("Nomer Nota:"), QStringLiteral("Tanggal Jual:"), QStringLiteral("Nama Customer:"),
     QStringLiteral("Total Harga:"), QStringLiteral("Total Bayar:"), QString()},
    {QStringLiteral("Nama Barang"), QStringLiteral("Kategori"), QStringLiteral("Satuan"), QStringLiteral("Cacah Jual"),
     QStringLiteral("Harga Satuan"), QStringLiteral("Total Harga")},
    "Select count(*) From Detail_Sales D Inner Join Barang B On B.id_barang = D.id_barang "
    "Inner Join Kategori K On K.id_kategori = B.id_kategori Inner Join Satuan S On S.id_satuan = B.id_satuan "
    "Inner Join Sales H On H.id_sales = D.id_sales Where H.id_sales = ?",
    "Select H.no_nota, H.tgl_jual, P.nm_customer, H.total_harga, H.total_bayar From Sales H "
    "Inner Join Customer P On P.id_customer = H.id_customer Where H.id_sales = ?",
    "Select B.nm_barang, K.nm_kategori, S.nm_satuan, D.cacah_jual, D.harga_satuan, D.total_harga "
    "From Detail_Sales D Inner Join Barang B On B.id_barang = D.id_barang "
    "Inner Join Kategori K On K.id_kategori = B.id_kategori Inner Join Satuan S On S.id_satuan = B.id_satuan "
    "Inner Join Sales H On H.id_sales = D.id_sales Where H.id_sales = ? Order By B.id_barang",
};

// Column widths in the spreadsheet's character units.
constexpr double kLebarLabel = 20;
// Column A holds both the labels and the product names; the last width set for it wins.
constexpr double kLebarA = 30;
constexpr double kLebarKolom = 20;

// The header block and the headings. values holds B3 .. B8 (B3 the invoice
// number, B4 the date text, B5 the partner's name: all three text).
void HeaderExcel(xlsx::Workbook& xlSheet, const Jenis& j, const std::array<QVariant, 6>& values)
{
    xlSheet.setText(1, 1, j.judul);
    for (int i = 0; i < 6; ++i) {
        // An empty label skips its value too, so the sale's sixth value (an empty QVariant) is
        // never written.
        if (j.label[size_t(i)].isEmpty()) continue;
        xlSheet.setText(3 + i, 1, j.label[size_t(i)]);
    }
    for (int i = 0; i < 6; ++i) {
        if (j.label[size_t(i)].isEmpty()) continue;
        // The invoice number, the date and the name are text whatever they
        // look like: an invoice "00123" keeps its zeros, a name "=..." stays a name.
        if (i < 3)
            xlSheet.setText(3 + i, 2, values[size_t(i)].toString());
        else
            xlSheet.setValue(3 + i, 2, values[size_t(i)]);
    }
    // Column 1 is set to kLebarLabel here and set again to kLebarA two lines on.
    xlSheet.setColumnWidth(1, kLebarLabel);
    for (int c = 0; c < 6; ++c) xlSheet.setText(10, 1 + c, j.heading[size_t(c)]);
    xlSheet.setColumnWidth(1, kLebarA);
    for (int c = 2; c <= 6; ++c) xlSheet.setColumnWidth(c, kLebarKolom);
}

// Whether the header row h (the Jenis' header query) is the header block
// values, compared as the block writes them.
bool KepalaSama(const db::Recordset& h, const std::array<QVariant, 6>& values)
{
    // No header row (an unknown key) never matches.
    if (h.eof()) return false;
    // Each side is compared in the form HeaderExcel writes it: text, the date through
    // TeksTanggalNota, amounts as whole numbers. The purchase's kurangBayar is text, so a stored
    // 15000 becomes "15000" and matches only "15000", not "15.000".
    return h.fields(0).toString() == values[0].toString() &&
           TeksTanggalNota(h.fields(1).value()) == values[1].toString() &&
           h.fields(2).toString() == values[2].toString() && h.fields(3).toInt64() == values[3].toLongLong() &&
           h.fields(4).toInt64() == values[4].toLongLong() &&
           (h.fieldCount() < 6 || QString::number(h.fields(5).toInt64()) == values[5].toString());
}

Hasil Ekspor(const Jenis& j, qint64 key, const std::array<QVariant, 6>& values, const QString& path, QString* error)
{
    // error is cleared first, so every Gagal that comes from the database or the path check leaves
    // it empty.
    if (error) error->clear();
    // The user has already been told when the connection fails.
    if (!BukaKoneksi()) return Hasil::Gagal;
    xlsx::Workbook xlSheet;
    try {
        // Count, header and lines are read in this one transaction, so a change on another
        // workstation cannot fall between them.
        db::ReadTransaction baca(koneksi);
        rs = koneksi.query(j.hitung, {key});
        // A count of 0 returns TanpaBaris before the header is looked at, so an unknown key gives
        // TanpaBaris, not Berubah.
        if (rs.fields(0).toInt64() == 0) {
            TutupKoneksi();
            return Hasil::TanpaBaris;
        }
        rs = koneksi.query(j.kepala, {key});
        if (!KepalaSama(rs, values)) {
            TutupKoneksi();
            return Hasil::Berubah;
        }
        rs = koneksi.query(j.baris, {key});
        // The read ends once the lines query has run; the workbook is built from rs afterwards.
        baca.end();
        HeaderExcel(xlSheet, j, values);
        int row = 11;
        // The first line goes to row 11, just under the headings of row 10. With 3 lines the last
        // row is 13.
        for (rs.moveFirst(); !rs.eof(); rs.moveNext(), ++row) {
            // Name, category and unit are text; quantity, unit price and line total are values.
            for (int c = 0; c < 3; ++c) xlSheet.setText(row, 1 + c, rs.fields(c).toString());
            for (int c = 3; c < 6; ++c) xlSheet.setValue(row, 1 + c, rs.fields(c).value());
        }
    } catch (const db::Error& e) {
        TutupKoneksi();
        Pesan::ShowError(e);
        return Hasil::Gagal;
    } catch (...) {
        TutupKoneksi();
        throw;
    }
    TutupKoneksi();
    // The path is checked only after the connection is closed. A refused path gives Gagal with
    // error still empty.
    if (!FileProgram::BolehDitulis(path, lokasiDatabase)) return Hasil::Gagal;
    return xlSheet.save(path, error) ? Hasil::Tertulis : Hasil::Gagal;
}

}  // namespace

QString TeksTanggalNota(const QVariant& tanggal)
{
    QDateTime t;
    // A QDateTime is used as it is, and a QDate is taken at the start of its day. Anything else is
    // read as stored text through Tanggal::FromDb.
    if (tanggal.typeId() == QMetaType::QDateTime)
        t = tanggal.toDateTime();
    else if (tanggal.typeId() == QMetaType::QDate)
        t = tanggal.toDate().startOfDay();
    else
        t = Tanggal::FromDb(tanggal.toString());
    // Text that does not read as a date comes back unchanged, so an empty or odd value is shown
    // and compared as it was stored.
    if (!t.isValid()) return tanggal.toString();
    // Only the date part is kept; the month is written out in full with the Indonesian locale's
    // name.
    return QLocale(QLocale::Indonesian, QLocale::Indonesia).toString(t.date(), QStringLiteral("dd/MMMM/yyyy"));
}

Hasil EksporExcelNota(const NotaPembelian& n, const QString& path, QString* error)
{
    // The date goes through TeksTanggalNota and the name through toString, the same forms
    // KepalaSama compares against, so an unchanged record matches.
    return Ekspor(kPembelian, n.idSupply,
                  {n.noNota, TeksTanggalNota(n.tglNota), n.namaSupplier.toString(), n.totalTagihan, n.sudahBayar,
                   n.kurangBayar},
                  path, error);
}

Hasil EksporExcelNota(const NotaPenjualan& n, const QString& path, QString* error)
{
    // The sixth value is empty to match the sale's empty sixth label and its five-field header
    // query.
    return Ekspor(kPenjualan, n.idSales,
                  {n.noNota, TeksTanggalNota(n.tglJual), n.namaCustomer.toString(), n.totalHarga, n.totalBayar,
                   QVariant()},
                  path, error);
}

}  // namespace EksporExcel
