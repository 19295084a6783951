// A thin layer over SQLCipher's C API: a connection to one encrypted database
// file, statements with bound parameters, a recordset that reads a static
// snapshot of a result by field position, and a scoped transaction.
//
// Values typed by a user never become SQL text: every value goes in as a bound
// parameter. Failures are thrown as db::Error, which carries the error number
// the windows show and map ("Nomor Error : ...").
#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

// Error numbers as the windows know them. The provider's numbers are negative
// when shown as signed 32-bit decimals (0x80004005 is -2147467259).
namespace ErrorNumber {
inline constexpr int FileNotFound = 53;                      // db.txt is missing
inline constexpr int PathNotFound = 76;                      // its folder is missing
inline constexpr int ObjectClosed = 3704;                    // the connection is not open
inline constexpr int Unspecified = int(0x80004005u);         // file missing or not a database
inline constexpr int StatementError = int(0x80040E14u);      // an error in a statement
inline constexpr int MultipleStep = int(0x80040E21u);        // a value the column cannot take
inline constexpr int Authentication = int(0x80040E4Du);      // wrong database password
}  // namespace ErrorNumber

class Error : public std::runtime_error {
public:
    Error(int number, const QString& description, int sqliteCode = 0);
    int number() const { return number_; }
    const QString& description() const { return description_; }
    int sqliteCode() const { return sqliteCode_; }

private:
    int number_;
    QString description_;
    int sqliteCode_;
};

using Params = std::initializer_list<QVariant>;

// A TEXT value as it is stored: its bytes, which a QString does not always
// give back (QString::fromUtf8 drops a leading byte-order mark and turns bytes
// that are not UTF-8 into U+FFFD). Statement::columnStored reads it; bound, it
// goes in as TEXT with exactly these bytes, so "x Is ? Collate Binary" finds
// the value it was read from.
struct StoredText {
    QByteArray bytes;
    friend bool operator==(const StoredText&, const StoredText&) = default;
};

// One field of the current row of a recordset.
class Field {
public:
    explicit Field(const QVariant* v) : v_(v) {}
    bool isNull() const { return !v_->isValid() || v_->isNull(); }
    qint64 toInt64() const { return v_->toLongLong(); }
    double toDouble() const { return v_->toDouble(); }
    QString toString() const { return v_->toString(); }
    const QVariant& value() const { return *v_; }

private:
    const QVariant* v_;
};

// A static snapshot of a result: every row is read when the recordset is made,
// so it stays valid after the connection closes and can move freely.
class Recordset {
public:
    Recordset() = default;

    bool eof() const { return pos_ >= rows_.size(); }
    bool bof() const { return rows_.empty(); }
    void moveFirst() { pos_ = 0; }
    void moveNext() { if (pos_ < rows_.size()) ++pos_; }
    void moveLast() { pos_ = rows_.empty() ? 0 : rows_.size() - 1; }
    qint64 recordCount() const { return qint64(rows_.size()); }
    int fieldCount() const { return columns_; }

    // The field at position pos of the current row (0 first). Reading past the
    // end or past the last column throws db::Error.
    Field fields(int pos) const;
    Field operator()(int pos) const { return fields(pos); }

private:
    friend class Connection;
    std::vector<std::vector<QVariant>> rows_;
    size_t pos_ = 0;
    int columns_ = 0;
};

// A prepared statement, for work that runs one statement many times, and for
// reading a large result row by row without a snapshot (isNull, columnInt64
// and columnText read the current row).
class Statement {
public:
    Statement(Statement&&) noexcept;
    Statement& operator=(Statement&&) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    void bind(int index, const QVariant& value);   // index 1 first
    void bindAll(Params params);
    // Runs to completion; returns the number of rows changed.
    qint64 execute(Params params);
    // Steps once; true while a row is available.
    bool step();
    void reset();
    int columnCount() const;
    bool isNull(int pos) const;
    QVariant column(int pos) const;
    // The value as stored, to be bound back for a comparison with what is
    // stored: TEXT as StoredText, any other value as column() gives it.
    QVariant columnStored(int pos) const;
    qint64 columnInt64(int pos) const;
    QString columnText(int pos) const;

private:
    friend class Connection;
    Statement(sqlite3* db, sqlite3_stmt* stmt) : db_(db), stmt_(stmt) {}
    [[noreturn]] void fail(int rc) const;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
};

