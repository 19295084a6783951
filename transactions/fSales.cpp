#include "transactions/fSales.h"

fSales::fSales()
{
    ui.setupUi(this);
}
