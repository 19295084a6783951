// The print of all purchases ("Tampilkan Semua") on a large shop's database
// (100,000 purchases): reading and copying the rows beside the same query run
// bare, the time from the click to the first page drawn in the preview, the
// time to reach random pages, the memory the print adds (for 10,000 and for
// 100,000 purchases, to show that it grows with the rows), and how long a
// second process that stores purchases meanwhile has to wait for the read.
//
//   bench_laporan [runs] [folder] [images folder]
//
// A folder that already holds a filled database is used as it is (and kept).
// With an images folder, the preview and its first page are written there as
// PNG, and the first three pages as PDF, to be looked at.
#include "bench/IsiPembelian.h"
#include "bench/IsiToko.h"
#include "bench/Ukur.h"
#include "core/Home.h"
#include "core/Module1.h"
#include "core/Pesan.h"
#include "core/Setup.h"
#include "platform/db/Database.h"
#include "platform/report/DeBarang.h"
#include "platform/report/Pagination.h"
#include "platform/report/Preview.h"
#include "platform/ui/Application.h"
#include "platform/ui/MsgBox.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <sqlite3.h>
#include <sys/select.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

namespace {

using bench::Clock;
using bench::median;
using bench::msSince;

// Wall-clock time is used instead of the steady clock because the writer process prints its store
// times and the parent compares them with its own read times. Both sides need the same time base,
// which milliseconds since the epoch give.
double wallMs()
{
    return std::chrono::duration<double, std::milli>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Stand-in of the purchase list's design, of the same shape, for a tree that
// does not have the real one yet.
const char* const kStandIn = R"({
  "name": "CetakDaftarPembelian", "caption": "Cetak Daftar Pembelian Produk", "command": "DaftarPembelian",
  "reportWidth": 13215, "margins": 1440, "orientation": "portrait", "closeHandler": true,
  "font": {"name": "Arial", "size": 8.25},
  "sections": [
    {"name": "Section4", "height": 0, "controls": []},
    {"name": "Section2", "height": 1575, "controls": [
      {"kind": "label", "name": "Label16", "left": 702, "top": 225, "width": 4968, "height": 240, "caption": "Daftar Pembelian Produk", "font": {"size": 9.75, "bold": true}},
      {"kind": "label", "name": "Label1", "left": 702, "top": 555, "width": 1668, "height": 240, "caption": "Tanggal "},
      {"kind": "label", "name": "Label2", "left": 2640, "top": 555, "width": 2085, "height": 240, "caption": "%D"},
      {"kind": "label", "name": "Label4", "left": 702, "top": 825, "width": 1683, "height": 240, "caption": "Halaman"},
      {"kind": "label", "name": "Label5", "left": 2640, "top": 825, "width": 2085, "height": 240, "caption": "%p"},
      {"kind": "label", "name": "Label6", "left": 3045, "top": 825, "width": 330, "height": 240, "caption": "dari"},
      {"kind": "label", "name": "Label7", "left": 3435, "top": 825, "width": 495, "height": 240, "caption": "%P"},
      {"kind": "shape", "name": "Shape1", "left": 702, "top": 1140, "width": 11715, "height": 30, "color": "#808080"},
      {"kind": "label", "name": "Label10", "left": 1020, "top": 1245, "width": 1278, "height": 255, "caption": "Nomer Nota", "font": {"bold": true}},
      {"kind": "label", "name": "Label13", "left": 2850, "top": 1245, "width": 858, "height": 255, "caption": "Tanggal", "font": {"bold": true}},
      {"kind": "label", "name": "Label14", "left": 4995, "top": 1245, "width": 1278, "height": 270, "caption": "Nama Supplier", "font": {"bold": true}},
      {"kind": "label", "name": "Label3", "left": 7695, "top": 1245, "width": 1185, "height": 240, "caption": "Total Tagihan", "font": {"bold": true}, "align": "right"},
      {"kind": "label", "name": "Label8", "left": 9495, "top": 1245, "width": 1110, "height": 240, "caption": "Sudah Bayar", "font": {"bold": true}, "align": "right"},
      {"kind": "label", "name": "Label9", "left": 11040, "top": 1245, "width": 1227, "height": 240, "caption": "Kurang Bayar", "font": {"bold": true}, "align": "right"},
      {"kind": "shape", "name": "Shape2", "left": 702, "top": 1545, "width": 11718, "height": 30, "color": "#808080"}]},
    {"name": "Section1", "height": 390, "controls": [
      {"kind": "textbox", "name": "Text2", "field": "no_nota", "left": 1020, "top": 60, "width": 1410, "height": 240},
      {"kind": "textbox", "name": "Text1", "field": "tgl_nota", "left": 2850, "top": 60, "width": 1890, "height": 270, "format": "dd MMMM yyyy"},
      {"kind": "textbox", "name": "Text3", "field": "nm_supplier", "left": 4995, "top": 60, "width": 2055, "height": 240},
      {"kind": "textbox", "name": "Text5", "field": "total_tagihan", "left": 7524, "top": 60, "width": 1356, "height": 240, "align": "right", "format": "#.##0"},
      {"kind": "textbox", "name": "Text4", "field": "sudah_bayar", "left": 9165, "top": 60, "width": 1440, "height": 240, "align": "right", "format": "#.##0"},
      {"kind": "textbox", "name": "Text6", "field": "kurang_bayar", "left": 10887, "top": 60, "width": 1380, "height": 240, "align": "right", "format": "#.##0"},
      {"kind": "line", "name": "Line1", "left": 702, "top": 390, "width": 11715, "height": 0}]},
    {"name": "Section3", "height": 483, "controls": [
      {"kind": "label", "name": "Label11", "left": 702, "top": 243, "width": 705, "height": 240, "caption": "Halaman"},
      {"kind": "label", "name": "Label12", "left": 1482, "top": 243, "width": 345, "height": 240, "caption": "%p"},
      {"kind": "label", "name": "Label15", "left": 1872, "top": 243, "width": 360, "height": 240, "caption": "dari"},
      {"kind": "label", "name": "Label17", "left": 2322, "top": 243, "width": 285, "height": 240, "caption": "%P"},
      {"kind": "label", "name": "Label18", "left": 2667, "top": 243, "width": 750, "height": 240, "caption": "halaman"}]},
    {"name": "Section5", "height": 360, "controls": []}]})";

