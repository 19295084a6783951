#include "reports/transactions/fReportDailySales.h"

#include "core/Angka.h"
#include "core/DaftarKunci.h"
#include "core/Module1.h"
#include "core/Pesan.h"
#include "core/Tanggal.h"
#include "masterdata/DaftarProduk.h"
#include "platform/ui/Appearance.h"
#include "platform/ui/Handlers.h"
#include "reports/transactions/IkonLaporan.h"
#include "reports/TataLetak.h"
#include "reports/transactions/LaporanTransaksi.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>

using namespace Module1;

namespace {

enum Mode { kTanggal = 0, kBulan = 1 };

// A list or total that can take in every sale reads the sales by key in
// slices of at most this many, each slice its own statement: the database's
// read lock is let go between slices, so a till that stores a sale meanwhile
// waits for one short slice at most (some tens of milliseconds), not for the
// whole read.
constexpr qint64 kIrisan = 5000;
// The per-product summary reads lines: as many lines a slice, or the lines of
// a fifth as many sales.
constexpr qint64 kIrisanRingkasan = kIrisan / 5;
// Products are looked up by key this many at a time.
constexpr int kBarangSekaligus = 500;
// The summary's products are read by key slices over the span of their keys
// when they hold at least one key in this many of the span (looking a
// product up by its key costs about as much as reading this many by key
// order); else they are looked up by key.
constexpr qint64 kRapat = 8;

// A sales list row by its key: the sale and its customer's name. A sale
// whose customer row is gone (or went since the list was filled) shows empty
// cells.
const char* const kBarisSales =
    "Select S.id_sales, S.no_nota, S.tgl_jual, C.nm_customer, S.total_harga From Sales S "
    "Inner Join Customer C On C.id_customer = S.id_customer Where S.id_sales In {kunci}";

// A per-product list row by its key: the product's name, category and unit
// (the product first, by its key, then its category and unit by theirs); its
// quantity and revenue come from the sums the list's pass read.
const char* const kBarisBarang =
    "Select B.id_barang, B.nm_barang, K.nm_kategori, T.nm_satuan From Barang B "
    "Cross Join Kategori K On K.id_kategori = B.id_kategori "
    "Cross Join Satuan T On T.id_satuan = B.id_satuan Where B.id_barang In {kunci}";

// The day filter and the month filter, on Sales S. The reads by key carry
// them too, and the day's unary + keeps the date index out of those.
const char* const kSyaratHari = "+S.tgl_jual Between ? And ?";
const char* const kSyaratBulan = "Cast(strftime('%m', S.tgl_jual) As Integer) = ?";

// Which sales a list or total reads: every sale, or the keys found for the
// searched day or month (ascending) with the filter that tells them from the
// other sales between them.
struct Cakupan {
    const std::vector<qint64>* kunci = nullptr;   // null: every sale
    QByteArray syarat;                            // " And " + the filter
    QVariantList param;
};

// The ascending keys k in runs, each handed to kerja as its first and last
// key: at most n keys a run, spanning fewer than 2n key values, so one
// statement over a run's key range reads few rows that are not wanted.
void perDeret(const std::vector<qint64>& k, qint64 n, const std::function<void(qint64, qint64)>& kerja)
{
    for (size_t i = 0; i < k.size();) {
        size_t j = i + 1;
        while (j < k.size() && qint64(j - i) < n && quint64(k[j]) - quint64(k[i]) < quint64(2 * n)) ++j;
        kerja(k[i], k[j - 1]);
        i = j;
    }
}

// A number as the lists show it: plain, without grouping.
QString angka(const QVariant& v)
{
    if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int) return QString::number(v.toLongLong());
    return Angka::Plain(v.toDouble());
}

// A key column as a join matches it: an integer; any other value matches no
// row.
bool adaKunci(const DaftarKunci::Himpunan& h, const QVariant& k)
{
    return k.typeId() == QMetaType::LongLong && h.ada(k.toLongLong());
}

