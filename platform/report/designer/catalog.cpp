/*
 * Looks up the fields of the data sets and turns a field into a report item that suits its band.
 * fieldsOf() reads a set on first request and keeps the answer for the catalog's lifetime; find()
 * searches that list, and readable() uses find() to put labels in place of field references.
 */
#include "platform/report/designer/catalog.h"

#include "platform/dataset/query.h"
#include "platform/report/plan.h"

#include <QRegularExpression>

namespace zumis::report {
namespace {

FieldInfo describe(const QString& set, const Field& field) {
    FieldInfo info{set, field.name(), field.displayLabel()};
    info.isAmount = field.type() == FieldType::Number;
    info.isPicture = field.type() == FieldType::Blob;
    // Two millimetres to the character, within 16 and 50: size 5 gives 16, size 20 gives 40. Size
    // 0 counts as unlimited length here and gets the full 50.
    if (field.isText())
        info.width = field.size() == 0 ? 50 : std::clamp(field.size() * 2, 16, 50);
    return info;
}

} // namespace

const std::vector<FieldInfo>& Catalog::fieldsOf(const QString& name) const {
    // The entry is made before the set is looked up, so an unknown set keeps an empty list and is
    // not asked for again. Upper case makes the key independent of spelling, and map entries stay
    // put, so pointers from find() remain valid.
    const auto [entry, added] = fields_.try_emplace(name.toUpper());
    if (DataSet* set = added ? environment_.findSet(name) : nullptr)
        quietly([&, &fields = entry->second] {
            for (const Field* field : set->fields())
                if (!field->secret)
                    fields.push_back(describe(name, *field));
        });
    return entry->second;
}

const FieldInfo* Catalog::find(const QString& set, const QString& name) const {
    for (const FieldInfo& field : fieldsOf(set))
        if (sameName(field.name, name))
            return &field;
    return nullptr;
}

QStringList Catalog::parametersOf(const QString& set) const {
    const auto* query = dynamic_cast<const Query*>(environment_.findSet(set));
    return query ? query->paramNames() : QStringList();
}

QString Catalog::readable(const QString& text, const QStringList& nearSets) const {
    // Matches {CUSTNO}, {qMain.CUSTNO} and either with a part after "|", but not
    // {sum(qMain.AMOUNT)}, which stays as written.
    static const QRegularExpression plainField(R"(\{(?:(\w+)\.)?(\w+)(?:\|[^}]*)?\})");
    QString result;
    qsizetype done = 0;
    for (const auto& match : plainField.globalMatch(text)) {
        for (const QString& set : match.hasCaptured(1) ? QStringList(match.captured(1)) : nearSets) {
            if (const FieldInfo* field = find(set, match.captured(2))) {
                result += text.mid(done, match.capturedStart() - done) + '[' + field->label + ']';
                // Moves on only past a field that was found; an unknown one is copied unchanged
                // with the text that follows.
                done = match.capturedEnd();
                break;
            }
        }
    }
    return result + text.mid(done);
}

const QStringList& bandCaptions() {
    static const QStringList captions{"頁首",   "報表標題", "欄位標題", "群組首", "明細",
                                      "子明細", "群組尾",   "總結",     "頁尾"};
    return captions;
}

const QStringList& itemCaptions() {
    static const QStringList captions{"文字", "格式文字", "線條", "方框", "圖片", "條碼", "QR 碼"};
    return captions;
}

Item itemFor(const FieldInfo& field, const Band& band) {
    Item item{.rect = {0, 0, field.width, 6}, .text = '{' + field.reference() + '}'};
    const bool totals = band.kind == BandKind::GroupFooter || band.kind == BandKind::Summary;
    if (band.kind == BandKind::ColumnHeader) {
        item.text = field.label;
        item.bold = true;
    } else if (field.isPicture) {
        item.kind = ItemKind::Picture;
        item.rect.setSize({40, 15});
    } else if (totals && field.isAmount && sameName(band.set.isEmpty() ? field.set : band.set, field.set)) {
        item.text = "{sum(" + field.reference() + ")}";
    } else if (band.walksRows()) {
        item.fit = Fit::Grow;
    } else if (!field.label.startsWith(field.name, Qt::CaseInsensitive)) {
        item.text.prepend(field.label + "：");
        // Room for the label and its colon: four characters add 3.5 * 5 = 17.5 mm.
        item.rect.setWidth(field.width + 3.5 * double(field.label.size() + 1));
    }
    return item;
}

} // namespace zumis::report
