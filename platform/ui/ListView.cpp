#include "platform/ui/ListView.h"

#include "platform/ui/Handlers.h"

#include <QApplication>
#include <QBrush>
#include <QCursor>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>
#include <exception>
#include <functional>

namespace gui {

namespace {

const ListModel::Row kNoRow;

// Every list model alive, so that the lists filled by keys can all be
// emptied at once.
std::vector<ListModel*>& models()
{
    static std::vector<ListModel*> all;
    return all;
}

}  // namespace

// ---------------------------------------------------------------- ListModel

ListModel::ListModel(QObject* parent) : QAbstractTableModel(parent)
{
    models().push_back(this);
}

ListModel::~ListModel()
{
    auto& all = models();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void ListModel::dropAllKeys()
{
    // A model may be destroyed by what another's signal does: each one
    // still there is emptied.
    const std::vector<ListModel*> all = models();
    for (ListModel* m : all) {
        if (std::find(models().begin(), models().end(), m) == models().end() || !m->fetch_) continue;
        m->clear();
        Q_EMIT m->keysDropped();
    }
}

int ListModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid()) return 0;
    return fetch_ ? int(keys_.size()) : int(rows_.size());
}

int ListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(columns_.size());
}

QVariant ListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return {};
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(columns_[size_t(index.column())].align | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::DecorationRole && role != Qt::ForegroundRole) return {};
    const Row& r = row(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return index.column() < r.cells.size() ? r.cells[index.column()] : QString();
    case Qt::DecorationRole:
        if (index.column() == 0 && r.icon >= 1 && r.icon <= icons_.size()) return icons_[r.icon - 1];
        return {};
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
    forgetKeys();
    endResetModel();
}

// Back to a list of rows; the caller resets the model around it.
void ListModel::forgetKeys()
{
    ++fill_;
    keys_.clear();
    keys_.shrink_to_fit();
    fetch_ = nullptr;
    pages_.clear();
    failed_ = false;
}

void ListModel::append(Row row)
{
    if (fetch_) {
        appendBulk(std::vector<Row>{std::move(row)});
        return;
    }
    const int n = int(rows_.size());
    beginInsertRows(QModelIndex(), n, n);
    rows_.push_back(std::move(row));
    endInsertRows();
}

void ListModel::appendBulk(std::vector<Row>&& rows)
{
    beginResetModel();
    if (fetch_) forgetKeys();
    if (rows_.empty()) {
        rows_ = std::move(rows);
    } else {
        rows_.reserve(rows_.size() + rows.size());
        for (Row& r : rows) rows_.push_back(std::move(r));
    }
    endResetModel();
}

void ListModel::setKeys(std::vector<qint64> keys, FetchRows fetch)
{
    beginResetModel();
    rows_.clear();
    rows_.shrink_to_fit();
    forgetKeys();
    keys_ = std::move(keys);
    ascending_ = std::adjacent_find(keys_.begin(), keys_.end(), std::greater_equal<qint64>()) == keys_.end();
    fetch_ = fetch ? std::move(fetch) : FetchRows([](const std::vector<qint64>&, const RowSink&) {});
    endResetModel();
}

qint64 ListModel::key(int r) const
{
    return fetch_ && r >= 0 && size_t(r) < keys_.size() ? keys_[size_t(r)] : 0;
}

int ListModel::rowOfKey(qint64 k) const
{
    if (!fetch_) return -1;
    const auto it = ascending_ ? std::lower_bound(keys_.begin(), keys_.end(), k)
                               : std::find(keys_.begin(), keys_.end(), k);
    return it != keys_.end() && *it == k ? int(it - keys_.begin()) : -1;
}

const ListModel::Row& ListModel::row(int r) const
{
    if (!fetch_) return rows_[size_t(r)];
    if (failed_ || r < 0 || size_t(r) >= keys_.size()) return kNoRow;
    const Page& p = page(r / kPageRows);
    const size_t i = size_t(r % kPageRows);
    return i < p.rows.size() ? p.rows[i] : kNoRow;
}

// The page of rows index * kPageRows on, from the kept pages or fetched (the
// least recently used page makes room). A failed fetch leaves an empty page.
const ListModel::Page& ListModel::page(int index) const
{
    for (Page& p : pages_)
        if (p.index == index) {
            p.used = ++useClock_;
            return p;
        }
    const size_t first = size_t(index) * kPageRows;
    const size_t n = std::min<size_t>(kPageRows, keys_.size() - first);
    Page fetched;
    fetched.index = index;
    if (!rowsNow(std::vector<qint64>(keys_.begin() + qptrdiff(first), keys_.begin() + qptrdiff(first + n)),
                 fetched.rows)) {
        static const Page none;
        return none;
    }
    fetched.used = ++useClock_;
    if (pages_.size() < size_t(kKeptPages)) {
        pages_.push_back(std::move(fetched));
        return pages_.back();
    }
    Page& oldest = *std::min_element(pages_.begin(), pages_.end(),
                                     [](const Page& a, const Page& b) { return a.used < b.used; });
    oldest = std::move(fetched);
    return oldest;
}