// The sales half of one pass over the sales of c, by key: the keys of those
// whose customer row exists (the list shows them), in key order, and the
// total of every one of them, listed or not. For every sale, whether a
// customer row exists is looked up among the customers' keys, read first;
// for the sales of a day or month, by the database, sale by sale.
void bacaSales(const Cakupan& c, std::vector<qint64>& kunci, laporan::Total& total)
{
    if (!c.kunci) {
        DaftarKunci::Himpunan pelanggan;
        DaftarKunci::PerIrisan("Select id_customer From Customer Where id_customer > ? Order By id_customer Limit ?",
                               {}, [&](qint64 k, const db::Statement&) { pelanggan.tambah(k); }, kIrisan);
        pelanggan.siap();
        DaftarKunci::PerIrisan("Select id_sales, total_harga, id_customer From Sales Where id_sales > ? "
                               "Order By id_sales Limit ?",
                               {}, [&](qint64 id, const db::Statement& st) {
                                   total.tambah(st.column(1));
                                   if (adaKunci(pelanggan, st.column(2))) kunci.push_back(id);
                               }, kIrisan);
        return;
    }
    const QByteArray sql = "Select S.id_sales, S.total_harga, Exists (Select 1 From Customer C Where C.id_customer = "
                           "S.id_customer) From Sales S Where S.id_sales Between ? And ?" +
                           c.syarat + " Order By S.id_sales";
    perDeret(*c.kunci, kIrisan, [&](qint64 dari, qint64 sampai) {
        db::Statement st = laporan::Siapkan(sql.constData(), QVariantList{dari, sampai} + c.param);
        while (st.step()) {
            total.tambah(st.column(1));
            if (st.columnInt64(2) != 0) kunci.push_back(st.columnInt64(0));
        }
    });
}

gui::ListModel::Row barisSales(const db::Statement& st)
{
    return {QStringList{st.columnText(1), laporan::TanggalUmum(st.columnText(2)), st.columnText(3),
                        angka(st.column(4)), QString::number(st.columnInt64(0))},
            2};
}

// A product's quantity and revenue in the per-product summary.
struct JumlahBarang {
    qint64 id;
    QVariant qty;
    QVariant pendapatan;
};
// The listed products' sums, in key order: what the list's rows show beside
// the names read when drawn.
using DaftarJumlah = std::vector<JumlahBarang>;
struct Ringkasan {
    DaftarJumlah jumlah;
    laporan::Total pendapatan;   // the revenue of the listed products
    laporan::Total tersimpan;    // every sale: the stored totals of every line, its sale there or not
};

