/*
 * Lays a design's bands out on pages and draws them. The Pagination constructor measures the paper
 * in twips, works out how many detail rows fit on the first page and on later pages, counts the
 * pages, and maps each detail text box to its column once. page() then places any one page's bands
 * on demand from those numbers, without changing any state. Overrides, keyed on lower-cased names,
 * change captions and visibility during placement, and Render draws the placed items in device
 * pixels.
 */
#include "platform/report/Pagination.h"

#include "core/Angka.h"
#include "core/Tanggal.h"
#include "platform/ui/Printer.h"

#include <QPainter>
#include <QPaintDevice>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace rpt {

// ---- overrides

QString Overrides::key(const QString& section, const QString& control)
{
    // Lower-casing makes lookups case-insensitive: ("Section2", "Label1") and ("section2",
    // "LABEL1") both give "section2/label1".
    return section.toLower() + QLatin1Char('/') + control.toLower();
}

void Overrides::setCaption(const QString& section, const QString& control, const QString& text)
{
    captions_.insert(key(section, control), text);
}

void Overrides::setVisible(const QString& section, const QString& control, bool visible)
{
    visible_.insert(key(section, control), visible);
}

const QString* Overrides::caption(const QString& section, const QString& control) const
{
    const auto it = captions_.constFind(key(section, control));
    return it == captions_.constEnd() ? nullptr : &it.value();
}

bool Overrides::visible(const QString& section, const Control& c) const
{
    return visible_.value(key(section, c.name), c.visible);
}

// ---- formats

QString FormatValue(const QString& text, const QString& format)
{
    // Empty text stays empty, so a null field prints nothing whatever its format.
    if (format.isEmpty() || text.isEmpty()) return text;
    if (format == QLatin1String("#.##0")) {
        bool ok = false;
        const double v = text.toDouble(&ok);
        return ok ? Angka::Format(v, QStringLiteral("#.##0")) : text;
    }
    if (format == QLatin1String("dd MMMM yyyy")) {
        QDate d = Tanggal::FromDb(text).date();
        // When Tanggal::FromDb gives no valid date, the first ten characters are tried as
        // year-month-day; text that neither reading accepts prints unchanged.
        if (!d.isValid()) d = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
        return d.isValid() ? Tanggal::Panjang(d) : text;
    }
    return text;
}

QFont ReportFont(const FontSpec& spec)
{
    QFont f = gui::InstalledFont(spec.name);
    f.setPointSizeF(spec.size);
    f.setBold(spec.bold);
    f.setItalic(spec.italic);
    return f;
}

// ---- pagination

