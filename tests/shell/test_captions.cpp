// Every window opened at its design size, as a child of a main window's MDI
// area, in the program's own font: no label, button, check box, frame caption
// or list heading may hold a text wider than its space, and no caption or
// picture may stand under or over a neighbouring control. Each fault is
// named (window, control, text, the pixels it needs and has).
//
// A new window is added to the test by one line of kJendela.
#include "masterdata/fBarang.h"
#include "masterdata/fCustomer.h"
#include "masterdata/fDaftarBarang.h"
#include "masterdata/fDaftarCustomer.h"
#include "masterdata/fDaftarKategori.h"
#include "masterdata/fDaftarSatuan.h"
#include "masterdata/fDaftarSupplier.h"
#include "masterdata/fHarga.h"
#include "masterdata/fKategori.h"
#include "masterdata/fSatuan.h"
#include "masterdata/fStokAwal.h"
#include "masterdata/fSupplier.h"
#include "platform/ui/Appearance.h"
#include "platform/ui/FitLabel.h"
#include "platform/ui/Printer.h"
#include "platform/report/Design.h"
#include "platform/report/Pagination.h"
#include "reports/products/fReportDataBarang.h"
#include "reports/products/fReportHargaBeliBarang.h"
#include "reports/products/fReportHargaJualProduk.h"
#include "reports/products/fReportHargaNStok.h"
#include "reports/products/fReportStokBarang.h"
#include "reports/transactions/IkonLaporan.h"
#include "reports/transactions/fMonthlyTrend.h"
#include "reports/transactions/fReportDailySales.h"
#include "reports/transactions/fReportHutang.h"
#include "reports/transactions/fReportPembelianProduk.h"
#include "reports/transactions/fReportPenjualanProduk.h"
#include "shell/fBackupDB.h"
#include "shell/fClient_Server.h"
#include "shell/fLogin.h"
#include "shell/fProperti.h"
#include "shell/fResetDB.h"
#include "shell/fRestoreDB.h"
#include "shell/fTambahUser.h"
#include "shell/fUbahPassword.h"
#include "shell/fUser.h"
#include "shell/fUtama.h"
#include "shell/frmSplash.h"
#include "tests/support/Fixture.h"
#include "tests/support/TestMain.h"
#include "transactions/fDaftarSupply.h"
#include "transactions/fSales.h"
#include "transactions/fSupply.h"

#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>

#include <functional>