// Memory figures of this process, in kB ("VmRSS", "VmHWM").
long statusKb(const char* key)
{
    // Returns -1 when the file cannot be opened or no line starts with the key. Callers pass the
    // key with its colon, so a line like "VmRSS:   51234 kB" gives 51234.
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    // mid skips the key and one more character. The trimmed rest splits on spaces, and its first
    // word is the number in kB.
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key)) return line.mid(int(std::strlen(key)) + 1).trimmed().split(' ').first().toLong();
    return -1;
}

// Memory allocated and in use (heap and mapped blocks), in kB.
double heapKb()
{
    // Converts the byte count to kB, so it can be compared with the kB figures read from the
    // status file.
    return bench::heapBytes() / 1024;
}

// Starts counting the peak resident memory again from now.
void resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    // Writing "5" to clear_refs resets the peak resident size (VmHWM) to the current resident
    // size. If the file cannot be opened nothing happens, and the peak then counts from the start
    // of the process.
    if (f.open(QIODevice::WriteOnly)) f.write("5");
}

// The bare query: every row stepped and every value read as text, nothing kept.
double bareQuery(const QString& sql, qint64* rows)
{
    // The connection is opened before the clock starts and closed after it stops. The figure is
    // only prepare, step and finalize, the same span the recordset timing covers.
    Module1::BukaKoneksi();
    const auto a = Clock::now();
    sqlite3* h = Module1::koneksi.handle();
    sqlite3_stmt* st = nullptr;
    const QByteArray text = sql.toUtf8();
    sqlite3_prepare_v2(h, text.constData(), int(text.size()), &st, nullptr);
    const int n = sqlite3_column_count(st);
    qint64 count = 0, bytes = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int i = 0; i < n; ++i) {
            // Asking for the text makes SQLite convert every value to text. sqlite3_column_bytes,
            // called after it, gives that text's length, so the work of reading every value is
            // included.
            sqlite3_column_text(st, i);
            bytes += sqlite3_column_bytes(st, i);
        }
        ++count;
    }
    sqlite3_finalize(st);
    const double ms = msSince(a);
    Module1::TutupKoneksi();
    *rows = count + (bytes < 0);
    return ms;
}

