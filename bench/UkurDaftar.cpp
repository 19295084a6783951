/*
 * Times how a list window opens and scrolls, against bare SQL on the same data. The window is
 * opened on an empty database for its base cost, then repeatedly on the filled one, with a bare
 * count and one screen of rows timed beside it. The last opening stays up so its row count and
 * scrolling can be measured before it closes. Home::dir is switched to the empty folder and back,
 * so callers must have the filled folder in use. The Cetak functions print one aligned row per
 * window under a matching header.
 */
#include "bench/UkurDaftar.h"

#include "bench/IsiToko.h"
#include "core/Home.h"
#include "core/Module1.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListView.h"

#include <QApplication>

#include <sqlite3.h>

#include <algorithm>
#include <random>

namespace bench {

namespace {

gui::Form* tampil(const JendelaDaftar& j)
{
    gui::Form* f = j.buka();
    f->resize(1000, 700);
    f->showStandalone();
    // processEvents lets the show and first paint happen inside the timed span.
    QApplication::processEvents();   // shown and painted
    return f;
}

void tutup(gui::Form* f)
{
    f->unload();
    // Deferred deletes are run now, so the closed window's objects are freed before the next heap
    // reading.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

}  // namespace

std::vector<double> UkurLayar(gui::ListView* lv, int pertama)
{
    std::vector<double> ms;
    std::mt19937 acak{11u};
    const int n = lv->count();
    // 40 samples, none for an empty list. The first goes to row pertama and the rest to rows from
    // a seeded generator, the same on every run.
    for (int i = 0; n > 0 && i < 40; ++i) {
        const int r = i == 0 ? pertama : int(acak() % unsigned(n));
        ms.push_back(timeMs([&] {
            lv->scrollTo(lv->listModel()->index(r, 0), QAbstractItemView::PositionAtTop);
            // repaint() paints at once, so the drawing falls inside the timed call.
            lv->viewport()->repaint();
        }));
    }
    return ms;
}

HasilBuka UkurBuka(const JendelaDaftar& j, int runs, const QString& kosong)
{
    HasilBuka h;
    const QString folder = Home::dir();
    std::vector<double> kosongMs;
    {
        Home::setDir(kosong);
        // At least two openings even when runs is 1; heapKosongMB keeps only the last opening's
        // growth.
        for (int i = 0; i < std::max(runs, 2); ++i) {
            const double h0 = heapMB();
            gui::Form* f = nullptr;
            kosongMs.push_back(timeMs([&] { f = tampil(j); }));
            h.heapKosongMB = heapMB() - h0;
            tutup(f);
        }
        Home::setDir(folder);
    }
    const auto bare = [](const QByteArray& hitung, const QByteArray& layar) {
        return timeMs([&] {
            sqlite3* b = bukaBare();
            jalankan(b, hitung.constData());
            jalankan(b, layar.constData());
            sqlite3_close(b);
        });
    };
    std::vector<double> buka, bareHitung, bareDaftar;
    gui::Form* f = nullptr;
    // runs must be at least 1, since f from the last opening is used after the loop.
    for (int i = 0; i < runs; ++i) {
        const double h0 = heapMB();
        buka.push_back(timeMs([&] { f = tampil(j); }));
        h.heapMB = heapMB() - h0;
        // The last window stays open for the row count and the scroll timings below.
        if (i + 1 < runs) tutup(f);
        // Each bare pair opens its own connection, runs the count and then one screen of rows, and
        // closes, so open cost is in the figure as it is in the window's.
        bareHitung.push_back(bare(j.hitung, j.layar));
        bareDaftar.push_back(bare(j.hitungDaftar, j.layar));
    }
    gui::ListView* lv = j.daftar(f);
    h.baris = lv->count();
    const std::vector<double> layar = UkurLayar(lv, 0);
    tutup(f);
    h.bukaMs = median(buka);
    h.bareMs = median(bareHitung);
    h.bareDaftarMs = median(bareDaftar);
    h.kosongMs = median(kosongMs);
    h.layarMs = median(layar);
    // The slowest screen, beside the median.
    h.layarMaksMs = layar.empty() ? 0 : *std::max_element(layar.begin(), layar.end());
    return h;
}

void CetakJudulBuka()
{
    std::printf("%-23s %7s %8s %8s %6s %8s %6s %8s %8s %8s %9s %7s\n", "window", "rows", "open ms", "bare ms",
                "ratio", "bare2 ms", "ratio2", "empty ms", "heap MB", "empty MB", "screen ms", "max ms");
}

void CetakBuka(const JendelaDaftar& j, const HasilBuka& h)
{
    // Ratios are window time over bare time, printed as 0 when the bare time is 0; for example 120
    // ms against 40 ms prints 3.00.
    std::printf("%-23s %7d %8.1f %8.1f %6.2f %8.1f %6.2f %8.1f %8.1f %8.1f %9.2f %7.2f\n", j.nama, h.baris, h.bukaMs,
                h.bareMs, h.bareMs > 0 ? h.bukaMs / h.bareMs : 0, h.bareDaftarMs,
                h.bareDaftarMs > 0 ? h.bukaMs / h.bareDaftarMs : 0, h.kosongMs, h.heapMB, h.heapKosongMB, h.layarMs,
                h.layarMaksMs);
}

// The columns of CetakBuka.
void CetakKeteranganBuka()
{
    std::printf("open: shown to its first screen painted; bare: the count of the products and one screen of rows,\n"
                "on a connection of their own; bare2: the same with the count of the products the list holds\n"
                "(the join); empty: the same window shown on an empty database; heap: what the open window holds\n"
                "(empty: on an empty database); screen: any screen of the list reached (scrolled to, painted)\n");
}

double SiapkanFolder(const QString& folder, int produk)
{
    // A kept folder yields 0 seconds, a generated one the seconds its generation took.
    const double s = BukaAtauBuat(folder, {}, {.barang = produk});
    Module1::BukaKoneksi();   // the first opening derives and keeps the raw key, as in the program
    Module1::TutupKoneksi();
    return s;
}

}  // namespace bench
