/*
 * Copies the marked session rows into a parameter list, then deletes rows that match the same name
 * pattern.
 */
#include "session/SessionParameters.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "session/TextFunctions.h"

namespace zentro::session {

db::ParameterList CarregaParametrosSessao(db::Database& database) {
    db::ParameterList parameters;
    {
        // The reading query is scoped so it is destroyed before the delete runs. In LIKE, '*' is a
        // plain character, so only names that start with the marker match.
        db::Query rows(database);
        rows.setSql(
            {"select * from zentro.zentro_session where name like '*BDE*%' order by n_value"});
        rows.open();
        for (rows.first(); !rows.eof(); rows.next()) {
            parameters.add(SubstituiTexto(rows.field("name").asText(), kSessionParameterMarker, ""),
                           rows.field("c_value").asText());
        }
    }
    db::Query removal(database);
    removal.setSql({"delete zentro.zentro_session where name like '*BDE*%'"});
    removal.exec();
    return parameters;
}

}  // namespace zentro::session
