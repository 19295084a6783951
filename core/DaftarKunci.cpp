#include "core/DaftarKunci.h"

#include "core/Module1.h"

#include <QHash>

#include <algorithm>
#include <limits>
#include <memory>

namespace DaftarKunci {

namespace {

// "(?, ?, ...)" for n keys.
QByteArray tempatKunci(size_t n)
{
    QByteArray s;
    s.reserve(qsizetype(n * 3 + 2));
    s += '(';
    for (size_t i = 0; i < n; ++i) s += i ? ", ?" : "?";
    s += ')';
    return s;
}

// A read's own connection, opened on the database db.txt names; a failed
// opening is told with BukaKoneksi's own message, once, by the list.
void bukaSendiri(db::Connection& c)
{
    try {
        Module1::BukaKoneksiDiam(c);
    } catch (const db::Error& e) {
        auto salah = std::make_shared<db::Error>(e);
        throw gui::FetchError(e.what(), [salah] { Module1::PesanGagalBuka(*salah); });
    }
}

}  // namespace

gui::ListModel::FetchRows Halaman(const QByteArray& sql, BuatBaris baris, const QVariantList& param)
{
    const qsizetype di = sql.indexOf("{kunci}");
    const QByteArray depan = di < 0 ? sql : sql.left(di);
    const QByteArray belakang = di < 0 ? QByteArray() : sql.mid(di + 7);
    const quint64 generasi = Module1::GenerasiDatabase();
    QString lokasi;
    try {
        Module1::BacaFileDb();
        lokasi = Module1::lokasiDatabase;
    } catch (const db::Error&) {
        // No db.txt to read: the first page's opening tells why.
    }
    return [depan, belakang, baris = std::move(baris), param, generasi, lokasi](const std::vector<qint64>& keys,
                                                                              const gui::ListModel::RowSink& put) {
        if (Module1::GenerasiDatabase() != generasi) throw gui::FetchError("database diganti", {});
        db::Connection c;
        bukaSendiri(c);
        if (Module1::lokasiDatabase != lokasi) throw gui::FetchError("database lain", {});
        const QByteArray teks = depan + tempatKunci(keys.size()) + belakang;
        db::Statement st = c.prepare(teks.constData());
        int i = 1;
        for (const QVariant& v : param) st.bind(i++, v);
        for (qint64 k : keys) st.bind(i++, k);
        while (st.step()) put(st.columnInt64(0), baris(st));
    };
}

namespace {

// Every code point whose case folding (QChar::toCaseFolded, as
// QString::startsWith ignores case by) is another one, by that fold.
const QHash<char32_t, std::vector<char32_t>>& lipatanBalik()
{
    static const QHash<char32_t, std::vector<char32_t>> peta = [] {
        QHash<char32_t, std::vector<char32_t>> p;
        for (char32_t c = 0; c <= 0x10FFFF; ++c) {
            if (QChar::isSurrogate(c)) continue;
            const char32_t f = QChar::toCaseFolded(c);
            if (f != c) p[f].push_back(c);
        }
        return p;
    }();
    return peta;
}

// The ways c is written that fold alike, as NOCASE tells them apart: an
// ASCII capital is its small letter there.
std::vector<char32_t> ragam(char32_t c)
{
    const char32_t f = QChar::toCaseFolded(c);
    std::vector<char32_t> v = lipatanBalik().value(f);
    if (QChar::toCaseFolded(f) == f) v.push_back(f);
    for (char32_t& x : v)
        if (x >= 'A' && x <= 'Z') x += 'a' - 'A';
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
}

// The prefixes, as NOCASE compares them, of every text that starts with
// awalan ignoring case: the first letters' ways of writing, as many letters
// as keep them to kRentang at most (at least the empty prefix).
constexpr size_t kRentang = 8;

std::vector<QByteArray> awalanNocase(const QString& awalan)
{
    std::vector<QString> awal{QString()};
    for (qsizetype i = 0; i < awalan.size(); ++i) {
        char32_t c = awalan[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < awalan.size() && awalan[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(awalan[i].unicode(), awalan[i + 1].unicode());
            ++i;
        } else if (QChar::isSurrogate(c)) {
            break;
        }
        const std::vector<char32_t> v = ragam(c);
        if (v.empty() || awal.size() * v.size() > kRentang) break;
        std::vector<QString> lanjut;
        lanjut.reserve(awal.size() * v.size());
        for (const QString& a : awal)
            for (char32_t x : v) lanjut.push_back(a + QString::fromUcs4(&x, 1));
        awal = std::move(lanjut);
    }
    std::vector<QByteArray> hasil;
    for (const QString& a : awal) hasil.push_back(a.isEmpty() ? QByteArray("", 0) : a.toUtf8());   // never a null
    return hasil;
}

}  // namespace

gui::ListModel::FindByPrefix Awalan(const char* tabel, const char* kolomKunci, const char* kolomTeks)
{
    // A range of the text's index: the texts from a prefix up to the prefix
    // followed by byte F5, which no UTF-8 text holds (the bounds go in as
    // bytes, cast to text). Read by the index, a range costs what it holds,
    // wherever its rows lie; read by key, the rows cost what lies before the
    // first that matches. So a pass counts the ranges' entries up to a
    // window: fewer, and the index gives them (the unary + keeps the key's
    // own order out of that plan); else the next window of rows by key is
    // read, each with whether its text lies in a range, and the window grows
    // until the rows asked for are found or the ranges are counted whole.
    const QByteArray teks(kolomTeks);
    const QByteArray dalam = teks + " >= Cast(? As Text) And " + teks + " < Cast(? As Text)";
    const QByteArray dari = QByteArray(" From ") + tabel + " Where ";
    const QByteArray sqlHitung = "Select count(*) From (Select 1" + dari + dalam + " Limit ?)";
    const QByteArray sqlIndeks = QByteArray("Select ") + kolomKunci + ", " + teks + dari + dalam + " And +" +
                                 kolomKunci + " >= ? Order By " + kolomKunci + " Limit ?";
    const QByteArray sqlUrut = dari + kolomKunci + " >= ? Order By " + kolomKunci + " Limit ?";
    const QByteArray pilihUrut = QByteArray("Select ") + kolomKunci + ", " + teks + ", ";
    return [=](const QString& awalan, qint64 mulai, int batas) {
        using Hasil = std::vector<gui::ListModel::PrefixMatch>;
        const std::vector<QByteArray> rentang = awalanNocase(awalan);
        db::Connection c;
        bukaSendiri(c);
        QByteArray cocok;
        for (size_t i = 0; i < rentang.size(); ++i) cocok += (i ? " Or (" : "(") + dalam + ")";
        db::Statement hitung = c.prepare(sqlHitung.constData());
        db::Statement indeks = c.prepare(sqlIndeks.constData());
        db::Statement urut = c.prepare((pilihUrut + cocok + sqlUrut).constData());
        Hasil hasil;
        for (qint64 jendela = 1024;; jendela *= 4) {
            qint64 entri = 0;
            for (size_t i = 0; i < rentang.size() && entri < jendela; ++i) {
                hitung.bindAll({rentang[i], rentang[i] + char(0xF5), jendela - entri});
                if (hitung.step()) entri += hitung.columnInt64(0);
            }
            if (entri < jendela) {
                Hasil dariIndeks;
                const qint64 sisa = batas - qint64(hasil.size());
                for (const QByteArray& r : rentang) {
                    indeks.bindAll({r, r + char(0xF5), mulai, sisa});
                    while (indeks.step()) dariIndeks.push_back({indeks.columnInt64(0), indeks.columnText(1)});
                }
                std::sort(dariIndeks.begin(), dariIndeks.end(), [](const auto& a, const auto& b) { return a.key < b.key; });
                for (auto& m : dariIndeks) hasil.push_back(std::move(m));
                break;
            }
            urut.reset();
            int p = 1;
            for (const QByteArray& r : rentang) {
                urut.bind(p++, r);
                urut.bind(p++, r + char(0xF5));
            }
            urut.bind(p++, mulai);
            urut.bind(p, jendela);
            qint64 dibaca = 0;
            bool akhir = false;
            while (urut.step()) {
                ++dibaca;
                const qint64 k = urut.columnInt64(0);
                if (urut.columnInt64(2)) hasil.push_back({k, urut.columnText(1)});
                if (k == std::numeric_limits<qint64>::max()) akhir = true;
                else mulai = k + 1;
            }
            if (qint64(hasil.size()) >= batas || dibaca < jendela || akhir) break;
        }
        if (hasil.size() > size_t(batas)) hasil.resize(size_t(batas));
        return hasil;
    };
}

void PerIrisan(const char* sqlIrisan, const QVariantList& param, const BacaBaris& baca, qint64 irisan)
{
    qint64 terakhir = std::numeric_limits<qint64>::min();
    for (qint64 dibaca = irisan; dibaca == irisan;) {
        dibaca = 0;
        db::Statement st = Module1::koneksi.prepare(sqlIrisan);
        int i = 1;
        for (const QVariant& v : param) st.bind(i++, v);
        st.bind(i++, terakhir);
        st.bind(i, irisan);
        while (st.step()) {
            terakhir = st.columnInt64(0);
            baca(terakhir, st);
            ++dibaca;
        }
    }
}

void Himpunan::siap()
{
    bit_.clear();
    if (urut_.empty() || urut_.front() < 0) return;
    // At most 64 bits a key, and never more than 8 MB.
    const qint64 terbesar = urut_.back();
    if (terbesar / 64 > qint64(urut_.size()) + 1024 || terbesar >= (qint64(1) << 26)) return;
    bit_.assign(size_t(terbesar) + 1, false);
    for (qint64 k : urut_) bit_[size_t(k)] = true;
}

bool Himpunan::ada(qint64 k) const
{
    if (!bit_.empty()) return k >= 0 && size_t(k) < bit_.size() && bit_[size_t(k)];
    return std::binary_search(urut_.begin(), urut_.end(), k);
}

}  // namespace DaftarKunci
