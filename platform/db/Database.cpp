/*
 * Implements the database layer over SQLCipher's C API. A Connection opens a keyed file, prepares
 * Statements and builds Recordsets by reading every row up front, while Transaction and
 * ReadTransaction wrap BEGIN and COMMIT around a connection. Each call that can meet another
 * workstation's lock runs inside a WaitScope. The busy handler onBusy, set on every handle,
 * retries with short sleeps, and thread-local state tells the single listener once when a wait
 * starts and once when the outermost call ends. Values go in through bindValue and come back
 * through readColumn, and SQLite result codes become db::Error through errorNumberFor.
 */
#include "platform/db/Database.h"

#include "platform/db/KeyCache.h"
#include "platform/db/Like.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <iterator>
#include <mutex>

namespace db {

namespace {

// open rejects a smaller file as not a database, and looksEncrypted never calls one encrypted.
constexpr qint64 kMinDatabaseSize = 512;

// This setting is process-wide and shared by every connection and thread; onBusy reads it on each
// retry.
int g_busyTimeoutMs = 30000;
BusyListener g_busyListener;

// The wait for a lock of the call into SQLite running now on this thread.
struct Wait {
    // Calls nest, for example query opens a scope and so do prepare and each step inside it, so
    // only the outermost end may report.
    int depth = 0;          // nested WaitScopes
    // Keeps the listener from hearing true twice in one outermost call, even when that call meets
    // several locks in turn.
    bool waiting = false;   // the listener has been told true
    // Set at retry 0 of each lock, so every lock gets the full timeout of its own.
    std::chrono::steady_clock::time_point since;
};
// Each thread tracks only the waits of its own calls.
thread_local Wait t_wait;

void tellListener(bool waiting)
{
    // With no listener set, waits are handled silently.
    if (!g_busyListener) return;
    try {
        g_busyListener(waiting);
    } catch (...) {
        // Showing the wait must never break the statement (nor cross SQLite).
    }
}

// Marks a call into SQLite that may wait for a lock; when the outermost one
// ends, a wait it went through is over and the listener hears so.
class WaitScope {
public:
    WaitScope() { ++t_wait.depth; }
    ~WaitScope()
    {
        // In query, prepare's scope ends at depth 2 and reports nothing; query's own end brings
        // depth to 0 and tells false, only if a wait happened.
        if (--t_wait.depth == 0 && t_wait.waiting) {
            t_wait.waiting = false;
            tellListener(false);
        }
    }
    WaitScope(const WaitScope&) = delete;
    WaitScope& operator=(const WaitScope&) = delete;
};

// SQLite's busy handler: retries with short sleeps until the lock is free or
// the busy timeout has passed since the first retry of this lock; the first
// retry tells the listener. The sleeps stop growing at 10 ms (SQLite's own
// grow to 100 ms): a till that waits for another till's save would otherwise
// sleep through the moment the lock is free, and the other till, saving again,
// takes it first, time after time.
int onBusy(void*, int count)
{
    using namespace std::chrono;
    const auto now = steady_clock::now();
    // SQLite passes count 0 on the first retry for a new lock; the listener is told only if no
    // wait is already being shown.
    if (count == 0) {
        t_wait.since = now;
        if (!t_wait.waiting) {
            t_wait.waiting = true;
            tellListener(true);
        }
    }
    const qint64 waited = duration_cast<milliseconds>(now - t_wait.since).count();
    // Returning 0 makes SQLite give up, so the statement fails with SQLITE_BUSY.
    if (waited >= g_busyTimeoutMs) return 0;
    static constexpr int kDelays[] = {1, 2, 5, 10};
    // Counts 0, 1 and 2 sleep 1, 2 and 5 ms; every later retry sleeps 10 ms.
    const int delay = kDelays[std::min(size_t(count), std::size(kDelays) - 1)];
    // The last sleep is trimmed to the time left, e.g. with 29,995 ms waited of 30,000 it sleeps 5
    // ms, not 10.
    sqlite3_sleep(int(std::min<qint64>(delay, g_busyTimeoutMs - waited)));
    return 1;
}

bool busyCode(int rc)
{
    // The low byte drops the extended part, so extended busy codes count as busy too.
    return (rc & 0xff) == SQLITE_BUSY;
}

QString lastMessage(sqlite3* db, int rc)
{
    // Without a handle, as when opening failed, only the generic text for the code is available.
    if (db) return QString::fromUtf8(sqlite3_errmsg(db));
    return QString::fromUtf8(sqlite3_errstr(rc));
}

// What an encrypted file of this program looks like from outside: whole pages,
// no plain SQLite header, and bytes that do not read as text.
bool looksEncrypted(const QByteArray& head, qint64 size)
{
    // Encrypted files are whole 512-byte multiples; a plain SQLite header means the file is not
    // encrypted.
    if (size < kMinDatabaseSize || size % 512 != 0) return false;
    if (head.startsWith(QByteArrayLiteral("SQLite format 3"))) return false;
    int printable = 0;
    for (char c : head) {
        const auto u = static_cast<unsigned char>(c);
        if ((u >= 0x20 && u < 0x7f) || u == '\n' || u == '\r' || u == '\t') ++printable;
    }
    // Under 70% printable bytes: for a 1,024-byte head, 716 printable bytes or fewer pass, 717 or
    // more do not; an empty head never passes.
    return head.size() > 0 && printable * 10 < head.size() * 7;
}

void bindValue(sqlite3* db, sqlite3_stmt* st, int index, const QVariant& v)
{
    int rc = SQLITE_OK;
    // Invalid and null QVariants both go in as SQL NULL.
    if (!v.isValid() || v.isNull()) {
        rc = sqlite3_bind_null(st, index);
    } else if (v.metaType() == QMetaType::fromType<StoredText>()) {
        const QByteArray t = v.value<StoredText>().bytes;
        rc = sqlite3_bind_text64(st, index, t.constData(), sqlite3_uint64(t.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
    } else {
        switch (v.typeId()) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
            // A bool goes in as the integer 0 or 1.
            rc = sqlite3_bind_int64(st, index, v.toLongLong());
            break;
        case QMetaType::ULongLong:
        case QMetaType::ULong: {
            const qulonglong u = v.toULongLong();
            // Above the int64 maximum the value is refused rather than wrapped to a negative
            // number.
            if (u > qulonglong(std::numeric_limits<qint64>::max()))
                throw Error(ErrorNumber::MultipleStep, QStringLiteral("Number out of range"), SQLITE_RANGE);
            rc = sqlite3_bind_int64(st, index, qint64(u));
            break;
        }
        case QMetaType::Double:
        case QMetaType::Float:
            rc = sqlite3_bind_double(st, index, v.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray b = v.toByteArray();
            rc = sqlite3_bind_blob64(st, index, b.constData(), sqlite3_uint64(b.size()), SQLITE_TRANSIENT);
            break;
        }
        case QMetaType::QDateTime: {
            // Every date and time is stored as text in this one fixed form.
            const QByteArray t = v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
            rc = sqlite3_bind_text64(st, index, t.constData(), sqlite3_uint64(t.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
            break;
        }
        default: {
            // Any other type, QString included, goes in as its toString text in UTF-8;
            // SQLITE_TRANSIENT makes SQLite copy the bytes, so the local array may go away.
            const QByteArray t = v.toString().toUtf8();
            rc = sqlite3_bind_text64(st, index, t.constData(), sqlite3_uint64(t.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
            break;
        }
        }
    }
    // For example, an index beyond the statement's placeholders gives SQLITE_RANGE, which becomes
    // MultipleStep.
    if (rc != SQLITE_OK) throw Error(errorNumberFor(rc), lastMessage(db, rc), rc);
}

QVariant readColumn(sqlite3_stmt* st, int i)
{
    // Reads the type of the current row's value; NULL falls to the default and comes back as an
    // invalid QVariant, which Field::isNull takes as null.
    switch (sqlite3_column_type(st, i)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(st, i)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(st, i));
    case SQLITE_TEXT:
        // The byte count keeps text that holds NUL characters whole.
        return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)),
                                          sqlite3_column_bytes(st, i)));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(st, i)),
                                   sqlite3_column_bytes(st, i)));
    default:
        return QVariant();
    }
}

