// The layout of 庫存狀況查詢.
#pragma once

#include "forms/base/query_form_design.h"

namespace zumis {

class StatusDesign {
    // Has to come first, because the initialisers below use it.
    QueryFormDesign& form;

public:
    StatusDesign(QueryFormDesign& form, DataSet& stock);

    Edit& Ed0Itno = form.add<Edit>("Ed0Itno").chars(16);
    Edit& Ed0itname = form.add<Edit>("Ed0itname").chars(18);
    Combo& CB0Ittype = form.add<Combo>("CB0Ittype").chars(14);
    Edit& Ed0ItPlace = form.add<Edit>("Ed0ItPlace").chars(10);
    Edit& Ed0Desc = form.add<Edit>("Ed0Desc").chars(16);
    // The last two options compare different figures with the safety stock. With 100 in stock, 75
    // available and a safety stock of 80, an item meets the last option but not the one before it.
    RadioGroup& RGQty = form.add<RadioGroup>("RGQty", "",
                                             QStringList{"全部", "目前庫存>0", "目前庫存=0", "目前庫存<0",
                                                         "目前庫存<安全庫存", "可用庫存<安全庫存"});
    // The captions start with the movement letters O, J, K and D; a return to stock, R, is not
    // among the choices.
    RadioGroup& RGIoType =
        form.add<RadioGroup>("RGIoType", "", QStringList{"O領出", "J調整加", "K調整減", "D報廢"});
    Button& BtnSendToItio = form.add<Button>("BtnSendToItio", "勾選轉庫存調整單", "send");
};

} // namespace zumis
