// Layouts that read like the screen:
//
//   page.setContent(Column{
//       Fields{{"客戶編號", main.edit("CUSTNO").chars(10), main.text("CUSTNAMES"), "出貨日",
//       main.date("SHIPDT")},
//              {"備註", main.edit("SMRMK")}},
//       Row{BtnSum, Stretch{}, BtnPost},
//       Grow{grid}});
//
// A text becomes the label of the control after it, and of that control's field when it has none.
#pragma once

#include "platform/widgets/controls.h"
#include "platform/widgets/inputs.h"

namespace zumis::ui {

class Item {
public:
    Item(const char* caption) : Item(QString(caption)) {}
    Item(const QString& caption) : kind_(Kind::Caption), caption_(caption) {}
    Item(QWidget& widget) : kind_(Kind::Widget), widget_(&widget) {}

    /// Adds this to the end of the container's vertical layout, making the labels in `owner`.
    void addTo(QWidget& container, ComponentOwner& owner, int margin) const;

protected:
    enum class Kind { Caption, Widget, Row, Column, Fields, Stretch, Split, Group };
    explicit Item(Kind kind, std::vector<Item> children = {}) : kind_(kind), children_(std::move(children)) {}

    Kind kind_;
    QString caption_;
    QWidget* widget_ = nullptr;
    std::vector<Item> children_;
    int stretch_ = 0;
    bool vertical_ = false;

private:
    friend class Builder;
};

struct Row : Item {
    Row(std::initializer_list<Item> items) : Item(Kind::Row, items) {}
};

struct Column : Item {
    Column(std::initializer_list<Item> items) : Item(Kind::Column, items) {}
};

/// Labels and controls in aligned columns. Each text starts a new pair of columns, the controls up to the
/// next text share its cell, and the last cell of a short row runs to the right edge. "" leaves a label out.
/// The spare room goes to the columns whose controls can grow, and beyond the last pair when none can.
struct Fields : Item {
    Fields(std::initializer_list<Row> rows) : Item(Kind::Fields, {rows.begin(), rows.end()}) {}
};

/// Empty space that takes what is left.
struct Stretch : Item {
    Stretch() : Item(Kind::Stretch) { stretch_ = 1; }
};

/// Gives an item a share of the spare room in its row, column or split.
struct Grow : Item {
    explicit Grow(const Item& item, int share = 1) : Item(item) { stretch_ = share; }
};

/// Side by side, with a handle between them; the shares come from Grow.
struct Split : Item {
    Split(std::initializer_list<Item> items) : Item(Kind::Split, items) {}
};

struct SplitDown : Split {
    SplitDown(std::initializer_list<Item> items) : Split(items) { vertical_ = true; }
};

/// A frame with a title.
struct Group : Item {
    Group(const QString& title, const Item& content) : Item(Kind::Group, {content}) { caption_ = title; }
};

/// Makes the controls of one data set's fields. They have no names: a form reaches them by Form::inputOf.
class Bound {
public:
    Bound(ComponentOwner& owner, DataSet& set) : owner_(owner), set_(set) {}

    Edit& edit(const QString& field) const { return owner_.add<Edit>({}).bind(set_, field); }
    /// Shown, not edited.
    Edit& text(const QString& field) const { return edit(field).displayOnly(); }
    DatePicker& date(const QString& field) const { return owner_.add<DatePicker>({}).bind(set_, field); }
    Memo& memo(const QString& field) const { return owner_.add<Memo>({}).bind(set_, field); }
    PictureBox& picture(const QString& field) const { return owner_.add<PictureBox>({}).bind(set_, field); }
    Combo& combo(const QString& field, const QStringList& items = {}) const {
        return owner_.add<Combo>({}, items).bind(set_, field);
    }
    CheckBox& check(const QString& field, const QString& caption) const {
        return owner_.add<CheckBox>({}, caption).bind(set_, field);
    }
    RadioGroup& radios(const QString& field, const QString& caption, const QStringList& items,
                       int columns = 0) const {
        return owner_.add<RadioGroup>({}, caption, items, -1, columns).bind(set_, field);
    }

private:
    ComponentOwner& owner_;
    DataSet& set_;
};

/// Makes Tab follow the layouts below `root` in reading order.
void orderTabs(QWidget& root);

} // namespace zumis::ui
