// Fills an empty database like a large shop's, for the benchmarks: categories,
// units, products, suppliers and customers, all in one transaction. The data
// is the same on every run (fixed seed), so figures can be compared.
//
//   bench::IsiToko(koneksi);                 // the default sizes below
//   bench::IsiToko(koneksi, {.barang = 1000});
#pragma once

#include <QString>

#include <functional>
#include <memory>

class QTemporaryDir;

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

// The folder a benchmark keeps its database in: the one given on its command
// line (made when missing), else a temporary one, removed with this object.
//
//   const bench::Folder folder(argc > 3 ? argv[3] : nullptr);
class Folder {
public:
    explicit Folder(const char* diberi);
    ~Folder();
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    const QString& path() const { return path_; }

private:
    std::unique_ptr<QTemporaryDir> tmp_;
    QString path_;
};

// While it lives, the program points at a fresh home folder of its own (laid
// out as Setup lays one out: an empty database); then at the one before.
class TokoKosong {
public:
    TokoKosong();
    ~TokoKosong();
    TokoKosong(const TokoKosong&) = delete;
    TokoKosong& operator=(const TokoKosong&) = delete;

private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString semula_;
};

// Points the program at the database in dir: a filled one there is used as
// it is (and kept, so the slow generation runs once); else a large shop's is
// generated with SiapkanToko and isi adds to it on a connection of its own.
// The seconds the generation took (0 for a kept database).
double BukaAtauBuat(const QString& dir, const std::function<void(db::Connection&)>& isi = {},
                    const UkuranToko& ukuran = {});

}  // namespace bench
