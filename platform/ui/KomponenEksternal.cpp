/*
 * Each instance marks itself made on its first call, then reports the method's number (1 or 2) to
 * one observer shared by all instances, when one is set.
 */
#include "platform/ui/KomponenEksternal.h"

namespace gui {

namespace {
KomponenEksternal::Pengamat& pengamat()
{
    static KomponenEksternal::Pengamat p;
    return p;
}
}  // namespace

void KomponenEksternal::setPengamat(Pengamat p) { pengamat() = std::move(p); }

void KomponenEksternal::buat() { dibuat_ = true; }

void KomponenEksternal::Metode1()
{
    if (!dibuat_) buat();
    if (pengamat()) pengamat()(1);
}

void KomponenEksternal::Metode2()
{
    if (!dibuat_) buat();
    if (pengamat()) pengamat()(2);
}

}  // namespace gui
