// The layout of the messages form.
#pragma once

#include "forms/base/edit_form_design.h"
#include "platform/widgets/check_list.h"

namespace zumis {

class MessageDesign {
    EditFormDesign& form;

public:
    explicit MessageDesign(EditFormDesign& form);

    Grid& MGrid = form.add<Grid>("MGrid", form.qMain);
    CheckList& CBLbUser = form.add<CheckList>("CBLbUser");
    Memo& DBMsg = form.add<Memo>("DBMsg").bind(form.qMain, "MSG");
    Memo& DBReply = form.add<Memo>("DBReply").bind(form.qMain, "CFMMSG");
    Button& btnattach = form.add<Button>("btnattach", "附加檔案", "open");
    Button& bFilesaveas = form.add<Button>("bFilesaveas", "另存新檔", "save");
    Button& BitBtn3 = form.add<Button>("BitBtn3", "全部確認(收訊)", "ok");
    /// The tag of each is the index of the field that it stamps.
    Button& btnrcvcfm = form.add<Button>("btnrcvcfm", "收訊人收訊確認", "ok").tagged(3);
    Button& btnreplycfm = form.add<Button>("btnreplycfm", "送訊人回覆確認", "ok").tagged(7);

    DatePicker& dt00 = form.add<DatePicker>("dt00").tagged(2);
    CheckBox& uncfm = form.add<CheckBox>("uncfm", "只查未確認之訊息");
    Grid& DBGList = form.add<Grid>("DBGList", form.qMain);
};

} // namespace zumis