Pagination::Pagination(std::shared_ptr<const Design> design, std::shared_ptr<const Rows> rows, Overrides overrides,
                       QPageLayout::Orientation orientation, QPageSize pageSize, QDate printDate)
    : design_(std::move(design)),
      rows_(rows ? std::move(rows) : std::make_shared<Rows>()),
      overrides_(std::move(overrides)),
      orientation_(orientation),
      pageSize_(std::move(pageSize)),
      printDate_(printDate)
{
    const QSizeF pt = pageSize_.size(QPageSize::Point);
    // A point is 20 twips, so A4's 595 × 842 points give 11900 × 16840 twips; the two are swapped
    // for landscape.
    paper_ = QSizeF(pt.width() * 20, pt.height() * 20);
    if (orientation_ == QPageLayout::Landscape) paper_.transpose();

    const Design& d = *design_;
    const int m = d.margins;
    // The page footer sits just above the bottom margin. Example: A4 portrait with margins 1440, a
    // page header of 600 and a page footer of 400 gives bodyBottom_ = 15000, bodyTop_ = 2040 and
    // avail = 12960.
    bodyBottom_ = paper_.height() - m - d.pageFooter().height;
    bodyTop_ = m + d.pageHeader().height;
    // At least 1 twip, so a design without a detail band divides by 1, not by 0.
    const double dh = std::max(1, d.detail().height);
    const double avail = bodyBottom_ - bodyTop_;
    // A row taller than the page still gets a page of its own.
    rowsPerPage_ = std::max<qint64>(1, qint64(std::floor(avail / dh)));
    // The first page also holds the report header. With a detail of 300 and a report header of
    // 1000 it takes floor(11960 / 300) = 39 rows, against 43 on later pages, and 0 rows when the
    // header fills the body.
    firstPageRows_ = std::max<qint64>(0, qint64(std::floor((avail - d.reportHeader().height) / dh)));
    rowCount_ = rows_->rowCount();

    qint64 pages = 1;
    qint64 onLast = rowCount_;
    double usedOnLast = d.reportHeader().height;
    // With 100 rows, rest is 61, so pages = 1 + ceil(61 / 43) = 3 and the last page holds 18 rows.
    // Its used height starts at 0 because the report header prints only on page one.
    if (rowCount_ > firstPageRows_) {
        const qint64 rest = rowCount_ - firstPageRows_;
        pages = 1 + (rest + rowsPerPage_ - 1) / rowsPerPage_;
        onLast = rest - (pages - 2) * rowsPerPage_;
        usedOnLast = 0;
    }
    usedOnLast += double(onLast) * dh;
    // When the report footer would run past the body after the last rows, it gets a page of its
    // own that holds no rows. With 18 rows of 300 (5400 used), a footer of 1000 still fits.
    footerOwnPage_ = d.reportFooter().height > 0 && usedOnLast + d.reportFooter().height > avail;
    if (footerOwnPage_) ++pages;
    // Keeps the count within the int pageCount_.
    if (pages > 10'000'000) throw std::length_error("report too long");
    pageCount_ = int(pages);

    // columns_ runs parallel to the detail's controls, so placeSection can index it by control
    // position. Rows without columns leave every box at -1 and blank; a field missing from the
    // real columns throws.
    for (const Control& c : d.detail().controls) {
        int col = -1;
        if (c.kind == Control::TextBox && rows_->columnCount() > 0) {
            col = rows_->column(c.field);
            if (col < 0)
                throw std::invalid_argument(("report " + d.name + ": no column " + c.field + " for " + c.name)
                                                .toStdString());
        }
        columns_.push_back(col);
    }
}

qint64 Pagination::firstRow(int index) const
{
    if (index <= 0) return 0;
    // Page i ≥ 1 starts at firstPageRows_ + (i − 1) × rowsPerPage_, capped at the row count. With
    // 39 and 43 rows, page 2 starts at row 82.
    return std::min(rowCount_, firstPageRows_ + qint64(index - 1) * rowsPerPage_);
}

qint64 Pagination::rowsOn(int index) const
{
    if (index < 0 || index >= pageCount_) return 0;
    const qint64 cap = index == 0 ? firstPageRows_ : rowsPerPage_;
    // Clamping to 0 gives the report footer's own page no rows. In the 100-row example, page 2
    // holds 100 − 82 = 18 rows.
    return std::clamp<qint64>(rowCount_ - firstRow(index), 0, cap);
}

QPageLayout Pagination::pageLayout() const
{
    const double mm = design_->margins / 1440.0 * 25.4;
    return QPageLayout(pageSize_, orientation_, QMarginsF(mm, mm, mm, mm), QPageLayout::Millimeter);
}

QString Pagination::fieldText(const Control& c, int col, qint64 row) const
{
    // Row -1 (bands other than the detail) or column -1 (rows without columns) gives empty text,
    // which placeSection then drops.
    if (col < 0 || row < 0) return QString();
    return FormatValue(rows_->value(row, col), c.format);
}

