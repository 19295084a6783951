// A report design in use: one global instance per design, made when a print
// first refers to it. A print sets its captions, visibility and orientation,
// then shows the design as a maximised modeless preview of the rows of the
// recordset bound to it. What a print sets holds for that print only: the next
// Show starts again from the design as written.
#pragma once

#include "platform/report/Design.h"
#include "platform/report/Pagination.h"

#include <QPointer>
#include <QString>

#include <memory>

namespace rpt {

class PreviewWindow;

class DataReport {
public:
    explicit DataReport(std::shared_ptr<const Design> design);
    ~DataReport();
    DataReport(const DataReport&) = delete;
    DataReport& operator=(const DataReport&) = delete;

    const Design& design() const { return *design_; }
    QString caption() const { return design_->caption; }

    // This print's captions and visibility. A caption set here is printed as
    // it is ("%p", "%P" and "%D" are the design's). An unknown section or
    // control throws std::invalid_argument (a misspelt name is a fault of the
    // print).
    void setCaption(const QString& section, const QString& control, const QString& text);
    void setVisible(const QString& section, const QString& control, bool visible);
    void setLandscape();

    // Reads the bound recordset's rows, lays them out with this print's
    // settings and shows the maximised modeless preview in front (the open
    // preview of an earlier print shows the new pages, maximised again also
    // when the user had minimised it). The settings are then spent: the
    // next print starts from the design's own. A design wider than a portrait
    // page (width and margins) is shown landscape.
    void Show();
    // Reads the recordset again and redraws the preview, with the settings of
    // the last Show.
    void Refresh();

    bool isShown() const;
    // What the open preview shows (nullptr when none is open).
    const Pagination* pagination() const;
    PreviewWindow* preview() const;
    // Closes the preview as its close box does.
    void closePreview();

private:
    void layOut();
    std::shared_ptr<const Design> design_;
    Overrides pending_;
    QPageLayout::Orientation pendingOrientation_;
    Overrides shown_;
    QPageLayout::Orientation shownOrientation_;
    QPointer<PreviewWindow> preview_;
};

// The global instance of a design (":/designs/<name>.json"); throws
// std::runtime_error when no such design is compiled in.
DataReport& Report(const QString& designName);

// Closes every open preview (sign-out, program end, test teardown).
void CloseAllPreviews();

}  // namespace rpt
