/*
 * Prepares one component of a form according to its type, the session's options and the form's
 * rights string. SetupComponent tries the types in turn and hands the component to the first that
 * fits; other types are left alone. Rights are matched as text, with a different notation for
 * fields, labels and pages.
 */
#include "foundation/data/component_setup.h"

#include "foundation/routines.h"
#include "platform/widgets/form.h"

namespace zumis {
namespace {

constexpr int keepsCaseTag = 1000;

// An edit bound to a data set needs a tag above 0 and its field in the uppercase list. An unbound
// one follows the general option, unless its tag is 1000 or more.
void setUpEdit(Edit& edit) {
    edit.upperCase =
        edit.dataSet()
            ? edit.tag > 0 && occursIn(edit.fieldName(), session().gsUppercaseFieldList, Qt::CaseInsensitive)
            : edit.tag < keepsCaseTag && session().gbUpperCaseEdit;
}

// A field's component name is that of its set followed by its own: qMainCUSTNO.
void setUpFields(DataSet& set, const QString& rights) {
    for (Field* field : set.knownFields())
        gpSetNumFormat(*field);
    // A quick test on the set's name alone, which saves walking the fields. The loop then wants
    // the full name in brackets: [qMainCUSTNO] locks CUSTNO of qMain.
    if (set.name().isEmpty() || !rights.contains(u'[' + set.name(), Qt::CaseInsensitive))
        return;
    for (Field* field : set.fields())
        if (rights.contains(u'[' + set.name() + field->name() + u']', Qt::CaseInsensitive))
            field->locked = true;
}

void setUpPage(Page& page, const QString& rights) {
    const bool byRights = occursIn(page.caption(), rights);
    // Pages with "QR" in the caption are forbidden whatever the rights say, and without a status
    // message.
    if (byRights || page.caption().contains("QR"))
        page.forbid();
    if (byRights)
        gpShowStatus(page.name() + page.caption());
}

void setUpPages(Pages& pages) {
    // The order matters: the page numbered by the tag is activated last and so ends in front. With
    // tag 0, page 1 comes first, then page 0; an index out of range is skipped.
    for (const int index : {pages.tag + 1, pages.tag})
        if (index >= 0 && index < pages.count())
            pages.page(index).activate();
}

} // namespace

ComponentSetup::ComponentSetup(DataModule& module) : PPMUObj(module.add<Menu>("PPMUObj")) {
    PPMUObj.item("PMObjProp", "修改屬性");
}

void ComponentSetup::SetupComponent(Component& component, const QString& rights) {
    if (auto* edit = dynamic_cast<Edit*>(&component))
        setUpEdit(*edit);
    else if (auto* set = dynamic_cast<DataSet*>(&component))
        setUpFields(*set, rights);
    else if (auto* label = dynamic_cast<Label*>(&component))
        setUpLabel(*label, rights);
    else if (auto* page = dynamic_cast<Page*>(&component))
        setUpPage(*page, rights);
    else if (auto* pages = dynamic_cast<Pages*>(&component))
        setUpPages(*pages);
    else if (auto* panel = dynamic_cast<Panel*>(&component))
        offerPropertyMenu(*panel);
}

void ComponentSetup::offerPropertyMenu(ControlBase& control) {
    if (session().gbAdminUser && session().gbChangObjProp)
        control.popupMenu = &PPMUObj;
}

void ComponentSetup::setUpLabel(Label& label, const QString& rights) {
    offerPropertyMenu(label);
    if (label.hint == "gsStrCtn3" || label.hint == "gsStrCtn4")
        label.setText(label.hint == "gsStrCtn3" ? session().gsStrCtn3 : session().gsStrCtn4);
    // Rights name a label by its visible text, so this has to follow the replacement of the text
    // above.
    if (rights.contains(u'(' + label.text() + u')'))
        label.forbid();
}

} // namespace zumis