namespace {

struct Jendela {
    const char* nama;
    std::function<gui::Form*()> buka;
};

#define JENDELA(T) Jendela{#T, [] { return static_cast<gui::Form*>(&T::instance()); }}

// Every window of the program.
const Jendela kJendela[] = {
    JENDELA(frmSplash),      JENDELA(fLogin),          JENDELA(fUser),           JENDELA(fTambahUser),
    JENDELA(fProperti),      JENDELA(fUbahPassword),   JENDELA(fClient_Server),  JENDELA(fBackupDB),
    JENDELA(fRestoreDB),     JENDELA(fResetDB),        JENDELA(fBarang),         JENDELA(fKategori),
    JENDELA(fSatuan),        JENDELA(fHarga),          JENDELA(fStokAwal),       JENDELA(fSupplier),
    JENDELA(fCustomer),      JENDELA(fDaftarBarang),   JENDELA(fDaftarKategori), JENDELA(fDaftarSatuan),
    JENDELA(fDaftarSupplier), JENDELA(fDaftarCustomer), JENDELA(fSupply),        JENDELA(fDaftarSupply),
    JENDELA(fSales),         JENDELA(fReportPembelianProduk), JENDELA(fReportHutang), JENDELA(fReportDailySales),
    JENDELA(fMonthlyTrend),  JENDELA(fReportDataBarang), JENDELA(fReportHargaBeliBarang), JENDELA(fReportStokBarang),
    JENDELA(fReportHargaNStok), JENDELA(fReportHargaJualProduk), JENDELA(fReportPenjualanProduk),
};

const QStringList kIkonSendiri = {QStringLiteral("fReportHutang"), QStringLiteral("fReportDailySales"),
                                  QStringLiteral("fMonthlyTrend")};

// Restored (not maximised), three report windows lay their outer frame and
// buttons out from margins that leave their right edge 75 to 85 twips past
// the window's client area; maximised, as they open, everything fits. Those
// controls may stand over the window's edge when restored, and no others.
const QHash<QString, QStringList> kLewatTepi = {
    {QStringLiteral("fReportHutang"), {QStringLiteral("Frame1"), QStringLiteral("Command2"), QStringLiteral("Command3")}},
    {QStringLiteral("fReportDailySales"), {QStringLiteral("Frame1"), QStringLiteral("Command2"), QStringLiteral("Command3")}},
    {QStringLiteral("fMonthlyTrend"), {QStringLiteral("Frame1"), QStringLiteral("Command2")}},
};

QString Nama(const QWidget* w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

QString Teks(QString t)
{
    return t.replace(QLatin1String("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&')).replace(QChar(1), QLatin1Char('&'));
}

QString Catat(const QWidget* w, const QString& teks, int perlu, int ada)
{
    return QStringLiteral("%1 \"%2\" needs %3 px, has %4").arg(Nama(w), teks).arg(perlu).arg(ada);
}

// The rectangle (in the label's coordinates) its text or picture is drawn in.
QRect TintaLabel(const QLabel* l)
{
    const QRect isi = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    QSize ukuran;
    if (!l->pixmap().isNull()) {
        ukuran = l->pixmap().deviceIndependentSize().toSize();
        if (l->hasScaledContents()) return isi;
    } else if (!l->text().isEmpty()) {
        QFont f = l->font();
        if (auto* fit = qobject_cast<const gui::FitLabel*>(l)) f = fit->shownFont();
        const QFontMetrics fm(f);
        if (l->wordWrap())
            ukuran = QSize(isi.width(), l->heightForWidth(l->width()));
        else
            ukuran = QSize(fm.horizontalAdvance(Teks(l->text())),
                           QFontMetricsF(f).tightBoundingRect(Teks(l->text())).toAlignedRect().height());
    } else {
        return {};
    }
    return QStyle::alignedRect(l->layoutDirection(), l->alignment(), ukuran, isi) & l->rect();
}

// The text of a label is cut when it is wider (or, wrapped, taller) than the
// label, or when the label reaches past its parent.
void PeriksaLabel(const QLabel* l, QStringList& temuan)
{
    if (l->text().isEmpty() || !l->pixmap().isNull()) return;
    if (l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()))) return;
    const QRect isi = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    QFont f = l->font();
    if (auto* fit = qobject_cast<const gui::FitLabel*>(l)) f = fit->shownFont();
    const QFontMetrics fm(f);
    const QString teks = l->text();
    if (l->wordWrap()) {
        const int tinggi = l->heightForWidth(l->width());
        if (tinggi > l->height())
            temuan << QStringLiteral("%1 \"%2\" needs %3 px of height, has %4").arg(Nama(l), teks).arg(tinggi).arg(l->height());
        // A single word longer than the line is cut too.
        for (const QString& kata : teks.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            if (fm.horizontalAdvance(kata) > isi.width()) temuan << Catat(l, kata, fm.horizontalAdvance(kata), isi.width());
        return;
    }
    const QRect perlu = fm.boundingRect(QRect(0, 0, 100000, 100000), Qt::TextShowMnemonic, teks);
    int ada = isi.width();
    if (QWidget* p = l->parentWidget()) ada = std::min(ada, p->contentsRect().right() + 1 - l->x() - isi.x());
    if (perlu.width() > ada) temuan << Catat(l, Teks(teks), perlu.width(), ada);
    const int tinta = QFontMetricsF(f).tightBoundingRect(Teks(teks)).toAlignedRect().height();
    if (tinta > isi.height())
        temuan << QStringLiteral("%1 \"%2\" needs %3 px of height, has %4").arg(Nama(l), Teks(teks)).arg(tinta).arg(isi.height());
}

void PeriksaTombol(const QAbstractButton* b, QStringList& temuan)
{
    if (b->text().isEmpty()) return;
    const QString teks = Teks(b->text());
    const int teksLebar = b->fontMetrics().horizontalAdvance(teks);
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    int ada = 0, perlu = teksLebar;
    if (qobject_cast<const QCheckBox*>(b)) {
        ada = b->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, b).width();
    } else if (qobject_cast<const QRadioButton*>(b)) {
        ada = b->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, b).width();
    } else if (qobject_cast<const QPushButton*>(b)) {
        ada = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b).width();
        if (!b->icon().isNull()) perlu += b->iconSize().width() + 4;
    } else {
        return;
    }
    if (perlu > ada) temuan << Catat(b, teks, perlu, ada);
}

