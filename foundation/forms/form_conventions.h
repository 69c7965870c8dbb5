// The habits that edit, query and scan forms share: rights, pick lists, search panels, reports and help.
#pragma once

#include "forms/base/bar_form_design.h"

namespace zumis {

/// Lets `more` run after, or before, what a handler does already.
void runAfter(Handler& handler, Handler more);
void runBefore(Handler& handler, Handler more);

/// A database error in the user's words, with who met it and when, the server's codes and the statement.
QString errorLogText(const Error& error, const Value& moment);

using Inputs = std::initializer_list<std::reference_wrapper<Input>>;

class FormConventions {
public:
    /// The rights string that the menu handed to this form: add, modify and delete flags, "&&", hidden items.
    const QString& rights() const { return rights_; }
    enum Right { AddRight, ChangeRight, DeleteRight };
    /// An empty rights string restricts nothing, and neither does diagnostics mode.
    bool hasRight(Right right) const;
    /// Refuses with "權限不足 無法進行修改".
    void requireRight(Right right) const;

    // Pick lists. Each runs on a double click and on F1, and puts the choice into the box.
    void offerCustomers(Inputs boxes) const { offer(boxes, &FormConventions::A0edcuDblClick); }
    void offerSuppliers(Inputs boxes) const { offer(boxes, &FormConventions::A0edsuppDblClick); }
    void offerItems(Inputs boxes) const { offer(boxes, &FormConventions::A0edItemDblClick); }
    void offerCategories(Inputs boxes) const { offer(boxes, &FormConventions::A0edItno2DblClick); }
    void offerPhrases(Inputs boxes) const { offer(boxes, &FormConventions::EdParamDblClick); }
    static void A0edcuDblClick(Input& box);
    static void A0edsuppDblClick(Input& box);
    static void A0edItemDblClick(Input& box);
    static void A0edItno2DblClick(Input& box);
    static void EdParamDblClick(Input& box);
    /// Opens each list whose key word the field's label holds: 時間, 品號, 員工, 客戶, 廠商, 備註, 摘要.
    static void PickFieldValue(Field& field);

    /// Makes Enter in the panel's boxes, and a double click on the panel, press Query. Handlers that the
    /// form has set itself stay.
    void searchFrom(Panel& panel);
    void A0QyPanelDblClick(Panel& panel);
    void A0EdQyKeyPress(Input& box);
    /// Sets a search range to the last `giQyDateRange` days.
    static void showRecentDays(DatePicker& from, DatePicker& to);
    static QDate firstRecentDay();

    /// The chosen report format; empty when there is none.
    QString reportName() const;
    void BtnHlpClick();

protected:
    explicit FormConventions(BarFormDesign& form);
    virtual ~FormConventions() = default;

    /// The steps of creation and of closing that concern the main window.
    void takeOverMainWindow();
    void leaveMainWindow();
    void slideFormIn();
    /// Applies the rights string and the conventions to every component, in the order of creation.
    void setUpComponents(Button& printButton);
    virtual void setUpGrid(Grid& grid);
    /// Whether the rights string may hide this button by its caption.
    virtual bool hidesByCaption(Button& /*button*/) const { return true; }
    /// Runs the chosen format, with the company data and the report variables loaded meanwhile.
    void printChosenFormat(Button& printButton);
    /// Whether F2 in the report combo counts.
    bool recordsChoiceOnF2 = true;

    /// The grid that the pop-up menu was opened on.
    Grid* menuGrid() const;
    virtual void ppmu1Popup();

private:
    static void offer(Inputs boxes, void (*pick)(Input&));
    bool CBQRDKeyDown(const QKeyEvent& key);
    void runReport(int action);
    void wireGridMenu();

    BarFormDesign& form_;
    QString rights_;
};

} // namespace zumis
