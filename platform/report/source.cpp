/*
 * Lets a report read a data set, and puts the set back afterwards. The constructor notes whether
 * the set was open and on which row, so it must run before the report moves or opens anything.
 * open() notes the former parameters, and restore() uses all three.
 */
#include "platform/report/source.h"

#include "platform/dataset/query.h"
#include "platform/report/expression.h"

namespace zumis::report {

Source::Source(DataSet& set, const QString& name)
    : set_(set), name_(name), wasOpen_(set.active()), formerRow_(set.rowIndex()) {}

bool Source::knowsFields() const {
    return !set_.fields().empty();
}

bool Source::hasField(const QString& field) const {
    return set_.hasField(field);
}

Value Source::value(const QString& name) const {
    const Field* field = set_.findField(name);
    if (!field)
        return {};
    // For a secret field, expressions get the display text instead of the stored value.
    return field->secret ? Value(field->displayText()) : field->value();
}

QString Source::display(const QString& name) const {
    const Field* field = set_.findField(name);
    if (!field || field->isNull())
        return {};
    if (field->type() == FieldType::Blob && !field->secret)
        return field->text();
    // A number with neither a format nor a text handler is printed by the report's own rule.
    const bool bare =
        field->isNumeric() && field->displayFormat.isEmpty() && !field->onGetText && !field->secret;
    return bare ? printedText(field->value()) : field->displayText();
}

int Source::rowCount() const {
    return set_.recordCount();
}

void Source::moveTo(int row) {
    // first() scrolls even on the first row, for the forms that open details only while printing.
    if (row == 0)
        set_.first();
    else
        set_.moveBy(row - set_.rowIndex());
}

void Source::open(const Parameters& parameters) {
    // parameters_ is unset before the first call, so that call reopens the set even with an empty
    // list.
    if (parameters_ == parameters && set_.active())
        return;
    auto* query = dynamic_cast<Query*>(&set_);
    for (const auto& [name, value] : parameters) {
        if (!query || !query->paramNames().contains(name, Qt::CaseInsensitive))
            throw Error("資料集 " + name_ + " 沒有參數 " + name);
        // Only the first call sees the former values; later ones would record the report's own.
        if (!parameters_)
            formerParameters_.emplace_back(name, query->param(name));
    }
    // Set before reopening, so that restore() still acts if that fails.
    parameters_ = parameters;
    reopenWith(parameters);
}

void Source::reopenWith(const Parameters& parameters) {
    // Closing a memory table would empty it.
    if (auto* query = dynamic_cast<Query*>(&set_)) {
        query->close();
        for (const auto& [name, value] : parameters)
            query->setParam(name, value);
    }
    set_.open();
}

void Source::restore() {
    // Without a completed check in open(), the set was not reopened and only its row is put back.
    if (parameters_ && wasOpen_)
        reopenWith(formerParameters_);
    else if (parameters_)
        set_.close();
    if (set_.active() && formerRow_ >= 0 && set_.rowIndex() != formerRow_)
        set_.goTo(formerRow_);
}

} // namespace zumis::report