// The per-product summary of the sales of c: their lines added up by product,
// quantity and revenue (quantity x unit price, worked out by the database),
// slice by slice; then which of the products still have their category and
// unit rows, looked up by key (a product without them drops out). In product
// key order. Over every sale, the same pass adds up the stored line totals.
Ringkasan ringkasan(const Cakupan& c)
{
    Ringkasan out;
    struct Jumlah {
        laporan::Total qty, pendapatan;
    };
    std::unordered_map<qint64, Jumlah> perBarang;
    const auto tambah = [&](const db::Statement& st) {
        if (st.isNull(1)) return;
        Jumlah& t = perBarang[st.columnInt64(1)];
        t.qty.tambah(st.column(2));
        t.pendapatan.tambah(st.column(3));
    };
    if (!c.kunci) {
        // Every line by the lines' own keys; those whose sale exists make
        // the summary.
        DaftarKunci::PerIrisan("Select D.rowid, D.id_barang, D.cacah_jual, D.cacah_jual * D.harga_satuan, "
                               "D.total_harga, S.id_sales Is Not Null From Detail_Sales D "
                               "Left Join Sales S On S.id_sales = D.id_sales Where D.rowid > ? Order By D.rowid Limit ?",
                               {}, [&](qint64, const db::Statement& st) {
                                   out.tersimpan.tambah(st.column(4));
                                   if (st.columnInt64(5) != 0) tambah(st);
                               }, kIrisan);
    } else {
        const QByteArray sql = "Select D.id_sales, D.id_barang, D.cacah_jual, D.cacah_jual * D.harga_satuan From Sales S "
                               "Cross Join Detail_Sales D On D.id_sales = S.id_sales Where S.id_sales Between ? And ?" +
                               c.syarat;
        perDeret(*c.kunci, kIrisanRingkasan, [&](qint64 dari, qint64 sampai) {
            db::Statement st = laporan::Siapkan(sql.constData(), QVariantList{dari, sampai} + c.param);
            while (st.step()) tambah(st);
        });
    }

    // The products whose category and unit rows exist: the categories' and
    // units' keys read first (a shop has a few hundred), then each product's
    // keys of them, of the summary's products.
    std::vector<qint64> barang;
    barang.reserve(perBarang.size());
    for (const auto& [id, t] : perBarang) barang.push_back(id);
    std::sort(barang.begin(), barang.end());
    if (barang.empty()) return out;
    DaftarKunci::Himpunan kategori, satuan;
    DaftarKunci::PerIrisan("Select id_kategori From Kategori Where id_kategori > ? Order By id_kategori Limit ?", {},
                           [&](qint64 k, const db::Statement&) { kategori.tambah(k); }, kIrisan);
    DaftarKunci::PerIrisan("Select id_satuan From Satuan Where id_satuan > ? Order By id_satuan Limit ?", {},
                           [&](qint64 k, const db::Statement&) { satuan.tambah(k); }, kIrisan);
    kategori.siap();
    satuan.siap();
    std::vector<qint64> ada;
    const auto baca = [&](qint64 id, const db::Statement& st) {
        if (perBarang.count(id) && adaKunci(kategori, st.column(1)) && adaKunci(satuan, st.column(2)))
            ada.push_back(id);
    };
    if (quint64(barang.size()) * kRapat >= quint64(barang.back()) - quint64(barang.front())) {
        // One lower bound, the greater of the span's start and the last key
        // read, so that each slice starts where the last one ended.
        const qint64 awal = barang.front() - (barang.front() > std::numeric_limits<qint64>::min());
        DaftarKunci::PerIrisan("Select id_barang, id_kategori, id_satuan From Barang Where id_barang <= ? "
                               "And id_barang > max(?, ?) Order By id_barang Limit ?",
                               {barang.back(), awal}, baca, kIrisan);
    } else {
        static const QByteArray kCariBarang = [] {
            QByteArray sql = "Select id_barang, id_kategori, id_satuan From Barang Where id_barang In (?";
            for (int i = 1; i < kBarangSekaligus; ++i) sql += ", ?";
            return sql + ") Order By id_barang";
        }();
        for (size_t i = 0; i < barang.size(); i += kBarangSekaligus) {
            db::Statement st = laporan::Siapkan(kCariBarang.constData());
            for (int j = 0; j < kBarangSekaligus; ++j)
                st.bind(j + 1, i + j < barang.size() ? QVariant(barang[i + j]) : QVariant());
            while (st.step()) baca(st.columnInt64(0), st);
        }
    }
    out.jumlah.reserve(ada.size());
    for (qint64 id : ada) {
        const Jumlah& t = perBarang.at(id);
        out.jumlah.push_back({id, t.qty.nilai(), t.pendapatan.nilai()});
        out.pendapatan.tambah(out.jumlah.back().pendapatan);
    }
    out.jumlah.shrink_to_fit();
    return out;
}

// The rows of both lists are read when drawn (the first page already as a
// list is filled and its first row selected). When one event meets a failed
// read in both (the names unreadable as the window opens or a search fills
// both lists), the user is told once: the list whose message comes second
// empties itself without one.
bool baruDiberitahu = false;

gui::ListModel::FetchRows diberitahuSekali(gui::ListModel::FetchRows ambil)
{
    return [ambil = std::move(ambil)](const std::vector<qint64>& kunci, const gui::ListModel::RowSink& put) {
        std::function<void()> beritahu;
        std::string sebab;
        try {
            ambil(kunci, put);
            return;
        } catch (const gui::FetchError& e) {
            beritahu = e.tell();
            sebab = e.what();
        } catch (const std::exception& e) {
            sebab = e.what();
            beritahu = [galat = std::current_exception()] { gui::guarded([&] { std::rethrow_exception(galat); }); };
        }
        throw gui::FetchError(sebab.c_str(), [beritahu] {
            if (baruDiberitahu) return;
            // The other list's message of the same event is queued already,
            // before this reset.
            baruDiberitahu = true;
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [] { baruDiberitahu = false; }, Qt::QueuedConnection);
            if (beritahu) beritahu();
        });
    };
}

