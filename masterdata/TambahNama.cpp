/*
 * Counts the rows holding the name and runs the insert only when none does, both in one
 * transaction on the shared connection, which is closed whether this returns or throws.
 */
#include "masterdata/TambahNama.h"

#include "core/Module1.h"

using namespace Module1;

HasilTambah TambahBilaNamaBaru(const char* sqlHitungNama, const QString& nama, const char* sqlTambah,
                               db::Params nilai)
{
    if (!BukaKoneksi()) return HasilTambah::TidakTerbuka;
    bool ada = false;
    try {
        db::Transaction t(koneksi);
        rs = koneksi.query(sqlHitungNama, {nama});
        ada = rs.fields(0).toInt64() != 0;
        if (!ada) {
            koneksi.execute(sqlTambah, nilai);
            t.commit();
        }
    } catch (...) {
        TutupKoneksi();
        // Rethrown after closing, so the caller gets the database error itself.
        throw;
    }
    TutupKoneksi();
    return ada ? HasilTambah::SudahAda : HasilTambah::Ditambah;
}
