// The resize layout of the ten report windows. Each window's step list is
// written here as the shop's layout rules state it, in text ("Frame1.Width =
// W - 345"), and checked three ways:
//   - the shared layout helper, given the window's margins, produces exactly
//     these steps in this order;
//   - on a control tree with the window's designed geometry, the helper's run
//     matches a plain evaluation of the text steps over a series of sizes
//     (design size, larger, too small for the frames, narrower than the
//     buttons), with the same rounding to whole pixels;
//   - the worked examples of the purchase report, and the payables, daily
//     sales and monthly trend windows through the real windows.
#include "reports/TataLetak.h"
#include "reports/transactions/fMonthlyTrend.h"
#include "reports/transactions/fReportDailySales.h"
#include "reports/transactions/fReportHutang.h"
#include "tests/support/Fixture.h"
#include "tests/support/TestMain.h"

#include <QMap>
#include <QRegularExpression>

#include <map>
#include <memory>

using namespace test;
using tata::Sisi;

namespace {

// ---- the rules as text --------------------------------------------------

const QStringList kEmpat = {
    "Frame1.Width = W - a1",
    "Frame2.Width = W - a2",
    "Frame3.Width = W - a2",
    "Frame4.Width = W - a2",
    "ListView1.Width = W - a3",
    "ListView2.Width = W - a3",
    "Frame1.Height = H - b1",
    "Frame4.Height = H - b2",
    "ListView2.Height = H - b3",
    "Command2.Left = Frame1.Left + Frame1.Width - Command2.Width",
    "Command2.Top = Frame1.Top + Frame1.Height + 75",
    "Command3.Left = Frame1.Left + Frame1.Width - Command2.Width - Command3.Width - 75",
    "Command3.Top = Command2.Top",
    "Label3.Top = Command2.Top",
    "Text2.Left = ListView1.Left + ListView1.Width - Text2.Width",
    "Label6.Left = ListView1.Left + ListView1.Width - Text2.Width - Label6.Width - 100",
    "Text3.Top = ListView2.Top + ListView2.Height + 75",
    "Text3.Left = ListView2.Left + ListView2.Width - Text3.Width",
    "Label7.Top = ListView2.Top + ListView2.Height + 100",
    "Label7.Left = ListView2.Left + ListView2.Width - Text3.Width - Label7.Width - 100",
};
// The daily sales summary's steps 15 to 20.
const QStringList kHarian = {
    "Label6.Left = Frame3.Width - Text2.Width - Label6.Width - 300",
    "Text2.Left = Frame3.Width - Text2.Width - 90",
    "Label2.Top = ListView2.Top + ListView2.Height + 120",
    "Text1.Top = ListView2.Top + ListView2.Height + 75",
    "Label2.Left = Frame2.Width - Text1.Width - Label2.Width - 300",
    "Text1.Left = Frame2.Width - Text1.Width - 90",
};
const QStringList kSatu = {
    "Frame1.Width = W - a1",
    "Frame2.Width = W - a2",
    "Frame3.Width = W - a2",
    "Frame1.Height = H - b1",
    "Frame3.Height = H - b2",
    "ListView1.Width = W - a3",
    "ListView1.Height = H - b3",
    "Command2.Left = Frame1.Left + Frame1.Width - Command2.Width",
    "Command2.Top = Frame1.Top + Frame1.Height + 75",
    "Command3.Left = Frame1.Left + Frame1.Width - Command2.Width - Command3.Width - 75",
    "Command3.Top = Command2.Top",
    "LABEL",
};

struct Jendela {
    QString nama;
    bool empat = true;
    int urutan = 0;   // four-frame: 0 purchases/sales, 1 payables, 2 daily; one-list: 0 plain, 1 list width first
    int a1, a2, a3, b1, b2, b3;
    QString label;           // one-list: the record count or hint label
    bool labelTambahFrame1 = false;
    QSize klien;             // designed client area
    QString desain;          // "Name L T W H; ..." designed geometry
};

// The designed geometry of the controls the steps read or write, and one
// control of the search frame (which must never move).
const Jendela kJendela[] = {
    {"fReportPembelianProduk", true, 0, 345, 525, 705, 1065, 5475, 6195, {}, false, {11505, 7515},
     "Frame1 45 0 11400 7035; Frame2 90 135 11220 1500; Combo1 1800 315 3500 315; Frame3 90 1665 11220 2625; "
     "ListView1 90 225 11040 1905; Text2 8595 2205 2500 315; Label6 6795 2250 1695 195; Label8 135 2250 480 195; "
     "Frame4 90 4320 11220 2625; ListView2 90 225 11040 1905; Text3 8595 2205 2500 315; Label7 5670 2250 2820 195; "
     "Command2 10215 7110 1200 350; Command3 8955 7110 1200 350; Label3 270 7200 6255 195"},
    {"fReportPenjualanProduk", true, 0, 345, 525, 705, 1050, 5460, 6180, {}, false, {11010, 7500},
     "Frame1 45 0 10905 7035; Frame2 90 135 10725 1500; Combo1 1575 315 3500 315; Frame3 90 1665 10725 2625; "
     "ListView1 90 225 10545 1905; Text2 8100 2205 2500 315; Label6 6345 2250 1665 195; Label8 180 2205 480 195; "
     "Frame4 90 4320 10725 2625; ListView2 90 225 10545 1905; Text3 8100 2205 2500 315; Label7 5220 2250 2790 195; "
     "Command2 9720 7110 1200 350; Command3 8460 7110 1200 350; Label3 270 7155 5280 195"},
    {"fReportHutang", true, 1, 200, 375, 555, 1095, 5640, 6315, {}, false, {12915, 7755},
     "Frame1 45 45 12795 7125; Frame2 90 135 12615 1590; Combo1 1800 315 4020 315; Frame3 90 1755 12615 2625; "
     "ListView1 90 225 12435 1905; Text2 8505 2205 4020 315; Label6 6345 2250 2055 195; "
     "Frame4 90 4410 12615 2625; ListView2 90 225 12435 1905; Text3 8505 2205 4020 315; Label7 6435 2250 1935 195; "
     "Command2 11385 7290 1455 420; Command3 9855 7290 1455 420; Label3 180 7380 6750 195"},
    {"fReportDailySales", true, 2, 200, 375, 555, 1095, 5640, 6375, {}, false, {12915, 7770},
     "Frame1 45 45 12795 7125; Frame2 90 135 12615 1590; Combo1 1800 270 4020 315; Frame3 90 1755 12615 2625; "
     "ListView1 90 225 12435 1860; Text2 8505 2160 4020 315; Label6 6795 2205 1530 195; "
     "Frame4 90 4410 12615 2625; ListView2 90 225 12435 1905; Text1 8505 2205 4020 315; Label2 6210 2250 2085 195; "
     "Command2 11385 7290 1455 420; Command3 9855 7290 1455 420; Label3 270 7335 4350 195"},
    {"fReportDataBarang", false, 0, 330, 510, 690, 1110, 2865, 3180, "Label3", false, {11535, 6570},
     "Frame1 45 45 11445 6045; Frame2 90 135 11265 1500; Combo1 1800 315 4020 315; Frame3 90 1665 11265 4290; "
     "ListView1 90 225 11085 3975; Command2 10260 6165 1200 350; Command3 9000 6165 1200 350; Label3 360 6210 480 195"},
    {"fReportHargaBeliBarang", false, 1, 345, 525, 705, 1110, 2865, 3180, "Label5", true, {10380, 5580},
     "Frame1 45 45 10275 5055; Frame2 90 135 10095 1500; Combo1 1800 315 3840 315; Frame3 90 1665 10095 3300; "
     "ListView1 90 225 9915 2985; Command2 9090 5175 1200 350; Command3 7785 5175 1200 350; Label5 270 5265 1155 195"},
    {"fReportStokBarang", false, 1, 330, 510, 690, 1065, 2820, 3135, "Label5", true, {9600, 5310},
     "Frame1 45 0 9510 4830; Frame2 90 135 9330 1500; Combo1 1800 315 4020 315; Frame3 90 1665 9330 3075; "
     "ListView1 90 225 9150 2760; Command2 8325 4905 1200 350; Command3 7065 4905 1200 350; Label5 315 4950 1155 195"},
    {"fReportHargaNStok", false, 1, 330, 510, 690, 1110, 2865, 3180, "Label3", false, {9195, 5985},
     "Frame1 45 45 9105 5460; Frame2 90 135 8925 1500; Combo1 1800 315 4020 315; Frame3 90 1665 8925 3705; "
     "ListView1 90 225 8745 3390; Command2 7920 5580 1200 350; Command3 6660 5580 1200 350; Label3 270 5625 480 195"},
    {"fReportHargaJualProduk", false, 1, 345, 525, 705, 1110, 2865, 3180, "Label5", true, {10365, 5535},
     "Frame1 45 0 10275 5055; Frame2 90 135 10095 1500; Combo1 1800 315 3840 315; Frame3 90 1665 10095 3300; "
     "ListView1 90 225 9915 2985; Command2 9090 5130 1200 350; Command3 7785 5130 1200 350; Label5 270 5220 1155 195"},
    {"fMonthlyTrend", false, 0, 210, 390, 570, 1110, 2595, 2910, "Label3", false, {12885, 7725},
     "Frame1 45 0 12795 7125; Frame2 90 135 12615 1230; DTPicker1 1080 270 4380 330; Frame3 90 1395 12615 5640; "
     "ListView1 90 225 12435 5325; Command2 11385 7245 1455 420; Command3 9855 7245 1455 420; Label3 270 7290 4350 195"},
};

// The steps of a window in its order, margins filled in.
QStringList langkahTeks(const Jendela& j)
{
    QStringList pola;
    if (j.empat) {
        auto n = [](int i) { return kEmpat[i - 1]; };
        if (j.urutan == 0) {
            pola = kEmpat;
        } else {
            for (int i : {1, 2, 3, 4, 7, 8, 5, 6}) pola << n(i);
            const int akhir = j.urutan == 1 ? 20 : 14;
            for (int i = 9; i <= akhir; ++i) pola << n(i);
            if (j.urutan == 2) pola += kHarian;
        }
    } else {
        const int urut[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
        const int urutLebar[] = {1, 2, 3, 6, 4, 5, 7, 8, 9, 10, 11, 12};
        for (int i : j.urutan == 1 ? urutLebar : urut) pola << kSatu[i - 1];
        pola.last() = j.label + (j.labelTambahFrame1 ? ".Top = Frame1.Top + Command2.Top" : ".Top = Command2.Top");
    }
    QStringList out;
    for (QString s : pola) {
        s.replace("a1", QString::number(j.a1)).replace("a2", QString::number(j.a2)).replace("a3", QString::number(j.a3));
        s.replace("b1", QString::number(j.b1)).replace("b2", QString::number(j.b2)).replace("b3", QString::number(j.b3));
        out << s;
    }
    return out;
}

// ---- a step in one canonical form, from the text or from the helper ---------

struct Bentuk {
    QString target;   // "Frame1.Width"
    QString dasar;    // "", "W" or "H"
    int tetap = 0;
    QStringList suku;   // "+Frame1.Left", sorted
    bool operator==(const Bentuk&) const = default;
};

QString nama(Sisi s)
{
    switch (s) {
    case Sisi::Left: return "Left";
    case Sisi::Top: return "Top";
    case Sisi::Width: return "Width";
    case Sisi::Height: return "Height";
    }
    return {};
}

Bentuk dariTeks(const QString& teks)
{
    const QStringList sisi = teks.split(" = ");
    Bentuk b{sisi[0], {}, 0, {}};
    const QStringList tok = sisi[1].split(' ');
    int tanda = +1;
    for (const QString& t : tok) {
        if (t == "+") tanda = +1;
        else if (t == "-") tanda = -1;
        else if (t == "W" || t == "H") b.dasar = t;   // always taken positively
        else if (t[0].isDigit()) b.tetap += tanda * t.toInt();
        else b.suku << (tanda > 0 ? "+" : "-") + t;
    }
    b.suku.sort();
    return b;
}

Bentuk dariLangkah(const tata::Langkah& l)
{
    Bentuk b{l.kontrol->objectName() + "." + nama(l.sisi), {}, l.tetap, {}};
    if (l.dasar == tata::Dasar::W) b.dasar = "W";
    if (l.dasar == tata::Dasar::H) b.dasar = "H";
    for (const tata::Suku& s : l.suku)
        b.suku << QString(s.tanda > 0 ? "+" : "-") + s.kontrol->objectName() + "." + nama(s.sisi);
    b.suku.sort();
    return b;
}

QString tulis(const Bentuk& b)
{
    return b.target + " = " + b.dasar + " " + b.suku.join(' ') + " " + QString::number(b.tetap);
}

// ---- a control tree with a window's designed geometry -------------------------

struct Pohon {
    std::unique_ptr<QWidget> jendela = std::make_unique<QWidget>();
    QMap<QString, QWidget*> k;

    explicit Pohon(const Jendela& j)
    {
        auto wadah = [&](const QString& n) -> QWidget* {
            if (n == "Frame2" || n == "Frame3" || n == "Frame4") return k.value("Frame1");
            if (n == "Combo1" || n == "DTPicker1") return k.value("Frame2");
            if (n == "ListView1" || n == "Label8" || (j.nama != "fReportDailySales" && (n == "Text2" || n == "Label6")))
                return k.value("Frame3");
            if (n == "ListView2" || n == "Text3" || n == "Label7") return k.value("Frame4");
            if (j.nama == "fReportDailySales" && (n == "Text2" || n == "Label6")) return k.value("Frame3");
            if (j.nama == "fReportDailySales" && (n == "Text1" || n == "Label2")) return k.value("Frame4");
            return jendela.get();
        };
        for (const QString& bagian : j.desain.split("; ")) {
            const QStringList f = bagian.split(' ');
            auto* w = new QWidget(wadah(f[0]));
            w->setObjectName(f[0]);
            w->setGeometry(f[1].toInt() / 15, f[2].toInt() / 15, f[3].toInt() / 15, f[4].toInt() / 15);
            k.insert(f[0], w);
        }
    }
    QWidget* operator[](const QString& n) const { return k.value(n); }

    // The helper's step list for this window, as the window hands it over.
    std::vector<tata::Langkah> langkah(const Jendela& j) const
    {
        if (j.empat) {
            tata::EmpatFrame e;
            e.Frame1 = k.value("Frame1");
            e.Frame2 = k.value("Frame2");
            e.Frame3 = k.value("Frame3");
            e.Frame4 = k.value("Frame4");
            e.ListView1 = k.value("ListView1");
            e.ListView2 = k.value("ListView2");
            e.Command2 = k.value("Command2");
            e.Command3 = k.value("Command3");
            e.Label3 = k.value("Label3");
            e.TotalAtas = k.value("Text2");
            e.LabelAtas = k.value("Label6");
            const bool harian = j.urutan == 2;
            e.TotalBawah = k.value(harian ? "Text1" : "Text3");
            e.LabelBawah = k.value(harian ? "Label2" : "Label7");
            e.a1 = j.a1, e.a2 = j.a2, e.a3 = j.a3, e.b1 = j.b1, e.b2 = j.b2, e.b3 = j.b3;
            const tata::UrutanEmpat u[] = {tata::UrutanEmpat::LebarDulu, tata::UrutanEmpat::TinggiFrame,
                                           tata::UrutanEmpat::Harian};
            return tata::LangkahEmpatFrame(e, u[j.urutan]);
        }
        tata::SatuDaftar s;
        s.Frame1 = k.value("Frame1");
        s.Frame2 = k.value("Frame2");
        s.Frame3 = k.value("Frame3");
        s.ListView1 = k.value("ListView1");
        s.Command2 = k.value("Command2");
        s.Command3 = k.value("Command3");
        s.Label = k.value(j.label);
        s.a1 = j.a1, s.a2 = j.a2, s.a3 = j.a3, s.b1 = j.b1, s.b2 = j.b2, s.b3 = j.b3;
        s.labelTambahTopFrame1 = j.labelTambahFrame1;
        s.lebarDaftarDulu = j.urutan == 1;
        return tata::LangkahSatuDaftar(s);
    }
};

// ---- the text steps evaluated on plain numbers (pixels, as the screen holds them)

using Geometri = std::map<QString, QRect>;   // control -> pixels

Geometri baca(const QMap<QString, QWidget*>& k)
{
    Geometri g;
    for (auto it = k.cbegin(); it != k.cend(); ++it) g[it.key()] = it.value()->geometry();
    return g;
}

int ambil(const Geometri& g, const QString& ref)
{
    const QStringList p = ref.split('.');
    const QRect r = g.at(p[0]);
    const int px = p[1] == "Left" ? r.x() : p[1] == "Top" ? r.y() : p[1] == "Width" ? r.width() : r.height();
    return px * 15;
}

void jalankanTeks(Geometri& g, const QStringList& langkah, int W, int H)
{
    for (const QString& s : langkah) {
        const Bentuk b = dariTeks(s);
        int v = b.tetap + (b.dasar == "W" ? W : b.dasar == "H" ? H : 0);
        for (const QString& t : b.suku) v += (t[0] == '+' ? 1 : -1) * ambil(g, t.mid(1));
        const QStringList p = b.target.split('.');
        QRect& r = g.at(p[0]);
        const int px = v / 15;
        if (p[1] == "Left") r.moveLeft(px);
        else if (p[1] == "Top") r.moveTop(px);
        else if (v >= 0 && p[1] == "Width") r.setWidth(px);
        else if (v >= 0 && p[1] == "Height") r.setHeight(px);
    }
}

// A control inside the search frame.
QString dalamFrame2(const Jendela& j)
{
    return j.nama == "fMonthlyTrend" ? "DTPicker1" : "Combo1";
}

// Twips of a control's property on a real widget.
int tw(const QWidget* w, Sisi s)
{
    return tata::Baca(w, s);
}

const Jendela& jendela(const QString& n)
{
    for (const Jendela& j : kJendela)
        if (j.nama == n) return j;
    qFatal("no such window");
}

// The sizes a window goes through: its design size on a frame of 240 x 585,
// larger, so small that the frames' sizes come out below zero, narrower than
// its buttons (negative positions), and back.
QList<QSize> ukuran(const Jendela& j)
{
    const QSize d = j.klien + QSize(240, 585);
    return {d, d + QSize(600, 900), QSize(150, 400), QSize(j.a1 + 100, j.b2 + 30), QSize(j.a1 + 100, j.b3 - 200), d};
}

}  // namespace

class TataLetakTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each window's step list, in order, as the helper builds it.
    void stepListsOfTheTenWindows()
    {
        for (const Jendela& j : kJendela) {
            Pohon p(j);
            const QStringList teks = langkahTeks(j);
            const auto langkah = p.langkah(j);
            QCOMPARE(int(langkah.size()), teks.size());
            for (int i = 0; i < teks.size(); ++i) {
                const Bentuk harap = dariTeks(teks[i]);
                const Bentuk dapat = dariLangkah(langkah[size_t(i)]);
                if (!(harap == dapat))
                    QFAIL(qPrintable(QStringLiteral("%1 step %2: %3, helper %4").arg(j.nama).arg(i + 1)
                                         .arg(tulis(harap), tulis(dapat))));
            }
        }
    }

