/*
 * Turns a design's JSON text into an immutable Design and checks every value on the way. Any fault
 * throws std::runtime_error with a message that names the design, the section or the control at
 * fault. fromJson reads the top-level settings and the design's font first, then each section,
 * building every control with readControl, readTwips, readAlign and readFont. The band accessors
 * find sections by fixed names and return one shared empty section for a band the design lacks.
 * load reads the compiled-in resource and puts the design's name in front of any fault from
 * fromJson.
 */
#include "platform/report/Design.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <stdexcept>

namespace rpt {

namespace {

// Declared noreturn, so readAlign and load can end on a call to it with no return statement after
// it.
[[noreturn]] void fault(const QString& what)
{
    throw std::runtime_error(what.toStdString());
}

// Starts from base, so any key the JSON leaves out keeps the inherited value, and an absent or
// null font returns base unchanged. The check runs on the merged result: a size of 0 in the JSON
// faults even when base had a valid size.
FontSpec readFont(const QJsonValue& v, const FontSpec& base)
{
    FontSpec f = base;
    if (v.isUndefined() || v.isNull()) return f;
    if (!v.isObject()) fault(QStringLiteral("font is not an object"));
    const QJsonObject o = v.toObject();
    if (o.contains(QLatin1String("name"))) f.name = o.value(QLatin1String("name")).toString();
    if (o.contains(QLatin1String("size"))) f.size = o.value(QLatin1String("size")).toDouble();
    if (o.contains(QLatin1String("bold"))) f.bold = o.value(QLatin1String("bold")).toBool();
    if (o.contains(QLatin1String("italic"))) f.italic = o.value(QLatin1String("italic")).toBool();
    if (f.name.isEmpty() || f.size <= 0) fault(QStringLiteral("font without a name or a size"));
    return f;
}

// An absent key gives 0 when it is optional and faults when it is required. A present key must be
// a JSON number from 0 to 100000 with no fraction: 1440 gives 1440, while 1440.5, -1 or null
// fault, and null faults even for an optional key.
int readTwips(const QJsonObject& o, const char* key, const QString& where, bool required = true)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined()) {
        if (required) fault(where + QStringLiteral(": no ") + QLatin1String(key));
        return 0;
    }
    if (!v.isDouble()) fault(where + QStringLiteral(": ") + QLatin1String(key) + QStringLiteral(" is not a number"));
    const double d = v.toDouble();
    if (d < 0 || d > 100000 || d != double(int(d)))
        fault(where + QStringLiteral(": ") + QLatin1String(key) + QStringLiteral(" is not a whole number of twips"));
    return int(d);
}

Qt::Alignment readAlign(const QString& s, const QString& where)
{
    // The comparisons are case-sensitive, so "Right" faults as an unknown align.
    if (s.isEmpty() || s == QLatin1String("left")) return Qt::AlignLeft;
    if (s == QLatin1String("right")) return Qt::AlignRight;
    if (s == QLatin1String("center")) return Qt::AlignHCenter;
    fault(where + QStringLiteral(": unknown align ") + s);
}

Control readControl(const QJsonObject& o, const FontSpec& font, const QString& sectionName)
{
    Control c;
    c.name = o.value(QLatin1String("name")).toString();
    const QString where = sectionName + QLatin1Char('.') + c.name;
    if (c.name.isEmpty()) fault(sectionName + QStringLiteral(": a control without a name"));
    const QString kind = o.value(QLatin1String("kind")).toString();
    if (kind == QLatin1String("label")) c.kind = Control::Label;
    else if (kind == QLatin1String("textbox")) c.kind = Control::TextBox;
    else if (kind == QLatin1String("line")) c.kind = Control::Line;
    else if (kind == QLatin1String("shape")) c.kind = Control::Shape;
    else fault(where + QStringLiteral(": unknown kind ") + kind);
    // Left, top and width are required for every kind; height is optional only for a line, which
    // then keeps 0.
    c.left = readTwips(o, "left", where);
    c.top = readTwips(o, "top", where);
    c.width = readTwips(o, "width", where);
    c.height = readTwips(o, "height", where, c.kind != Control::Line);
    c.caption = o.value(QLatin1String("caption")).toString();
    c.field = o.value(QLatin1String("field")).toString();
    c.format = o.value(QLatin1String("format")).toString();
    if (c.kind == Control::TextBox && c.field.isEmpty()) fault(where + QStringLiteral(": a text box without a field"));
    // Only the two formats that FormatValue acts on are accepted, so a misspelt format fails when
    // the design loads.
    if (!c.format.isEmpty() && c.format != QLatin1String("#.##0") && c.format != QLatin1String("dd MMMM yyyy"))
        fault(where + QStringLiteral(": unknown format ") + c.format);
    c.align = readAlign(o.value(QLatin1String("align")).toString(), where);
    c.font = readFont(o.value(QLatin1String("font")), font);
    const QString colour = o.value(QLatin1String("color")).toString();
    // A shape with no colour gets mid grey, and every other kind keeps the default black.
    if (!colour.isEmpty()) {
        c.color = QColor::fromString(colour);
        if (!c.color.isValid()) fault(where + QStringLiteral(": unknown color ") + colour);
    } else if (c.kind == Control::Shape) {
        c.color = QColor(0x80, 0x80, 0x80);
    }
    c.visible = o.value(QLatin1String("visible")).toBool(true);
    return c;
}

