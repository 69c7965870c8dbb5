// The dialog in which the user searches a list and picks one or several values for a field.
#pragma once

#include "foundation/data/pick_lists.h"
#include "platform/widgets/form.h"

namespace zumis {

class TFMisParam : public Dialog {
public:
    /// The values to choose from in order to narrow one column; no box is shown without any.
    struct PreFilter {
        QStringList choices;
        QString column;
    };

    /// `rows` is open. The list's target field and target control are taken as they are.
    TFMisParam(DataSet& rows, const PickList& list, const PreFilter& preFilter);

    /// Writes a value of the first column, by default the current one, into the target fields.
    void PickValue(QString value = {});

private:
    void addColumns();
    void connectControls();
    void applyFilter();
    Field& preFilterField() const;
    void collectCurrent();
    void closeAfter(const Handler& pick);

    void DBGSelDblClick();
    void PMSelRecClick();
    void BtnAllSelectClick();
    void btnMutiGetClick();
    bool FormKeyDown(const QKeyEvent& key);

    DataSet& rows_;
    const PickList list_;
    const QString preFilterColumn_;
    /// The box in which the user typed last; its tag is its column.
    const Edit* search_ = nullptr;

    Panel& Panel1 = add<Panel>("Panel1").banded();
    Label& Lpickup = add<Label>("Lpickup");
    Combo& CBPickup = add<Combo>("CBPickup").chars(14);
    std::array<Edit*, 4> searchBoxes_{&add<Edit>("LGoto0").tagged(0), &add<Edit>("LGoto1").tagged(1),
                                      &add<Edit>("LGoto2").tagged(2), &add<Edit>("LGoto3").tagged(3)};
    ListBox& LbMutilSelect = add<ListBox>("LbMutilSelect").lines(3);
    Button& BtnAllSelect = add<Button>("BtnAllSelect", "全選(F3)");
    Button& btnMutiGet = add<Button>("btnMutiGet", "多選取回(F5)");
    Grid& DBGSel = add<Grid>("DBGSel", rows_);
    Menu& PmSelect = add<Menu>("PmSelect");
    MenuItem& PMSelRec = PmSelect.item("PMSelRec", "選取此紀錄");
    Panel& collecting_ = add<Panel>("PnCollect");
    QSet<QString> collected_;
};

} // namespace zumis
