/*
 * Shows a laid-out report one page at a time in its own top-level window, and prints it.
 * PreviewWindow holds the shared Pagination and hands it to PageView, which lays out and paints
 * only the page at view_->index, at a scale in device-independent pixels per twip. Buttons, keys
 * and the page box all end in goToPage, which clamps the index and then refreshes the controls
 * through updateControls. Zoom choices become a scale through setZoom, and the view is then
 * resized to the paper. print goes first to an installed PrintHandler, otherwise to the print
 * dialog and PrintPages.
 */
#include "platform/report/Preview.h"

#include "platform/ui/MsgBox.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <deque>

namespace rpt {

namespace {

// A function-local static, so the handler exists on first use; it stays empty until
// setPrintHandler stores one, and print() tests it before each use.
PrintHandler& printHandler()
{
    static PrintHandler h;
    return h;
}

}  // namespace

// Storing an empty function makes print() fall back to the print dialog.
void setPrintHandler(PrintHandler handler)
{
    printHandler() = std::move(handler);
}

QString NoPrinterMessage()
{
    return QStringLiteral("Tidak ada printer yang terpasang. Laporan tidak dapat dicetak.");
}

// A zero or negative bound on either side means the whole report; the range is then clamped to
// 1..pageCount. With 5 pages, (0, 3) prints 1..5 and (2, 99) prints 2..5.
bool PrintPages(QPrinter& printer, const Pagination& pages, int from, int to)
{
    if (from <= 0 || to <= 0) {
        from = 1;
        to = pages.pageCount();
    }
    from = std::max(1, from);
    to = std::min(pages.pageCount(), to);
    printer.setFullPage(true);   // the pages carry their own margins
    QPainter p;
    if (!p.begin(&printer)) return false;
    // Pages are measured in twips, 1440 to the inch, and resolution() is in dots per inch; at 600
    // dpi one twip is 600 / 1440 ≈ 0.417 dots.
    const double scale = printer.resolution() / 1440.0;
    for (int i = from; i <= to; ++i) {
        // The first page uses the page opened by begin(), so newPage is called only between pages;
        // if it fails, the job is aborted and the painter is ended before returning false.
        if (i > from && !printer.newPage()) {
            printer.abort();
            p.end();
            return false;
        }
        Render(p, pages.page(i - 1), scale);
    }
    return p.end();
}

// The page in view, drawn at the preview's zoom. Only this one page is drawn;
// the window keeps the last few pages laid out.
class PageView : public QWidget {
public:
    explicit PageView(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    std::shared_ptr<const Pagination> pages;
    int index = 0;
    double scale = 96.0 / 1440.0;   // device-independent pixels per twip

    // Looks the index up in a cache of up to four laid-out pages, newest inserted at the front; a
    // hit does not reorder it. A different Pagination object, compared by pointer, empties the
    // cache first. A miss lays the page out and drops the oldest entry.
    const Page& page()
    {
        for (const auto& [i, pg] : cache_)
            if (i == index && owner_ == pages.get()) return pg;
        if (owner_ != pages.get()) {
            cache_.clear();
            owner_ = pages.get();
        }
        cache_.emplace_front(index, pages->page(index));
        if (cache_.size() > 4) cache_.pop_back();
        return cache_.front().second;
    }

    // Paper in twips times scale, plus kGap on each side. An 11906-twip-wide sheet at 96/1440
    // becomes 793 px, so the widget is 817 px wide.
    void resizeToPage()
    {
        if (!pages) return;
        const QSizeF paper = pages->paperTwips();
        setFixedSize(int(paper.width() * scale) + 2 * kGap, int(paper.height() * scale) + 2 * kGap);
        update();
    }

    // Margin in pixels around the sheet; setZoom subtracts it twice when fitting the width.
    static constexpr int kGap = 12;

protected:
    // WA_OpaquePaintEvent promises that every pixel is painted, so the whole rect is filled first.
    // The translucent shadow, offset 3 px, goes under the white sheet. Translating and clipping
    // lets Render draw in sheet coordinates without spilling into the gap.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Dark));
        if (!pages) return;
        const QSizeF paper = pages->paperTwips();
        const QRectF sheet(kGap, kGap, paper.width() * scale, paper.height() * scale);
        p.fillRect(sheet.translated(3, 3), QColor(0, 0, 0, 80));
        p.fillRect(sheet, Qt::white);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        p.translate(sheet.topLeft());
        p.setClipRect(QRectF(QPointF(0, 0), sheet.size()));
        Render(p, page(), scale);
    }

private:
    // Identity of the Pagination the cache was filled from; it is only compared, never
    // dereferenced.
    const Pagination* owner_ = nullptr;
    std::deque<std::pair<int, Page>> cache_;
};

// Builds the toolbar row above a scroll area holding the PageView. WA_DeleteOnClose frees the
// window when it closes.
PreviewWindow::PreviewWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // The program ends with its main window, also while a preview is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(6, 4, 6, 4);
    // Captures bar and row by reference, so it is used only while the constructor runs.
    auto button = [&](const QString& name, const QString& text, const QString& tip) {
        auto* b = new QToolButton(bar);
        b->setObjectName(name);
        b->setText(text);
        b->setToolTip(tip);
        b->setAutoRaise(true);
        row->addWidget(b);
        return b;
    };
    print_ = button(QStringLiteral("cmdCetak"), QStringLiteral("&Cetak..."), QStringLiteral("Cetak laporan (Ctrl+P)"));
    row->addSpacing(16);
    first_ = button(QStringLiteral("cmdAwal"), QStringLiteral("|<"), QStringLiteral("Halaman pertama"));
    prev_ = button(QStringLiteral("cmdSebelum"), QStringLiteral("<"), QStringLiteral("Halaman sebelumnya"));
    auto* hal = new QLabel(QStringLiteral("Halaman"), bar);
    row->addWidget(hal);
    pageBox_ = new QLineEdit(bar);
    pageBox_->setObjectName(QStringLiteral("txtHalaman"));
    pageBox_->setFixedWidth(70);
    pageBox_->setAlignment(Qt::AlignRight);
    row->addWidget(pageBox_);
    pageCountLabel_ = new QLabel(bar);
    pageCountLabel_->setObjectName(QStringLiteral("lblJumlahHalaman"));
    row->addWidget(pageCountLabel_);
    next_ = button(QStringLiteral("cmdBerikut"), QStringLiteral(">"), QStringLiteral("Halaman berikutnya"));
    last_ = button(QStringLiteral("cmdAkhir"), QStringLiteral(">|"), QStringLiteral("Halaman terakhir"));
    row->addSpacing(16);
    auto* zl = new QLabel(QStringLiteral("Zoom"), bar);
    row->addWidget(zl);
    zoomBox_ = new QComboBox(bar);
    zoomBox_->setObjectName(QStringLiteral("cboZoom"));
    // The fit-width entry carries 0.0, which setZoom reads as "fit the width"; the other entries
    // carry factors such as 0.5 or 2.0.
    zoomBox_->addItem(QStringLiteral("Lebar halaman"), 0.0);
    for (int z : {50, 75, 100, 150, 200}) zoomBox_->addItem(QStringLiteral("%1%").arg(z), z / 100.0);
    // Chosen before currentIndexChanged is connected, so no setZoom runs here.
    zoomBox_->setCurrentIndex(0);
    row->addWidget(zoomBox_);
    row->addStretch(1);
    outer->addWidget(bar);

    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("scrHalaman"));
    scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scroll_->setBackgroundRole(QPalette::Dark);
    view_ = new PageView(scroll_);
    scroll_->setWidget(view_);
    outer->addWidget(scroll_, 1);

    connect(print_, &QToolButton::clicked, this, [this] { print(); });
    // Navigation relies on goToPage clamping: "<" on page 0 asks for -1 and stays at 0. A
    // non-numeric page box gives toInt() 0, then -1, which also clamps to the first page.
    connect(first_, &QToolButton::clicked, this, [this] { goToPage(0); });
    connect(prev_, &QToolButton::clicked, this, [this] { goToPage(currentPage() - 1); });
    connect(next_, &QToolButton::clicked, this, [this] { goToPage(currentPage() + 1); });
    connect(last_, &QToolButton::clicked, this, [this] { goToPage(pages_ ? pages_->pageCount() - 1 : 0); });
    connect(pageBox_, &QLineEdit::returnPressed, this, [this] { goToPage(pageBox_->text().toInt() - 1); });
    connect(zoomBox_, &QComboBox::currentIndexChanged, this,
            [this](int i) { setZoom(zoomBox_->itemData(i).toDouble()); });
    resize(900, 700);
}

