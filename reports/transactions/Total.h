// The total of a report list, added up row by row in a pass of key slices
// exactly as the database's Sum adds the same stored values, and shown as the
// list's cells show an amount.
#pragma once

#include <QVariant>

class QLineEdit;

namespace laporan {

// Sum's way: Null is skipped; while every value is an integer the sum is an
// exact 64-bit integer, and one that runs past 64 bits fails as Sum fails
// ("integer overflow"); from the first value that is not an integer on (data
// from elsewhere may hold 1250000.5), the sum is the plain floating-point sum
// of every value, the integers before it included. The sum is rounded once,
// at the end, as a cell rounds a stored amount (Angka::Bulat), never value by
// value.
class Total {
public:
    void tambah(const QVariant& v);

    bool ada() const { return ada_; }          // any value that is not Null added
    bool meluap() const { return luap_; }      // the integer sum ran past 64 bits
    // The sum as Sum gives it: an integer (0 when nothing was added), or a
    // real number once any value was not an integer. Throws db::Error as Sum
    // fails when the sum ran past 64 bits.
    QVariant nilai() const;
    // The sum as a whole amount, rounded as a cell rounds; throws as nilai()
    // does.
    qint64 bulat() const;
    // Into the total box: "Rp. " + the rounded sum + ",-" when any value was
    // added. A sum past the range is told as the database tells a sum that
    // overflows, and the box stays as it was.
    void tampilkan(QLineEdit* kotak) const;

private:
    qint64 bulat_ = 0;
    double pecahan_ = 0;
    bool adaPecahan_ = false;
    bool luap_ = false;
    bool ada_ = false;
};

}  // namespace laporan
