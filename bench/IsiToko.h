// Fills an empty database like a large shop's, for the benchmarks: categories,
// units, products, suppliers and customers, all in one transaction. The data
// is the same on every run (fixed seed), so figures can be compared.
//
//   bench::IsiToko(koneksi);                 // the default sizes below
//   bench::IsiToko(koneksi, {.barang = 1000});
#pragma once

#include <QString>

namespace db {
class Connection;
}

namespace bench {

struct UkuranToko {
    int kategori = 500;
    int satuan = 50;
    int barang = 100000;
    int supplier = 5000;
    int customer = 20000;
};

// Fills the (empty) master-data tables on the open connection.
void IsiToko(db::Connection& c, const UkuranToko& ukuran = {});

// The product names contain one of these words each; KataCari(i) is found in
// about one product name of twenty (searches of realistic size).
QString KataCari(int i);

// Lays out a fresh home folder in dir (db.txt, password setting, database),
// points the program at it and fills its database with IsiToko.
void SiapkanToko(const QString& dir, const UkuranToko& ukuran = {});

}  // namespace bench
