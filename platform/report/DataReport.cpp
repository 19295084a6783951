#include "platform/report/DataReport.h"

#include "platform/report/DeBarang.h"
#include "platform/report/Preview.h"

#include <map>
#include <stdexcept>

namespace rpt {

namespace {

// Lives until the program ends and is never torn down: a preview still open
// then goes with the application, not after it.
std::map<QString, std::unique_ptr<DataReport>>& registry()
{
    static auto* r = new std::map<QString, std::unique_ptr<DataReport>>;
    return *r;
}

}  // namespace

DataReport::DataReport(std::shared_ptr<const Design> design)
    : design_(std::move(design)),
      pendingOrientation_(design_->orientation),
      shownOrientation_(design_->orientation)
{
}

DataReport::~DataReport()
{
    if (preview_) preview_->deleteLater();
}

void DataReport::setCaption(const QString& section, const QString& control, const QString& text)
{
    const Section* s = design_->section(section);
    if (!s || !s->control(control))
        throw std::invalid_argument((design_->name + QStringLiteral(": no control ") + section + QLatin1Char('.') + control)
                                        .toStdString());
    pending_.setCaption(section, control, text);
}

void DataReport::setVisible(const QString& section, const QString& control, bool visible)
{
    const Section* s = design_->section(section);
    if (!s || !s->control(control))
        throw std::invalid_argument((design_->name + QStringLiteral(": no control ") + section + QLatin1Char('.') + control)
                                        .toStdString());
    pending_.setVisible(section, control, visible);
}

void DataReport::setLandscape()
{
    pendingOrientation_ = QPageLayout::Landscape;
}

void DataReport::Show()
{
    // This print's settings go to the pages it shows; the next print starts
    // from the design as written.
    shown_ = std::move(pending_);
    pending_ = Overrides();
    shownOrientation_ = pendingOrientation_;
    pendingOrientation_ = design_->orientation;
    // A report wider than the portrait paper is turned, so no column is cut off.
    const QSizeF portrait = QPageSize(QPageSize::A4).size(QPageSize::Point) * 20;
    if (shownOrientation_ == QPageLayout::Portrait && design_->reportWidth + 2 * design_->margins > portrait.width())
        shownOrientation_ = QPageLayout::Landscape;
    layOut();
}

void DataReport::Refresh()
{
    layOut();
}

void DataReport::layOut()
{
    std::shared_ptr<const Rows> rows;
    if (!design_->command.isEmpty()) rows = DeBarang().byCommand(design_->command).rows();
    auto pages = std::make_shared<const Pagination>(design_, rows, shown_, shownOrientation_);

    if (!preview_) {
        preview_ = new PreviewWindow();
        preview_->setObjectName(design_->name);
        preview_->setWindowTitle(design_->caption);
        if (design_->closeHandler) {
            const QString command = design_->command;
            preview_->onClose = [command] {
                // Closing a recordset that is already closed does nothing.
                try {
                    DeBarang().byCommand(command).close();
                } catch (...) {
                }
            };
        }
    }
    preview_->setPagination(std::move(pages));
    // Maximised every time, also when the user had minimised or restored the
    // open preview of an earlier print, and in front of the other windows.
    preview_->showMaximized();
    preview_->raise();
    preview_->activateWindow();
}

bool DataReport::isShown() const
{
    return preview_ && preview_->isVisible();
}

const Pagination* DataReport::pagination() const
{
    return preview_ ? preview_->pagination() : nullptr;
}

PreviewWindow* DataReport::preview() const
{
    return preview_.data();
}

void DataReport::closePreview()
{
    if (preview_) preview_->close();
}

DataReport& Report(const QString& designName)
{
    auto& r = registry();
    const QString key = designName.toLower();
    auto it = r.find(key);
    if (it == r.end()) it = r.emplace(key, std::make_unique<DataReport>(Design::load(designName))).first;
    return *it->second;
}

void CloseAllPreviews()
{
    for (auto& [name, report] : registry()) report->closePreview();
}

}  // namespace rpt
