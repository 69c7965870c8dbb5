// The base of the read-only query, statement and list forms.
#pragma once

#include "forms/base/query_form_design.h"
#include "foundation/forms/form_conventions.h"

namespace zumis {

class TFQ0 : public QueryFormDesign, public FormConventions {
public:
    void FormCreate() override;
    void FormActivate() override;
    void FormClose() override;

    virtual void btnQyClick() = 0;
    /// Print. A descendant prepares its report data and calls this last.
    virtual void BitBtn1Click();

    /// Call it with the number of steps, with 1 after each step, and with 0 to hide the panel.
    void ShowProgress(int count, const QString& text = {});

protected:
    TFQ0(const QString& name, const QString& caption);

    /// For a grid's `onKey`: Delete removes the current row of a memory table.
    static bool DtlGridKeyDown(Grid& grid, const QKeyEvent& key);
    void setUpGrid(Grid& grid) override;
    void ppmu1Popup() override;

private:
    void SetupForm();
    static void MGRIDColumnMoved(Grid& grid, int to);
};

} // namespace zumis