// The sales list: the keys of its sales, their rows read when drawn.
void isiSales(gui::ListView* lv, std::vector<qint64> kunci)
{
    lv->setKeys(std::move(kunci), diberitahuSekali(DaftarKunci::Halaman(kBarisSales, barisSales)));
}

// The per-product list: the products' keys, their names read when drawn
// beside the sums the pass read.
void isiRingkasan(gui::ListView* lv, DaftarJumlah isi)
{
    std::vector<qint64> kunci;
    kunci.reserve(isi.size());
    for (const JumlahBarang& b : isi) kunci.push_back(b.id);
    auto jumlah = std::make_shared<const DaftarJumlah>(std::move(isi));
    lv->setKeys(std::move(kunci),
                diberitahuSekali(DaftarKunci::Halaman(kBarisBarang, [jumlah](const db::Statement& st) {
                    const qint64 id = st.columnInt64(0);
                    const auto it = std::lower_bound(jumlah->begin(), jumlah->end(), id,
                                                     [](const JumlahBarang& b, qint64 k) { return b.id < k; });
                    QStringList sel{st.columnText(1), st.columnText(2), st.columnText(3)};
                    if (it != jumlah->end() && it->id == id) sel << angka(it->qty) << angka(it->pendapatan);
                    return gui::ListModel::Row{sel, 2};
                })));
}

Cakupan cakupanHari(const std::vector<qint64>& kunci, const QString& awal, const QString& akhir)
{
    return {&kunci, QByteArray(" And ") + kSyaratHari, {awal, akhir}};
}

Cakupan cakupanBulan(const std::vector<qint64>& kunci, int bulan)
{
    return {&kunci, QByteArray(" And ") + kSyaratBulan, {bulan}};
}

// Whether the database has the date index; a database made before it has not.
bool adaIndeksTanggal()
{
    return laporan::Hitung("Select count(*) From sqlite_master Where type = 'index' And name = 'Sales_tgl'") > 0;
}

// Without the date index: the keys of the sales that meet syarat (with its
// values in param), every sale read by key in slices, each slice's sales
// tested by the database.
std::vector<qint64> kunciPerIrisan(const char* syarat, const QVariantList& param)
{
    const QByteArray sql =
        QByteArray("Select S.id_sales, ") + syarat + " From Sales S Where S.id_sales > ? Order By S.id_sales Limit ?";
    std::vector<qint64> kunci;
    qint64 terakhir = std::numeric_limits<qint64>::min();
    for (qint64 dibaca = kIrisan; dibaca == kIrisan;) {
        dibaca = 0;
        db::Statement st = laporan::Siapkan(sql.constData(), param + QVariantList{terakhir, kIrisan});
        while (st.step()) {
            terakhir = st.columnInt64(0);
            if (st.columnInt64(1) != 0) kunci.push_back(terakhir);
            ++dibaca;
        }
    }
    return kunci;
}

// Appends the keys of the sales dated from awal to akhir (both included) and,
// when bulan is not 0, of that month, read through the date index by
// (date, key) in slices.
void kunciRentang(std::vector<qint64>& kunci, const QString& awal, const QString& akhir, int bulan)
{
    const QByteArray sql = QByteArray("Select S.tgl_jual, S.id_sales From Sales S Where (S.tgl_jual, S.id_sales) > (?, ?) "
                                      "And S.tgl_jual <= ?") +
                           (bulan ? QByteArray(" And ") + kSyaratBulan : QByteArray()) +
                           " Order By S.tgl_jual, S.id_sales Limit ?";
    QString tanggal = awal;
    qint64 terakhir = std::numeric_limits<qint64>::min();
    for (qint64 dibaca = kIrisan; dibaca == kIrisan;) {
        dibaca = 0;
        QVariantList param{tanggal, terakhir, akhir};
        if (bulan) param << bulan;
        db::Statement st = laporan::Siapkan(sql.constData(), param << kIrisan);
        while (st.step()) {
            tanggal = st.columnText(0);
            terakhir = st.columnInt64(1);
            kunci.push_back(terakhir);
            ++dibaca;
        }
    }
}

