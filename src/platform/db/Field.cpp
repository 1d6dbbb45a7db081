/*
 * Every accessor goes through the dataset by index: the definition comes from its field list via
 * at(), which throws std::out_of_range past the end, and values come from its current-row calls.
 */
#include "Field.h"

#include "DataSet.h"

namespace zentro::db {

const std::string& Field::name() const {
    return dataSet_->fields_.at(index_).name;
}
FieldType Field::type() const {
    return dataSet_->fields_.at(index_).type;
}
int Field::size() const {
    return dataSet_->fields_.at(index_).size;
}
const Value& Field::value() const {
    return dataSet_->currentValue(index_);
}
const Value& Field::oldValue() const {
    return dataSet_->currentOldValue(index_);
}
void Field::setValue(const Value& value) {
    dataSet_->setCurrentValue(index_, value);
}

}  // namespace zentro::db
