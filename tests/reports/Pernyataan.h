// The statements the program runs, as a test sees them: every statement on a
// connection opened while a CatatPernyataan lives is recorded with its SQL
// text and the rows it handed over, and a test can ask the database how it
// reads a statement (its query plan) or act at the start of each statement.
#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <QStringList>

#include <sqlite3.h>

#include <functional>
#include <map>
#include <vector>

namespace test {

class CatatPernyataan {
public:
    struct Pernyataan {
        QString sql;
        qint64 baris = 0;   // rows handed over
    };

    CatatPernyataan()
    {
        aktif() = this;
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&pasang));
    }
    ~CatatPernyataan()
    {
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&pasang));
        aktif() = nullptr;
    }
    CatatPernyataan(const CatatPernyataan&) = delete;
    CatatPernyataan& operator=(const CatatPernyataan&) = delete;

    std::vector<Pernyataan> semua;
    // Run at the start of every recorded statement, before it reads.
    std::function<void()> diAwal;

    // The statements whose text contains every one of these words.
    std::vector<Pernyataan> yang(const QStringList& kata) const
    {
        std::vector<Pernyataan> out;
        for (const Pernyataan& p : semua) {
            bool cocok = true;
            for (const QString& k : kata) cocok = cocok && p.sql.contains(k, Qt::CaseInsensitive);
            if (cocok) out.push_back(p);
        }
        return out;
    }

    // How the database reads sql: the detail lines of its query plan.
    static QStringList rencana(db::Connection& c, const QString& sql)
    {
        QStringList out;
        db::Statement st = c.prepare(("Explain Query Plan " + sql).toUtf8().constData());
        while (st.step()) out << st.columnText(3);
        return out;
    }

private:
    static CatatPernyataan*& aktif()
    {
        static CatatPernyataan* a = nullptr;
        return a;
    }
    static int pasang(sqlite3* db, char**, const void*)
    {
        sqlite3_trace_v2(db, SQLITE_TRACE_STMT | SQLITE_TRACE_ROW, &jejak, nullptr);
        return SQLITE_OK;
    }
    static int jejak(unsigned jenis, void*, void* p, void*)
    {
        CatatPernyataan* c = aktif();
        if (!c) return 0;
        auto* st = static_cast<sqlite3_stmt*>(p);
        if (jenis == SQLITE_TRACE_STMT) {
            c->nomor_[st] = c->semua.size();
            c->semua.push_back({QString::fromUtf8(sqlite3_sql(st)), 0});
            if (c->diAwal) c->diAwal();
        } else if (jenis == SQLITE_TRACE_ROW) {
            const auto it = c->nomor_.find(st);
            if (it != c->nomor_.end()) ++c->semua[it->second].baris;
        }
        return 0;
    }

    std::map<sqlite3_stmt*, size_t> nomor_;
};

}  // namespace test