    // Every run of every window, over sizes that skip steps and push controls
    // out to negative positions, matches the steps evaluated one by one; the
    // search frame never moves and keeps its height; the extra height goes to
    // the detail list (the list of the one-list windows).
    void runsMatchTheStepsAtEverySize()
    {
        for (const Jendela& j : kJendela) {
            Pohon p(j);
            Geometri model = baca(p.k);
            const Geometri desain = model;
            const auto langkah = p.langkah(j);
            const QStringList teks = langkahTeks(j);
            bool adaNegatif = false, adaLewat = false;
            for (const QSize& s : ukuran(j)) {
                const Geometri sebelum = model;
                tata::Jalankan(s.width(), s.height(), langkah);
                jalankanTeks(model, teks, s.width(), s.height());
                const Geometri hasil = baca(p.k);
                for (const auto& [n, r] : model) {
                    if (hasil.at(n) != r)
                        QFAIL(qPrintable(QStringLiteral("%1 at %2x%3: %4").arg(j.nama).arg(s.width()).arg(s.height()).arg(n)));
                }
                // The search frame: its place, its height and what it holds never change.
                QCOMPARE(hasil.at("Frame2").topLeft(), desain.at("Frame2").topLeft());
                QCOMPARE(hasil.at("Frame2").height(), desain.at("Frame2").height());
                QCOMPARE(hasil.at(dalamFrame2(j)), desain.at(dalamFrame2(j)));
                if (j.empat) {
                    QCOMPARE(hasil.at("Frame3").height(), desain.at("Frame3").height());
                    QCOMPARE(hasil.at("ListView1").height(), desain.at("ListView1").height());
                    QCOMPARE(hasil.at("Frame3").top(), desain.at("Frame3").top());
                    QCOMPARE(hasil.at("Text2").top(), desain.at("Text2").top());
                }
                if (s.height() < j.b3 && s.height() >= 0) adaLewat = true;
                if (hasil.at("Command3").left() < 0) adaNegatif = true;
                Q_UNUSED(sebelum);
            }
            QVERIFY2(adaLewat, qPrintable(j.nama));
            QVERIFY2(adaNegatif, qPrintable(j.nama));
        }
    }