// Runs a test read on a freshly keyed handle: SQLITE_OK when the key opens it.
int probe(sqlite3* h)
{
    // The test read is scoped so that a wait for a lock during opening is shown and ended like any
    // statement's.
    WaitScope scope;
    return sqlite3_exec(h, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
}

sqlite3* openHandle(const QByteArray& path, int flags, int* rcOut)
{
    sqlite3* h = nullptr;
    // A failed open may still allocate a handle, so it is closed before returning null.
    const int rc = sqlite3_open_v2(path.constData(), &h, flags, nullptr);
    *rcOut = rc;
    if (rc != SQLITE_OK) {
        sqlite3_close(h);
        return nullptr;
    }
    // Already for the test read after keying: another workstation that is
    // committing just then makes it wait, not fail as if the file were bad.
    sqlite3_busy_handler(h, onBusy, nullptr);
    return h;
}

}  // namespace

// The description doubles as what(), as std::string.
Error::Error(int number, const QString& description, int sqliteCode)
    : std::runtime_error(description.toStdString()),
      number_(number),
      description_(description),
      sqliteCode_(sqliteCode)
{
}

void setBusyTimeout(int ms)
{
    // A negative time becomes 0, so the first retry already gives up.
    g_busyTimeoutMs = std::max(0, ms);
}