void PeriksaFrame(const QGroupBox* g, QStringList& temuan)
{
    if (g->title().isEmpty()) return;
    QStyleOptionGroupBox opt;
    opt.initFrom(g);
    opt.text = g->title();
    opt.lineWidth = 1;
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (g->isCheckable()) opt.subControls |= QStyle::SC_GroupBoxCheckBox;
    const QRect judul = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
    const int perlu = g->fontMetrics().horizontalAdvance(Teks(g->title()));
    const int ada = g->width() - judul.left() - 4;
    if (perlu > ada) temuan << Catat(g, Teks(g->title()), perlu, ada);
}

void PeriksaJudulKolom(const QTreeView* v, QStringList& temuan)
{
    const QHeaderView* h = v->header();
    if (!v->model() || h->isHidden()) return;
    const int tepi = h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
    for (int i = 0; i < h->count(); ++i) {
        if (h->isSectionHidden(i) || h->sectionSize(i) <= 0) continue;
        const QString teks = v->model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
        if (teks.isEmpty()) continue;
        const int perlu = h->fontMetrics().horizontalAdvance(teks) + 2 * tepi;
        if (perlu > h->sectionSize(i))
            temuan << QStringLiteral("%1 heading \"%2\" needs %3 px, has %4").arg(Nama(v), teks).arg(perlu).arg(h->sectionSize(i));
    }
}

// Where a caption or picture is drawn, in its parent's coordinates; the whole
// control for the other controls.
QRect Tinta(const QWidget* w)
{
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        const QRect r = TintaLabel(l);
        return r.isEmpty() ? QRect() : r.translated(l->pos());
    }
    return w->geometry();
}

// Inside a frame, what its children draw must stay within the frame's border
// and off its caption. Returns the inside and the caption.
std::pair<QRect, QRect> DalamBingkai(const QWidget* induk)
{
    if (auto* g = qobject_cast<const QGroupBox*>(induk)) {
        QStyleOptionGroupBox opt;
        opt.initFrom(g);
        opt.text = g->title();
        opt.lineWidth = 1;
        opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect bingkai = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxFrame, g);
        QRect judul = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
        if (g->title().isEmpty()) judul = QRect();
        return {bingkai.adjusted(1, 1, -1, -1), judul};
    }
    if (auto* f = qobject_cast<const QFrame*>(induk); f && f->frameShape() != QFrame::NoFrame &&
                                                       !qobject_cast<const QLabel*>(f))
        return {f->contentsRect(), QRect()};
    return {induk->rect(), QRect()};
}

// Two neighbours (children of one parent) whose drawn parts meet, a caption
// under a button, two captions running together; or a child drawn over its
// frame's border or caption.
void PeriksaTumpang(const QWidget* induk, QStringList& temuan)
{
    QList<QWidget*> anak;
    for (QObject* o : induk->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w && !w->isWindow() && w->isVisibleTo(induk) && !qobject_cast<QMdiSubWindow*>(w)) anak << w;
    }
    const auto [dalam, judul] = DalamBingkai(induk);
    for (int i = 0; i < anak.size(); ++i) {
        const QRect a = Tinta(anak[i]);
        if (!a.isEmpty() && (!dalam.contains(a) || a.intersects(judul)))
            temuan << QStringLiteral("%1 stands over the frame of %2").arg(Nama(anak[i]), Nama(induk));
        for (int j = i + 1; j < anak.size(); ++j) {
            const bool labelI = qobject_cast<QLabel*>(anak[i]) != nullptr;
            const bool labelJ = qobject_cast<QLabel*>(anak[j]) != nullptr;
            if (!labelI && !labelJ) continue;   // controls among themselves: their own business
            const QRect b = Tinta(anak[j]);
            if (a.isEmpty() || b.isEmpty() || !a.intersects(b)) continue;
            temuan << QStringLiteral("%1 and %2 overlap").arg(Nama(anak[i]), Nama(anak[j]));
        }
    }
}

