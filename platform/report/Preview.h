// The preview of a report: a top-level window with the design's caption that
// pages through the laid-out report, zooms, and prints through the print
// dialog. It draws only the page in view and keeps few pages laid out.
#pragma once

#include "platform/report/Pagination.h"

#include <QWidget>

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QScrollArea;
class QToolButton;

namespace rpt {

// Printing from a preview. The handler replaces the print dialog and the
// printer (tests record instead of printing); it gets what would be printed.
struct PrintCall {
    QString design;
    QString caption;
    int pageCount = 0;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
};
using PrintHandler = std::function<void(const PrintCall&, const Pagination&)>;
void setPrintHandler(PrintHandler handler);

// Prints pages from..to (1-based, inclusive; 0, 0 for all) on a printer that
// is set up (a real printer or a PDF file). False when the printer fails.
bool PrintPages(QPrinter& printer, const Pagination& pages, int from = 0, int to = 0);

// The message shown when there is no printer to print on.
QString NoPrinterMessage();

class PageView;

class PreviewWindow : public QWidget {
    Q_OBJECT
public:
    explicit PreviewWindow(QWidget* parent = nullptr);
    ~PreviewWindow() override;

    void setPagination(std::shared_ptr<const Pagination> pages);
    const Pagination* pagination() const { return pages_.get(); }

    int currentPage() const;          // 0-based
    void goToPage(int index);
    void setZoom(double factor);      // 1.0 = the paper's real size on screen; 0 = fit the width
    double zoom() const;
    // What the print button does (the handler, the dialog, or the no-printer message).
    void print();

    // Runs when the window closes (the design's close handler).
    std::function<void()> onClose;

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void updateControls();
    std::shared_ptr<const Pagination> pages_;
    PageView* view_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QToolButton *first_ = nullptr, *prev_ = nullptr, *next_ = nullptr, *last_ = nullptr, *print_ = nullptr;
    QLineEdit* pageBox_ = nullptr;
    QLabel* pageCountLabel_ = nullptr;
    QComboBox* zoomBox_ = nullptr;
};

}  // namespace rpt