// ---- the second process: stores purchases of 5 lines, one after another,
// each on its own connection as the purchase window does, until told to stop;
// prints "start end" (wall-clock ms) of every store.
int writerMain(const QString& home)
{
    // Points Home at the parent's folder, so BukaKoneksi in this process opens the same database
    // file the parent reads.
    Home::setDir(home);
    // A fixed seed gives every writer run the same sequence of product ids.
    std::mt19937_64 r(11);
    std::vector<std::pair<double, double>> stores;
    // The parent waits for this line before it starts its reads; stdout is flushed so the line
    // reaches it at once.
    std::printf("ready\n");
    std::fflush(stdout);
    int i = 0;
    for (;;) {
        // Stops when the parent writes a line.
        fd_set set;
        FD_ZERO(&set);
        FD_SET(0, &set);
        timeval tv{0, 0};
        // select with a zero timeout polls stdin without blocking. Either the parent's "stop" line
        // or the end of input after closeWriteChannel makes it readable and ends the loop.
        if (select(1, &set, nullptr, nullptr, &tv) > 0) break;

        // The start stamp is taken before the connection opens, so a store's duration includes any
        // wait for the database held by the parent's read.
        const double start = wallMs();
        if (!Module1::BukaKoneksi()) return 1;
        {
            // The header, its five lines and their stock updates form one transaction, committed
            // at the end of the block.
            db::Transaction t(Module1::koneksi);
            Module1::koneksi.execute(
                "Insert Into Supply (no_nota, tgl_nota, id_supplier, total_tagihan, sudah_bayar, kurang_bayar) "
                "Values (?, '2026-01-02 10:00:00', 1, 5000, 5000, 0)",
                {QStringLiteral("BW-%1-%2").arg(QCoreApplication::applicationPid()).arg(++i)});
            // The header's new id links the five detail lines to it.
            const qint64 id = Module1::koneksi.lastInsertId();
            for (int k = 0; k < 5; ++k) {
                // r() % 90000 ranges over 0 to 89999, so product ids fall in 1 to 90000.
                const qint64 barang = qint64(1 + r() % 90000);
                Module1::koneksi.execute("Insert Into Detail_Supply (id_supply, id_barang, jumlah_barang, harga_satuan, "
                                         "total_harga) Values (?, ?, 1, 1000, 1000)",
                                         {id, barang});
                Module1::koneksi.execute("Update Barang Set stok = stok + 1, harga_beli = 1000 Where id_barang = ?",
                                         {barang});
            }
            t.commit();
        }
        Module1::TutupKoneksi();
        // The end stamp comes after the connection is closed, matching how the purchase window
        // ends a store.
        stores.emplace_back(start, wallMs());
        QThread::msleep(5);
    }
    // The stamps are printed only after the loop, so the printing takes no time inside any store.
    // The parent reads them after the writer has finished.
    for (const auto& [a, b] : stores) std::printf("%.3f %.3f\n", a, b);
    return 0;
}