    void extraHeightGoesToTheDetailList()
    {
        for (const Jendela& j : kJendela) {
            Pohon p(j);
            const auto langkah = p.langkah(j);
            const QSize d = j.klien + QSize(240, 585);
            tata::Jalankan(d.width(), d.height(), langkah);
            const Geometri awal = baca(p.k);
            tata::Jalankan(d.width() + 600, d.height() + 900, langkah);
            const Geometri besar = baca(p.k);
            const QString daftar = j.empat ? "ListView2" : "ListView1";
            const QString frame = j.empat ? "Frame4" : "Frame3";
            for (const QString& n : {daftar, frame, QString("Frame1")}) {
                QCOMPARE(besar.at(n).height() - awal.at(n).height(), 60);
                QCOMPARE(besar.at(n).width() - awal.at(n).width(), 40);
            }
            QCOMPARE(besar.at("Frame2").height(), awal.at("Frame2").height());
            for (const QString n : {"Command2", "Command3"}) QCOMPARE(besar.at(n).topLeft() - awal.at(n).topLeft(), QPoint(40, 60));
            const QString label = j.empat ? "Label3" : j.label;
            QCOMPARE(besar.at(label).topLeft() - awal.at(label).topLeft(), QPoint(0, 60));
        }
    }

    // The purchase report's worked examples, in twips (one pixel of rounding
    // allowed where a designed size is not a whole number of pixels).
    void purchaseWorkedExamples_data()
    {
        QTest::addColumn<QSize>("tambah");   // over the design size on a 240 x 585 frame
        QTest::addColumn<QStringList>("harap");   // "Control.Property value"
        const QStringList desain = {
            "Frame1.Width 11400", "Frame1.Height 7035", "Frame2.Width 11220", "Frame2.Height 1500",
            "Frame3.Width 11220", "Frame3.Height 2625", "Frame4.Width 11220", "Frame4.Height 2625",
            "ListView1.Width 11040", "ListView1.Height 1905", "ListView2.Width 11040", "ListView2.Height 1905",
            // buttons, totals and captions 15 to 40 right of their designed places
            "Command2.Left 10245", "Command3.Left 8970", "Text2.Left 8630", "Label6.Left 6835", "Text3.Left 8630",
            "Label7.Left 5710",
            "Command2.Top 7110", "Command3.Top 7110", "Text3.Top 2205", "Text2.Top 2205", "Label6.Top 2250",
            // the hint line 90 higher, level with the buttons
            "Label3.Top 7110",
            // the caption of the detail total follows the list's bottom edge + 100
            "Label7.Top 2230"};
        QTest::newRow("design size") << QSize(0, 0) << desain;
        QTest::newRow("600 wider, 900 higher") << QSize(600, 900) << QStringList{
            "Frame1.Width 12000", "Frame2.Width 11820", "Frame3.Width 11820", "Frame4.Width 11820",
            "ListView1.Width 11640", "ListView2.Width 11640",
            "Frame1.Height 7935", "Frame4.Height 3525", "ListView2.Height 2805",
            "Frame2.Height 1500", "Frame3.Height 2625", "ListView1.Height 1905",
            "Command2.Left 10845", "Command3.Left 9570", "Text2.Left 9230", "Label6.Left 7435", "Text3.Left 9230",
            "Label7.Left 6310",
            "Command2.Top 8010", "Command3.Top 8010", "Label3.Top 8010", "Label3.Left 270",
            "Text3.Top 3105", "Label7.Top 3130", "Text2.Top 2205", "Label6.Top 2250"};
        // H - b3 below zero, H - b2 not: the detail list keeps its height and
        // reaches below its frame; its total and caption stay where they were.
        QTest::newRow("too low for the detail list") << QSize(0, 6000 - 8100) << QStringList{
            "Frame1.Height 4935", "Frame4.Height 525", "ListView2.Height 1905", "Text3.Top 2205", "Label7.Top 2230",
            "Command2.Top 5010", "Command3.Top 5010", "Label3.Top 5010", "Frame1.Width 11400"};
    }
    void purchaseWorkedExamples()
    {
        QFETCH(QSize, tambah);
        QFETCH(QStringList, harap);
        const Jendela& j = jendela("fReportPembelianProduk");
        Pohon p(j);
        const auto langkah = p.langkah(j);
        const QSize d = j.klien + QSize(240, 585);
        tata::Jalankan(d.width(), d.height(), langkah);   // the window first runs at its design size
        tata::Jalankan(d.width() + tambah.width(), d.height() + tambah.height(), langkah);
        for (const QString& h : harap) {
            const QStringList f = h.split(' ');
            const QStringList ref = f[0].split('.');
            const Sisi s = ref[1] == "Left" ? Sisi::Left : ref[1] == "Top" ? Sisi::Top
                         : ref[1] == "Width" ? Sisi::Width : Sisi::Height;
            const int v = tw(p[ref[0]], s);
            if (std::abs(v - f[1].toInt()) >= 15)
                QFAIL(qPrintable(QStringLiteral("%1: %2, expected %3").arg(f[0]).arg(v).arg(f[1])));
        }
        if (tambah.height() < 0) {
            // The detail list now reaches below the bottom of its frame.
            QVERIFY(p["ListView2"]->geometry().bottom() > p["Frame4"]->height());
        }
    }

