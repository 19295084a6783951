// The type-ahead finder of the lists filled by keys (DaftarKunci::Awalan)
// on a real database: whatever it is asked, it gives the rows in key order
// with their names as stored, and leaves out none whose name starts with the
// text as QString::startsWith ignores letter case, through the case variants
// Qt folds alike (the Kelvin sign, the long s, é and É, a titlecase digraph,
// Greek sigma, a letter beyond the BMP), names that sort between the ASCII
// cases under NOCASE ("[", "_"), and prefixes shared by more rows than its
// index ranges read at once.
#include "core/DaftarKunci.h"
#include "tests/support/Fixture.h"
#include "tests/support/TestMain.h"

#include <iterator>
#include <limits>
#include <map>
#include <random>
#include <set>

namespace {

const QStringList kPotongan = {
    "p",        "P",        "r",  "R",  "k",  "K",  "\u212A", "s",  "S",  "\u017F",     "\u00E9",     "\u00C9", "e",
    "\u01C4", "\u01C5", "\u01C6", "\u03C3", "\u03A3", "\u03C2", "\U00010400", "\U00010428", "[",    "_",  "%",
    " ",        "a",        "z"};

}  // namespace

class DaftarKunciTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void awalanLeavesOutNoRowThatStartsWithTheText()
    {
        test::Fixture fx;
        std::mt19937 acak(7);
        const auto pilih = [&](int n) { return int(acak() % unsigned(n)); };
        const auto potongan = [&](int n) {
            QString t;
            for (int i = 0; i < n; ++i) t += kPotongan[pilih(int(kPotongan.size()))];
            return t;
        };
        // The first half of the names start with "pr" in some case: more
        // than one index range reads at once, and the rows by key after them
        // hold few.
        std::map<qint64, QString> nama;
        {
            db::Transaction tx(fx.db());
            for (int i = 0; i < 3000; ++i) {
                const QString n = (i < 1500 ? QString(pilih(2) ? "pr" : "PR") : QString()) + potongan(1 + pilih(4));
                fx.db().execute("Insert Into Barang (nm_barang, id_kategori, id_satuan) Values (?, 1, 1)", {n});
                nama[fx.db().lastInsertId()] = n;
            }
            tx.commit();
        }
        const gui::ListModel::FindByPrefix cari = DaftarKunci::Awalan("Barang", "id_barang", "nm_barang");

        int penuh = 0, habis = 0;
        for (int kasus = 0; kasus < 300; ++kasus) {
            // The start of a stored name, its letters' case changed at random,
            // or letters at random.
            QString awalan;
            if (pilih(2)) {
                const QList<uint> cp = std::next(nama.begin(), pilih(int(nama.size())))->second.toUcs4();
                for (qsizetype i = 0, n = std::min<qsizetype>(cp.size(), 1 + pilih(4)); i < n; ++i) {
                    const char32_t c = cp[i];
                    const QString h = QString::fromUcs4(&c, 1);
                    awalan += pilih(3) == 0 ? h.toUpper() : pilih(2) ? h.toLower() : h;
                }
            } else {
                awalan = potongan(1 + pilih(4));
            }
            const qint64 dari = pilih(3200) - 100;
            const int batas = std::vector<int>{1, 8, 32, 300}[size_t(pilih(4))];
            const std::vector<gui::ListModel::PrefixMatch> hasil = cari(awalan, dari, batas);
            const QString apa = QStringLiteral("\"%1\" from %2, %3 rows").arg(awalan).arg(dari).arg(batas);

            QVERIFY2(hasil.size() <= size_t(batas), qPrintable(apa));
            for (size_t i = 0; i < hasil.size(); ++i) {
                QVERIFY2(hasil[i].key >= dari && (i == 0 || hasil[i].key > hasil[i - 1].key), qPrintable(apa));
                QVERIFY2(hasil[i].text == nama.at(hasil[i].key), qPrintable(apa));
            }
            // Every row that starts with the text, up to its last row (all
            // of them when it gave fewer than asked).
            const bool semua = hasil.size() < size_t(batas);
            const qint64 sampai = semua ? std::numeric_limits<qint64>::max() : hasil.back().key;
            std::set<qint64> diberi;
            for (const auto& h : hasil) diberi.insert(h.key);
            for (auto it = nama.lower_bound(dari); it != nama.end() && it->first <= sampai; ++it)
                if (it->second.startsWith(awalan, Qt::CaseInsensitive))
                    QVERIFY2(diberi.count(it->first),
                             qPrintable(apa + QStringLiteral(": left out %1 \"%2\"").arg(it->first).arg(it->second)));
            ++(semua ? habis : penuh);
        }
        QVERIFY(penuh > 30 && habis > 30);
    }
};

SARVEL_TEST_MAIN(DaftarKunciTest)
#include "test_daftarKunci.moc"
