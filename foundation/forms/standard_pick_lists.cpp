// The lists of customers, suppliers, items, categories, employees and phrases that any form offers.
#include "foundation/forms/form_conventions.h"

#include "foundation/data/shared_data.h"
#include "foundation/routines.h"

namespace zumis {
namespace {

PickList partners(const QString& sql, const QString& numberCaption, const QString& nameCaption) {
    PickList list{sql, {numberCaption, nameCaption}};
    if (sql.contains("custtel", Qt::CaseInsensitive))
        list.captions << "地址"
                      << "TEL";
    return list;
}

PickList items(const QStringList& captions, const QString& categoryCaption) {
    return {.sql = session().gsSQLItemm,
            .captions = captions,
            .multiSelect = true,
            .preFilterLabel = categoryCaption,
            .preFilter = session().gsSQLIttype};
}

PickList phrases() {
    return {.sql =
                "select params0, params1  from jmisparad  where paramname like 'REMARK%' order by params1 ",
            .captions = {"片語", "排序"},
            .appendText = true,
            .multiSelect = true};
}

void pickInto(Input& box, PickList list) {
    list.target = &box.widget();
    if (box.editable())
        FDmPuB().ShowPickList(list);
}

} // namespace

void FormConventions::offer(Inputs boxes, void (*pick)(Input&)) {
    for (Input& box : boxes)
        box.pickWith([pick, &box] { pick(box); });
}

void FormConventions::A0edcuDblClick(Input& box) {
    pickInto(box, partners(session().gsSQLcustm, "客戶編號", "客戶名稱"));
}

void FormConventions::A0edsuppDblClick(Input& box) {
    pickInto(box, partners(session().gsSQLSuppm, "廠商編號", "廠商名稱"));
}

void FormConventions::A0edItemDblClick(Input& box) {
    pickInto(box, items({"產品編號", "產品類別", "品名"}, "產品類別"));
}

void FormConventions::A0edItno2DblClick(Input& box) {
    pickInto(box, {session().gsSQLIttype, {"產品類別"}});
}

void FormConventions::EdParamDblClick(Input& box) {
    pickInto(box, phrases());
}

void FormConventions::PickFieldValue(Field& field) {
    const QString label = field.displayLabel().toLower();
    const auto pick = [&](PickList list) {
        list.targetField = &field;
        FDmPuB().ShowPickList(list);
    };
    gpGetServerTime(false);
    if (label.contains("時間") && field.writable())
        field = session().gtnow;
    if (label.contains("品號") || label.contains("itemno")) {
        PickList list = items({"品號"}, "類別");
        list.newRow = true;
        pick(list);
    }
    if (label.contains("員工"))
        pick({"select empno ,empname from jhrempm where emplvdate= '8888/8/8' order by empno ",
              {"員工編號", "姓名"}});
    if (label.contains("客戶"))
        pick(partners(session().gsSQLcustm, "客戶編號", "名稱"));
    if (label.contains("廠商"))
        pick(partners(session().gsSQLSuppm, "廠商編號", "名稱"));
    if (label.contains("備註") || label.contains("摘要"))
        pick(phrases());
}

} // namespace zumis
