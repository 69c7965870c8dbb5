#include "foundation/forms/keyboard_dialog.h"

#include <QGridLayout>

namespace zumis {
namespace {

constexpr int keySize = 64;
constexpr int besidePad = 102;

} // namespace

TFMisKeyboard::TFMisKeyboard(Input* target) : Dialog("FMisKeyboard", "FMisKeyboard"), target_(target) {
    using namespace ui;
    QFont large = font();
    large.setPixelSize(22);
    setFont(large);
    const Handler ok = EdKbValue.onReturn = [this] { Pn123OKClick(); };
    fillPad(Pn123, "7894561230.", 3);
    fillPad(PnAbc, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-*./", 10);
    PgCtlKb.addPage({}, "123").setContent(
        Row{Pn123, Column{addKey("Pn123OK", "OK", ok), addCharacterKey(Pn123.name(), u'-'), Stretch{}}});
    PgCtlKb.addPage({}, "ABC").setContent(Row{PnAbc, Column{addKey("BtnAbcOk", "OK", ok), Stretch{}}});
    PgCtlKb.tabBar()->setStyleSheet("QTabBar::tab { width: 100px; height: 40px }");
    PgCtlKb.setFocusPolicy(Qt::NoFocus);
    PgCtlKb.onChange = [this] { PgCtlKbChange(); };
    setContent(
        Column{Row{Grow{EdKbValue}, addKey("PNBS", "BS", [this] { EdKbValue.backspace(); })}, Grow{PgCtlKb}});
    resize(638, 448);
    PgCtlKbChange();
    EdKbValue.setFocus();
}

Button& TFMisKeyboard::addKey(const QString& name, const QString& caption, const Handler& action) {
    Button& key = add<Button>(name, caption);
    key.setFixedSize(keySize, keySize);
    key.setFocusPolicy(Qt::NoFocus);
    key.onClick = action;
    return key;
}

Button& TFMisKeyboard::addCharacterKey(const QString& padName, QChar character) {
    return addKey(padName + u'_' + character, character, [this, character] { EdKbValue.insert(character); });
}

void TFMisKeyboard::fillPad(Panel& pad, const QString& characters, int columns) {
    auto* keys = new QGridLayout(&pad);
    keys->setContentsMargins({});
    keys->setSpacing(4);
    for (int i = 0; i < characters.size(); ++i)
        keys->addWidget(&addCharacterKey(pad.name(), characters[i]), i / columns, i % columns);
}

void TFMisKeyboard::PgCtlKbChange() {
    setFixedWidth((PgCtlKb.currentIndex() == 0 ? Pn123 : PnAbc).sizeHint().width() + besidePad);
}

void TFMisKeyboard::Pn123OKClick() {
    if (target_)
        target_->enter(EdKbValue.text());
    accept();
}

} // namespace zumis
