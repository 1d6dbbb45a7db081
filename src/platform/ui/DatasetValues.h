#pragma once

#include <QVariant>

#include "platform/db/Value.h"

namespace zentro::ui {

// A value as a grid cell shows it: null empty, dates "dd/mm/yyyy" (with the time when
// it has one), numbers as numbers, binary contents not shown.
QVariant displayValue(const db::Value& value);

// A value in its own type, for sorting and editors: integer, double, text, QDateTime,
// bytes; null as an invalid QVariant.
QVariant editValue(const db::Value& value);

}  // namespace zentro::ui
