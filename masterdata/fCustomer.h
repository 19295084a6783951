// The customer editor: lists, adds and changes the rows of Customer.
#pragma once

#include "masterdata/EditorMitra.h"
#include "ui_fCustomer.h"

class fCustomer : public EditorMitra<fCustomer, Ui::fCustomer> {
    Q_OBJECT
public:
    fCustomer();

private:
    qint64& idDimuat() override { return idCustomer; }
    qint64 idCustomer = 0;   // id_customer of the row loaded from the list; 0: a save adds
};

extern template class EditorMitra<fCustomer, Ui::fCustomer>;
