// Each user's own arrangement of a grid's columns, and each form's help text.
#pragma once

#include "platform/dataset/query.h"

namespace zumis {

class Grid;
class Memo;

/// A layout is filed under the session user and the names of the form and the grid. Saving and deleting
/// leave a grid of one column alone.
class GridLayouts {
public:
    explicit GridLayouts(DataModule& module);

    void SaveGridLayout(Grid& grid);
    /// Without a readable layout the grid stays as it is. What rights hide stays hidden.
    void LoadGridLayout(Grid& grid);
    /// The grid keeps its present columns; resetting them is up to the caller.
    void DeleteGridLayout(Grid& grid);

    /// Shows the help text of the memo's form; without one the designed text stays.
    void LoadHelpText(Memo& memo);

    Query& qGRID;
    /// The row of JMISHELP whose key is its parameter.
    Query& qHelp;

private:
    bool findLayout(const Grid& grid, bool readAgain);
};

} // namespace zumis
