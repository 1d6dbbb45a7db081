/*
 * Turns a raw error message into the wording for the user by asking a database function, on a
 * query that lives for one call.
 */
#include "session/ErrorWindowWording.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"

namespace zentro::session {

QString mensagemErro(db::Database& database, const QString& rawMessage) {
    db::Query query(database);
    query.setSql({"select zentro.pkg_erro.mensagem_erro(:1) mensagem from dual"});
    query.param("1") = db::Value(rawMessage.toStdString());
    query.open();
    // An empty result or a null wording both give a null QString, not an error.
    if (query.isEmpty()) {
        return {};
    }
    const db::Value& wording = query.field("mensagem").value();
    return wording.isNull() ? QString() : QString::fromStdString(wording.asText());
}

}  // namespace zentro::session
