#pragma once

#include <cstdint>
#include <string>

#include <QImage>

namespace zentro::db {
class Database;
}

namespace zentro::session {

// The company questions of every screen, each on its own short-lived query.

// The company's name in upper case; "<Todas>" for code 0 or less (all companies),
// without asking the database; an empty text when there is no such company.
std::string NomeEmpresa(db::Database& database, double codigoEmpresa);

// The current company's logo, or a null image when there is none or it cannot be
// read (this one never raises).
QImage LogotipoEmpresa(db::Database& database);
// The logo of the given company, likewise null when it has none or cannot be read.
QImage LogotipoEmpresa(db::Database& database, std::int64_t codigoEmpresa);

// The session's current company.
std::int64_t EmpresaAtual(db::Database& database);

}  // namespace zentro::session
