// Stand-in for an outside component that the purchase-price and stock lists
// call before every print, and the purchase-price list once more when it
// closes. The shop's set-up has no such component: the calls do nothing but
// keep their place, so one can be plugged in behind them. An instance stands
// for one window's component; it is made on its first call.
#pragma once

#include <functional>

namespace gui {

class KomponenEksternal {
public:
    void Metode1();
    void Metode2();
    bool dibuat() const { return dibuat_; }

    // Tests see every call: the method's number (1 or 2).
    using Pengamat = std::function<void(int metode)>;
    static void setPengamat(Pengamat p);

private:
    void buat();
    bool dibuat_ = false;
};

}  // namespace gui
