#pragma once

namespace zentro::db {
class DataSet;
}

namespace zentro::session {

// Whether the current row of a dataset has changes not saved yet. A null, closed or
// empty dataset has none. Otherwise the fields are walked in order:
// - a binary field is changed when its content differs from the stored one;
// - while editing, a field is changed when its new and old values differ as texts;
// - while inserting, a field is changed when it is not null;
// - in any other state nothing is changed.
bool RegistroAlterado(db::DataSet* query);

}  // namespace zentro::session
