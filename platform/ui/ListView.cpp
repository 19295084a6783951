#include "platform/ui/ListView.h"

#include <QBrush>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

namespace gui {

// ---------------------------------------------------------------- ListModel

int ListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

int ListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(columns_.size());
}

QVariant ListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return {};
    const Row& r = rows_[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return index.column() < r.cells.size() ? r.cells[index.column()] : QString();
    case Qt::DecorationRole:
        if (index.column() == 0 && r.icon >= 1 && r.icon <= icons_.size()) return icons_[r.icon - 1];
        return {};
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(columns_[size_t(index.column())].align | Qt::AlignVCenter);
    case Qt::ForegroundRole:
        if (r.color.isValid()) return QBrush(r.color);
        return {};
    default:
        return {};
    }
}

QVariant ListModel::headerData(int section, Qt::Orientation o, int role) const
{
    if (o != Qt::Horizontal || section < 0 || size_t(section) >= columns_.size()) return {};
    if (role == Qt::DisplayRole) return columns_[size_t(section)].caption;
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(columns_[size_t(section)].align | Qt::AlignVCenter);
    return {};
}

void ListModel::setColumns(std::vector<Column> columns)
{
    beginResetModel();
    columns_ = std::move(columns);
    endResetModel();
}

void ListModel::clear()
{
    beginResetModel();
    rows_.clear();
    rows_.shrink_to_fit();
    endResetModel();
}

void ListModel::append(Row row)
{
    const int n = int(rows_.size());
    beginInsertRows(QModelIndex(), n, n);
    rows_.push_back(std::move(row));
    endInsertRows();
}

void ListModel::appendBulk(std::vector<Row>&& rows)
{
    beginResetModel();
    if (rows_.empty()) {
        rows_ = std::move(rows);
    } else {
        rows_.reserve(rows_.size() + rows.size());
        for (Row& r : rows) rows_.push_back(std::move(r));
    }
    endResetModel();
}

void ListModel::removeAt(int row)
{
    beginRemoveRows(QModelIndex(), row, row);
    rows_.erase(rows_.begin() + row);
    endRemoveRows();
}

void ListModel::setCell(int r, int c, const QString& text)
{
    Row& row = rows_[size_t(r)];
    while (row.cells.size() <= c) row.cells.append(QString());
    row.cells[c] = text;
    const QModelIndex i = index(r, c);
    Q_EMIT dataChanged(i, i);
}

// ---------------------------------------------------------------- ListView

ListView::ListView(QWidget* parent) : QTreeView(parent), model_(new ListModel(this))
{
    setModel(model_);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);   // keeps very long lists fast
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAllColumnsShowFocus(true);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
}

void ListView::setColumns(std::vector<Column> columns)
{
    model_->setColumns(columns);
    for (size_t i = 0; i < columns.size(); ++i) {
        const int c = int(i);
        setColumnHidden(c, columns[i].twips <= 0);
        if (columns[i].twips > 0) setColumnWidth(c, Twips(columns[i].twips));
    }
}

void ListView::setIcons(QList<QIcon> icons)
{
    model_->setIcons(std::move(icons));
}

void ListView::clear()
{
    scrollToLastOnShow_ = false;
    model_->clear();
}

int ListView::count() const
{
    return model_->rowCount();
}

void ListView::addRow(const QStringList& cells, int icon, bool ensureVisible)
{
    model_->append(ListModel::Row{cells, icon, QColor()});
    selectFirstIfNone();
    if (ensureVisible) scrollToLastRow();
}

void ListView::addRows(std::vector<ListModel::Row>&& rows, bool scrollToLast)
{
    model_->appendBulk(std::move(rows));
    selectFirstIfNone();
    if (scrollToLast && count() > 0) scrollToLastRow();
}

// A hidden view has no viewport size yet to scroll by: it scrolls when shown.
void ListView::scrollToLastRow()
{
    if (isVisible()) {
        scrollToBottom();
        return;
    }
    scrollToLastOnShow_ = true;
}

void ListView::showEvent(QShowEvent* e)
{
    QTreeView::showEvent(e);
    if (scrollToLastOnShow_ && count() > 0) scrollToBottom();
    scrollToLastOnShow_ = false;
}

void ListView::removeRow(int row)
{
    if (row < 0 || row >= count()) return;
    model_->removeAt(row);
}

QString ListView::text(int row, int col) const
{
    if (row < 0 || row >= count()) return QString();
    const auto& cells = model_->row(row).cells;
    return col < cells.size() ? cells[col] : QString();
}

void ListView::setText(int row, int col, const QString& text)
{
    if (row >= 0 && row < count()) model_->setCell(row, col, text);
}

int ListView::selectedRow() const
{
    const QModelIndexList sel = selectionModel()->selectedRows();
    return sel.isEmpty() ? -1 : sel.constFirst().row();
}

void ListView::selectRow(int row)
{
    if (row < 0 || row >= count()) {
        selectionModel()->clearSelection();
        return;
    }
    const QModelIndex i = model_->index(row, 0);
    selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void ListView::selectFirstIfNone()
{
    if (count() > 0 && selectedRow() < 0) selectRow(0);
}

void ListView::mousePressEvent(QMouseEvent* e)
{
    QTreeView::mousePressEvent(e);
    const QModelIndex i = indexAt(e->position().toPoint());
    if (i.isValid()) {
        selectRow(i.row());
        Q_EMIT itemClicked(i.row());
    }
}

void ListView::mouseDoubleClickEvent(QMouseEvent* e)
{
    const QModelIndex i = indexAt(e->position().toPoint());
    if (i.isValid()) selectRow(i.row());
    Q_EMIT dblClick();
}

void ListView::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        Q_EMIT enterPressed();
        return;
    }
    const int before = selectedRow();
    QTreeView::keyPressEvent(e);
    const int after = selectedRow();
    if (after >= 0 && after != before) Q_EMIT itemClicked(after);
}

}  // namespace gui