class Connection {
public:
    Connection() = default;
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Opens an existing encrypted database file. Never creates a file, never
    // opens a temporary database for an empty path, and takes the path only as
    // a file name (no URI parameters). Throws db::Error with:
    //   Unspecified     empty path, missing file, or a file that is not a
    //                   database of this program (a plain SQLite file included)
    //   Authentication  an encrypted file that the password does not open
    // Its LIKE ignores letter case for every letter (platform/db/Like.h).
    void open(const QString& path, const QByteArray& password);
    void close();
    bool isOpen() const { return db_ != nullptr; }

    Recordset query(const char* sql, Params params = {});
    qint64 execute(const char* sql, Params params = {});   // rows changed
    Statement prepare(const char* sql);
    qint64 lastInsertId() const;
    // The first field of the first row, as a 64-bit integer (0 when no row).
    qint64 scalar(const char* sql, Params params = {});

    sqlite3* handle() const { return db_; }

    // Creates a new encrypted database file (the file must not exist) and runs
    // the given SQL script in it. Used by the set-up step and by tests.
    static void create(const QString& path, const QByteArray& password, const char* script);

    // Checks once per process that the SQLite library in use is SQLCipher, so a
    // plain SQLite library can never write data in the clear. Throws otherwise.
    static void requireCipher();

private:
    [[noreturn]] void fail(int rc, const char* what = nullptr) const;
    void checkOpen() const;
    sqlite3* db_ = nullptr;
};

// BEGIN IMMEDIATE ... COMMIT; rolled back unless commit() was reached.
// IMMEDIATE takes the write lock up front, so two workstations that save at
// the same time wait for each other (busy timeout) instead of deadlocking.
class Transaction {
public:
    explicit Transaction(Connection& c);
    ~Transaction();
    void commit();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

private:
    Connection& c_;
    bool done_ = false;
};

// BEGIN ... COMMIT around reads that belong together: every statement in
// between reads one state of the database, whatever another workstation
// saves meanwhile. It ends at end() or when it goes out of scope; end it
// before anything waits for the user, so no read lock stays held.
class ReadTransaction {
public:
    explicit ReadTransaction(Connection& c);
    ~ReadTransaction();
    void end();
    ReadTransaction(const ReadTransaction&) = delete;
    ReadTransaction& operator=(const ReadTransaction&) = delete;

private:
    Connection& c_;
    bool done_ = false;
};

// Maps an SQLite result code to the error number the windows show.
int errorNumberFor(int sqliteCode);

// Binds one value to parameter index (1 first) of a statement prepared on db,
// as every statement of this layer binds its values (a date and time as
// "yyyy-MM-dd HH:mm:ss"); throws db::Error. For readers that step a statement
// of their own over Connection::handle().
void bindParameter(sqlite3* db, sqlite3_stmt* st, int index, const QVariant& value);

// Waiting for another workstation's lock. A statement (or an opening) that
// finds the database locked waits for it, up to the busy timeout (30 s unless
// set otherwise), and then fails with an error for which isBusy() is true.
void setBusyTimeout(int ms);
int busyTimeout();
bool isBusy(const Error& e);

// Told true when a statement starts waiting for a lock, and false when that
// statement (or opening, or transaction step) has finished, waited or not.
// The user interface shows the wait with it; at most one listener.
using BusyListener = std::function<void(bool waiting)>;
void setBusyListener(BusyListener listener);
const BusyListener& busyListener();

}  // namespace db

Q_DECLARE_METATYPE(db::StoredText)
