#include "transactions/fDaftarSupply.h"

#include "core/Angka.h"
#include "core/DaftarKunci.h"
#include "core/Module1.h"
#include "core/Tanggal.h"
#include "platform/ui/Handlers.h"
#include "transactions/fSupply.h"

#include <QStyle>

using namespace Module1;

namespace {

// The list's columns, by position.
enum Kolom { kNota, kTanggal, kSupplier, kTotal, kBayar, kKurang, kIdSupply, kIdSupplier };

const QString kMask = QStringLiteral("###,###,###");

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

}  // namespace

fDaftarSupply::fDaftarSupply()
{
    ui.setupUi(this);
    setCancelButton(ui.Command2);
    ui.ListView1->setIcons({style()->standardIcon(QStyle::SP_FileIcon)});
    ui.ListView1->setTypeAheadFinder(DaftarKunci::Awalan("Supply", "id_supply", "no_nota"));

    gui::on(ui.Command2, &QPushButton::clicked, [this] { Command2_Click(); });
    // Only a double-click hands a purchase back; Enter in the list does nothing.
    gui::on(ui.ListView1, &gui::ListView::dblClick, [this] { ListView1_DblClick(); });
    ui.ListView1->setFocus();
}

void fDaftarSupply::Form_Activate()
{
    AturKolom();
    TampilData();
}

void fDaftarSupply::AturKolom()
{
    ui.ListView1->setColumns({
        {QStringLiteral("Nomer Nota"), 2500, Qt::AlignLeft},
        {QStringLiteral("Tanggal Supply"), 2000, Qt::AlignLeft},
        {QStringLiteral("Nama Supplier"), 3000, Qt::AlignLeft},
        {QStringLiteral("Total Tagihan"), 1500, Qt::AlignRight},
        {QStringLiteral("Sudah Bayar"), 1500, Qt::AlignRight},
        {QStringLiteral("Kurang Bayar"), 1500, Qt::AlignRight},
        {QStringLiteral("KdSupply"), 0, Qt::AlignLeft},
        {QStringLiteral("id_supplier"), 0, Qt::AlignLeft},
    });
}

QString fDaftarSupply::TeksTanggal(const QString& t)
{
    // "yyyy-MM-dd HH:mm:ss" as stored: rearranged without a date parse, as the
    // list may hold a hundred thousand purchases.
    static const int digitPos[] = {0, 1, 2, 3, 5, 6, 8, 9, 11, 12, 14, 15, 17, 18};
    bool ok = t.size() == 19 && t[4] == QLatin1Char('-') && t[7] == QLatin1Char('-') &&
              t[10] == QLatin1Char(' ') && t[13] == QLatin1Char(':') && t[16] == QLatin1Char(':');
    for (int i : digitPos) ok = ok && isDigit(t[i]);
    if (!ok) {
        const QDateTime d = Tanggal::FromDb(t);
        if (!d.isValid()) return t;
        return TeksTanggal(Tanggal::ToDb(d));
    }
    QString out = t.mid(8, 2) + QLatin1Char('/') + t.mid(5, 2) + QLatin1Char('/') + t.left(4);
    const QStringView jam = QStringView(t).mid(11);
    if (jam != QLatin1String("00:00:00")) out += QLatin1Char(' ') + jam.toString();
    return out;
}

QDateTime fDaftarSupply::BacaTeksTanggal(const QString& teks)
{
    QDateTime d = QDateTime::fromString(teks, QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    if (!d.isValid()) d = QDateTime::fromString(teks, QStringLiteral("dd/MM/yyyy"));
    return d;
}

// Every stored purchase whose supplier row exists, the first stored first.
// The list holds their keys, read in one pass of key slices, each slice its
// own statement; a row is read when it is drawn or handed back. Whether a
// supplier row exists is looked up among the suppliers' keys read before the
// pass. A read that fails leaves the list empty.
void fDaftarSupply::TampilData()
{
    ui.ListView1->clear();
    if (!BukaKoneksi()) return;
    std::vector<qint64> kunci;
    try {
        DaftarKunci::Himpunan supplier;
        DaftarKunci::PerIrisan("Select id_supplier From Supplier Where id_supplier > ? Order By id_supplier Limit ?",
                               {}, [&](qint64 id, const db::Statement&) { supplier.tambah(id); });
        supplier.siap();
        DaftarKunci::PerIrisan("Select id_supply, id_supplier From Supply Where id_supply > ? Order By id_supply "
                               "Limit ?",
                               {}, [&](qint64 id, const db::Statement& st) {
                                   if (supplier.ada(st.columnInt64(1))) kunci.push_back(id);
                               });
    } catch (...) {
        TutupKoneksi();
        throw;
    }
    TutupKoneksi();
    ui.ListView1->setKeys(
        std::move(kunci),
        DaftarKunci::Halaman("Select S1.id_supply, S1.no_nota, S1.tgl_nota, S2.nm_supplier, S1.total_tagihan, "
                             "S1.sudah_bayar, S1.kurang_bayar, S1.id_supplier From Supply S1 "
                             "Inner Join Supplier S2 On S2.id_supplier = S1.id_supplier "
                             "Where S1.id_supply In {kunci}",
                             [](const db::Statement& st) {
                                 return gui::ListModel::Row{
                                     QStringList{st.columnText(1), TeksTanggal(st.columnText(2)), st.columnText(3),
                                                 Angka::FormatOrZero(Angka::Bulat(st.column(4)), kMask),
                                                 Angka::FormatOrZero(Angka::Bulat(st.column(5)), kMask),
                                                 Angka::FormatOrZero(Angka::Bulat(st.column(6)), kMask),
                                                 QString::number(st.columnInt64(0)), QString::number(st.columnInt64(7))},
                                     1};
                             }));
}

void fDaftarSupply::Command2_Click()
{
    unload();
}

// Writes the chosen purchase's header into the purchase window, in the order
// the purchase window expects: the paid amount runs its change handling, which
// works out the owed amount from the total written before it; the stored owed
// amount is then written over it.
void fDaftarSupply::ListView1_DblClick()
{
    gui::ListView* lv = ui.ListView1;
    const int r = lv->selectedRow();
    if (lv->count() == 0 || r < 0) return;
    if (fSupply* f = fSupply::existing()) {
        f->idSupply = lv->key(r);
        f->ui.Text1->setText(lv->text(r, kNota));
        f->ui.DTPicker1->setDateTime(BacaTeksTanggal(lv->text(r, kTanggal)));
        f->ui.Text2->setText(lv->text(r, kSupplier));
        f->total = Angka::ParseWhole(lv->text(r, kTotal)).value_or(0);
        f->ui.Label10->setText(QStringLiteral("Rp. ") + lv->text(r, kTotal) + QStringLiteral(",-"));
        f->ui.Text3->setText(lv->text(r, kBayar));
        f->ui.Text7->setText(lv->text(r, kKurang));
        f->idSupplier = lv->text(r, kIdSupplier).toLongLong();
    }
    unload();
}
