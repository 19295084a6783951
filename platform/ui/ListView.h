// A report-style list: columns created in code from (caption, width in twips,
// alignment), an icon per row, a text colour per row, hidden columns of width 0
// that carry ids, one selected row while the list holds rows, and double-click
// / Enter acting on that row. It is a model/view list: a hundred thousand rows
// are a hundred thousand entries in a vector, not widgets.
#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QIcon>
#include <QStringList>
#include <QTreeView>

#include <vector>

namespace gui {

struct Column {
    QString caption;
    int twips = 1000;
    Qt::Alignment align = Qt::AlignLeft;
};

// Twips as the layouts give them; 15 twips are one pixel at 96 dpi.
constexpr int Twips(int twips) { return twips / 15; }
constexpr int ToTwips(int pixels) { return pixels * 15; }

class ListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Row {
        QStringList cells;
        int icon = 0;
        QColor color = QColor();   // text colour of the row's cells; invalid: the list's own
    };

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;

    void setColumns(std::vector<Column> columns);
    const std::vector<Column>& columns() const { return columns_; }
    void setIcons(QList<QIcon> icons) { icons_ = std::move(icons); }
    void clear();
    void append(Row row);                       // one row, announced to the view
    void appendBulk(std::vector<Row>&& rows);   // many rows, one reset
    void removeAt(int row);
    const Row& row(int r) const { return rows_[size_t(r)]; }
    void setCell(int r, int c, const QString& text);

private:
    std::vector<Column> columns_;
    std::vector<Row> rows_;
    QList<QIcon> icons_;
};

class ListView : public QTreeView {
    Q_OBJECT
public:
    explicit ListView(QWidget* parent = nullptr);

    // Clears the columns and creates these; columns of width 0 are hidden.
    void setColumns(std::vector<Column> columns);
    // The window's image list; rows refer to it by 1-based index.
    void setIcons(QList<QIcon> icons);

    void clear();
    int count() const;
    // Adds a row (item text first, then the sub-items). ensureVisible scrolls
    // the new row into view. The first row added to an empty list is selected.
    void addRow(const QStringList& cells, int icon = 1, bool ensureVisible = false);
    // Fills many rows at once (one model reset); the first row is selected.
    // scrollToLast leaves the list scrolled to its last row, as adding the
    // rows one by one with ensureVisible does. A list filled before its window
    // is shown scrolls when it is shown.
    void addRows(std::vector<ListModel::Row>&& rows, bool scrollToLast = false);
    void removeRow(int row);

    QString text(int row, int col) const;   // col 0 is the item text
    void setText(int row, int col, const QString& text);

    // The selected row, or -1 when the list holds none.
    int selectedRow() const;
    void selectRow(int row);

    ListModel* listModel() const { return model_; }

Q_SIGNALS:
    void itemClicked(int row);   // the user picked a row (mouse or arrow keys)
    void dblClick();             // a double-click anywhere in the list
    void enterPressed();         // Enter while the list has the focus

protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void selectFirstIfNone();
    void scrollToLastRow();
    ListModel* model_;
    bool scrollToLastOnShow_ = false;
};

}  // namespace gui
