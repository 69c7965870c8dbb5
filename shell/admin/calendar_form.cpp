/*
 * Edits the factory calendar, one row per day with a day type and hours. The list starts at the
 * date in dt00, which QMainBeforeOpen hands to the query, and changing that date reads it again.
 * Adding a year writes straight to the database through qDtl and then reloads, while the bulk
 * delete and the hours update work on the rows loaded in qMain.
 */
#include "shell/admin/calendar_form.h"

#include "foundation/routines.h"

namespace zumis {
namespace {

constexpr int daysListedBack = 80;
constexpr int daysAdded = 365;

bool isFixedHoliday(QDate day) {
    // The semicolons on both sides force a whole match; without them "10/1" would be found inside
    // "10/10".
    return QString(";1/1;1/2;2/28;4/4;5/1;10/10;").contains(u';' + formatDate("m/d", day) + u';');
}

} // namespace

TFMisDateEdit::TFMisDateEdit()
    : TFA0("FMisDateEdit", "廠曆管理作業"), CalendarDesign(static_cast<TFA0&>(*this)) {
    qMain.onCalcFields = [this] { qMain["WEEKDAY"] = gfWeekDayChar(qMain["MISDT"].date()); };
    dt00.onChange = [this] { requery(); };
    BtnAdd365.onClick = [this] { BtnAdd365Click(); };
    BtnDelNextAll.onClick = [this] { BtnDelNextAllClick(); };
    UpPayHr.onClick = [this] { UpPayHrClick(); };
    MGrid.onCellStyle = [this](const GridColumn& column, CellStyle& style) {
        MGridDrawColumnCell(column, style);
    };
}

QString TFMisDateEdit::DayType(QDate day) {
    // The weekend is decided first, so a holiday falling on it keeps R or N and moves to Monday:
    // with 10/10 on a Saturday, that day is R and Monday 10/12 is H.
    if (day.dayOfWeek() >= Qt::Saturday)
        return day.dayOfWeek() == Qt::Sunday ? "N" : "R";
    const bool makesUpForWeekend =
        day.dayOfWeek() == Qt::Monday && (isFixedHoliday(day.addDays(-1)) || isFixedHoliday(day.addDays(-2)));
    return isFixedHoliday(day) || makesUpForWeekend ? "H" : "Y";
}

void TFMisDateEdit::FormCreate() {
    TFA0::FormCreate();
    dt00.setDate(today().addDays(-daysListedBack));
}

void TFMisDateEdit::QMainBeforeOpen() {
    TFA0::QMainBeforeOpen();
    qMain.setParam("misdt", dt00.date());
}

// The question comes first, so that No costs none of the changes made by hand before.
void TFMisDateEdit::BtnAdd365Click() {
    requireRight(AddRight);
    qMain.open();
    qMain.settle();
    if (!gfConfirm("Y:確定新增一年 N:取消新增"))
        return;
    CommitEdit(false);
    requery();
    QDate day = dt00.date();
    // Starts on the day after the latest one listed, or at dt00 if that is later, so that listed
    // days are not added twice.
    qMain.forEach([&] { day = std::max(day, qMain["MISDT"].date().addDays(1)); });
    db::UnitOfWork year(TR1);
    for (const QDate end = day.addDays(daysAdded); day < end; day = day.addDays(1)) {
        qDtl.setParam("misdt", day);
        qDtl.setParam("wkday", DayType(day));
        // The 31st gets 0 paid hours unless CBPay31 is checked; its due hours stay the same.
        qDtl.setParam("paid", day.day() == 31 && !CBPay31.isChecked() ? 0 : SpWkHr.value());
        qDtl.setParam("due", SpWkHr.value());
        qDtl.execute();
    }
    year.commit();
    requery();
}

void TFMisDateEdit::BtnDelNextAllClick() {
    // Kept as a value, since the loop moves the current row away from the chosen one.
    const Value first = qMain["MISDT"];
    if (qMain.isEmpty() || !gfConfirm("確定刪除大於(含)" + first.text() + "之所有紀錄嗎？"))
        return;
    SetSetsReadOnly(false);
    const DataSet::Frozen frozen(qMain);
    // Runs from the end, so that a removal does not shift the rows still to be visited.
    for (int row = qMain.recordCount() - 1; row >= 0; --row) {
        qMain.goTo(row);
        if (qMain["MISDT"].value() >= first)
            qMain.remove();
    }
    qMain.last();
    SavedKey = qMain["MISDT"];
}

void TFMisDateEdit::UpPayHrClick() {
    if (qMain.isEmpty() || !gfConfirm("確定更新(含)" + qMain["MISDT"].text() +
                                      "以後的所有『計薪工時*2』之值= " + SpWkHr.inputText() + " 嗎？"))
        return;
    SetSetsReadOnly(false);
    const int first = qMain.rowIndex();
    qMain.changeEach([&] {
        // Goes by position in the list, from the chosen row down. Rows holding 0 keep it, so
        // unpaid days do not become paid.
        if (qMain.rowIndex() >= first && qMain["DTINT1"].integer() != 0)
            qMain["DTINT1"] = SpWkHr.value();
    });
    SavedKey = qMain["MISDT"];
    BtnSavClick();
}

void TFMisDateEdit::MGridDrawColumnCell(const GridColumn& column, CellStyle& style) {
    const auto isOff = [&](const QString& type) { return qMain[type].text() != "Y"; };
    // A row is coloured whole only if the day is off for both groups. With WKDAY H and FGWKDAY Y,
    // just the WKDAY cell is.
    if ((isOff("WKDAY") && isOff("FGWKDAY")) || (column.field.endsWith("WKDAY") && isOff(column.field)))
        style = {.background = QColor(0xff, 0xd9, 0xd6), .text = QColor(0xc0, 0x00, 0x00)};
}

} // namespace zumis
