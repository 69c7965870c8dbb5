// The whole program with a few partners and items to trade.
#pragma once

#include "tests/driver/program_test.h"

namespace zumis::test {

/// C1 buys at list prices with tax added on batch invoices, and closes its months on the 25th. S1 is a
/// supplier. BOLT lists at 25 and NUT at 4; a KIT is two bolts and three nuts. Nothing is in stock.
class TradingTest : public ProgramTest {
protected:
    TradingTest() {
        insert("jsacustm", {{"custno", "C1"},
                            {"custname", "大同機械股份有限公司"},
                            {"custnames", "大同機械"},
                            {"custtype", "0"},
                            {"custpay", 25},
                            {"invotype", "批次外加"},
                            {"custadd", "台中市西屯區工業一路1號"},
                            {"custtel1", "04-23590001"},
                            {"custid", "12345678"},
                            {"custcontact", "陳小姐"}});
        insert("jsacustm", {{"custno", "S1"},
                            {"custnames", "中鋼"},
                            {"custtype", "C"},
                            {"custpay", 31},
                            {"apaccno", "5101"}});
        addItem("BOLT", "六角螺栓 M8x30", 25);
        addItem("NUT", "螺帽 M8", 4);
        addItem("KIT", "螺栓組", 0);
        addComponent("KIT", "BOLT", 2);
        addComponent("KIT", "NUT", 3);
    }

    void addItem(const QString& itemNo, const QString& name, Currency price) {
        insert(
            "jsaitemm",
            {{"itemno", itemNo}, {"itname", name}, {"itunit", "PCS"}, {"itprice", price}, {"itthisqty", 0}});
    }
    void addComponent(const QString& parent, const QString& component, Currency ratio) {
        const Value key = scalar("select gen_id(mis_sno, 1) from rdb$database");
        insert("jpcitpcnamed", {{"pk_itpcname", key},
                                {"itemno", parent},
                                {"itpathserno", key},
                                {"subitemno", component},
                                {"u_ratio", ratio}});
    }
    /// Deletes the record that the form shows, answering the password prompt and the question.
    void deleteRecord(FormDriver& form) {
        boxes.type("登入密碼", "pw").yes("確定要刪除本筆資料");
        form.press("BtnDlt");
    }
    void cancel(FormDriver& form) {
        boxes.yes("確定要取消本筆資料");
        form.press("BtnCnl");
    }
};

} // namespace zumis::test
