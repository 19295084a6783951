/*
 * Builds the unit editor on the shared EditorNama template, with the unit kind, its headings and
 * its messages.
 */
#include "masterdata/fSatuan.h"

namespace {

const TeksEditorNama kTeks{
    NamaKeterangan::kSatuan,
    QStringLiteral("Satuan"),
    QStringLiteral("ID Satuan"),
    1,
    QStringLiteral("Nama Satuan Harus Diisi!"),
    QStringLiteral("Satuan "),
    QStringLiteral(" sudah ada! Masukkan Satuan yang lain!"),
    QStringLiteral("Data satuan"),
};

}  // namespace

fSatuan::fSatuan() : EditorNama(kTeks) {}