// A fetch may fail while the view paints: no more fetches until the next
// fill, and the list empties itself and tells the user once the event that
// met the failure has ended (never a message box in the middle of a paint).
void ListModel::fail(std::function<void()> tell) const
{
    if (failed_) return;
    failed_ = true;
    pages_.clear();
    auto* self = const_cast<ListModel*>(this);
    const quint64 fill = fill_;
    QMetaObject::invokeMethod(
        self,
        [self, fill, tell = std::move(tell)] {
            if (self->fill_ == fill) {
                self->clear();
                Q_EMIT self->keysDropped();
            }
            if (tell) tell();
        },
        Qt::QueuedConnection);
}

void ListModel::removeAt(int row)
{
    beginRemoveRows(QModelIndex(), row, row);
    if (fetch_) {
        keys_.erase(keys_.begin() + row);
        pages_.clear();   // the pages after the row have moved
    } else {
        rows_.erase(rows_.begin() + row);
    }
    endRemoveRows();
}

void ListModel::setCell(int r, int c, const QString& text)
{
    if (fetch_) return;
    Row& row = rows_[size_t(r)];
    while (row.cells.size() <= c) row.cells.append(QString());
    row.cells[c] = text;
    const QModelIndex i = index(r, c);
    Q_EMIT dataChanged(i, i);
}

// ---------------------------------------------------------------- type-ahead

bool ListModel::findsByPrefix() const
{
    return fetch_ && finder_ && !failed_ && ascending_;
}

int ListModel::findByPrefix(const QString& text, int start) const
{
    const int n = int(keys_.size());
    if (start < 0 || start >= n) return -1;
    // The rest of start's page first, read now: where many rows start alike
    // (every name "Produk ..."), the row is found there in one short read.
    const int pageEnd = std::min(n, (start / kPageRows + 1) * kPageRows);
    std::vector<QString> first;
    if (!firstCellsNow(std::vector<qint64>(keys_.begin() + start, keys_.begin() + pageEnd), first)) return -1;
    for (size_t i = 0; i < first.size(); ++i)
        if (first[i].startsWith(text, Qt::CaseInsensitive)) return start + int(i);
    // Then the rows after that page, then from the first row up to start.
    int found = -1;
    if (pageEnd < n && !findAmong(text, pageEnd, n, found)) return -1;
    if (found < 0 && start > 0 && !findAmong(text, 0, start, found)) return -1;
    return found;
}

// The first of rows from .. to - 1 whose first column starts with text, into
// found (-1 when none): the finder names the candidates in batches, by key;
// those the list holds whose stored text matches are read through the fetch,
// and the first whose first column matches as read is the row. False when a
// read failed.
bool ListModel::findAmong(const QString& text, int from, int to, int& found) const
{
    found = -1;
    const auto begin = keys_.begin() + from;
    const auto end = keys_.begin() + to;
    const qint64 last = keys_[size_t(to - 1)];
    qint64 next = keys_[size_t(from)];
    // Small batches while the row is likely near, growing when it is not.
    for (int limit = 8;; limit = std::min(limit * 4, 4096)) {
        std::vector<PrefixMatch> batch;
        if (!readNow([&] { batch = finder_(text, next, limit); })) return false;
        std::vector<qint64> keys;
        std::vector<int> rows;
        for (const PrefixMatch& m : batch) {
            if (m.key < next || m.key > last) continue;
            const auto it = std::lower_bound(begin, end, m.key);
            if (it == end || *it != m.key || !m.text.startsWith(text, Qt::CaseInsensitive)) continue;
            keys.push_back(m.key);
            rows.push_back(int(it - keys_.begin()));
        }
        for (size_t i = 0; i < keys.size(); i += kPageRows) {
            const size_t n = std::min<size_t>(kPageRows, keys.size() - i);
            std::vector<QString> first;
            if (!firstCellsNow(std::vector<qint64>(keys.begin() + qptrdiff(i), keys.begin() + qptrdiff(i + n)), first))
                return false;
            for (size_t j = 0; j < n; ++j)
                if (first[j].startsWith(text, Qt::CaseInsensitive)) {
                    found = rows[i + j];
                    return true;
                }
        }
        if (int(batch.size()) < limit) return true;
        const qint64 after = batch.back().key;
        if (after >= last || after < next) return true;
        next = after + 1;
    }
}

// The first cells of the rows of keys as the fetch gives them now, in the
// order of keys (empty for a key it gives no row for).
bool ListModel::firstCellsNow(const std::vector<qint64>& keys, std::vector<QString>& cells) const
{
    std::vector<Row> rows;
    if (!rowsNow(keys, rows)) return false;
    cells.assign(keys.size(), QString());
    for (size_t i = 0; i < rows.size(); ++i)
        if (!rows[i].cells.isEmpty()) cells[i] = rows[i].cells.constFirst();
    return true;
}