int busyTimeout()
{
    return g_busyTimeoutMs;
}

bool isBusy(const Error& e)
{
    return busyCode(e.sqliteCode());
}

void setBusyListener(BusyListener listener)
{
    g_busyListener = std::move(listener);
}

const BusyListener& busyListener()
{
    return g_busyListener;
}

void bindParameter(sqlite3* db, sqlite3_stmt* st, int index, const QVariant& value)
{
    bindValue(db, st, index, value);
}

int errorNumberFor(int sqliteCode)
{
    // Extended codes reduce to their primary code, so a unique-constraint failure also maps to
    // MultipleStep.
    switch (sqliteCode & 0xff) {
    case SQLITE_ERROR:
        return ErrorNumber::StatementError;
    case SQLITE_CONSTRAINT:
    case SQLITE_MISMATCH:
    case SQLITE_RANGE:
    case SQLITE_TOOBIG:
        return ErrorNumber::MultipleStep;
    case SQLITE_AUTH:
        return ErrorNumber::Authentication;
    default:
        return ErrorNumber::Unspecified;
    }
}

// ---------------------------------------------------------------- Recordset

Field Recordset::fields(int pos) const
{
    // Covers an empty recordset and a position moved past the last row.
    if (pos_ >= rows_.size())
        throw Error(ErrorNumber::Unspecified,
                    QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
    const auto& row = rows_[pos_];
    if (pos < 0 || size_t(pos) >= row.size())
        throw Error(ErrorNumber::Unspecified,
                    QStringLiteral("Item cannot be found in the collection corresponding to the requested name or ordinal."));
    // The Field points into rows_, so it must not outlive the recordset it came from.
    return Field(&row[size_t(pos)]);
}

// ---------------------------------------------------------------- Statement

Statement::Statement(Statement&& o) noexcept : db_(o.db_), stmt_(o.stmt_)
{
    // The moved-from statement holds no handle, so its destructor finalizes nothing.
    o.stmt_ = nullptr;
}

Statement& Statement::operator=(Statement&& o) noexcept
{
    if (this != &o) {
        // Releases this statement's own handle before taking over the other one.
        sqlite3_finalize(stmt_);
        db_ = o.db_;
        stmt_ = o.stmt_;
        o.stmt_ = nullptr;
    }
    return *this;
}

Statement::~Statement()
{
    sqlite3_finalize(stmt_);
}

void Statement::fail(int rc) const
{
    throw Error(errorNumberFor(rc), lastMessage(db_, rc), rc);
}

void Statement::bind(int index, const QVariant& value)
{
    bindValue(db_, stmt_, index, value);
}

void Statement::bindAll(Params params)
{
    // A reset lets a statement that already ran be bound again, and clearing the bindings leaves
    // any placeholder beyond params as NULL.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    int i = 1;
    for (const QVariant& v : params) bindValue(db_, stmt_, i++, v);
}

qint64 Statement::execute(Params params)
{
    WaitScope scope;
    bindAll(params);
    int rc;
    // Rows of a statement that returns rows are stepped through and dropped.
    while ((rc = sqlite3_step(stmt_)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) {
        // Reset even on failure, so the statement can run again after the caller catches the
        // error.
        sqlite3_reset(stmt_);
        fail(rc);
    }
    sqlite3_reset(stmt_);
    // SQLite counts rows changed by the most recent INSERT, UPDATE or DELETE on this connection.
    return sqlite3_changes(db_);
}

bool Statement::step()
{
    WaitScope scope;
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    sqlite3_reset(stmt_);
    fail(rc);
}

void Statement::reset()
{
    sqlite3_reset(stmt_);
}

int Statement::columnCount() const
{
    return sqlite3_column_count(stmt_);
}

bool Statement::isNull(int pos) const
{
    return sqlite3_column_type(stmt_, pos) == SQLITE_NULL;
}

QVariant Statement::column(int pos) const
{
    return readColumn(stmt_, pos);
}

QVariant Statement::columnStored(int pos) const
{
    if (sqlite3_column_type(stmt_, pos) != SQLITE_TEXT) return readColumn(stmt_, pos);
    return QVariant::fromValue(StoredText{QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(stmt_, pos)),
                                                     sqlite3_column_bytes(stmt_, pos))});
}

