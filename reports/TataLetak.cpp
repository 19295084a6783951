/*
 * Turns a window's resize into data: each step's value comes from W or H, a constant and the
 * current geometry of controls, read through Baca and applied by Tulis. Jalankan applies the steps
 * strictly in list order, so a step that reads a control sees what the earlier steps wrote to it.
 * LangkahEmpatFrame and LangkahSatuDaftar build the ready-made lists for the two window families,
 * and their options only reorder or add steps. All values are in twips, converted from and to
 * widget pixels by gui::ToTwips and gui::Twips.
 */
#include "reports/TataLetak.h"

#include "platform/ui/Form.h"
#include "platform/ui/ListView.h"

#include <QWidget>

namespace tata {

// Reads the widget's pixel geometry and converts it to twips; Left and Top are the Qt position
// inside the parent widget.
int Baca(const QWidget* w, Sisi s)
{
    switch (s) {
    case Sisi::Left: return gui::ToTwips(w->x());
    case Sisi::Top: return gui::ToTwips(w->y());
    case Sisi::Width: return gui::ToTwips(w->width());
    case Sisi::Height: return gui::ToTwips(w->height());
    }
    // Reached only for a Sisi value outside the four enumerators; it then adds nothing to a step.
    return 0;
}

// A move keeps the other coordinate as it is and accepts negative values; a negative width or
// height is refused, so the control keeps its old size.
bool Tulis(QWidget* w, Sisi s, int twips)
{
    switch (s) {
    case Sisi::Left:
        w->move(gui::Twips(twips), w->y());
        return true;
    case Sisi::Top:
        w->move(w->x(), gui::Twips(twips));
        return true;
    case Sisi::Width:
        if (twips < 0) return false;
        gui::Form::setWidthTwips(w, twips);
        return true;
    case Sisi::Height:
        if (twips < 0) return false;
        gui::Form::setHeightTwips(w, twips);
        return true;
    }
    return false;
}

// A step with no Dasar starts from its constant alone, and a term with a null control adds 0.
// Example: DariW(Frame1, Width, 120) with W = 9600 gives -120 + 9600 = 9480.
int Nilai(const Langkah& l, int W, int H)
{
    int v = l.tetap;
    if (l.dasar == Dasar::W) v += W;
    if (l.dasar == Dasar::H) v += H;
    for (const Suku& s : l.suku)
        if (s.kontrol) v += s.tanda * Baca(s.kontrol, s.sisi);
    return v;
}

void Jalankan(int W, int H, const std::vector<Langkah>& langkah)
{
    for (const Langkah& l : langkah) {
        if (!l.kontrol) continue;   // a control this window does not have
        Tulis(l.kontrol, l.sisi, Nilai(l, W, H));
    }
}

void Jalankan(const gui::Form& form, const std::vector<Langkah>& langkah)
{
    // The outer size is read once, before any step runs.
    Jalankan(form.outerWidthTwips(), form.outerHeightTwips(), langkah);
}

// The frame widths always come first. LebarDulu then sets the list widths before the frame
// heights, and the other orders reverse those two groups.
std::vector<Langkah> LangkahEmpatFrame(const EmpatFrame& k, UrutanEmpat urutan)
{
    using S = Sisi;
    const std::vector<Langkah> lebarFrame{
        DariW(k.Frame1, S::Width, k.a1), DariW(k.Frame2, S::Width, k.a2),
        DariW(k.Frame3, S::Width, k.a2), DariW(k.Frame4, S::Width, k.a2)};
    const std::vector<Langkah> lebarDaftar{DariW(k.ListView1, S::Width, k.a3), DariW(k.ListView2, S::Width, k.a3)};
    const std::vector<Langkah> tinggiFrame{DariH(k.Frame1, S::Height, k.b1), DariH(k.Frame4, S::Height, k.b2)};

    std::vector<Langkah> out;
    auto tambah = [&out](const std::vector<Langkah>& v) { out.insert(out.end(), v.begin(), v.end()); };
    tambah(lebarFrame);
    if (urutan == UrutanEmpat::LebarDulu) {
        tambah(lebarDaftar);
        tambah(tinggiFrame);
    } else {
        tambah(tinggiFrame);
        tambah(lebarDaftar);
    }
    // Command2's right edge meets Frame1's right edge. For example, Left 120 + Width 9480 - 1200 =
    // 8400. Command3 ends 75 twips left of Command2, and Label3 takes Command2's Top.
    tambah({
        DariH(k.ListView2, S::Height, k.b3),
        // the close button in the bottom right corner of Frame1, the print
        // button 75 to the left of it, the hint line level with them
        Dari(k.Command2, S::Left, 0, {Plus(k.Frame1, S::Left), Plus(k.Frame1, S::Width), Minus(k.Command2, S::Width)}),
        Dari(k.Command2, S::Top, 75, {Plus(k.Frame1, S::Top), Plus(k.Frame1, S::Height)}),
        Dari(k.Command3, S::Left, -75,
             {Plus(k.Frame1, S::Left), Plus(k.Frame1, S::Width), Minus(k.Command2, S::Width), Minus(k.Command3, S::Width)}),
        Dari(k.Command3, S::Top, 0, {Plus(k.Command2, S::Top)}),
        Dari(k.Label3, S::Top, 0, {Plus(k.Command2, S::Top)}),
    });
    // In this case TotalAtas and the captions use no frame Left term, so their Left is counted
    // from the frame's own left edge. The early return skips the list-based placement below.
    if (urutan == UrutanEmpat::Harian) {
        // The totals end 90 twips inside their frames, the captions 210 left of them.
        tambah({
            Dari(k.LabelAtas, S::Left, -300, {Plus(k.Frame3, S::Width), Minus(k.TotalAtas, S::Width), Minus(k.LabelAtas, S::Width)}),
            Dari(k.TotalAtas, S::Left, -90, {Plus(k.Frame3, S::Width), Minus(k.TotalAtas, S::Width)}),
            Dari(k.LabelBawah, S::Top, 120, {Plus(k.ListView2, S::Top), Plus(k.ListView2, S::Height)}),
            Dari(k.TotalBawah, S::Top, 75, {Plus(k.ListView2, S::Top), Plus(k.ListView2, S::Height)}),
            Dari(k.LabelBawah, S::Left, -300, {Plus(k.Frame2, S::Width), Minus(k.TotalBawah, S::Width), Minus(k.LabelBawah, S::Width)}),
            Dari(k.TotalBawah, S::Left, -90, {Plus(k.Frame2, S::Width), Minus(k.TotalBawah, S::Width)}),
        });
        return out;
    }
    // The totals end at the right edge of their lists, their captions 100 left
    // of them; the detail total follows the bottom of the detail list.
    tambah({
        Dari(k.TotalAtas, S::Left, 0, {Plus(k.ListView1, S::Left), Plus(k.ListView1, S::Width), Minus(k.TotalAtas, S::Width)}),
        Dari(k.LabelAtas, S::Left, -100,
             {Plus(k.ListView1, S::Left), Plus(k.ListView1, S::Width), Minus(k.TotalAtas, S::Width), Minus(k.LabelAtas, S::Width)}),
        Dari(k.TotalBawah, S::Top, 75, {Plus(k.ListView2, S::Top), Plus(k.ListView2, S::Height)}),
        Dari(k.TotalBawah, S::Left, 0, {Plus(k.ListView2, S::Left), Plus(k.ListView2, S::Width), Minus(k.TotalBawah, S::Width)}),
        Dari(k.LabelBawah, S::Top, 100, {Plus(k.ListView2, S::Top), Plus(k.ListView2, S::Height)}),
        Dari(k.LabelBawah, S::Left, -100,
             {Plus(k.ListView2, S::Left), Plus(k.ListView2, S::Width), Minus(k.TotalBawah, S::Width), Minus(k.LabelBawah, S::Width)}),
    });
    return out;
}

// This uses the same button placement as the four-frame windows. lebarDaftarDulu only moves the
// list's width step before or after the frame heights.
std::vector<Langkah> LangkahSatuDaftar(const SatuDaftar& k)
{
    using S = Sisi;
    std::vector<Langkah> out{DariW(k.Frame1, S::Width, k.a1), DariW(k.Frame2, S::Width, k.a2),
                             DariW(k.Frame3, S::Width, k.a2)};
    if (k.lebarDaftarDulu) out.push_back(DariW(k.ListView1, S::Width, k.a3));
    out.push_back(DariH(k.Frame1, S::Height, k.b1));
    out.push_back(DariH(k.Frame3, S::Height, k.b2));
    if (!k.lebarDaftarDulu) out.push_back(DariW(k.ListView1, S::Width, k.a3));
    // With labelTambahTopFrame1 set, the label's Top is Command2 Top + Frame1 Top. For example,
    // 6000 + 120 = 6120.
    std::vector<Suku> labelTop{Plus(k.Command2, S::Top)};
    if (k.labelTambahTopFrame1) labelTop.push_back(Plus(k.Frame1, S::Top));
    const std::vector<Langkah> sisa{
        DariH(k.ListView1, S::Height, k.b3),
        Dari(k.Command2, S::Left, 0, {Plus(k.Frame1, S::Left), Plus(k.Frame1, S::Width), Minus(k.Command2, S::Width)}),
        Dari(k.Command2, S::Top, 75, {Plus(k.Frame1, S::Top), Plus(k.Frame1, S::Height)}),
        Dari(k.Command3, S::Left, -75,
             {Plus(k.Frame1, S::Left), Plus(k.Frame1, S::Width), Minus(k.Command2, S::Width), Minus(k.Command3, S::Width)}),
        Dari(k.Command3, S::Top, 0, {Plus(k.Command2, S::Top)}),
        Dari(k.Label, S::Top, 0, labelTop),
    };
    out.insert(out.end(), sisa.begin(), sisa.end());
    return out;
}

}  // namespace tata
