// Fills a large shop's database (IsiToko first) with its sales history:
// `jumlah` sales of 1 to 10 lines each over the products and customers that
// are there, dated one after another over the three years before today, with
// invoice numbers as the sales window makes them ("ddmmyyyy" + a running
// number that never restarts). All in one transaction; the data is the same on
// every run (fixed seed). Stock is left as IsiToko made it.
//
//   bench::IsiToko(koneksi);
//   bench::IsiPenjualan(koneksi, 1000000);
#pragma once

namespace db {
class Connection;
}

namespace bench {

// Returns the number of Detail_Sales rows written.
long long IsiPenjualan(db::Connection& c, int jumlah);

}  // namespace bench