std::shared_ptr<const rpt::Design> loadDesign(bool* standIn)
{
    // Any std::exception from loading the named design falls back to the JSON above. standIn
    // reports which one was used, for the printout.
    try {
        *standIn = false;
        return rpt::Design::load(QStringLiteral("CetakDaftarPembelian"));
    } catch (const std::exception&) {
        *standIn = true;
        return rpt::Design::fromJson(kStandIn);
    }
}

// Up to `limit` purchases (0: all) of the print of all purchases.
QString purchases(int limit)
{
    // With limit 0 or below, the default query is returned unchanged.
    const QString semua = rpt::DefaultQuery(QStringLiteral("DaftarPembelian"));
    if (limit <= 0) return semua;
    // replace changes every "ORDER BY" in the text. With limit 10000 the query gets "WHERE
    // Supply.id_supply <= 10000 ORDER BY"; a query without that phrase comes back unchanged and
    // reads all rows. The copy keeps semua itself unchanged.
    return QString(semua).replace(QStringLiteral("ORDER BY"),
                                  QStringLiteral("WHERE Supply.id_supply <= %1 ORDER BY").arg(limit));
}

// Memory fields are in kB and times in ms. queryStart and queryEnd are wall-clock stamps, so they
// can be compared with the writer's store times.
struct PrintFigures {
    qint64 rows = 0;
    int pages = 0;
    double bare = 0, read = 0, firstPage = 0, rssAddedKb = 0, peakAddedKb = 0, rowsKb = 0, heapAddedKb = 0;
    double queryStart = 0, queryEnd = 0;   // wall clock
};

// One print: the click's steps up to the first page drawn in the shown preview.
PrintFigures print(const std::shared_ptr<const rpt::Design>& design, const QString& sql, rpt::PreviewWindow** keep,
                   std::shared_ptr<const rpt::Pagination>* pagesOut)
{
    PrintFigures f;
    // The bare query runs before the baselines are taken, so its own memory does not count in what
    // the print adds; it also gives the row count.
    f.bare = bareQuery(sql, &f.rows);
    // Pending events are handled first, so their work does not land in the click's time or the
    // memory delta.
    QCoreApplication::processEvents();
    const long rssBefore = statusKb("VmRSS:");
    const double heapBefore = heapKb();
    // The peak is reset after the resident baseline is read, so VmHWM minus rssBefore is the
    // highest growth during this print.
    resetPeak();

    // The click time includes opening the connection, as the real click does.
    const auto click = Clock::now();
    Module1::BukaKoneksi();
    auto& rs = rpt::DeBarang().rsDaftarPembelian;
    const auto q = Clock::now();
    f.queryStart = wallMs();
    // The recordset runs the query and copies every row. Wall stamps around it mark when this read
    // holds the database.
    rs.open(Module1::koneksi, sql);
    f.queryEnd = wallMs();
    f.read = msSince(q);
    // The pagination is given the recordset's rows. pages->rows() is read later in this function,
    // after rs.close, so those rows stay reachable through the pagination.
    auto pages = std::make_shared<const rpt::Pagination>(design, rs.rows(), rpt::Overrides(), QPageLayout::Landscape);
    rs.close();
    Module1::TutupKoneksi();
    // The window is handed to the caller through keep. The caller closes it and flushes deferred
    // deletes before the next print.
    auto* w = new rpt::PreviewWindow();
    w->setWindowTitle(design->caption);
    w->setPagination(pages);
    w->showMaximized();
    // The first page drawn, as the screen gets it.
    QImage shot(w->size(), QImage::Format_RGB32);
    w->render(&shot);
    QCoreApplication::processEvents();
    f.firstPage = msSince(click);
    f.pages = pages->pageCount();
    f.rowsKb = double(pages->rows()->bytes()) / 1024;

    // Pages through a few hundred pages, as a user might, before the memory is read.
    for (int i = 0; i < std::min(300, f.pages); ++i) {
        w->goToPage(i * std::max(1, f.pages / 300));
        w->render(&shot);
    }
    f.rssAddedKb = double(statusKb("VmRSS:") - rssBefore);
    f.heapAddedKb = heapKb() - heapBefore;
    f.peakAddedKb = double(statusKb("VmHWM:") - rssBefore);
    *keep = w;
    *pagesOut = pages;
    return f;
}

}  // namespace

