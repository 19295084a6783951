// Laying a design out on pages: a pure function of (design, rows, this print's
// overrides, orientation, page size). Tests check page counts, page numbers and
// captions from it without a printer; one renderer draws its pages on screen
// and on paper.
#pragma once

#include "platform/report/Design.h"
#include "platform/report/Rows.h"

#include <QColor>
#include <QDate>
#include <QHash>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QSet>

#include <memory>
#include <vector>

class QPainter;

namespace rpt {

// One print's changes to the design: a label's caption, a control hidden.
struct Overrides {
    void setCaption(const QString& section, const QString& control, const QString& text);
    void setVisible(const QString& section, const QString& control, bool visible);
    // nullptr when the print left the caption as designed.
    const QString* caption(const QString& section, const QString& control) const;
    bool visible(const QString& section, const Control& c) const;
    bool isEmpty() const { return captions_.isEmpty() && visible_.isEmpty(); }

private:
    static QString key(const QString& section, const QString& control);
    QHash<QString, QString> captions_;
    QHash<QString, bool> visible_;
};

struct PlacedItem {
    enum Kind { Text, Line, Rect } kind = Text;
    QRectF rect;              // twips, from the top left corner of the paper
    QString text;
    FontSpec font;
    Qt::Alignment align = Qt::AlignLeft;
    QColor color = Qt::black;
    bool clip = true;         // a text box's value stays in its box; a label's caption may run on
};

struct Page {
    int number = 0;           // 1-based, as "%p" prints it
    std::vector<PlacedItem> items;
};

class Pagination {
public:
    Pagination(std::shared_ptr<const Design> design, std::shared_ptr<const Rows> rows, Overrides overrides,
               QPageLayout::Orientation orientation, QPageSize pageSize = QPageSize(QPageSize::A4),
               QDate printDate = QDate::currentDate());

    // Known without laying out every page (the detail rows have one fixed height).
    int pageCount() const { return pageCount_; }
    // Laid out on demand; 0-based. "%p", "%P" and "%D" filled in in the
    // design's own captions; a caption the print set is printed as it is.
    Page page(int index) const;

    // The first detail row on a page and how many rows it holds.
    qint64 firstRow(int index) const;
    qint64 rowsOn(int index) const;

    const Design& design() const { return *design_; }
    std::shared_ptr<const Rows> rows() const { return rows_; }
    const Overrides& overrides() const { return overrides_; }
    QPageLayout::Orientation orientation() const { return orientation_; }
    QSizeF paperTwips() const { return paper_; }   // width and height of the paper in twips
    QPageLayout pageLayout() const;                // for a printer

private:
    void placeSection(Page& p, const Section& s, double top, qint64 row) const;
    QString fieldText(const Control& c, int col, qint64 row) const;

    std::shared_ptr<const Design> design_;
    std::shared_ptr<const Rows> rows_;
    Overrides overrides_;
    QPageLayout::Orientation orientation_;
    QPageSize pageSize_;
    QDate printDate_;
    QSizeF paper_;
    double bodyTop_ = 0, bodyBottom_ = 0;   // where the detail rows go on a page
    qint64 firstPageRows_ = 0, rowsPerPage_ = 0, rowCount_ = 0;
    bool footerOwnPage_ = false;
    int pageCount_ = 1;
    std::vector<int> columns_;   // per detail text box, its column in rows_ (-1: none)
};

// Draws a page with the painter's origin at the paper's top left corner;
// scale is device pixels per twip. The paper's white is the caller's.
void Render(QPainter& p, const Page& page, double scale);

// The installed font a design's font stands for ("Arial" gives a metric twin
// such as Liberation Sans), at the size and style of the spec.
QFont ReportFont(const FontSpec& spec);

// The two formats of the designs: "#.##0" (1250000 → "1.250.000") and
// "dd MMMM yyyy" with Indonesian month names; any other format leaves the text.
QString FormatValue(const QString& text, const QString& format);

}  // namespace rpt
