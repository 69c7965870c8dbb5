// The first month of a screw maker in Gangshan, typed into the real forms from the company's name to the
// backup. Every expected figure is worked out in the comment beside it. The tax is 5 % throughout.
#pragma once

#include "tests/support/report_catcher.h"
#include "tests/system/tour.h"

namespace zumis::test {

inline const QString wire = "W-1022A", washer = "WS-10", drillScrew = "SD-1025", tappingScrew = "TS-0816";
inline const QString wholesaler = "C001", builder = "C002";
inline const QString wireMill = "S001", processor = "S002", trader = "S003";
inline const QString initialPassword = "WELCOME";

class Month : public Tour {
protected:
    // The work, in month_work.cpp.
    void setUpTheCompany();
    void addTheUsers();
    void enterThePartners();
    void enterTheItems();
    void openTheBooks();
    void buyWire();
    void buyAndReturnParts();
    void haveScrewsMade();
    void quoteAndTakeTheOrder();
    void shipAndTakeBack();
    void sellWithAnInvoice();
    void billTheWholesaler();
    void collect();
    void payTheSuppliers();
    void cashTheCheque();
    void keepTheCashBook();
    void countTheStock();
    void bookTheMonthsEnd();
    void honourOurCheque();

    // The results, in month_test.cpp.
    void expectStock();
    void expectReceivablesAndPayables();
    void expectTrialBalance();
    void expectIncomeStatement();
    void expectBalanceSheet();
    void lookAtEveryForm();
    void chooseWhatTheFormsShow();
    void closeTheMonth();
    void backUpAndRestore();

    void onMarch(int day) { setToday({2024, 3, day}); }

private:
    FormDriver add(const QString& caption, const Entries& header) {
        return open(caption).press("BtnAdd").enter(header);
    }
    static Entries ordered(const QString& item, int quantity, int price) {
        return {{"ITEMNO", item}, {"ORDQTY", quantity}, {"ORDPRICE", price}};
    }
    static Entries goods(const QString& item, int quantity) {
        return {{"ITEMNO", item}, {"SHIPQTY", quantity}};
    }
    void post(FormDriver& form, const QString& button) {
        boxes.yes("傳票轉出OK");
        form.press(button);
    }
    void voucher(const QString& summary, const std::vector<Entries>& lines) {
        auto form = add("傳票作業", {});
        for (Entries line : lines) {
            line.push_back({"LEGRMK", summary});
            form.addLine(line);
        }
        form.press("BtnSav").close();
    }
    static std::string print(FormDriver& form, const QString& format, const QString& button = "BtnRfh") {
        ReportCatcher reports;
        form.enter({{"CBQRD", format}}).press(button);
        return reports.text();
    }
    /// The rows of the set behind a grid, as FormDriver::rows gives them.
    static QStringList rowsOf(FormDriver& form, const QString& grid, const QString& fields) {
        DataSet& set = *form.get<Grid>(grid).dataSet();
        QStringList found;
        set.forEach([&] {
            QStringList cells;
            for (const QString& field : fields.split(u','))
                cells << set[field].text();
            found << cells.join(u'|');
        });
        return found;
    }
};

} // namespace zumis::test
