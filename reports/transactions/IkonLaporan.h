// The two row images of the transaction report windows' lists: a green
// shopping basket (also the windows' icon) and a page with a bulleted list.
#pragma once

#include <QIcon>

namespace IkonLaporan {

QIcon Keranjang();
QIcon Halaman();

}  // namespace IkonLaporan
