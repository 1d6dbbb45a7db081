/*
 * Decides whether a dataset's current row holds unsaved changes by testing its fields in order and
 * stopping at the first changed one.
 */
#include "session/RecordState.h"

#include "platform/db/DataSet.h"

namespace zentro::session {
namespace {

// A field counts as binary if its declared type, its current value or its old value is binary, and
// it is then compared by value instead of as text.
bool isBinary(const db::Field& field) {
    return field.type() == db::FieldType::Binary ||
           field.value().type() == db::Value::Type::Binary ||
           field.oldValue().type() == db::Value::Type::Binary;
}

bool fieldChanged(const db::Field& field, db::DataSet::State state) {
    if (isBinary(field)) {
        return !(field.value() == field.oldValue());
    }
    switch (state) {
        case db::DataSet::State::Edit:
            // Because values are compared as texts, two values with the same text form count as
            // unchanged.
            return field.value().asText() != field.oldValue().asText();
        case db::DataSet::State::Insert:
            return !field.isNull();
        default:
            return false;
    }
}

}  // namespace

bool RegistroAlterado(db::DataSet* query) {
    if (query == nullptr || !query->active()) {
        return false;
    }
    const auto state = query->state();
    // A row being inserted into an empty dataset is the one row there is.
    if (query->isEmpty() && state != db::DataSet::State::Insert) {
        return false;
    }
    for (std::size_t i = 0; i < query->fieldCount(); ++i) {
        if (fieldChanged(query->field(i), state)) {
            return true;
        }
    }
    return false;
}

}  // namespace zentro::session
