// A report-style list: columns created in code from (caption, width in twips,
// alignment), an icon per row, a text colour per row, hidden columns of width 0
// that carry ids, one selected row while the list holds rows, and double-click
// / Enter acting on that row. It is a model/view list, filled in one of two
// ways:
// - rows: every row's cells held in memory (addRow, addRows), for the short
//   lists (the lines of a purchase or a sale, the users);
// - keys: only the rows' 64-bit keys held (setKeys); a row's cells are
//   fetched, a page of rows at a time, when the row is drawn or read, through
//   the window's fetch function, and a few pages are kept. The list holds
//   eight bytes a row (the view keeps a few dozen of its own for each row).
#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QElapsedTimer>
#include <QIcon>
#include <QStringList>
#include <QTreeView>

#include <functional>
#include <stdexcept>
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

    // The fetch of a list filled by keys: reads the rows of keys (one page,
    // in list order) and hands each row it finds to put, in any order. A key
    // it finds no row for shows empty cells. It may throw (see FetchError).
    using RowSink = std::function<void(qint64 key, Row&& row)>;
    using FetchRows = std::function<void(const std::vector<qint64>& keys, const RowSink& put)>;
    // Rows fetched at a time, and pages kept.
    static constexpr int kPageRows = 256;
    static constexpr int kKeptPages = 8;

    explicit ListModel(QObject* parent = nullptr);
    ~ListModel() override;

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
    // Fills the list with these keys (one reset); their rows come from fetch.
    // Rows added with append / appendBulk afterwards replace the keys.
    void setKeys(std::vector<qint64> keys, FetchRows fetch);
    bool byKeys() const { return bool(fetch_); }
    // The key of row r of a list filled by keys (0 in a list of rows).
    qint64 key(int r) const;
    // The row of key k in a list filled by keys, or -1.
    int rowOfKey(qint64 k) const;
    // Every list filled by keys empties itself (its pages with it) and emits
    // keysDropped: the keys belong to a database that is no longer the one in
    // use. Lists of rows stay as they are.
    static void dropAllKeys();
    void removeAt(int row);
    // Row r; a list filled by keys fetches the row's page first. The row
    // stays valid until the list changes or another page is fetched.
    const Row& row(int r) const;
    // A list filled by keys keeps no edits: setCell changes only a list of rows.
    void setCell(int r, int c, const QString& text);

    // Type-ahead in a long list (ListView::keyboardSearch) without reading
    // every page: a finder gives the rows, from key `from` on in ascending
    // key order, at most limit of them, whose first column may start with
    // prefix (letter case ignored as QString::startsWith ignores it), each
    // with its first column as stored. It may give more rows than match, but
    // never leaves one out; fewer than limit means there are no more. It may
    // throw as a fetch does.
    struct PrefixMatch {
        qint64 key = 0;
        QString text;
    };
    using FindByPrefix = std::function<std::vector<PrefixMatch>(const QString& prefix, qint64 from, int limit)>;
    // Set once per list; it serves every later fill by keys whose keys are in
    // ascending order and whose first column is that stored text.
    void setFinder(FindByPrefix find) { finder_ = std::move(find); }
    // Whether findByPrefix serves this fill: filled by keys, strictly
    // ascending, a finder set, no failed read.
    bool findsByPrefix() const;
    // The first row from start on, wrapping around to the rows before it,
    // whose first column as the fetch gives it now starts with text (letter
    // case ignored); -1 when none (or a read failed: the list empties itself
    // and tells the user, as a failed page does). The rest of start's page
    // is read; the other rows only as the finder names them.
    int findByPrefix(const QString& text, int start) const;

Q_SIGNALS:
    // A list filled by keys has emptied itself: a fetch failed (the user is
    // being told), or its keys belong to a database no longer in use
    // (dropAllKeys, or a fetch that found another database).
    void keysDropped();

