// The designer's dialogs. Each changes the draft when it is confirmed.
#pragma once

#include "platform/report/designer/catalog.h"
#include "platform/report/designer/draft.h"

class QWidget;

namespace zumis::report {

/// Paper, orientation, margins, label columns and the report's font.
void setUpPage(Draft& draft, QWidget* parent);
/// A page header with the company's name and a title.
void insertHeading(Draft& draft, const QString& title, QWidget* parent);
/// A ruled table of the fields that the user ticks.
void insertTable(Draft& draft, const Catalog& catalog, QWidget* parent);
/// Has the report open a query itself, with an expression for each parameter.
void setUpOpening(Draft& draft, const Catalog& catalog, const QString& set, QWidget* parent);

} // namespace zumis::report