void Pagination::placeSection(Page& p, const Section& s, double top, qint64 row) const
{
    // The detail is recognised by its address. columns_ follows only the detail's controls, so no
    // other band may index it.
    const bool isDetail = &s == &design_->detail();
    const int m = design_->margins;
    for (size_t i = 0; i < s.controls.size(); ++i) {
        const Control& c = s.controls[i];
        if (!overrides_.visible(s.name, c)) continue;
        PlacedItem it;
        it.rect = QRectF(m + c.left, top + c.top, c.width, c.height);
        it.font = c.font;
        it.align = c.align;
        it.color = c.color;
        switch (c.kind) {
        case Control::Label: {
            // "%p", "%P" and "%D" belong to the design's own captions: what a
            // print puts in a label (an invoice number, a name as stored)
            // prints as it is.
            const QString* own = overrides_.caption(s.name, c.name);
            QString t = own ? *own : c.caption;
            if (!own && t.contains(QLatin1Char('%'))) {
                t.replace(QLatin1String("%p"), QString::number(p.number));
                t.replace(QLatin1String("%P"), QString::number(pageCount_));
                t.replace(QLatin1String("%D"), Tanggal::Panjang(printDate_));
            }
            it.kind = PlacedItem::Text;
            it.text = std::move(t);
            // A page count of more digits than its label was made for still reads whole.
            it.clip = false;
            break;
        }
        case Control::TextBox:
            it.kind = PlacedItem::Text;
            // A bound box outside the detail reads no row (the designs have none there).
            it.text = isDetail ? fieldText(c, columns_[i], row) : QString();
            break;
        case Control::Line:
            it.kind = PlacedItem::Line;
            it.rect.setHeight(c.height);
            break;
        case Control::Shape:
            it.kind = PlacedItem::Rect;
            break;
        }
        // Empty text, such as a blank field or a label with no caption, adds no item.
        if (it.kind == PlacedItem::Text && it.text.isEmpty()) continue;
        p.items.push_back(std::move(it));
    }
}

Page Pagination::page(int index) const
{
    Page p;
    if (index < 0 || index >= pageCount_) return p;
    p.number = index + 1;
    const Design& d = *design_;
    double y = d.margins;
    if (index == 0) {
        placeSection(p, d.reportHeader(), y, -1);
        y += d.reportHeader().height;
    }
    placeSection(p, d.pageHeader(), y, -1);
    y += d.pageHeader().height;
    const qint64 first = firstRow(index);
    const qint64 n = rowsOn(index);
    for (qint64 r = 0; r < n; ++r) {
        placeSection(p, d.detail(), y, first + r);
        y += d.detail().height;
    }
    // On the last page the report footer follows the rows, or follows the page header when the
    // footer has a page of its own.
    if (index == pageCount_ - 1) placeSection(p, d.reportFooter(), y, -1);
    // The page footer always sits at bodyBottom_, however few rows the page holds.
    placeSection(p, d.pageFooter(), bodyBottom_, -1);
    return p;
}

// ---- drawing

void Render(QPainter& p, const Page& page, double scale)
{
    p.save();
    const double dpi = p.device() ? p.device()->logicalDpiY() : 96.0;
    // A page uses two or three fonts: made once per page.
    std::vector<std::pair<FontSpec, QFont>> fonts;
    auto fontFor = [&](const FontSpec& spec) -> const QFont& {
        for (const auto& [s, f] : fonts)
            if (s == spec) return f;
        QFont f = ReportFont(spec);
        // Points on paper: 20 twips each, whatever the device's resolution.
        f.setPointSizeF(std::max(0.5, spec.size * 20.0 * scale * 72.0 / dpi));
        fonts.emplace_back(spec, f);
        return fonts.back().second;
    };
    for (const PlacedItem& it : page.items) {
        const QRectF r(it.rect.x() * scale, it.rect.y() * scale, it.rect.width() * scale, it.rect.height() * scale);
        switch (it.kind) {
        case PlacedItem::Text: {
            p.setFont(fontFor(it.font));
            p.setPen(it.color);
            p.drawText(r, int(it.align | Qt::AlignTop | Qt::TextSingleLine | (it.clip ? 0 : Qt::TextDontClip)), it.text);
            break;
        }
        case PlacedItem::Line: {
            // A hairline of a whole number of device pixels, on a pixel row,
            // so the rules of a list look alike on screen.
            const double w = std::max(1.0, std::round(15.0 * scale));
            QPen pen(it.color);
            pen.setWidthF(w);
            pen.setCapStyle(Qt::FlatCap);
            p.setPen(pen);
            // Centring a pen of width w at floor(top) + w / 2 makes it cover exactly w whole pixel
            // rows.
            const double y = std::floor(r.top()) + w / 2;
            p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y + std::round(r.height())));
            break;
        }
        case PlacedItem::Rect:
            // At least one pixel high, so a shape of height 0 still shows.
            p.fillRect(QRectF(r.topLeft(), QSizeF(r.width(), std::max(1.0, r.height()))), it.color);
            break;
        }
    }
    p.restore();
}

}  // namespace rpt