    // The three windows of this kind laid out on the screen: the real
    // window's controls end where the steps put them, for its own outer size.
    void realWindowsFollowTheirSteps()
    {
        Fixture fx;
        fReportHutang& h = fReportHutang::instance();
        fReportDailySales& d = fReportDailySales::instance();
        fMonthlyTrend& m = fMonthlyTrend::instance();
        const std::pair<gui::Form*, QString> daftar[] = {
            {&h, "fReportHutang"}, {&d, "fReportDailySales"}, {&m, "fMonthlyTrend"}};
        for (const auto& [form, nama] : daftar) {
            const Jendela& j = jendela(nama);
            form->setWindowState(Qt::WindowNoState);
            form->showStandalone();
            QMap<QString, QWidget*> kontrol;
            for (const QString& bagian : j.desain.split("; ")) {
                const QString n = bagian.section(' ', 0, 0);
                kontrol.insert(n, form->findChild<QWidget*>(n));
                QVERIFY2(kontrol.value(n), qPrintable(nama + " " + n));
            }
            // The designed geometry of the .ui is the design table's.
            Pohon desain(j);
            QCOMPARE(baca(kontrol).at("Frame2").topLeft(), baca(desain.k).at("Frame2").topLeft());
            QCOMPARE(baca(kontrol).at("Frame2").height(), baca(desain.k).at("Frame2").height());
            QCOMPARE(baca(kontrol).at(dalamFrame2(j)), baca(desain.k).at(dalamFrame2(j)));
            const QStringList teks = langkahTeks(j);
            for (const QSize& s : {QSize(1000, 700), QSize(700, 300), QSize(1400, 900)}) {
                Geometri model = baca(kontrol);
                form->resize(s);
                QCoreApplication::processEvents();
                jalankanTeks(model, teks, form->outerWidthTwips(), form->outerHeightTwips());
                QCOMPARE(baca(kontrol), model);
            }
            form->unload();
        }
    }
};

SARVEL_TEST_MAIN(TataLetakTest)
#include "test_tataLetak.moc"
