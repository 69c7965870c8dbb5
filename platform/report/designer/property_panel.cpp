/*
 * Builds a form whose rows show up where they suit the selection, and ties its editors to a Draft
 * in both directions. The rows are built once, in the constructor: creating an editor leaves its
 * loaders in loaders_, and row() takes them over together with the condition for showing the row.
 * refresh() then tests the conditions and runs the loaders of the rows that apply. The other way,
 * an editor's signal passes through apply() to a property's setter, which changes the selected
 * items or the current band in the draft.
 */
#include "platform/report/designer/property_panel.h"

#include "platform/io/files.h"
#include "platform/widgets/dialogs.h"

#include <QFontDatabase>
#include <QFormLayout>

namespace zumis::report {

using enum ItemKind;
using enum BandKind;

// Reads the member from the first selected item and writes it to the whole selection, with `name`
// as the gesture. The lambdas keep the pointer and not the characters, so `name` must outlive the
// panel, as a string literal does. The getter needs a selection; forItems() sees to that before a
// loader runs.
template <class T>
PropertyPanel::Property<T> PropertyPanel::of(T Item::*member, const char* name) {
    return {
        [=, this] { return item().*member; },
        [=, this](const T& value) { draft_.changeItems([&](Item& item) { item.*member = value; }, name); }};
}

// The same for the current band. The getter indexes the bands with currentBand(), so it must not
// run while that is -1; forBands() checks this first.
template <class T>
PropertyPanel::Property<T> PropertyPanel::of(T Band::*member, const char* name) {
    return {
        [=, this] { return band().*member; },
        [=, this](const T& value) { draft_.changeBand([&](Band& band) { band.*member = value; }, name); }};
}

// Turns an enumeration into the index of a combo box and back by a plain cast. The choices must
// therefore stand in the order of the enumeration's values: picking the third one writes T(2).
template <class T>
PropertyPanel::Property<int> PropertyPanel::numbered(Property<T> property) {
    return {[=] { return int(property.get()); }, [=](int index) { property.set(T(index)); }};
}

PropertyPanel::PropertyPanel(Draft& draft, const Catalog& catalog)
    : draft_(draft), catalog_(catalog), heading_(new QLabel), form_(new QFormLayout) {
    heading_->setStyleSheet("font-weight: bold");
    form_->setVerticalSpacing(4);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading_);
    layout->addLayout(form_);
    layout->addStretch();
    addItemRows();
    addLookRows();
    addBandRows();
    // Hides the rows that do not apply before the panel is first shown.
    refresh();
}

void PropertyPanel::addItemRows() {
    // `name` is used twice, as the widget's object name and as the gesture that joins successive
    // keystrokes into one undo step.
    const auto text = [&](const char* name, QString Item::*member, const QStringList& offers,
                          const QString& hint = {}) {
        return textEditor(name, of(member, name), offers, hint);
    };
    row("內容", forItems({Text, Rich, ItemKind::Picture, Barcode, QrCode}), {contentEditor()});
    row("格式", forItems({Text}),
        {text("mask", &Item::mask, {"#,##0", "#,##0.00", "#,##0.####", "#,###", "yyyy/mm/dd", "mm/dd"},
              "與畫面相同")});
    row("圖片", forItems({ItemKind::Picture}),
        {button("choosePicture", "選擇圖檔…", [this] { choosePicture(); }),
         button("clearPicture", "清除", [this] { of(&Item::picture, "").set({}); })});
    row("名稱", forItems({ItemKind::Picture}),
        {text("name", &Item::name,
              {"qrlogo_c", "qrlogo_e", "drawimg", "draw2img", "d_drawimg", "d_drawimg2", "d_drawimg3",
               "d_barcode", "d_barcode2", "d_barcode3", "d_qrcode", "d_qrcode2"},
              "由程式填入的圖")});
    // The symbology is itself a number, the position in this list, so it needs no numbered().
    // Reordering the choices would change what existing formats mean.
    row("種類", forItems({Barcode}),
        {choiceEditor("symbology", of(&Item::symbology, ""),
                      {"Code 128", "Code 39", "Code 39 全字元", "EAN-128", "EAN-13"}),
         flagEditor("caption", of(&Item::caption, ""), "印出文字")});
    // moveLeft and moveTop shift the item and keep its size, whereas QRectF's setLeft and setTop
    // would hold the far edge and change the size.
    row("左、上", forItems(),
        {geometryEditor("x", &QRectF::left, &QRectF::moveLeft),
         geometryEditor("y", &QRectF::top, &QRectF::moveTop)});
    row("寬、高", forItems(),
        {geometryEditor("width", &QRectF::width, &QRectF::setWidth),
         geometryEditor("height", &QRectF::height, &QRectF::setHeight)});
    row("列印條件", forItems(), {text("condition", &Item::condition, {}, "一律列印")});
    row("處理程序", forItems({Text}), {text("hook", &Item::hook, {}, "無")});
}