qint64 Statement::columnInt64(int pos) const
{
    // Per SQLite, NULL reads as 0 and text is converted as SQLite converts it.
    return sqlite3_column_int64(stmt_, pos);
}

QString Statement::columnText(int pos) const
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt_, pos)),
                             sqlite3_column_bytes(stmt_, pos));
}

// ---------------------------------------------------------------- Connection

Connection::~Connection()
{
    close();
}

void Connection::requireCipher()
{
    // The check runs once per process and is thread-safe; its outcome stays in ok, so a failed
    // check throws on every later call too.
    static std::once_flag once;
    static bool ok = false;
    std::call_once(once, [] {
        // File names are file names: no "file:" URIs with their own settings.
        sqlite3_config(SQLITE_CONFIG_URI, 0);
        sqlite3* h = nullptr;
        if (sqlite3_open_v2(":memory:", &h, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK) {
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(h, "PRAGMA cipher_version", -1, &st, nullptr) == SQLITE_OK &&
                sqlite3_step(st) == SQLITE_ROW) {
                const auto* v = sqlite3_column_text(st, 0);
                ok = v && *v;
                // KeyCache then derives keys with the settings of this library's major version.
                if (ok) KeyCache::setCipherVersion(reinterpret_cast<const char*>(v));
            }
            sqlite3_finalize(st);
        }
        sqlite3_close(h);
    });
    if (!ok)
        throw Error(ErrorNumber::Unspecified,
                    QStringLiteral("The SQLite library in use is not SQLCipher; refusing to store data unencrypted."));
}

void Connection::fail(int rc, const char* what) const
{
    QString msg = lastMessage(db_, rc);
    if (what) msg = QString::fromUtf8(what) + QStringLiteral(": ") + msg;
    throw Error(errorNumberFor(rc), msg, rc);
}

void Connection::checkOpen() const
{
    if (!db_)
        throw Error(ErrorNumber::ObjectClosed, QStringLiteral("Operation is not allowed when the object is closed."));
}

