/*
 * Builds a shop's master data from fixed word lists and one seeded generator. Categories and units
 * come first, then products that point at them by id, then suppliers and customers. Category and
 * unit names cycle through their lists and gain a round number once a list is used up. Product
 * names spread each product number over the four name lists, so none repeat. SiapkanToko,
 * BukaAtauBuat, Folder and TokoKosong decide which home folder the program uses and whether a
 * database is generated or reused.
 */
#include "bench/IsiToko.h"

#include "core/Home.h"
#include "core/Setup.h"
#include "platform/db/Database.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <array>
#include <chrono>
#include <random>

namespace bench {

namespace {

// Thirty brands; with 60 kinds, 20 variants and 10 sizes they give 360,000 distinct product names.
const std::array kMerek = {"Indo", "Sari", "Prima", "Abadi", "Mulia", "Jaya", "Sentosa", "Makmur", "Nusa",
                           "Raya", "Citra", "Mega", "Surya", "Bintang", "Mawar", "Melati", "Garuda", "Rajawali",
                           "Kencana", "Permata", "Lestari", "Harapan", "Sejahtera", "Berkah", "Cahaya", "Pelangi",
                           "Samudra", "Angkasa", "Delima", "Kenari"};
const std::array kBarang = {"Mie Instan", "Kopi Bubuk", "Teh Celup", "Gula Pasir", "Beras", "Minyak Goreng",
                            "Sabun Mandi", "Sampo", "Pasta Gigi", "Sikat Gigi", "Deterjen", "Pewangi", "Susu Kental",
                            "Susu Bubuk", "Biskuit", "Wafer", "Permen", "Cokelat", "Kecap Manis", "Saus Sambal",
                            "Saus Tomat", "Sarden", "Kornet", "Tepung Terigu", "Tepung Beras", "Garam", "Merica",
                            "Kaldu Bubuk", "Air Mineral", "Minuman Teh", "Minuman Soda", "Jus Buah", "Roti Tawar",
                            "Selai", "Mentega", "Margarin", "Keju", "Telur Ayam", "Kerupuk", "Keripik",
                            "Kacang Goreng", "Popok Bayi", "Tisu", "Kapas", "Obat Nyamuk", "Korek Api", "Baterai",
                            "Lampu", "Pulpen", "Buku Tulis", "Sabun Cuci", "Pembersih Lantai", "Pelembut",
                            "Shampo Bayi", "Bedak", "Minyak Kayu Putih", "Balsem", "Vitamin", "Madu", "Sirup"};
const std::array kVarian = {"Original", "Goreng", "Kari", "Soto", "Pedas", "Manis", "Asin", "Jeruk", "Stroberi",
                            "Melon", "Vanila", "Cokelat", "Mocca", "Susu", "Keju", "Ayam", "Sapi", "Lemon",
                            "Mint", "Anggur"};
const std::array kUkuran = {"50 g", "85 g", "100 g", "250 g", "500 g", "1 kg", "250 ml", "500 ml", "1 L", "2 L"};

const std::array kKategori = {"Makanan Ringan", "Minuman", "Bumbu Dapur", "Sembako", "Perlengkapan Mandi",
                              "Kebersihan Rumah", "Perlengkapan Bayi", "Obat-obatan", "Alat Tulis", "Elektronik",
                              "Roti dan Kue", "Susu dan Olahan", "Makanan Kaleng", "Makanan Beku", "Rokok",
                              "Kosmetik", "Mainan", "Peralatan Dapur", "Buah", "Sayur", "Daging", "Ikan",
                              "Minuman Kesehatan", "Bahan Kue", "Lain-lain"};
const std::array kSatuan = {"Pcs", "Box", "Dus", "Pak", "Lusin", "Kodi", "Rim", "Kg", "Gram", "Ons", "Liter",
                            "Botol", "Kaleng", "Sachet", "Bungkus", "Karung", "Ikat", "Sisir", "Buah", "Lembar",
                            "Roll", "Meter", "Set", "Pasang", "Tablet"};
const std::array kKota = {"Jakarta", "Bandung", "Surabaya", "Semarang", "Yogyakarta", "Medan", "Makassar",
                          "Denpasar", "Malang", "Solo", "Bogor", "Bekasi", "Tangerang", "Depok", "Palembang"};
const std::array kJalan = {"Merdeka", "Sudirman", "Thamrin", "Diponegoro", "Gajah Mada", "Ahmad Yani",
                           "Pemuda", "Pahlawan", "Veteran", "Siliwangi", "Gatot Subroto", "Hayam Wuruk"};
const std::array kNamaDepan = {"Budi", "Siti", "Agus", "Dewi", "Andi", "Rina", "Joko", "Sri", "Hendra", "Wati",
                               "Eko", "Yuni", "Bambang", "Lestari", "Dedi", "Ratna", "Rudi", "Nur", "Teguh", "Ayu"};
const std::array kNamaBelakang = {"Santoso", "Wijaya", "Saputra", "Hidayat", "Kusuma", "Pratama", "Gunawan",
                                  "Setiawan", "Nugroho", "Susanto", "Halim", "Lubis", "Siregar", "Tanjung",
                                  "Purnomo", "Rahman", "Hakim", "Utomo", "Wibowo", "Sutanto"};

// Literal to QString, read as UTF-8.
QString s(const char* t) { return QString::fromUtf8(t); }

template <class A>
QString pilih(const A& a, std::mt19937_64& r)
{
    // One draw from r picks an element by its remainder modulo the list's length.
    return s(a[size_t(r() % a.size())]);
}

QString alamat(std::mt19937_64& r)
{
    // Yields text such as "Jl. Sudirman No. 57", with house numbers from 1 to 200.
    return QStringLiteral("Jl. ") + pilih(kJalan, r) + QStringLiteral(" No. ") + QString::number(1 + r() % 200);
}

QString telepon(std::mt19937_64& r)
{
    // Ten digits from 1,000,000,000 to 9,999,999,999 follow "08", so every number has twelve
    // digits.
    return QStringLiteral("08") + QString::number(1000000000ull + r() % 9000000000ull);
}

}  // namespace

QString KataCari(int i)
{
    // Cycles through the same 20 variants every product name takes one word from, so KataCari(0)
    // and KataCari(20) give the same word.
    return s(kVarian[size_t(i) % kVarian.size()]);
}

void IsiToko(db::Connection& c, const UkuranToko& u)
{
    std::mt19937_64 r(20240501);
    db::Transaction t(c);

    db::Statement kategori = c.prepare("Insert Into Kategori (nm_kategori, Keterangan) Values (?, ?)");
    for (int i = 0; i < u.kategori; ++i) {
        // The first 25 names are the bare list entries; from i = 25 on a round number is added, so
        // i = 26 gives "Minuman 2" and i = 50 gives "Makanan Ringan 3".
        const QString nama = s(kKategori[size_t(i) % kKategori.size()]) +
                             (i < int(kKategori.size()) ? QString() : QLatin1Char(' ') + QString::number(i / int(kKategori.size()) + 1));
        kategori.execute({nama, QStringLiteral("Kelompok ") + nama});
    }

    db::Statement satuan = c.prepare("Insert Into Satuan (nm_satuan, Keterangan) Values (?, ?)");
    for (int i = 0; i < u.satuan; ++i) {
        // Same scheme over 25 units: with the default 50, i = 25 becomes "Pcs 2".
        const QString nama = s(kSatuan[size_t(i) % kSatuan.size()]) +
                             (i < int(kSatuan.size()) ? QString() : QLatin1Char(' ') + QString::number(i / int(kSatuan.size()) + 1));
        satuan.execute({nama, QString()});
    }

    // Names are unique: product number i takes combination i * k mod n, and k
    // shares no factor with n.
    const qint64 n = qint64(kBarang.size() * kMerek.size() * kVarian.size() * kUkuran.size());
    // n is 360,000, made only of factors 2, 3 and 5, none of which divide 7919, so i * k mod n
    // reaches every combination before any repeats.
    const qint64 k = 7919;
    db::Statement barang = c.prepare(
        "Insert Into Barang (nm_barang, id_kategori, id_satuan, stok, harga_beli, harga_jual) Values (?, ?, ?, ?, ?, ?)");
    for (int i = 0; i < u.barang; ++i) {
        // x is read as mixed-radix digits. For example i = 1 gives 7,919: size 7919 % 10 = 9 ("2
        // L"), variant 791 % 20 = 11 ("Cokelat"), brand 39 % 30 = 9 ("Raya") and kind 1 ("Kopi
        // Bubuk").
        qint64 x = (qint64(i) * k) % n;
        const QString ukuran = s(kUkuran[size_t(x % qint64(kUkuran.size()))]);
        x /= qint64(kUkuran.size());
        const QString varian = s(kVarian[size_t(x % qint64(kVarian.size()))]);
        x /= qint64(kVarian.size());
        const QString merek = s(kMerek[size_t(x % qint64(kMerek.size()))]);
        x /= qint64(kMerek.size());
        const QString jenis = s(kBarang[size_t(x % qint64(kBarang.size()))]);
        QString nama = jenis + QLatin1Char(' ') + merek + QLatin1Char(' ') + varian + QLatin1Char(' ') + ukuran;
        // Past 360,000 products the combinations come round again, so a round number such as " #2"
        // keeps the names distinct.
        if (i >= n) nama += QStringLiteral(" #") + QString::number(i / n + 1);
        // Purchase price runs from 500 to 100,450 in steps of 50; the selling price adds a fifth,
        // so 1,000 sells at 1,200.
        const qint64 beli = 500 + qint64(r() % 2000) * 50;
        // Category and unit ids are drawn from 1 up to the counts just inserted. Stock runs from 0
        // to 1,249.75 in quarters.
        barang.execute({nama, qint64(1 + r() % quint64(u.kategori)), qint64(1 + r() % quint64(u.satuan)),
                        double(r() % 5000) / 4.0, beli, beli + beli / 5});
    }

    // Suppliers and customers share one column layout, so one lambda fills both. The running
    // number i + 1 at the end of each name keeps names distinct although the random parts repeat.
    const auto isiOrang = [&](const char* sql, int jumlah, bool usaha) {
        db::Statement st = c.prepare(sql);
        for (int i = 0; i < jumlah; ++i) {
            const QString nama = usaha ? QStringLiteral("PT ") + pilih(kMerek, r) + QLatin1Char(' ') + pilih(kMerek, r) +
                                             QStringLiteral(" ") + QString::number(i + 1)
                                       : pilih(kNamaDepan, r) + QLatin1Char(' ') + pilih(kNamaBelakang, r) +
                                             QLatin1Char(' ') + QString::number(i + 1);
            // Postal codes run from 10000 to 99999.
            st.execute({nama, alamat(r), pilih(kKota, r), QString::number(10000 + r() % 90000), telepon(r)});
        }
    };
    isiOrang("Insert Into Supplier (nm_supplier, Alamat, Kota, Kode_Pos, Telepon) Values (?, ?, ?, ?, ?)",
             u.supplier, true);
    isiOrang("Insert Into Customer (nm_customer, Alamat, Kota, Kode_Pos, Telepon) Values (?, ?, ?, ?, ?)",
             u.customer, false);

    t.commit();
}

void SiapkanToko(const QString& dir, const UkuranToko& ukuran)
{
    // The folder is laid out before the program is pointed at it, so the default database path and
    // password then refer to the new home.
    Setup::layOutHome(dir);
    Home::setDir(dir);
    db::Connection c;
    c.open(Home::defaultDatabasePath(), Home::databasePassword());
    IsiToko(c, ukuran);
}

// Given a path, the folder is made when missing and kept afterwards. Without one, a QTemporaryDir
// supplies a fresh path, and that directory lives exactly as long as tmp_.
Folder::Folder(const char* diberi)
{
    if (diberi) {
        path_ = QString::fromLocal8Bit(diberi);
        QDir().mkpath(path_);
    } else {
        tmp_ = std::make_unique<QTemporaryDir>();
        path_ = tmp_->path();
    }
}

// Defined here, where QTemporaryDir is a complete type, because unique_ptr's deleter needs the
// full type.
Folder::~Folder() = default;

// semula_ records the folder in use before the body switches away from it.
TokoKosong::TokoKosong() : dir_(std::make_unique<QTemporaryDir>()), semula_(Home::dir())
{
    Setup::layOutHome(dir_->path());
    Home::setDir(dir_->path());
}

TokoKosong::~TokoKosong()
{
    // dir_ is destroyed only after this body runs, so the program already points at the previous
    // folder when the temporary one goes.
    Home::setDir(semula_);
}

double BukaAtauBuat(const QString& dir, const std::function<void(db::Connection&)>& isi, const UkuranToko& ukuran)
{
    QDir().mkpath(dir);
    // Only the file's presence is checked: any sarvel.db there is used as it is, and 0 seconds is
    // reported.
    if (QFile::exists(dir + QStringLiteral("/sarvel.db"))) {
        Home::setDir(dir);
        return 0;
    }
    const auto a = std::chrono::steady_clock::now();
    SiapkanToko(dir, ukuran);
    // isi runs on a connection of its own, opened after IsiToko has committed the master data.
    if (isi) {
        db::Connection c;
        c.open(Home::defaultDatabasePath(), Home::databasePassword());
        isi(c);
    }
    // Steady-clock seconds covering the layout, the master data and isi.
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - a).count();
}

}  // namespace bench