void PropertyPanel::addLookRows() {
    const auto lettered = forItems({Text, Rich});
    const auto flag = [&](const char* name, bool Item::*member, const QString& caption) {
        return flagEditor(name, of(member, ""), caption);
    };
    // A size of 0 means that the item follows the report's font size, so that size is shown
    // instead: with a report at 12 pt, an item of size 0 reads 12. Entering a number gives the
    // item a size of its own.
    const Property<double> size{[this] { return item().size > 0 ? item().size : draft_.format().fontSize; },
                                of(&Item::size, "size").set};
    row("字型", lettered,
        {textEditor("font", of(&Item::font, "font"), QFontDatabase::families(), "同整張報表"),
         numberEditor("size", size, 2, 200, " pt")});
    row("", lettered,
        {flag("bold", &Item::bold, "粗體"), flag("italic", &Item::italic, "斜體"),
         flag("underline", &Item::underline, "底線")});
    row("對齊", forItems({Text}),
        {choiceEditor("align", numbered(of(&Item::align, "")), {"自動", "靠左", "置中", "靠右"}),
         choiceEditor("valign", numbered(of(&Item::valign, "")), {"垂直置中", "靠上", "靠下"})});
    row("太長時", lettered,
        {choiceEditor("fit", numbered(of(&Item::fit, "")), {"縮小字體", "在框內換行", "換行並加高"})});
    // The line or text colour always has a value, so it gets no entry for none; the fill below
    // does.
    row("顏色", forItems({Text, Rich, Line, Box}), {colorEditor("color", of(&Item::color, ""), false)});
    row("底色", forItems({Text, Rich, Box}), {colorEditor("fill", of(&Item::fill, ""), true)});
    row("框線", forItems({Text, Rich, ItemKind::Picture, Barcode, QrCode}),
        {sideEditor("left", LeftSide, "左"), sideEditor("top", TopSide, "上"),
         sideEditor("right", RightSide, "右"), sideEditor("bottom", BottomSide, "下")});
    row("線寬", forItems(),
        {numberEditor("pen", of(&Item::pen, "pen"), 0, 20), flag("dashed", &Item::dashed, "虛線")});
}

void PropertyPanel::addBandRows() {
    // Here the hint comes before the offers, the reverse of the helper in addItemRows().
    const auto text = [&](const char* name, QString Band::*member, const QString& hint,
                          const QStringList& offers = {}) {
        return textEditor(name, of(member, name), offers, hint);
    };
    const auto flag = [&](const char* name, bool Band::*member, const QString& caption) {
        return flagEditor(name, of(member, ""), caption);
    };
    const auto rows = forBands({Detail, SubDetail});
    const auto starts = forBands({ColumnHeader, GroupHeader, Detail, SubDetail, Summary});
    row("高度", forBands(), {numberEditor("bandHeight", of(&Band::height, "bandHeight"), 0, 2000)});
    row("資料集", forBands({ColumnHeader, GroupHeader, Detail, SubDetail, GroupFooter}),
        {text("set", &Band::set, {}, catalog_.setNames())});
    row("所屬明細", forBands({SubDetail}),
        {text("master", &Band::master, "上一個明細", catalog_.setNames())});
    row("分組依據", forBands({GroupHeader, GroupFooter}),
        {text("groupBy", &Band::groupBy, "不分組，例：CUSTNO")});
    row("列印條件", forBands(), {text("bandCondition", &Band::condition, "一律列印")});
    row("篩選", rows, {text("where", &Band::where, "全部，例：AMT <> 0")});
    row("空白列條件", rows, {text("blank", &Band::blank, "無")});
    row("補空白列數", rows, {text("pad", &Band::pad, "例：10 - rows(qDtl)")});
    row("", starts, {flag("newPage", &Band::newPage, "從新的一頁開始")});
    row("", starts, {flag("resetPage", &Band::resetPage, "從新的一頁開始並重編頁碼")});
    row("", forBands({GroupHeader, Detail, SubDetail}), {flag("repeat", &Band::repeat, "換頁後再印一次")});
    row("", forBands({GroupFooter, Summary}), {flag("atBottom", &Band::atBottom, "印在頁面底部")});
}

