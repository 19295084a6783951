/*
 * Builds the customer editor on the shared EditorMitra template, giving it the customer kind and
 * the labels, messages and sizes it shows.
 */
#include "masterdata/fCustomer.h"

namespace {

// The two duplicate-name texts go on either side of the name that is already taken.
const TeksEditorMitra kTeks{
    Mitra::kCustomer,
    QStringLiteral("Nama Pelanggan"),
    QStringLiteral("ID Pelanggan"),
    QStringLiteral("Nama Pelanggan Harus Diisi!"),
    QStringLiteral("Nama Customer "),
    QStringLiteral(" sudah ada! Masukkan Nama Pelanggan yang lain!"),
    QStringLiteral("Data pelanggan"),
    QStringLiteral("Pelanggan"),
    360,
    1155,
    240,
    585,
};

}  // namespace

fCustomer::fCustomer() : EditorMitra(kTeks) {}
