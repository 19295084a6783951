// Fills a large shop's database (bench::IsiToko first) with stored purchases,
// for the benchmarks: each of 1 to 20 lines of distinct products from one
// supplier, paid in full or in part, dated over the last three years. The
// products' stock is raised by the stored quantities and their purchase price
// set to the last stored unit price, as the purchase window leaves them. All
// in one transaction; the data is the same on every run (fixed seed).
//
//   bench::IsiPembelian(koneksi, 100000);
#pragma once

namespace db {
class Connection;
}

namespace bench {

// Adds jumlah purchases to the open connection's database, whose products and
// suppliers are there already. Invoice numbers are "PB-000001", "PB-000002", ...
void IsiPembelian(db::Connection& c, int jumlah);

}  // namespace bench
