#include "transactions/fSupply.h"

fSupply::fSupply()
{
    ui.setupUi(this);
}