// The rows of keys as the fetch gives them now, in the order of keys (an
// empty row for a key it gives no row for).
bool ListModel::rowsNow(const std::vector<qint64>& keys, std::vector<Row>& rows) const
{
    rows.assign(keys.size(), Row());
    QHash<qint64, int> at;
    at.reserve(qsizetype(keys.size()));
    for (size_t i = 0; i < keys.size(); ++i) at.insert(keys[i], int(i));
    return readNow([&] {
        fetch_(keys, [&](qint64 key, Row&& row) {
            const auto it = at.constFind(key);
            if (it != at.cend()) rows[size_t(*it)] = std::move(row);
        });
    });
}

// Runs a read of the list's rows; one that throws fails the list (emptied,
// the user told once after the event).
bool ListModel::readNow(const std::function<void()>& read) const
{
    try {
        read();
        return true;
    } catch (const FetchError& e) {
        fail(e.tell());
    } catch (const std::exception&) {
        const std::exception_ptr e = std::current_exception();
        fail([e] { guarded([&] { std::rethrow_exception(e); }); });
    }
    return false;
}

// ---------------------------------------------------------------- ListView

ListView::ListView(QWidget* parent) : QTreeView(parent), model_(new ListModel(this))
{
    setModel(model_);
    connect(model_, &ListModel::keysDropped, this, &ListView::keysDropped);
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

void ListView::setKeys(std::vector<qint64> keys, ListModel::FetchRows fetch, bool scrollToLast)
{
    scrollToLastOnShow_ = false;
    model_->setKeys(std::move(keys), std::move(fetch));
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

ListView::Place ListView::place() const
{
    Place p;
    if (!model_->byKeys()) return p;
    const int s = selectedRow();
    if (s >= 0) {
        p.selectedKey = model_->key(s);
        p.selected = true;
    }
    // The row under the pointer: when a click into this list's window made
    // the window active (and so read the list again), it is the row the
    // click is about to meet.
    QModelIndex a;
    const QPoint mouse = viewport()->mapFromGlobal(QCursor::pos());
    if (viewport()->isVisible() && viewport()->rect().contains(mouse)) a = indexAt(mouse);
    if (!a.isValid()) a = indexAt(QPoint(0, 0));
    if (a.isValid()) {
        p.anchorKey = model_->key(a.row());
        p.anchored = true;
        p.anchorY = visualRect(a).top();
    }
    return p;
}

void ListView::restorePlace(const Place& p)
{
    if (!model_->byKeys()) return;
    if (p.selected) {
        const int r = model_->rowOfKey(p.selectedKey);
        if (r >= 0) selectRow(r);
    }
    if (!p.anchored) return;
    const int r = model_->rowOfKey(p.anchorKey);
    if (r < 0) return;
    scrollToLastOnShow_ = false;
    executeDelayedItemsLayout();   // the scroll bar's range for the rows now listed
    const int h = std::max(1, rowHeight(model_->index(r, 0)));
    QScrollBar* sb = verticalScrollBar();
    const qint64 v = verticalScrollMode() == ScrollPerItem ? qint64(r) - p.anchorY / h
                                                          : qint64(r) * h - p.anchorY;
    sb->setValue(int(std::clamp<qint64>(v, sb->minimum(), sb->maximum())));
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
    return col >= 0 && col < cells.size() ? cells[col] : QString();
}

qint64 ListView::key(int row) const
{
    return model_->key(row);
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

// QTreeView's search of a flat list, step by step: a key within the
// keyboard input interval adds to the typed text, else a new search starts
// at the row after the current one; a text of one key repeated looks for
// that key from the row after the current one; the first row from the start
// whose cell in the current column starts with the text, wrapping around,
// becomes current and selected. A list the finder serves keeps its typed
// text here (QTreeView keeps its own out of reach) and searches its first
// column through the finder, any other column as QTreeView does; any other
// list is QTreeView's own.
void ListView::keyboardSearch(const QString& search)
{
    if (model_->rowCount() == 0 || model_->columnCount() == 0) return;
    const QModelIndex current = currentIndex();
    bool skipRow = false;
    const bool timed = typedTimer_.isValid();
    const qint64 elapsed = timed ? typedTimer_.restart() : 0;
    if (!timed) typedTimer_.start();
    if (search.isEmpty() || !timed || elapsed > QApplication::keyboardInputInterval()) {
        typed_ = search;
        skipRow = current.isValid();
    } else {
        typed_ += search;
    }
    bool sameKey = false;
    if (typed_.size() > 1) {
        sameKey = typed_.count(typed_.back()) == typed_.size();
        if (sameKey) skipRow = true;
    }
    if (!model_->findsByPrefix()) {
        QTreeView::keyboardSearch(search);
        return;
    }
    const int column = current.isValid() ? current.column() : 0;
    int start = current.isValid() ? current.row() : 0;
    if (skipRow) start = start + 1 < count() ? start + 1 : 0;
    const QString text = sameKey ? QString(typed_.at(0)) : typed_;
    int row = -1;
    if (column == 0) {
        row = model_->findByPrefix(text, start);
    } else {
        const QModelIndexList hit = model_->match(model_->index(start, column), Qt::DisplayRole, text);
        if (!hit.isEmpty()) row = hit.constFirst().row();
    }
    if (row >= 0) setCurrentIndex(model_->index(row, column));
}

}  // namespace gui