int main(int argc, char** argv)
{
    // The offscreen platform has to be set before any application object is constructed, including
    // the one in the writer mode.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Writer mode: a child started by this same program with "--writer <folder>" runs only the
    // store loop, on a core application.
    if (argc > 2 && std::strcmp(argv[1], "--writer") == 0) {
        QCoreApplication app(argc, argv);
        return writerMain(QString::fromLocal8Bit(argv[2]));
    }
    gui::Application app(argc, argv);
    // Memory mode: "--memory <folder> <limit>" does one print in a fresh process. It prints six
    // numbers: rows, pages, kB of rows held, heap, resident and peak added. The parent skips any
    // line that does not split into exactly six fields.
    if (argc > 3 && std::strcmp(argv[1], "--memory") == 0) {
        // One print in a fresh process: what it adds to the memory.
        Home::setDir(QString::fromLocal8Bit(argv[2]));
        bool standIn = false;
        const auto design = loadDesign(&standIn);
        const QString sql = purchases(std::atoi(argv[3]));
        qint64 rows = 0;
        // The first bare query warms the file cache and key derivation, so the query inside print
        // starts from the same state in every child.
        bareQuery(sql, &rows);
        rpt::PreviewWindow* w = nullptr;
        std::shared_ptr<const rpt::Pagination> pages;
        const PrintFigures f = print(design, sql, &w, &pages);
        std::printf("%lld %d %.1f %.1f %.1f %.1f\n", f.rows, f.pages, f.rowsKb, f.heapAddedKb, f.rssAddedKb,
                    f.peakAddedKb);
        return 0;
    }
    // runs is at least 1, and 5 when not given.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    Pesan::InstallErrorReporter();
    // Every message box is logged and answered Ok, so no dialog waits for input during the
    // benchmark.
    gui::setMsgBoxHandler([](const gui::MsgBoxCall& c) {
        std::fprintf(stderr, "message: %s\n", qPrintable(c.text));
        return gui::Answer::Ok;
    });

    const bench::Folder dir(argc > 2 ? argv[2] : nullptr);
    const QString& folder = dir.path();
    const QString images = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    // A positive return means the database was generated now; a kept filled database gives 0 and
    // nothing is printed.
    const double genS = bench::BukaAtauBuat(folder, [](db::Connection& c) { bench::IsiPembelian(c, 100000); });
    if (genS > 0) std::printf("generator: large shop and 100,000 purchases %.1f s\n", genS);

    bool standIn = false;
    const auto design = loadDesign(&standIn);
    const QString semua = purchases(0);

    // Warm the file cache and the key derivation.
    qint64 dummy = 0;
    bareQuery(semua, &dummy);

    // ---- reading: the recordset (query and copy) beside the bare query,
    // alternating which goes first
    std::vector<double> bareRead, recRead, ratioRec;
    // At least 7 pairs, or 2 × runs. On odd i the recordset runs before the bare query, on even i
    // after it, so neither side always gets the warmer cache. The ratio is taken per pair, then
    // its median.
    for (int i = 0; i < std::max(7, 2 * runs); ++i) {
        double b = 0, c = 0;
        auto recordset = [&] {
            Module1::BukaKoneksi();
            // The clock starts after opening, matching bareQuery, which also leaves the opening
            // out.
            const auto a = Clock::now();
            rpt::DeBarang().rsDaftarPembelian.open(Module1::koneksi, semua);
            c = msSince(a);
            rpt::DeBarang().rsDaftarPembelian.close();
            Module1::TutupKoneksi();
        };
        if (i % 2) recordset();
        b = bareQuery(semua, &dummy);
        if (i % 2 == 0) recordset();
        bareRead.push_back(b);
        recRead.push_back(c);
        ratioRec.push_back(c / b);
    }

    // ---- the memory a print adds, for a tenth of the rows and for all of
    // them, each in a fresh process
    QStringList memory;
    // "10000" limits the print to ids up to 10,000, and "0" prints all. Each runs in its own
    // process, so memory left by earlier prints does not mix in.
    for (const char* limit : {"10000", "0"}) {
        QProcess m;
        m.setProgram(QCoreApplication::applicationFilePath());
        m.setArguments({QStringLiteral("--memory"), folder, QLatin1String(limit)});
        m.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m.start();
        // Waits up to ten minutes for a child. If a child fails, its output will not split into
        // six fields and is skipped when printed.
        m.waitForFinished(600000);
        memory << QString::fromLatin1(m.readAllStandardOutput()).trimmed();
    }

    rpt::PreviewWindow* w = nullptr;
    std::shared_ptr<const rpt::Pagination> pages;
    std::vector<double> first, ratioFirst;
    PrintFigures all;
    // Each print but the last has its window closed and deleted. The last window and its
    // pagination are kept for the page tests below.
    for (int i = 0; i < runs; ++i) {
        all = print(design, semua, &w, &pages);
        first.push_back(all.firstPage);
        ratioFirst.push_back(all.firstPage / all.bare);
        if (i + 1 < runs) {
            w->close();
            pages.reset();
            // Posts are flushed here so windows marked for deferred deletion are deleted now,
            // without going back to an event loop.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // ---- random pages: laid out and drawn at the preview's zoom, and reached
    // through the preview (page box) with its drawing
    std::mt19937_64 r(5);
    std::vector<double> layout, reach;
    QImage shot(w->size(), QImage::Format_RGB32);
    for (int i = 0; i < 200; ++i) {
        const int idx = int(r() % quint64(all.pages));
        auto a = Clock::now();
        const rpt::Page p = pages->page(idx);
        // Dividing twips by 15 gives 96 pixels per inch (1,440 twips to the inch). A landscape A4
        // page of about 16,838 × 11,906 twips becomes about 1,122 × 793 pixels.
        QImage img(pages->paperTwips().toSize() / 15, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter painter(&img);
        rpt::Render(painter, p, 1.0 / 15);
        painter.end();
        layout.push_back(msSince(a));
        const int idx2 = int(r() % quint64(all.pages));
        a = Clock::now();
        w->goToPage(idx2);
        w->render(&shot);
        reach.push_back(msSince(a));
    }

    if (!images.isEmpty()) {
        QDir().mkpath(images);
        w->goToPage(0);
        w->grab().save(images + QStringLiteral("/laporan-preview.png"));
        const QSizeF paper = pages->paperTwips();
        // 150/1440 scales twips to 150 dots per inch. The same A4 width becomes about 1,754
        // pixels.
        QImage img((paper * (150.0 / 1440)).toSize(), QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter painter(&img);
        rpt::Render(painter, pages->page(0), 150.0 / 1440);
        painter.end();
        img.save(images + QStringLiteral("/laporan-halaman1.png"));
        QPrinter pdf(QPrinter::HighResolution);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setOutputFileName(images + QStringLiteral("/laporan.pdf"));
        pdf.setPageLayout(pages->pageLayout());
        // Prints pages 1 to 3 of the pagination into the PDF file.
        rpt::PrintPages(pdf, *pages, 1, 3);
    }
    w->close();
    pages.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // ---- a second process stores purchases while the print reads
    QProcess writer;
    writer.setProgram(QCoreApplication::applicationFilePath());
    writer.setArguments({QStringLiteral("--writer"), folder});
    writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    writer.start();
    // Waits up to 30 s for the writer's "ready" line. readLine consumes it, so the output read
    // later holds only "start end" lines.
    writer.waitForReadyRead(30000);
    writer.readLine();
    // Half a second lets the writer store some purchases with no read running; these make up the
    // idle figures.
    QThread::msleep(500);
    std::vector<std::pair<double, double>> queries;
    for (int i = 0; i < runs; ++i) {
        Module1::BukaKoneksi();
        const double a = wallMs();
        rpt::DeBarang().rsDaftarPembelian.open(Module1::koneksi, semua);
        queries.emplace_back(a, wallMs());
        rpt::DeBarang().rsDaftarPembelian.close();
        Module1::TutupKoneksi();
        // Reads are spaced 300 ms apart, so the writer also stores between them.
        QThread::msleep(300);
    }
    // Any line ends the writer's loop. Closing the write channel also gives it the end of input.
    writer.write("stop\n");
    writer.closeWriteChannel();
    writer.waitForFinished(60000);
    std::vector<double> during, idle;
    double longest = 0, longestQuery = 0;
    for (const QByteArray& line : writer.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> f = line.split(' ');
        // The empty piece after the last newline, or any malformed line, is skipped.
        if (f.size() != 2) continue;
        const double s = f[0].toDouble(), e = f[1].toDouble();
        bool overlaps = false;
        // Two spans overlap when each starts before the other ends. A store from 100 to 130 ms
        // overlaps a read from 120 to 500 ms; a store ending exactly when a read starts does not.
        for (const auto& [qa, qe] : queries) overlaps = overlaps || (s < qe && e > qa);
        (overlaps ? during : idle).push_back(e - s);
        if (overlaps) longest = std::max(longest, e - s);
    }
    for (const auto& [qa, qe] : queries) longestQuery = std::max(longestQuery, qe - qa);

    std::printf("design: %s\n", standIn ? "stand-in of CetakDaftarPembelian (bench)" : "CetakDaftarPembelian");
    std::printf("runs %d; print of all purchases, landscape A4: %lld rows, %d pages\n", runs, all.rows, all.pages);
    std::printf("bare query, every value read (ms)             %8.1f\n", median(bareRead));
    std::printf("recordset: query and copy of the rows (ms)    %8.1f   ratio to bare %5.2f  (%zu alternating runs)\n",
                median(recRead), median(ratioRec), recRead.size());
    std::printf("click to first page drawn in preview (ms)     %8.1f   ratio to bare %5.2f\n", median(first),
                median(ratioFirst));
    auto p99 = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        // The 99th percentile is taken by index size × 99 / 100; for 200 samples that is the
        // element at index 198 after sorting.
        return v[v.size() * 99 / 100];
    };
    std::printf("200 random pages laid out + drawn (ms)   median %6.2f  p99 %6.2f  max %6.2f\n", median(layout),
                p99(layout), *std::max_element(layout.begin(), layout.end()));
    std::printf("200 random pages reached in preview (ms) median %6.2f  p99 %6.2f  max %6.2f\n", median(reach),
                p99(reach), *std::max_element(reach.begin(), reach.end()));
    std::printf("memory a print adds (MB), fresh process, after paging 300 pages:\n");
    std::printf("    rows  pages   rows held   heap in use   resident   peak resident\n");
    for (const QString& line : memory) {
        const QStringList v = line.split(QLatin1Char(' '));
        if (v.size() != 6) continue;
        // The child's figures are in kB; dividing by 1024 prints them in MB.
        std::printf("  %6s  %5s   %9.1f   %11.1f   %8.1f   %13.1f\n", qPrintable(v[0]), qPrintable(v[1]),
                    v[2].toDouble() / 1024, v[3].toDouble() / 1024, v[4].toDouble() / 1024, v[5].toDouble() / 1024);
    }
    std::printf("second process storing purchases (5 lines) during %d reads:\n", runs);
    std::printf("  store alone (median ms) %.1f; stores overlapping a read: %zu, longest %.1f ms; "
                "longest read %.1f ms\n",
                median(idle), during.size(), longest, longestQuery);
    return 0;
}
