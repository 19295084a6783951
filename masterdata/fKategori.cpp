/*
 * Builds the category editor on the shared EditorNama template, with the category kind, its
 * headings and its messages.
 */
#include "masterdata/fKategori.h"

namespace {

const TeksEditorNama kTeks{
    NamaKeterangan::kKategori,
    QStringLiteral("Kategori"),
    QStringLiteral("ID Kategori"),
    7,
    QStringLiteral("Nama Kategori Harus Diisi!"),
    QStringLiteral("Kategori "),
    QStringLiteral(" sudah ada! Masukkan Kategori yang lain!"),
    QStringLiteral("Data kategori"),
};

}  // namespace

fKategori::fKategori() : EditorNama(kTeks) {}
