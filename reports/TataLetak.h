// The resize layout of the report windows, written as a table of steps.
//
// Every report window lays its controls out on each resize from the window's
// outer size W x H (border and caption included, in twips): frames and lists
// get W or H minus a fixed margin, and buttons, total boxes and labels are then
// placed by fixed gaps from the edges of what was just sized. One step sets one
// property of one control:
//
//   property = (W, H or nothing) + constant + the sum of (+/-) current
//              properties of controls of the same window
//
// Steps run in the order given, each reading the geometry the steps before it
// left. A width or height that comes out below zero is skipped (the control
// keeps the old one) and the next step runs; a negative position is applied.
// There is no test of the window state: every run attempts every step.
//
// The two families of report windows have their step lists ready made:
// EmpatFrame (a search frame, a main list and a detail list) and SatuDaftar
// (a search frame and one list).
#pragma once

#include <vector>

class QWidget;

namespace gui {
class Form;
}

namespace tata {

enum class Sisi { Left, Top, Width, Height };
enum class Dasar { Nol, W, H };

// A control's current Left, Top, Width or Height, added or taken away.
struct Suku {
    QWidget* kontrol = nullptr;
    Sisi sisi = Sisi::Left;
    int tanda = +1;
};

struct Langkah {
    QWidget* kontrol = nullptr;
    Sisi sisi = Sisi::Left;
    Dasar dasar = Dasar::Nol;
    int tetap = 0;
    std::vector<Suku> suku;
};

// Shorthands for the terms of a step.
inline Suku Plus(QWidget* w, Sisi s) { return {w, s, +1}; }
inline Suku Minus(QWidget* w, Sisi s) { return {w, s, -1}; }
// property = W - margin / H - margin.
inline Langkah DariW(QWidget* w, Sisi s, int margin) { return {w, s, Dasar::W, -margin, {}}; }
inline Langkah DariH(QWidget* w, Sisi s, int margin) { return {w, s, Dasar::H, -margin, {}}; }
// property = constant + terms.
inline Langkah Dari(QWidget* w, Sisi s, int tetap, std::vector<Suku> suku) { return {w, s, Dasar::Nol, tetap, std::move(suku)}; }

// A control's property in twips, as a step reads it.
int Baca(const QWidget* w, Sisi s);
// Sets one property in twips; false when it was refused (a width or height
// below zero).
bool Tulis(QWidget* w, Sisi s, int twips);
// The value a step would give, for a window of outer size W x H.
int Nilai(const Langkah& l, int W, int H);

// Runs the steps against the window's current outer size.
void Jalankan(const gui::Form& form, const std::vector<Langkah>& langkah);
// The same for a given outer size (tests, and windows that know it better).
void Jalankan(int W, int H, const std::vector<Langkah>& langkah);

// The six margins of a window's steps, in twips: widths W - a1, a2, a3 and
// heights H - b1, b2, b3 (which control takes which is told below).
struct Tepi {
    int a1 = 0, a2 = 0, a3 = 0;
    int b1 = 0, b2 = 0, b3 = 0;
};

// ---- four-frame windows: purchases, sales, payables, daily sales
struct EmpatFrame : Tepi {
    QWidget* Frame1 = nullptr;
    QWidget* Frame2 = nullptr;
    QWidget* Frame3 = nullptr;
    QWidget* Frame4 = nullptr;
    QWidget* ListView1 = nullptr;
    QWidget* ListView2 = nullptr;
    QWidget* Command2 = nullptr;   // close button, bottom right
    QWidget* Command3 = nullptr;   // print button, left of it
    QWidget* Label3 = nullptr;     // hint line, level with the buttons
    QWidget* TotalAtas = nullptr;     // total box under ListView1 (Text2)
    QWidget* LabelAtas = nullptr;     // its caption (Label6)
    QWidget* TotalBawah = nullptr;    // total box under ListView2 (Text3, daily sales: Text1)
    QWidget* LabelBawah = nullptr;    // its caption (Label7, daily sales: Label2)
    // Margins: widths of Frame1; Frame2-4; both lists. Heights of Frame1;
    // Frame4; ListView2.
};

// A four-frame window's controls, by the names the windows share, and its
// margins. The lower total is Text3 with Label7 where the window has them;
// the daily sales window sets its own (Text1, Label2) after.
template <class Ui>
EmpatFrame EmpatFrameDari(Ui& ui, const Tepi& tepi)
{
    EmpatFrame k;
    static_cast<Tepi&>(k) = tepi;
    k.Frame1 = ui.Frame1;
    k.Frame2 = ui.Frame2;
    k.Frame3 = ui.Frame3;
    k.Frame4 = ui.Frame4;
    k.ListView1 = ui.ListView1;
    k.ListView2 = ui.ListView2;
    k.Command2 = ui.Command2;
    k.Command3 = ui.Command3;
    k.Label3 = ui.Label3;
    k.TotalAtas = ui.Text2;
    k.LabelAtas = ui.Label6;
    if constexpr (requires { ui.Text3; ui.Label7; }) {
        k.TotalBawah = ui.Text3;
        k.LabelBawah = ui.Label7;
    }
    return k;
}

enum class UrutanEmpat {
    LebarDulu,     // purchases, sales: widths, then heights
    TinggiFrame,   // payables: frame widths and heights, then the lists
    Harian,        // daily sales: as payables, totals measured from the frames
};
std::vector<Langkah> LangkahEmpatFrame(const EmpatFrame& k, UrutanEmpat urutan);

// ---- one-list windows: the five product lists, the monthly trend
struct SatuDaftar : Tepi {
    QWidget* Frame1 = nullptr;
    QWidget* Frame2 = nullptr;
    QWidget* Frame3 = nullptr;
    QWidget* ListView1 = nullptr;
    QWidget* Command2 = nullptr;
    QWidget* Command3 = nullptr;
    QWidget* Label = nullptr;      // record count or hint line, level with the buttons
    // Margins: widths of Frame1; Frame2-3; the list. Heights of Frame1;
    // Frame3; the list.
    bool labelTambahTopFrame1 = false;   // label Top = Frame1 Top + Command2 Top
    bool lebarDaftarDulu = false;        // the list's width right after the frames' widths
};

// A one-list window's frames, list and buttons by their shared names, the
// label level with the buttons, and its margins.
template <class Ui>
SatuDaftar SatuDaftarDari(Ui& ui, QWidget* label, const Tepi& tepi)
{
    SatuDaftar k;
    static_cast<Tepi&>(k) = tepi;
    k.Frame1 = ui.Frame1;
    k.Frame2 = ui.Frame2;
    k.Frame3 = ui.Frame3;
    k.ListView1 = ui.ListView1;
    k.Command2 = ui.Command2;
    k.Command3 = ui.Command3;
    k.Label = label;
    return k;
}
std::vector<Langkah> LangkahSatuDaftar(const SatuDaftar& k);

}  // namespace tata
