/*
 * Makes the supplier editor from the shared partner editor EditorMitra, handing it one set of
 * supplier texts, the supplier kind of partner and four numbers that EditorMitra reads.
 */
#include "masterdata/fSupplier.h"

namespace {

const TeksEditorMitra kTeks{
    Mitra::kSupplier,
    QStringLiteral("Nama Supplier"),
    QStringLiteral("ID Supplier"),
    QStringLiteral("Nama Supplier Harus Diisi!"),
    QStringLiteral("Nama Supplier "),
    QStringLiteral(" sudah ada! Masukkan Nama Supplier yang lain!"),
    QStringLiteral("Data supplier"),
    QStringLiteral("Supplier"),
    330,
    1200,
    240,
    630,
};

}  // namespace

fSupplier::fSupplier() : EditorMitra(kTeks) {}