void Connection::open(const QString& path, const QByteArray& password)
{
    // close runs first, so a failed open leaves the connection closed rather than pointing at the
    // previous file.
    requireCipher();
    close();

    const auto notFound = [&] {
        return Error(ErrorNumber::Unspecified,
                     QStringLiteral("Could not find file '%1'.").arg(path), SQLITE_CANTOPEN);
    };
    if (path.isEmpty()) throw notFound();
    QFileInfo info(path);
    // A missing file or a folder is reported as not found, since opening never creates anything.
    if (!info.exists() || !info.isFile()) throw notFound();

    QByteArray head;
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            throw Error(ErrorNumber::Unspecified, QStringLiteral("Cannot read file '%1'.").arg(path), SQLITE_CANTOPEN);
        // The first 1,024 bytes feed looksEncrypted, and the first 16 of them serve as the salt.
        head = f.read(1024);
    }
    const qint64 size = info.size();
    const auto notADatabase = [&] {
        return Error(ErrorNumber::Unspecified,
                     QStringLiteral("Unrecognized database format '%1'.").arg(path), SQLITE_NOTADB);
    };
    // Fewer than 16 bytes leave no salt; a plain SQLite header marks a file this program did not
    // write.
    if (size < kMinDatabaseSize || head.size() < 16 || head.startsWith(QByteArrayLiteral("SQLite format 3")))
        throw notADatabase();

    const QByteArray native = QFile::encodeName(path);
    // NOMUTEX leaves serialising to the caller, so one connection must not be used from two
    // threads at once.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;   // never SQLITE_OPEN_CREATE, never URI

    // The passphrase's key derivation is slow by design; the derived raw key is
    // kept per (file salt, password), so each later opening skips it.
    // A database locked by another workstation is waited for once, for the
    // busy timeout, and then reported as busy: it tells nothing about the key,
    // so it neither falls back to the password nor touches the key cache.
    const auto busy = [&] {
        return Error(ErrorNumber::Unspecified,
                     QStringLiteral("The database '%1' is locked by another workstation.").arg(path), SQLITE_BUSY);
    };
    // SQLCipher writes its salt in the first 16 bytes of an encrypted file.
    const QByteArray salt = head.left(16);
    int rc = SQLITE_OK;
    sqlite3* h = nullptr;
    // Empty when the cache is off or the derivation failed; then only the password is tried.
    const QByteArray rawKey = KeyCache::rawKey(salt, password);
    if (!rawKey.isEmpty()) {
        h = openHandle(native, flags, &rc);
        if (!h) throw Error(ErrorNumber::Unspecified, lastMessage(nullptr, rc), rc);
        sqlite3_key(h, rawKey.constData(), int(rawKey.size()));
        rc = probe(h);
        // A raw key that fails for any reason but a lock falls through to the password.
        if (rc != SQLITE_OK) {
            sqlite3_close(h);
            h = nullptr;
            if (busyCode(rc)) throw busy();
        }
    }
    if (!h) {
        h = openHandle(native, flags, &rc);
        if (!h) throw Error(ErrorNumber::Unspecified, lastMessage(nullptr, rc), rc);
        sqlite3_key(h, password.constData(), int(password.size()));
        rc = probe(h);
        if (rc != SQLITE_OK) {
            const QString msg = lastMessage(h, rc);
            sqlite3_close(h);
            if (busyCode(rc)) throw busy();
            // After keying, SQLITE_NOTADB means page one did not decrypt: with encrypted-looking
            // bytes it is a wrong password, otherwise a file that is no database at all.
            if ((rc & 0xff) == SQLITE_NOTADB) {
                if (looksEncrypted(head, size))
                    throw Error(ErrorNumber::Authentication, QStringLiteral("Not a valid password."), SQLITE_NOTADB);
                throw notADatabase();
            }
            throw Error(ErrorNumber::Unspecified, msg, rc);
        }
        // The cached raw key failed where the password worked, so the cache's derivation does not
        // match this library and stays off for the process.
        if (!rawKey.isEmpty()) KeyCache::disable();   // this library derives keys differently
    }
    registerLike(h);
    registerFoldCase(h);
    db_ = h;
}

