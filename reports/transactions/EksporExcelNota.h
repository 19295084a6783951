// The export of one purchase or one sale to a spreadsheet file: a header
// block (invoice number, date, partner, amounts) and one row per product line
// under six headings. The purchase report and the sales report carry it for
// the invoice last double-clicked; no button or key of theirs offers it.
//
// A workbook is written only when the chosen purchase or sale has lines: a
// key of 0 (nothing chosen), an unknown key or a purchase without lines
// writes nothing. Nor is one written when the header given is no longer the
// record's as stored (changed on another workstation, or another database in
// use): the header and the lines are read in one read, so the block and the
// lines are always of one record. Every name, invoice number and date is
// written as text, never as a formula; amounts and quantities as numbers.
#pragma once

#include <QString>
#include <QVariant>

namespace EksporExcel {

// The chosen purchase as the purchase report reads it on a double-click:
// the values as the database gave them; kurangBayar as text.
struct NotaPembelian {
    qint64 idSupply = 0;
    QString noNota;
    QVariant tglNota;
    QVariant namaSupplier;
    QVariant totalTagihan;
    QVariant sudahBayar;
    QString kurangBayar;
};

// The chosen sale as the sales report reads it on a double-click.
struct NotaPenjualan {
    qint64 idSales = 0;
    QString noNota;
    QVariant tglJual;
    QVariant namaCustomer;
    QVariant totalHarga;
    QVariant totalBayar;
};

enum class Hasil {
    Tertulis,      // the workbook was written to the file
    TanpaBaris,    // nothing chosen, or no lines: no workbook
    Berubah,       // the record is not what was chosen any more: no workbook (choose it again)
    Gagal,         // nothing written: see below
};

// Reads the lines of the purchase (sale) and writes the workbook to path.
// Gagal when the database could not be opened or read, or path is one of the
// program's own files (the user has been told why; *error is empty), or when
// the file could not be written (*error says why).
Hasil EksporExcelNota(const NotaPembelian& nota, const QString& path, QString* error = nullptr);
Hasil EksporExcelNota(const NotaPenjualan& nota, const QString& path, QString* error = nullptr);

// The invoice date as the header block shows it: "dd/MMMM/yyyy" with the
// Indonesian month name ("05/Mei/2024"); a value that is no date stays as it is.
QString TeksTanggalNota(const QVariant& tanggal);

}  // namespace EksporExcel
