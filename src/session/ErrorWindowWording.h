#pragma once

#include <QString>

namespace zentro::db {
class Database;
}

namespace zentro::session {

// The text the user reads for a raw error message, as the suite's database words it
// (zentro.pkg_erro.mensagem_erro). A null or missing answer reads as an empty text.
// Database errors reach the caller.
QString mensagemErro(db::Database& database, const QString& rawMessage);

}  // namespace zentro::session
