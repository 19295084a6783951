// A till for the benchmarks: a thread of its own that stores a sale of five
// lines every 20 ms on its own connection (BEGIN IMMEDIATE to COMMIT, the
// program's 30 s busy timeout), timing each save, so a benchmark can tell how
// long a save waited while a report read the database.
//
//   bench::Kasir a(path, key, 1), b(path, key, 2);
//   ... the report's work ...
//   a.berhenti(); b.berhenti();
//   bench::Kasir::terlama({&a, &b}, {{t0, t1}});   // the longest save begun in [t0, t1]
//   bench::Kasir::ukur(masa, op);                 // op timed, its span kept in masa
//   bench::Kasir::hapusJualan(path, key);         // the tills' sales out again
#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

namespace bench {

class Kasir {
public:
    using Clock = std::chrono::steady_clock;
    using Masa = std::pair<Clock::time_point, Clock::time_point>;

    // Starts storing at once; nomor tells the tills' invoice numbers apart
    // ("K<nomor>-<n>").
    Kasir(const QByteArray& path, const QByteArray& key, int nomor);
    ~Kasir();
    Kasir(const Kasir&) = delete;
    Kasir& operator=(const Kasir&) = delete;

    void berhenti();

    // Saves stored and failed ("database is locked" past the timeout).
    size_t jumlah() const { return simpan_.size(); }
    // How long each save took, in ms (read once stopped).
    const std::vector<double>& simpan() const { return simpan_; }
    int gagal() const { return gagal_; }
    const QString& pesanGagal() const { return pesanGagal_; }

    // op timed, in ms; the span it ran in added to masa, for the saves begun
    // during it.
    static double ukur(std::vector<Masa>& masa, const std::function<void()>& op);
    // The longest save of these tills that began within one of the spans, in ms.
    static double terlama(const std::vector<const Kasir*>& kasir, const std::vector<Masa>& masa);
    // Deletes the sales the tills stored (and their lines), so a kept
    // database stays as generated.
    static void hapusJualan(const QByteArray& path, const QByteArray& key);

private:
    void jalankan(QByteArray path, QByteArray key, int nomor);

    std::atomic<bool> jalan_{true};
    std::vector<double> simpan_;
    std::vector<Clock::time_point> mulai_;
    int gagal_ = 0;
    QString pesanGagal_;
    std::thread thread_;
};

}  // namespace bench
