#include "shell/admin/settings/parameter_forms.h"

#include "foundation/data/shared_data.h"
#include "foundation/routines.h"

namespace zumis {

TFMisParamEdit::TFMisParamEdit()
    : TFA0("FMisParamEdit", "參數檔管理作業"), ParameterDesign(*this, FDmPuB().MtBAR) {
    CBParamName.onSelect = [this] { CBParamNameSelect(); };
    DBGrid2.onDblClick = [this] { DBGrid2DblClick(); };
}

void TFMisParamEdit::FormCreate() {
    TFA0::FormCreate();
    DetailRequired = false;
    GPAddComboBox(CBParamName, "jmisparam", "paramname");
}

void TFMisParamEdit::CBParamNameSelect() {
    if (Editing)
        CBParamName.setText(qMain["PARAMNAME"].text());
    requery();
    if (qMain["PARAMNAME"].text() == "[HR]PLUSCUT_其他津貼與扣款" && qDtl.isEmpty())
        addAllowanceRows();
}

void TFMisParamEdit::addAllowanceRows() {
    BtnMdfClick();
    for (int n = 1; n <= 6; ++n)
        for (const char* pattern : {"津貼%1&plus%1name", "扣款%1&cut%1name"})
            qDtl.appendRow({{"PARAMS0", QString(pattern).arg(n)}});
}

void TFMisParamEdit::QMainBeforeOpen() {
    TFA0::QMainBeforeOpen();
    qMain.setParam("paramname", CBParamName.text());
}

void TFMisParamEdit::QMainAfterScroll() {
    TFA0::QMainAfterScroll();
    qDtl.openWith({qMain["PARAMNAME"]});
    showTitledColumns();
}

void TFMisParamEdit::showTitledColumns() {
    for (int i = 0; i < std::ssize(editors); ++i) {
        const QString title = qMain[columnName(i)].text();
        Field& field = qDtl[columnName(i)];
        field.label = title;
        field.visible = !title.isEmpty();
        titles[i]->setText(title);
        titles[i]->setVisible(field.visible);
        editors[i]->widget().setVisible(field.visible);
        gpSetGridColTitle(DBGrid1, field.name());
        gpSetGridColTitle(DBGrid2, field.name());
    }
}

void TFMisParamEdit::QDtlNewRecord() {
    TFA0::QDtlNewRecord();
    qDtl["PK_PARAM"] = gfGenId();
    qDtl["PARAMNAME"] = qMain["PARAMNAME"];
}

void TFMisParamEdit::DBGrid2DblClick() {
    if (!qDtl.isEmpty())
        FDmPuB().AddBarLabel({qDtl["PARAMS0"], qDtl["PARAMS1"], qDtl["PARAMS2"], qDtl["PARAMS3"]},
                             {.bar = 0, .more = {1, 2, 3, -1, -1}});
}

TFMisRmkEdit::TFMisRmkEdit() : TFA0("FMisRmkEdit", "片語檔編輯"), PhraseDesign(static_cast<TFA0&>(*this)) {}

void TFMisRmkEdit::BtnAddClick() {
    TFA0::BtnAddClick();
    MGrid.selectFirstColumn();
    MGrid.focus();
}

void TFMisRmkEdit::QMainNewRecord() {
    TFA0::QMainNewRecord();
    qMain["PK_PARAM"] = gfGenId();
    qMain["PARAMNAME"] = "REMARK_片語檔";
}

} // namespace zumis