void urutkan(std::vector<qint64>& kunci)
{
    std::sort(kunci.begin(), kunci.end());
    kunci.erase(std::unique(kunci.begin(), kunci.end()), kunci.end());
}

// The keys of the sales of the day from awal to akhir.
std::vector<qint64> kunciHari(const QString& awal, const QString& akhir)
{
    if (!adaIndeksTanggal()) return kunciPerIrisan(kSyaratHari, {awal, akhir});
    std::vector<qint64> kunci;
    kunciRentang(kunci, awal, akhir, 0);
    urutkan(kunci);
    return kunci;
}

// The keys of the sales of month bulan of every year. The years that hold
// sales are found through the date index, one step to the next year each;
// every year's month is one range of dates in the stored form
// ("2024-04-...").
std::vector<qint64> kunciBulan(int bulan)
{
    if (!adaIndeksTanggal()) return kunciPerIrisan(kSyaratBulan, {bulan});
    std::vector<qint64> kunci;
    QString dari = QStringLiteral("0000");
    for (;;) {
        QString pertama;
        {
            db::Statement st =
                laporan::Siapkan("Select tgl_jual From Sales Where tgl_jual >= ? Order By tgl_jual Limit 1", {dari});
            if (!st.step()) break;
            pertama = st.columnText(0);
        }
        if (pertama >= QLatin1String(":")) break;   // past every four-digit year
        bool tahunAda = pertama.size() >= 4;
        for (int i = 0; tahunAda && i < 4; ++i) tahunAda = pertama[i] >= u'0' && pertama[i] <= u'9';
        const int tahun = tahunAda ? pertama.left(4).toInt() : dari.toInt();
        const QString awal =
            QStringLiteral("%1-%2-").arg(tahun, 4, 10, QLatin1Char('0')).arg(bulan, 2, 10, QLatin1Char('0'));
        kunciRentang(kunci, awal, awal + QStringLiteral("99"), bulan);
        if (tahun >= 9999) break;
        dari = QStringLiteral("%1").arg(tahun + 1, 4, 10, QLatin1Char('0'));
    }
    urutkan(kunci);
    return kunci;
}

}  // namespace

fReportDailySales::fReportDailySales()
{
    ui.setupUi(this);
    setCancelButton(ui.Command2);
    setWindowState(Qt::WindowMaximized);
    const QIcon keranjang = IkonLaporan::Keranjang();
    setWindowIcon(keranjang);
    ui.ListView1->setIcons({keranjang, IkonLaporan::Halaman()});
    ui.ListView2->setIcons({keranjang, IkonLaporan::Halaman()});
    ui.ListView1->setTypeAheadFinder(DaftarKunci::Awalan("Sales", "id_sales", "no_nota"));
    ui.ListView2->setTypeAheadFinder(DaftarProduk::Awalan());
    ui.DTPicker1->setLocale(QLocale(QLocale::Indonesian, QLocale::Indonesia));
    QFont tebal = gui::FormFont();
    tebal.setWeight(QFont::Bold);
    for (QWidget* w : {static_cast<QWidget*>(ui.Label6), static_cast<QWidget*>(ui.Text2),
                       static_cast<QWidget*>(ui.Label2), static_cast<QWidget*>(ui.Text1)})
        w->setFont(tebal);
    laporan::TotalTerbaca(ui.Text2);
    laporan::TotalTerbaca(ui.Text1);

    gui::on(ui.Combo1, &QComboBox::activated, [this] { Combo1_Click(); });
    gui::on(ui.Command1, &QPushButton::clicked, [this] { Command1_Click(); });
    gui::on(ui.Command2, &QPushButton::clicked, [this] { Command2_Click(); });
    // A list that could not read its rows has emptied itself: its total goes
    // with it.
    gui::on(ui.ListView1, &gui::ListView::keysDropped, [this] {
        totalSales = {};
        ui.Text2->clear();
    });
    gui::on(ui.ListView2, &gui::ListView::keysDropped, [this] {
        totalDetail = {};
        ui.Text1->clear();
    });
    // "Cetak!" has no action.
    ui.Command3->setFocus();
}