// No kinds means any kind. The first selected item alone decides, so with a text and a line
// selected the rows follow whichever comes first, while edits go to both. The selection is tested
// first because item() may not be called without one.
std::function<bool()> PropertyPanel::forItems(std::vector<ItemKind> kinds) {
    return [=, this] {
        return !draft_.selection().empty() && (kinds.empty() || std::ranges::count(kinds, item().kind));
    };
}

// Asks for an empty selection, so band rows and item rows are never visible together. The test for
// -1 has to come before band().
std::function<bool()> PropertyPanel::forBands(std::vector<BandKind> kinds) {
    return [=, this] {
        return draft_.selection().empty() && draft_.currentBand() >= 0 &&
               (kinds.empty() || std::ranges::count(kinds, band().kind));
    };
}

// The editors are arguments and thus built before this body runs, so loaders_ holds exactly their
// loaders; the exchange empties it for the next row. Form rows must be added here and nowhere
// else, since refresh() uses the same index for rows_ and form_.
void PropertyPanel::row(const QString& label, std::function<bool()> applies,
                        const std::vector<QWidget*>& editors) {
    auto* holder = new QWidget;
    auto* line = new QHBoxLayout(holder);
    line->setContentsMargins({});
    for (QWidget* editor : editors)
        line->addWidget(editor, 1);
    form_->addRow(new QLabel(label), holder);
    rows_.push_back({std::move(applies), std::exchange(loaders_, {})});
}

void PropertyPanel::refresh() {
    // Stays on until the function returns, so that nothing the loaders set is written back to the
    // draft.
    const QScopedValueRollback loading(loading_, true);
    const size_t count = draft_.selection().size();
    // The captions are looked up by the number of the kind, so their lists must follow the order
    // of the enumerations.
    heading_->setText(count > 1                   ? QString("%1 個項目").arg(count)
                      : count == 1                ? itemCaptions()[int(item().kind)]
                      : draft_.currentBand() >= 0 ? "區段：" + bandCaptions()[int(band().kind)]
                                                  : "尚未選取任何項目");
    for (size_t i = 0; i < rows_.size(); ++i) {
        // Loaders of a row that does not apply are skipped, not merely hidden: they would read an
        // item or a band that may not exist.
        const bool applies = rows_[i].applies();
        form_->setRowVisible(int(i), applies);
        if (applies)
            for (const auto& load : rows_[i].loaders)
                load();
    }
}

void PropertyPanel::choosePicture() {
    const QString path = dialogs().openFile("選擇圖檔", {}, "圖檔 (*.png *.jpg *.jpeg *.bmp *.dxf)");
    if (path.isEmpty())
        return;
    // The bytes are checked before they reach the draft, so an Error on the way shows a message
    // and leaves the former picture in place.
    try {
        const QByteArray bytes = readWholeFile(path);
        // The shift binds tighter than the comparison: the limit is 4 << 20 = 4194304 bytes, and a
        // file of exactly that size passes.
        if (bytes.size() > 4 << 20)
            throw Error("圖檔太大，請使用 4 MB 以下的圖檔");
        zumis::Picture::fromData(bytes);
        of(&Item::picture, "").set(bytes);
    } catch (const Error& error) {
        dialogs().message("Warning", error.message());
    }
}

} // namespace zumis::report