void Connection::close()
{
    if (db_) {
        // close_v2 lets the handle linger until any statement still holding it is finalized.
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

Statement Connection::prepare(const char* sql)
{
    checkOpen();
    WaitScope scope;
    sqlite3_stmt* st = nullptr;
    // Only the first statement of sql is compiled; any text after it is ignored.
    const int rc = sqlite3_prepare_v2(db_, sql, -1, &st, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(st);
        fail(rc);
    }
    return Statement(db_, st);
}

Recordset Connection::query(const char* sql, Params params)
{
    // One scope around prepare and every step, so the listener hears false once, after the whole
    // snapshot has been read.
    WaitScope scope;
    Statement st = prepare(sql);
    st.bindAll(params);
    Recordset rs;
    // The column count is known from the prepared statement before any row is stepped.
    rs.columns_ = st.columnCount();
    while (st.step()) {
        std::vector<QVariant> row;
        row.reserve(size_t(rs.columns_));
        for (int i = 0; i < rs.columns_; ++i) row.push_back(st.column(i));
        rs.rows_.push_back(std::move(row));
    }
    return rs;
}

qint64 Connection::execute(const char* sql, Params params)
{
    WaitScope scope;
    Statement st = prepare(sql);
    return st.execute(params);
}

qint64 Connection::scalar(const char* sql, Params params)
{
    WaitScope scope;
    Statement st = prepare(sql);
    st.bindAll(params);
    // Both no row and a NULL first field give 0.
    return st.step() ? st.columnInt64(0) : 0;
}

qint64 Connection::lastInsertId() const
{
    checkOpen();
    return sqlite3_last_insert_rowid(db_);
}

void Connection::create(const QString& path, const QByteArray& password, const char* script)
{
    requireCipher();
    // SQLCipher takes an empty key as "no encryption at all".
    if (password.isEmpty())
        throw Error(ErrorNumber::Authentication,
                    QStringLiteral("The database password is empty; a database is never made unencrypted."), SQLITE_AUTH);
    // An existing file is never overwritten or keyed anew.
    if (QFileInfo::exists(path))
        throw Error(ErrorNumber::Unspecified, QStringLiteral("File '%1' already exists.").arg(path), SQLITE_CANTOPEN);
    sqlite3* h = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &h,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // The key is set before the script's first write, so every page is written encrypted.
    if (rc == SQLITE_OK) rc = sqlite3_key(h, password.constData(), int(password.size()));
    char* err = nullptr;
    if (rc == SQLITE_OK) rc = sqlite3_exec(h, script, nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        const QString msg = err ? QString::fromUtf8(err) : lastMessage(h, rc);
        sqlite3_free(err);
        sqlite3_close(h);
        // The partly made file is removed so that a later attempt can start from nothing.
        QFile::remove(path);
        throw Error(errorNumberFor(rc), msg, rc);
    }
    sqlite3_close(h);
}

// ---------------------------------------------------------------- Transaction

Transaction::Transaction(Connection& c) : c_(c)
{
    // If the lock is not had within the busy timeout, the constructor throws, so no transaction
    // object exists and nothing is rolled back.
    c_.execute("BEGIN IMMEDIATE");
}

Transaction::~Transaction()
{
    // Nothing is rolled back after commit or once the connection has closed.
    if (done_ || !c_.isOpen()) return;
    WaitScope scope;
    // Errors are ignored, since a destructor must not throw.
    sqlite3_exec(c_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::commit()
{
    // If COMMIT throws, for example when busy, done_ stays false and the destructor rolls back.
    c_.execute("COMMIT");
    done_ = true;
}

// ---------------------------------------------------------------- ReadTransaction

ReadTransaction::ReadTransaction(Connection& c) : c_(c)
{
    // A plain BEGIN takes the read lock at the first read, not here.
    c_.execute("BEGIN");
}

ReadTransaction::~ReadTransaction()
{
    end();
}

// Nothing was written: ending only lets the read lock go.
void ReadTransaction::end()
{
    // Calling end twice, or end and then the destructor, commits only once.
    if (done_) return;
    done_ = true;
    if (c_.isOpen()) sqlite3_exec(c_.handle(), "COMMIT", nullptr, nullptr, nullptr);
}

}  // namespace db
