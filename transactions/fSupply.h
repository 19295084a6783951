// The purchase window: one supplier invoice entered line by line (product,
// quantity, line total; the unit price is shown on Enter in the line-total box
// and worked out again from the quantity and line total the line is added
// with), the amount paid and the amount still owed. F7 stores it: the Supply
// row, its Detail_Supply lines, each product's stock raised and its purchase
// price set, all in one transaction. A stored purchase can be brought back from
// the saved-purchase list (fDaftarSupply), changed and stored over; its stock
// then moves by the difference between the old and the new lines. Its header
// and lines are read together when it is brought back, and a change is stored
// only while the stored purchase is still what was brought back: a change
// another workstation stored meanwhile is never overwritten. When this
// workstation puts another database in use, the window empties as a new
// purchase starts; a purchase being entered or brought back is dropped
// unsaved and the user is told (Module1::IsianDikosongkan).
//
// Keys: F2 supplier lookup, F3 product lookup, F4 add the line, F5 remove the
// picked line, F6 to the payment box, F7 save, Esc close (after a question).
#pragma once

#include "core/Module1.h"
#include "platform/ui/Form.h"
#include "ui_fSupply.h"

#include <QByteArray>
#include <QString>

#include <optional>

#include <vector>

class fSupply : public gui::FormT<fSupply> {
    Q_OBJECT
public:
    fSupply();

    void Command1_Click();    // "&Tambah [F4]": adds the line
    void Command2_Click();    // supplier lookup (F2)
    void Command3_Click();    // "&Hapus [F5]": removes the picked line
    void Command4_Click();    // "&Keluar [Esc]"
    void Command5_Click();    // product editor
    void Command6_Click();    // "&Simpan [F7]": the save
    void Command7_Click();    // supplier editor
    void Command8_Click();    // product lookup (F3)
    void Command9_Click();    // price editor
    void Command10_Click();   // the previous purchase price read again
    void Command11_Click();   // "&Reset"
    void Command12_Click();   // brings a stored purchase back
    void ListView1_ItemClick(int row);
    void Text3_Change();

    qint64 idSupplier = 0;   // id_supplier of the chosen supplier; 0: none
    qint64 idBarang = 0;     // id_barang of the product being entered or of the line last clicked; 0: none
    qint64 idSupply = 0;     // id_supply of the stored purchase being changed; 0: a new purchase
    QString stokC;           // the chosen product's stock, as the product lookup lists it
    qint64 total = 0;        // the invoice total in whole rupiah

    Ui::fSupply ui;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    void Form_Resize() override;
    bool Form_KeyDown(QKeyEvent* e) override;

private:
    // One line of the purchase as the save stores it.
    struct Baris {
        qint64 idBarang = 0;
        QString nama;
        double jumlah = 0;
        qint64 hargaSatuan = 0;
        qint64 totalHarga = 0;
    };
    // What a save stores, taken from the window before the transaction.
    struct Pembelian {
        qint64 idSupply = 0;
        QString noNota;
        QString tglNota;
        qint64 idSupplier = 0;
        qint64 totalTagihan = 0;
        qint64 sudahBayar = 0;
        qint64 kurangBayar = 0;
        std::vector<Baris> baris;
    };
    enum class Hasil { Tersimpan, Ditolak, Gagal };

    void AturKolom();
    void Bersihkan();
    void BersihkanBaris(bool stokJuga);
    void CekNomorNota();
    void HitungHargaSatuan();   // Enter in Text9
    void HitungKurangBayar();
    std::optional<qint64> BacaTotalBaris();
    // Brings the purchase idSupply back: its header and its lines in one read,
    // with the fingerprint of what was read. A purchase that is gone, or whose
    // date cannot be read, is refused with a message and the window emptied.
    void TampilDetail();
    void TolakBawaKembali(const QString& pesan);

    // The whole save in one transaction: for a new purchase (p.idSupply 0)
    // the invoice-number test, SimpanData, SimpanDetail and TambahStok; for a
    // changed one UbahData, the old lines read, HapusDetail, SimpanDetail and
    // TambahStok by the difference. Anything refused or failed rolls back,
    // is told to the user and leaves the window as it is.
    Hasil SimpanPembelian(Pembelian& p);
    void SimpanData(Pembelian& p);
    bool UbahData(const Pembelian& p);
    // The stored header and lines of purchase id as one comparable value;
    // nothing when the purchase is gone.
    std::optional<QByteArray> SidikTersimpan(qint64 id);
    std::vector<Baris> BacaDetailLama(qint64 id);
    void HapusDetail(qint64 id);
    void SimpanDetail(const Pembelian& p);
    // Returns the position of a line whose product no longer exists, or -1.
    int TambahStok(const Pembelian& p, const std::vector<Baris>& lama);

    bool AdaIsian() const;
    void LupakanDatabase();

    int barisDipilih = -1;   // the list row the user picked (click or arrow keys); -1: none
    QByteArray sidikDibawa;  // the fingerprint of the stored purchase as brought back; empty for a new one
    // Another database put in use: the purchase in the window (its supplier,
    // its lines, a stored purchase brought back) belongs to the database
    // before.
    Module1::SaatDatabaseDiganti lupakan_{[this] { LupakanDatabase(); }};
};
