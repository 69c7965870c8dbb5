// What happens to every row on its way into the database.
#pragma once

namespace zumis {

class DataSet;

/// Stamps MDFUSER and MDFDT, and in a new row CRUSER and CRDT. A CRUSER field with a tag is the form's own.
void gpSetAuditFields(DataSet& set, bool isNew);
/// Gives empty fields '', 0 or "no date", trims short texts and turns absurdly early dates into "no date".
/// It skips the first field, read-only fields, and the non-empty values of fields with a negative tag.
void gpSetFieldDefaults(DataSet& set);

} // namespace zumis