QStringList Periksa(QWidget* jendela)
{
    QStringList temuan;
    QList<QWidget*> semua = jendela->findChildren<QWidget*>();
    semua.prepend(jendela);
    for (QWidget* w : semua) {
        if (w != jendela && !w->isVisibleTo(jendela)) continue;
        if (auto* l = qobject_cast<QLabel*>(w)) PeriksaLabel(l, temuan);
        else if (auto* b = qobject_cast<QAbstractButton*>(w)) PeriksaTombol(b, temuan);
        else if (auto* g = qobject_cast<QGroupBox*>(w)) PeriksaFrame(g, temuan);
        if (auto* v = qobject_cast<QTreeView*>(w)) PeriksaJudulKolom(v, temuan);
        if (!qobject_cast<QAbstractScrollArea*>(w) && !w->inherits("QAbstractSpinBox") && !w->inherits("QComboBox"))
            PeriksaTumpang(w, temuan);
    }
    temuan.removeDuplicates();
    return temuan;
}

// Where a family is drawn in a face other than the one the font table names
// for it (left to the machine's fallback, or a family the table does not know).
QString Abaikan(const QString& asal, const QString& family, const QFont& f)
{
    const QString wajib = gui::InstalledFamily(family);
    const QString nyata = QFontInfo(f).family();
    if (!gui::InTable(family)) return QStringLiteral("%1: \"%2\" is not in the font table").arg(asal, family);
    if (nyata != wajib) return QStringLiteral("%1: \"%2\" is drawn in %3, not %4").arg(asal, family, nyata, wajib);
    return {};
}

// "file|family" for every family a layout file names.
QStringList FamiliDiBerkasUi()
{
    QStringList hasil;
    const QRegularExpression family(QStringLiteral("<family>([^<]*)</family>"));
    for (const char* folder : {"shell", "masterdata", "transactions", "reports"}) {
        QDirIterator it(QStringLiteral(SARVEL_SOURCE_DIR "/") + QLatin1String(folder), {QStringLiteral("*.ui")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (!f.open(QIODevice::ReadOnly)) continue;
            const QString isi = QString::fromUtf8(f.readAll());
            for (auto m = family.globalMatch(isi); m.hasNext();)
                hasil << QFileInfo(f.fileName()).fileName() + QLatin1Char('|') + m.next().captured(1);
        }
    }
    return hasil;
}

}  // namespace

