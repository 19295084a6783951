// Adding a master-data row whose name must be new (a category, unit, product,
// supplier or customer). The count of rows with that name and the insert run
// in one transaction, which holds the write lock, so two workstations cannot
// both add the same name at once.
#pragma once

#include "platform/db/Database.h"

#include <QString>

enum class HasilTambah {
    Ditambah,      // the row is stored
    SudahAda,      // a row has that name (any letter case): nothing is stored
    TidakTerbuka,  // the database did not open; its message has been shown
};

// sqlHitungNama counts the rows whose name equals its one parameter in any
// letter case ("Where nm_kategori = ? Collate FoldCase"); sqlTambah inserts
// the row from nilai. Opens and closes the shared connection; a
// database error is thrown as db::Error after the connection is closed.
HasilTambah TambahBilaNamaBaru(const char* sqlHitungNama, const QString& nama, const char* sqlTambah,
                               db::Params nilai);