void fReportDailySales::Form_Load()
{
    AturKolom();
    Bersihkan();
    TampilData();
    TotalSemua();
    TampilDetailSemua();
    TotalDetailSemua();
}

void fReportDailySales::AturKolom()
{
    ui.ListView1->setColumns({
        {QStringLiteral("Nomer Nota"), 2500, Qt::AlignLeft},
        {QStringLiteral("Tanggal Sales"), 2000, Qt::AlignLeft},
        {QStringLiteral("Nama Customer"), 3000, Qt::AlignLeft},
        {QStringLiteral("Total Harga"), 1500, Qt::AlignLeft},
        {QStringLiteral("KdSales"), 0, Qt::AlignLeft},
    });
    ui.ListView2->setColumns({
        {QStringLiteral("Nama Barang"), 3000, Qt::AlignLeft},
        {QStringLiteral("Kategori"), 2000, Qt::AlignLeft},
        {QStringLiteral("Satuan"), 2000, Qt::AlignLeft},
        {QStringLiteral("Qty Barang"), 1500, Qt::AlignLeft},
        {QStringLiteral("Total Harga"), 2000, Qt::AlignLeft},
    });
}

void fReportDailySales::Bersihkan()
{
    ui.Combo1->clear();
    ui.Combo1->addItems({QStringLiteral("Tanggal"), QStringLiteral("Bulan")});
    ui.Combo1->setCurrentIndex(-1);
    ui.Text1->clear();
    ui.Text2->clear();
    const QDateTime sekarang = QDateTime::currentDateTime();
    ui.DTPicker1->setDateTime(sekarang);
    tanggalAwal = Tanggal::ToDb(sekarang);
    tanggalAkhir = tanggalAwal;
    ui.ListView1->clear();
    ui.ListView2->clear();
}

// "Tanggal" or "Bulan" picked
void fReportDailySales::Combo1_Click()
{
    switch (ui.Combo1->currentIndex()) {
    case kTanggal:
        ui.DTPicker1->setDisplayFormat(ui.DTPicker1->locale().dateFormat(QLocale::LongFormat));
        break;
    case kBulan:
        ui.DTPicker1->setDisplayFormat(QStringLiteral("MMMM"));
        break;
    default:
        break;
    }
}

// "&Cari!"
void fReportDailySales::Command1_Click()
{
    ui.ListView1->clear();
    ui.ListView2->clear();
    ui.Text2->clear();
    ui.Text1->clear();
    switch (ui.Combo1->currentIndex()) {
    case kTanggal:
        CariPerHari();
        TotalPerHari();
        TampilDetailPerHari();
        TotalDetailPerHari();
        ui.Combo1->setFocus();
        break;
    case kBulan:
        CariPerBulan();
        TotalPerBulan();
        ui.Combo1->setFocus();
        break;
    default:
        Pesan::Info(QStringLiteral("Kategori Pencarian Belum Diisi!"), QStringLiteral("Informasi"));
        ui.Combo1->setFocus();
        break;
    }
}

void fReportDailySales::LupakanDatabase()
{
    kunciDicari.clear();
    kunciDicari.shrink_to_fit();
    totalSales = {};
    totalDetail = {};
    ui.ListView1->clear();
    ui.ListView2->clear();
    ui.Text1->clear();
    ui.Text2->clear();
}

// "&Keluar"
void fReportDailySales::Command2_Click()
{
    unload();
}

// Every sale that has a customer row, by key; every sale's total for
// TotalSemua, from the same pass.
void fReportDailySales::TampilData()
{
    ui.ListView1->clear();
    totalSales = {};
    laporan::Koneksi k;
    if (!k.buka || laporan::Hitung("Select Exists (Select 1 From Sales)") == 0) return;
    std::vector<qint64> kunci;
    laporan::Total total;
    bacaSales({}, kunci, total);
    isiSales(ui.ListView1, std::move(kunci));
    totalSales = total;
}

void fReportDailySales::TotalSemua()
{
    ui.Text2->clear();
    totalSales.tampilkan(ui.Text2);
}