PreviewWindow::~PreviewWindow() = default;

// Reads the page count at once, so pages must not be null. It resets to the first page, limits
// typed input to 1..pageCount, and reapplies the chosen zoom so the view fits the new paper.
void PreviewWindow::setPagination(std::shared_ptr<const Pagination> pages)
{
    pages_ = std::move(pages);
    view_->pages = pages_;
    view_->index = 0;
    pageBox_->setValidator(new QIntValidator(1, pages_->pageCount(), pageBox_));
    setZoom(zoomBox_->currentData().toDouble());
    updateControls();
}

int PreviewWindow::currentPage() const
{
    return view_->index;
}

void PreviewWindow::goToPage(int index)
{
    if (!pages_) return;
    // Every move also scrolls back to the top of the sheet.
    view_->index = std::clamp(index, 0, pages_->pageCount() - 1);
    scroll_->verticalScrollBar()->setValue(0);
    view_->update();
    updateControls();
}

double PreviewWindow::zoom() const
{
    // Reverses the conversion in setZoom: at 96 dpi a scale of 96/1440 gives 1.0.
    return view_->scale * 1440.0 / logicalDpiX();
}

void PreviewWindow::setZoom(double factor)
{
    if (!pages_) return;
    // Reserves room for the vertical scrollbar, so a scrollbar that appears does not force a
    // horizontal one. A 900 px viewport less 24 px of gap and a 17 px bar leaves 859 px; over
    // 11906 twips that is about 0.072 px per twip. The floor of 0.01 keeps a tiny window from
    // reaching zero.
    if (factor <= 0) {
        // The paper's width fills the view.
        const int room = scroll_->viewport()->width() - 2 * PageView::kGap - scroll_->verticalScrollBar()->sizeHint().width();
        view_->scale = std::max(0.01, room / pages_->paperTwips().width());
    } else {
        // A factor of 1.0 at 96 logical dpi gives 96/1440, so one inch of paper takes one logical
        // inch.
        view_->scale = factor * logicalDpiX() / 1440.0;
    }
    view_->resizeToPage();
}

