// A report design as data: the five bands of a banded report, each with its
// height and its controls, positioned in twips from the top left corner of the
// band, inside the page margins. One readable JSON file per design, compiled in
// as the resource ":/designs/<name>.json".
#pragma once

#include <QColor>
#include <QPageLayout>
#include <QString>

#include <memory>
#include <vector>

namespace rpt {

struct FontSpec {
    QString name = QStringLiteral("Arial");
    double size = 8.25;   // points
    bool bold = false;
    bool italic = false;
    bool operator==(const FontSpec&) const = default;
};

struct Control {
    enum Kind { Label, TextBox, Line, Shape };
    Kind kind = Label;
    QString name;
    int left = 0, top = 0, width = 0, height = 0;   // twips
    QString caption;          // label: fixed text with "%D", "%p", "%P"
    QString field;            // text box: column name, matched without regard to case
    QString format;           // text box: "#.##0", "dd MMMM yyyy" or empty (the value's text)
    Qt::Alignment align = Qt::AlignLeft;
    FontSpec font;            // every part filled in (missing parts from the design's font)
    QColor color = Qt::black; // shape: fill; line: pen
    bool visible = true;
};

struct Section {
    QString name;             // "Section4" report header, "Section2" page header,
                              // "Section1" detail, "Section3" page footer, "Section5" report footer
    int height = 0;           // twips
    std::vector<Control> controls;
    const Control* control(const QString& name) const;   // by name, without regard to case
};

struct Design {
    QString name;
    QString caption;          // the preview window's title
    QString command;          // the DeBarang command whose recordset it reads
    int reportWidth = 0;      // twips
    int margins = 1440;       // twips, all four sides
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    bool closeHandler = false;   // closes its command's recordset when the preview closes
    FontSpec font;
    std::vector<Section> sections;

    const Section* section(const QString& name) const;   // nullptr when it has none
    const Section& reportHeader() const;  // Section4 (an empty one when missing)
    const Section& pageHeader() const;    // Section2
    const Section& detail() const;        // Section1
    const Section& pageFooter() const;    // Section3
    const Section& reportFooter() const;  // Section5

    // Reads a design from its JSON text; throws std::runtime_error naming the fault.
    static std::shared_ptr<const Design> fromJson(const QByteArray& json);
    // The compiled-in design ":/designs/<name>.json"; throws when there is none.
    static std::shared_ptr<const Design> load(const QString& name);
};

}  // namespace rpt