class TestCaptions : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every family that a layout file, a report design, the receipt or a
    // window names is drawn in the face the font table names for it, bold and
    // regular alike; nothing is left to the machine's fallback.
    void everyFontIsTheFaceOfTheFontTable()
    {
        QStringList temuan;
        auto periksa = [&](const QString& asal, const QFont& f) {
            const QString t = Abaikan(asal, f.family(), f);
            if (!t.isEmpty()) temuan << t;
        };
        for (const gui::FontEntry& e : gui::FontTable())
            for (bool tebal : {false, true}) {
                QFont f(QLatin1String(e.named));
                f.setBold(tebal);
                const QString t = Abaikan(QStringLiteral("table"), f.family(), f);
                if (!t.isEmpty()) temuan << t;
                QCOMPARE(QFontInfo(gui::TableFont(f)).bold(), tebal);
            }

        const QStringList ui = FamiliDiBerkasUi();
        QVERIFY(!ui.isEmpty());
        for (const QString& u : ui) {
            const QString family = u.section(QLatin1Char('|'), 1);
            const QString t = Abaikan(u.section(QLatin1Char('|'), 0, 0), family, gui::TableFont(QFont(family)));
            if (!t.isEmpty()) temuan << t;
        }

        const QStringList desain = QDir(QStringLiteral(":/designs")).entryList({QStringLiteral("*.json")});
        QVERIFY(!desain.isEmpty());
        for (const QString& nama : desain) {
            const auto d = rpt::Design::load(QFileInfo(nama).completeBaseName());
            QVERIFY2(d, qPrintable(nama));
            periksa(nama, rpt::ReportFont(d->font));
            for (const rpt::Section& s : d->sections)
                for (const rpt::Control& c : s.controls) {
                    const QString t = Abaikan(nama + QLatin1Char(' ') + c.name, c.font.name, rpt::ReportFont(c.font));
                    if (!t.isEmpty()) temuan << t;
                }
        }

        gui::PrintJob struk{QStringLiteral("Courier New"), 10, false, 3, {}};
        for (bool tebal : {false, true}) {
            const QString t = Abaikan(QStringLiteral("receipt"), struk.fontName, gui::PrintFont(struk, tebal));
            if (!t.isEmpty()) temuan << t;
        }

        // Every control of every window, as it shows.
        test::Fixture fx;
        QMdiArea area;
        area.resize(1280, 800);
        area.show();
        gui::Form::setMdiArea(&area);
        for (const Jendela& j : kJendela) {
            gui::Form* f = j.buka();
            f->showModeless();
            QCoreApplication::processEvents();
            QList<QWidget*> semua = f->findChildren<QWidget*>();
            semua.prepend(f);
            for (QWidget* w : semua) periksa(QLatin1String(j.nama) + QLatin1Char(' ') + Nama(w), w->font());
            f->discard();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        gui::Form::setMdiArea(nullptr);
        temuan.removeDuplicates();
        if (!temuan.isEmpty()) qWarning().noquote() << "\n" + temuan.join(QLatin1Char('\n'));
        QVERIFY2(temuan.isEmpty(), qPrintable(QString::number(temuan.size()) + QStringLiteral(" fonts not by the table")));
    }

    void theFormFontIsTheOneTheLayoutsWereMeasuredFor()
    {
        QCOMPARE(QApplication::font(), gui::FormFont());
        // FreeSans 8.25 at 96 dpi draws 11 pixels to the em, as the layouts
        // expect of their form font; without it the captions do not fit.
        QCOMPARE(QFontInfo(QApplication::font()).family(), QStringLiteral("FreeSans"));
    }

    void everyWindowHoldsItsCaptionsAtDesignSize()
    {
        test::Fixture fx;
        fx.signIn(fx.addUser(QStringLiteral("Admin"), QStringLiteral("1")), QStringLiteral("Admin"));
        // As in the program: the children live in the MDI area of a main
        // window with a menu bar, which takes a maximised child's caption.
        QMainWindow utama;
        utama.menuBar()->addMenu(QStringLiteral("&Laporan"));
        auto* area = new QMdiArea;
        utama.setCentralWidget(area);
        utama.resize(1280, 800);
        utama.show();
        gui::Form::setMdiArea(area);

        QStringList semua;
        for (const Jendela& j : kJendela) {
            const QString nama = QLatin1String(j.nama);
            gui::Form* f = j.buka();
            f->showModeless();
            QCoreApplication::processEvents();
            if (f->isUnloaded()) {
                semua << QStringLiteral("%1: did not open").arg(nama);
                continue;
            }
            QMdiSubWindow* sw = f->subWindow();
            const QSize vb(2 * gui::kChildFrameWidth, gui::kChildFrameWidth + gui::kChildCaptionHeight);
            // A window that opens maximised is checked as it opens, then
            // restored to its design size.
            if (sw && sw->isMaximized()) {
                for (const QString& t : Periksa(f)) semua << nama + QStringLiteral(" (maximised): ") + t;
                sw->showNormal();
                sw->resize(f->sizeHint() + vb);
                QCoreApplication::processEvents();
            }
            if (sw) {
                const QSize tepi = sw->frameGeometry().size() - f->size();
                if (tepi != vb)
                    semua << QStringLiteral("%1: child window frame %2x%3").arg(nama).arg(tepi.width()).arg(tepi.height());
            }
            for (const QString& t : Periksa(f)) {
                const QString tepiJendela = QStringLiteral(" stands over the frame of ") + nama;
                if (t.endsWith(tepiJendela) && kLewatTepi.value(nama).contains(t.chopped(tepiJendela.size()))) continue;
                semua << nama + QStringLiteral(": ") + t;
            }
            f->discard();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        gui::Form::setMdiArea(nullptr);
        if (!semua.isEmpty()) qWarning().noquote() << "\n" + semua.join(QLatin1Char('\n'));
        QVERIFY2(semua.isEmpty(), qPrintable(QString::number(semua.size()) + QStringLiteral(" captions cut or covered")));
    }

    // A total box is disabled (nobody types in it), yet its amount is drawn
    // in the text colour of the list above it, not greyed out.
    void theReportTotalsAreNotGreyedOut()
    {
        test::Fixture fx;
        fReportPembelianProduk& beli = fReportPembelianProduk::instance();
        fReportHutang& hutang = fReportHutang::instance();
        fReportDailySales& harian = fReportDailySales::instance();
        fReportPenjualanProduk& jual = fReportPenjualanProduk::instance();
        const QLineEdit* kotak[] = {beli.ui.Text2,   beli.ui.Text3,   hutang.ui.Text2, hutang.ui.Text3,
                                    harian.ui.Text2, harian.ui.Text1, jual.ui.Text2,   jual.ui.Text3};
        for (const QLineEdit* t : kotak) {
            QVERIFY2(!t->isEnabled(), qPrintable(t->objectName()));
            QCOMPARE(t->palette().color(QPalette::Disabled, QPalette::Text),
                     t->palette().color(QPalette::Active, QPalette::Text));
        }
        for (gui::Form* f : std::initializer_list<gui::Form*>{&beli, &hutang, &harian, &jual}) f->discard();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The price list is read across: every heading shows at the design size,
    // with room for the scroll bar of a long list.
    void thePriceListShowsEveryHeading()
    {
        test::Fixture fx;
        QMdiArea area;
        area.resize(1280, 760);
        area.show();
        gui::Form::setMdiArea(&area);
        fHarga& f = fHarga::instance();
        f.showModeless();
        QCoreApplication::processEvents();
        const int batang = f.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, f.ui.ListView1);
        QVERIFY2(f.ui.ListView1->header()->length() + batang <= f.ui.ListView1->viewport()->width() + 2,
                 qPrintable(QStringLiteral("%1 + %2 > %3").arg(f.ui.ListView1->header()->length()).arg(batang)
                                .arg(f.ui.ListView1->viewport()->width())));
        gui::Form::setMdiArea(nullptr);
    }

    // The main window's toolbar: one picture size, every caption on one line
    // under its picture, every button as tall as the others.
    void theToolbarPicturesAreOfOneSize()
    {
        test::Fixture fx;
        fUtama& w = fUtama::instance();
        w.resize(1280, 760);
        w.show();
        QCoreApplication::processEvents();
        QToolBar* bar = w.ui.Toolbar1;
        QSet<int> tinggi, atasTeks;
        for (QAction* a : bar->actions()) {
            if (a->isSeparator()) continue;
            auto* b = qobject_cast<QToolButton*>(bar->widgetForAction(a));
            QVERIFY(b);
            const QPixmap pm = a->icon().pixmap(bar->iconSize());
            QVERIFY2(pm.deviceIndependentSize().toSize() == bar->iconSize(), qPrintable(a->text()));
            QVERIFY2(!a->text().contains(QLatin1Char('\n')), qPrintable(a->text()));
            QVERIFY2(b->fontMetrics().horizontalAdvance(a->text()) <= b->width(), qPrintable(a->text()));
            tinggi << b->height();
        }
        QCOMPARE(tinggi.size(), 1);
    }

    void everyWindowCarriesTheProgramsIcon()
    {
        test::Fixture fx;
        QMdiArea area;
        area.resize(1280, 760);
        area.show();
        gui::Form::setMdiArea(&area);
        const QImage program = gui::ProgramIcon().pixmap(32).toImage();
        for (const Jendela& j : kJendela) {
            gui::Form* f = j.buka();
            f->showModeless();
            QCoreApplication::processEvents();
            if (f->isUnloaded()) continue;
            const QWidget* bingkai = f->subWindow() ? static_cast<QWidget*>(f->subWindow()) : f;
            // The payables, daily sales and monthly trend windows carry the
            // green basket of their lists as their own icon.
            const QImage harap = kIkonSendiri.contains(QLatin1String(j.nama))
                                     ? IkonLaporan::Keranjang().pixmap(32).toImage() : program;
            QVERIFY2(bingkai->windowIcon().pixmap(32).toImage() == harap, j.nama);
            f->discard();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        gui::Form::setMdiArea(nullptr);
        QVERIFY(QApplication::windowIcon().pixmap(32).toImage() == program);
    }
};

SARVEL_TEST_MAIN(TestCaptions)
#include "test_captions.moc"