// The per-product summary of every line, and for TotalDetailSemua the stored
// line totals of every line (its sale there or not), in one pass by the
// lines' own keys. The list and its total are shown together or not at all.
void fReportDailySales::TampilDetailSemua()
{
    ui.ListView2->clear();
    totalDetail = {};
    laporan::Koneksi k;
    if (!k.buka || laporan::Hitung("Select Exists (Select 1 From Detail_Sales)") == 0) return;
    Ringkasan r = ringkasan({});
    isiRingkasan(ui.ListView2, std::move(r.jumlah));
    totalDetail = r.tersimpan;
}

void fReportDailySales::TotalDetailSemua()
{
    ui.Text1->clear();
    totalDetail.tampilkan(ui.Text1);
}

// The picker's day as its first and last moment.
void fReportDailySales::BatasHari()
{
    const QDate hari = ui.DTPicker1->date();
    tanggalAwal = Tanggal::DayStart(hari);
    tanggalAkhir = Tanggal::DayEnd(hari);
}

// The picker's month as two digits.
void fReportDailySales::BulanDipilih()
{
    tanggalAwal = ui.DTPicker1->date().toString(QStringLiteral("MM"));
}

// Finds the day's sales (the day search's one count), then lists them, with
// their total for TotalPerHari.
void fReportDailySales::CariPerHari()
{
    ui.ListView1->clear();
    totalSales = {};
    BatasHari();
    kunciDicari.clear();
    laporan::Koneksi k;
    if (!k.buka) return;
    kunciDicari = kunciHari(tanggalAwal, tanggalAkhir);
    if (kunciDicari.empty()) return;
    std::vector<qint64> kunci;
    laporan::Total total;
    bacaSales(cakupanHari(kunciDicari, tanggalAwal, tanggalAkhir), kunci, total);
    isiSales(ui.ListView1, std::move(kunci));
    totalSales = total;
}

void fReportDailySales::TotalPerHari()
{
    ui.Text2->clear();
    totalSales.tampilkan(ui.Text2);
}

// The day's per-product summary of the sales CariPerHari found, and its
// revenue for TotalDetailPerHari.
void fReportDailySales::TampilDetailPerHari()
{
    ui.ListView2->clear();
    totalDetail = {};
    BatasHari();
    if (kunciDicari.empty()) return;
    laporan::Koneksi k;
    if (!k.buka) return;
    Ringkasan r = ringkasan(cakupanHari(kunciDicari, tanggalAwal, tanggalAkhir));
    isiRingkasan(ui.ListView2, std::move(r.jumlah));
    totalDetail = r.pendapatan;
}

void fReportDailySales::TotalDetailPerHari()
{
    ui.Text1->clear();
    totalDetail.tampilkan(ui.Text1);
}

// Finds the month's sales of every year (the month search's one count), then
// lists them, with their total for TotalPerBulan.
void fReportDailySales::CariPerBulan()
{
    ui.ListView1->clear();
    totalSales = {};
    BulanDipilih();
    kunciDicari.clear();
    laporan::Koneksi k;
    if (!k.buka) return;
    const int bulan = tanggalAwal.toInt();
    kunciDicari = kunciBulan(bulan);
    if (kunciDicari.empty()) return;
    std::vector<qint64> kunci;
    laporan::Total total;
    bacaSales(cakupanBulan(kunciDicari, bulan), kunci, total);
    isiSales(ui.ListView1, std::move(kunci));
    totalSales = total;
}

void fReportDailySales::TotalPerBulan()
{
    ui.Text2->clear();
    BulanDipilih();
    totalSales.tampilkan(ui.Text2);
}

// Frames and lists follow the window's size; the per-product list takes
// the extra height; the totals end 90 twips inside their frames.
void fReportDailySales::Form_Resize()
{
    tata::EmpatFrame k = tata::EmpatFrameDari(ui, {200, 375, 555, 1095, 5640, 6375});
    k.TotalBawah = ui.Text1;
    k.LabelBawah = ui.Label2;
    tata::Jalankan(*this, tata::LangkahEmpatFrame(k, tata::UrutanEmpat::Harian));
}
