/*
 * Sets up the messages form: the main query, two grids with the same columns and the panes for
 * message and reply. The controls already exist as members when the constructor runs, so it only
 * configures them and places them on the form's pages. Both grids and both memos work on qMain, so
 * they share its current record.
 */
#include "forms/shell/admin/message_design.h"

namespace zumis {

using namespace ui;

MessageDesign::MessageDesign(EditFormDesign& form) : form(form) {
    form.qMain.setSql("shell/admin/messages.sql");
    form.qMain.tag = 1;
    form.QQ1.hidden().tagged(-1);
    form.La0.hide();
    // Shows only whether there is an attachment: an empty field gives a blank cell, any other
    // content gives 有.
    form.qMain.declare("ATTACH").onGetText = [](const Field& file) { return file.isEmpty() ? "" : "有"; };

    // Has no year, so times a year apart look the same in the grids.
    const QString moment = "mm/dd hh:mm";
    for (Grid* grid : {&MGrid, &DBGList})
        grid->hinted("訊息").design({{"MTYPE", "類別", 5},
                                     {"fromemp", "送訊人", 9},
                                     {"toemp", "收訊人", 9},
                                     {"cfmdt", "確認時間", 11, moment},
                                     {"senddt", "送訊時間", 11, moment},
                                     {"msg", "訊息", 46},
                                     {"ATTACH", "附加檔案", 8},
                                     {"CFMMSG", "回覆信息", 34},
                                     {"REPLYCFMDT", "回覆確認", 11, moment}});

    // Most of the time they are disabled, and still there to be read.
    for (Memo* memo : {&DBMsg, &DBReply}) {
        // This is a copy, so the change takes effect only through setPalette below.
        QPalette palette = memo->palette();
        palette.setColor(QPalette::Disabled, QPalette::Text, palette.color(QPalette::Active, QPalette::Text));
        memo->setPalette(palette);
    }
    CBLbUser.setFixedWidth(260);
    CBLbUser.setFlow(QListView::LeftToRight);
    CBLbUser.setWrapping(true);
    // Cells 116 wide fit twice into the 260 of the list (232), and a third would need 348, so
    // names wrap into two columns.
    CBLbUser.setGridSize({116, 24});
    const Bound main(form, form.qMain);
    form.PnOwnButtons.setContent(BitBtn3);
    form.Ts1.setContent(Column{
        Grow{MGrid, 3},
        Grow{Row{Column{"收訊人", CBLbUser},
                 Grow{Column{"訊息", DBMsg, Row{btnattach, bFilesaveas, Stretch{}},
                             Row{btnrcvcfm, "收訊人收訊確認時間", main.text("CFMDT").chars(12), Stretch{}}}},
                 Grow{Column{
                     "收訊人回覆訊息:", DBReply,
                     Row{btnreplycfm, "送訊人回覆確認時間", main.text("REPLYCFMDT").chars(12), Stretch{}}}}},
             2}});
    form.PnQry.setContent(Row{"送訊日期（之後）", dt00, uncfm, Stretch{}});
    form.TabNewQy.setContent(Grow{DBGList});
}

} // namespace zumis