const Section& emptySection()
{
    // Returned for a missing band: it has height 0 and no controls, so layout code needs no null
    // checks.
    static const Section s;
    return s;
}

}  // namespace

const Control* Section::control(const QString& n) const
{
    // A linear search in which the first match wins; fromJson rejects names within one section
    // that differ only in case.
    for (const Control& c : controls)
        if (c.name.compare(n, Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
}

const Section* Design::section(const QString& n) const
{
    for (const Section& s : sections)
        if (s.name.compare(n, Qt::CaseInsensitive) == 0) return &s;
    return nullptr;
}

const Section& Design::reportHeader() const
{
    const Section* s = section(QStringLiteral("Section4"));
    return s ? *s : emptySection();
}
const Section& Design::pageHeader() const
{
    const Section* s = section(QStringLiteral("Section2"));
    return s ? *s : emptySection();
}
const Section& Design::detail() const
{
    const Section* s = section(QStringLiteral("Section1"));
    return s ? *s : emptySection();
}
const Section& Design::pageFooter() const
{
    const Section* s = section(QStringLiteral("Section3"));
    return s ? *s : emptySection();
}
const Section& Design::reportFooter() const
{
    const Section* s = section(QStringLiteral("Section5"));
    return s ? *s : emptySection();
}

std::shared_ptr<const Design> Design::fromJson(const QByteArray& json)
{
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &err);
    if (doc.isNull()) fault(QStringLiteral("not JSON: ") + err.errorString());
    if (!doc.isObject()) fault(QStringLiteral("a design is a JSON object"));
    const QJsonObject o = doc.object();

    auto d = std::make_shared<Design>();
    d->name = o.value(QLatin1String("name")).toString();
    if (d->name.isEmpty()) fault(QStringLiteral("a design without a name"));
    d->caption = o.value(QLatin1String("caption")).toString();
    d->command = o.value(QLatin1String("command")).toString();
    // reportWidth is optional and becomes 0 when absent. Margins fall back to 1440 twips (one
    // inch) only when the key is absent; a present value is checked like any other.
    d->reportWidth = readTwips(o, "reportWidth", d->name, false);
    d->margins = o.contains(QLatin1String("margins")) ? readTwips(o, "margins", d->name) : 1440;
    const QString orientation = o.value(QLatin1String("orientation")).toString(QStringLiteral("portrait"));
    if (orientation == QLatin1String("portrait")) d->orientation = QPageLayout::Portrait;
    else if (orientation == QLatin1String("landscape")) d->orientation = QPageLayout::Landscape;
    else fault(d->name + QStringLiteral(": unknown orientation ") + orientation);
    d->closeHandler = o.value(QLatin1String("closeHandler")).toBool(false);
    // Read before the sections, because each control's font is completed from this one.
    d->font = readFont(o.value(QLatin1String("font")), FontSpec{});

    const QJsonValue sections = o.value(QLatin1String("sections"));
    if (!sections.isArray()) fault(d->name + QStringLiteral(": no sections"));
    for (const QJsonValue& sv : sections.toArray()) {
        // An element that is not an object reads as an empty object, so it faults as an unknown
        // section with an empty name.
        const QJsonObject so = sv.toObject();
        Section s;
        s.name = so.value(QLatin1String("name")).toString();
        static const QStringList known{QStringLiteral("Section1"), QStringLiteral("Section2"), QStringLiteral("Section3"),
                                       QStringLiteral("Section4"), QStringLiteral("Section5")};
        if (!known.contains(s.name)) fault(d->name + QStringLiteral(": unknown section ") + s.name);
        if (d->section(s.name)) fault(d->name + QStringLiteral(": section twice: ") + s.name);
        s.height = readTwips(so, "height", d->name + QLatin1Char('.') + s.name, false);
        // A section with no "controls" array ends up with no controls.
        for (const QJsonValue& cv : so.value(QLatin1String("controls")).toArray()) {
            Control c = readControl(cv.toObject(), d->font, s.name);
            if (s.control(c.name)) fault(s.name + QStringLiteral(": control twice: ") + c.name);
            s.controls.push_back(std::move(c));
        }
        d->sections.push_back(std::move(s));
    }
    // A present Section1 needs a positive height. A design without a detail band passes this
    // check, and its detail() is then the empty section of height 0.
    if (d->detail().height <= 0 && d->section(QStringLiteral("Section1")))
        fault(d->name + QStringLiteral(": the detail section needs a height"));
    return d;
}

std::shared_ptr<const Design> Design::load(const QString& name)
{
    QFile f(QStringLiteral(":/designs/") + name + QStringLiteral(".json"));
    if (!f.open(QIODevice::ReadOnly)) fault(QStringLiteral("no report design ") + name);
    try {
        return fromJson(f.readAll());
    } catch (const std::runtime_error& e) {
        fault(QStringLiteral("report design ") + name + QStringLiteral(": ") + QString::fromUtf8(e.what()));
    }
}

}  // namespace rpt