private:
    struct Page {
        int index = -1;
        std::vector<Row> rows;
        quint64 used = 0;
    };
    const Page& page(int index) const;
    void fail(std::function<void()> tell) const;
    void forgetKeys();
    bool readNow(const std::function<void()>& read) const;
    bool rowsNow(const std::vector<qint64>& keys, std::vector<Row>& rows) const;
    bool firstCellsNow(const std::vector<qint64>& keys, std::vector<QString>& cells) const;
    bool findAmong(const QString& text, int from, int to, int& found) const;

    std::vector<Column> columns_;
    std::vector<Row> rows_;
    QList<QIcon> icons_;
    std::vector<qint64> keys_;
    FetchRows fetch_;
    mutable std::vector<Page> pages_;
    mutable quint64 useClock_ = 0;
    mutable bool failed_ = false;   // until the next fill: no more fetches, empty cells
    bool ascending_ = true;         // the keys stand in strictly ascending order (found by binary search)
    quint64 fill_ = 0;              // counts the fills, so a late failure empties only its own
    FindByPrefix finder_;
};

// An error a fetch throws when it has its own way of telling the user (tell
// runs once, after the event in which the fetch failed, outside any
// painting; an empty tell empties the list without a word). Any other
// exception a fetch throws is told as an unexpected error of a window's
// handler.
class FetchError : public std::runtime_error {
public:
    FetchError(const char* what, std::function<void()> tell) : std::runtime_error(what), tell_(std::move(tell)) {}
    const std::function<void()>& tell() const { return tell_; }

private:
    std::function<void()> tell_;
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
    // Fills the list with the keys of its rows, in list order (one model
    // reset, the list's earlier rows gone); the first row is selected and
    // scrollToLast acts as in addRows. Each row's cells are fetched by fetch
    // when the row is drawn or read (text, row). A failed fetch empties the
    // list, tells the user once and emits keysDropped, so that the window
    // can make its count and totals say so.
    void setKeys(std::vector<qint64> keys, ListModel::FetchRows fetch, bool scrollToLast = false);
    void removeRow(int row);

    // Where the user is in a list filled by keys: the selected row's key,
    // and one row in view (the row under the mouse pointer, else the top
    // row) with its height in the view. A list read again (on its window's
    // activation) goes back there with restorePlace: the selected key is
    // selected again and the row kept in view stands where it stood, so the
    // row under a click that activated the window is the row the click
    // meets. A key no longer listed is not looked for.
    struct Place {
        qint64 selectedKey = 0;
        bool selected = false;
        qint64 anchorKey = 0;
        bool anchored = false;
        int anchorY = 0;   // the anchor row's top in the viewport, in pixels
    };
    Place place() const;
    void restorePlace(const Place& p);

    QString text(int row, int col) const;   // col 0 is the item text
    qint64 key(int row) const;              // a list filled by keys: the row's key
    void setText(int row, int col, const QString& text);

    // The selected row, or -1 when the list holds none.
    int selectedRow() const;
    void selectRow(int row);

    ListModel* listModel() const { return model_; }

    // The type-ahead finder of this list's fills by keys (ListModel::setFinder).
    void setTypeAheadFinder(ListModel::FindByPrefix find) { model_->setFinder(std::move(find)); }
    // Type-ahead: lands on the row QTreeView's own search lands on (typed
    // text gathered while keys come within the keyboard input interval, the
    // same key repeated steps through the rows starting with it, the search
    // wraps around), comparing the first column as the list's fetch gives it
    // now. A list filled by keys that its finder serves reads the rest of
    // the current row's page and the rows the finder names, not every page;
    // any other list searches QTreeView's own way.
    void keyboardSearch(const QString& search) override;

Q_SIGNALS:
    void itemClicked(int row);   // the user picked a row (mouse or arrow keys)
    void dblClick();             // a double-click anywhere in the list
    void enterPressed();         // Enter while the list has the focus
    void keysDropped();          // a list filled by keys emptied itself (ListModel::keysDropped)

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
    QString typed_;               // the type-ahead text gathered so far
    QElapsedTimer typedTimer_;    // since its last key
};

}  // namespace gui
