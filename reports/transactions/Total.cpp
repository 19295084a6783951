/*
 * Adds a list's values up as the database's Sum would. tambah keeps an exact integer sum and a
 * floating-point sum side by side; nilai returns the floating one once any non-integer came, and
 * tampilkan writes the rounded result into a total box or reports overflow.
 */
#include "reports/transactions/Total.h"

#include "core/Angka.h"
#include "platform/db/Database.h"
#include "platform/ui/Application.h"

#include <QLineEdit>

#include <sqlite3.h>

namespace laporan {

namespace {

db::Error sumMeluap()
{
    return db::Error(db::errorNumberFor(SQLITE_ERROR), QStringLiteral("integer overflow"), SQLITE_ERROR);
}

// Only Int and LongLong count as whole, so a double holding 5.0 still switches the sum to floating
// point.
bool bilanganBulat(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
        return true;
    default:
        return false;
    }
}

}  // namespace

void Total::tambah(const QVariant& v)
{
    if (!v.isValid() || v.isNull()) return;
    ada_ = true;
    if (bilanganBulat(v)) {
        const qint64 x = v.toLongLong();
        // Every value goes into pecahan_, so integers added before the first fraction are part of
        // the floating sum.
        pecahan_ += double(x);
        // Once a fraction came or the sum overflowed, Sum stops adding whole.
        if (!adaPecahan_ && !luap_ && __builtin_add_overflow(bulat_, x, &bulat_)) luap_ = true;
    } else {
        pecahan_ += v.toDouble();
        adaPecahan_ = true;
    }
}

QVariant Total::nilai() const
{
    // An overflow set before any fraction throws, even if fractions came afterwards.
    if (luap_) throw sumMeluap();
    return adaPecahan_ ? QVariant(pecahan_) : QVariant(qlonglong(bulat_));
}

qint64 Total::bulat() const
{
    return Angka::Bulat(nilai());
}

void Total::tampilkan(QLineEdit* kotak) const
{
    if (luap_) {
        gui::Application::reportError(sumMeluap());
        return;
    }
    // When only Nulls were added, the box is left as it was.
    if (ada_) kotak->setText(Angka::Rupiah(bulat()));
}

}  // namespace laporan