// With no pagination n is 0, the box shows 1 and every move button is disabled.
void PreviewWindow::updateControls()
{
    const int n = pages_ ? pages_->pageCount() : 0;
    const int i = currentPage();
    pageBox_->setText(QString::number(i + 1));
    pageCountLabel_->setText(QStringLiteral("dari %1").arg(n));
    first_->setEnabled(i > 0);
    prev_->setEnabled(i > 0);
    next_->setEnabled(i + 1 < n);
    last_->setEnabled(i + 1 < n);
}

// The handler gets the design's name, caption, page count and orientation together with the pages,
// and no dialog is shown. Without a handler, a machine with no printers gets only the message.
// Otherwise the dialog's range is turned into 1-based from/to, or 0, 0 for all pages.
void PreviewWindow::print()
{
    if (!pages_) return;
    const Design& d = pages_->design();
    if (printHandler()) {
        printHandler()(PrintCall{d.name, d.caption, pages_->pageCount(), pages_->orientation()}, *pages_);
        return;
    }
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        gui::MsgBox(NoPrinterMessage(), gui::Buttons::Ok, gui::Icon::Information, QStringLiteral("Informasi"));
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(pages_->pageLayout());
    printer.setDocName(d.caption);
    QPrintDialog dialog(&printer, this);
    dialog.setMinMax(1, pages_->pageCount());
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, true);
    if (dialog.exec() != QDialog::Accepted) return;
    int from = 0, to = 0;
    if (printer.printRange() == QPrinter::PageRange) {
        from = printer.fromPage();
        to = printer.toPage();
    } else if (printer.printRange() == QPrinter::CurrentPage) {
        // currentPage is 0-based, while PrintPages counts from 1.
        from = to = currentPage() + 1;
    }
    // The dialog may have changed the paper; the pages keep the report's own layout.
    printer.setPageLayout(pages_->pageLayout());
    // A false result covers both a failed begin() and a failed newPage.
    if (!PrintPages(printer, *pages_, from, to))
        gui::MsgBox(QStringLiteral("Laporan gagal dicetak."), gui::Buttons::Ok, gui::Icon::Exclamation,
                    QStringLiteral("Informasi"));
}

// onClose is moved out and cleared before it is called, so it runs at most once even if it closes
// the window again.
void PreviewWindow::closeEvent(QCloseEvent* e)
{
    // Closing asks nothing.
    if (onClose) {
        auto f = std::move(onClose);
        onClose = nullptr;
        f();
    }
    e->accept();
}

void PreviewWindow::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // Only the fit-width choice depends on the window's width; fixed percentages keep their scale.
    if (zoomBox_->currentData().toDouble() <= 0) setZoom(0);
}

void PreviewWindow::keyPressEvent(QKeyEvent* e)
{
    // Ctrl is required with Home and End; any other key goes to QWidget's default handling.
    if (e->matches(QKeySequence::Print)) print();
    else if (e->key() == Qt::Key_PageDown) goToPage(currentPage() + 1);
    else if (e->key() == Qt::Key_PageUp) goToPage(currentPage() - 1);
    else if (e->key() == Qt::Key_Home && e->modifiers() & Qt::ControlModifier) goToPage(0);
    else if (e->key() == Qt::Key_End && e->modifiers() & Qt::ControlModifier) goToPage(pages_ ? pages_->pageCount() - 1 : 0);
    else QWidget::keyPressEvent(e);
}

}  // namespace rpt
