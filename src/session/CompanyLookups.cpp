/*
 * Answers the company questions through a query built, run and dropped inside each call: a
 * company's name, the logo of the current or a given company, and the current company's code. The
 * two logo lookups differ only in how their statement picks the company. Both hand their prepared
 * query to one helper, which opens it and turns the stored bytes into an image.
 */
#include "session/CompanyLookups.h"

#include <QString>

#include "platform/db/Database.h"
#include "platform/db/Query.h"

namespace zentro::session {

std::string NomeEmpresa(db::Database& database, double codigoEmpresa) {
    if (codigoEmpresa <= 0) {
        return "<Todas>";
    }
    db::Query query(database);
    query.setSql(
        {"select RAZAO_SOCIAL NOME from ZENTRO_FIS.EMPRESA WHERE Codigo_Empresa=:empresa"});
    query.param("empresa") = db::Value(codigoEmpresa);
    query.open();
    // A code with no company row gives an empty text, not an exception.
    if (query.isEmpty()) {
        return {};
    }
    // Upper-casing goes through QString so accented letters in UTF-8 text are converted too, which
    // a byte-wise toupper would not do.
    return QString::fromStdString(query.field("NOME").asText()).toUpper().toStdString();
}

namespace {

// The logo of the company the statement selects; a null image when there is none or it
// cannot be read, since a report prints without it.
QImage logotipo(db::Query& query) {
    try {
        query.open();
        // The null check comes before reading any bytes, so a company row without a logo gives a
        // null image.
        if (query.isEmpty() || query.field("LOGOTIPO").isNull()) {
            return {};
        }
        const db::Bytes bytes = query.field("LOGOTIPO").value().asBytes();
        QImage logo;
        // loadFromData leaves the image null when the bytes are in no format Qt can read, which
        // covers the unreadable case.
        logo.loadFromData(bytes.data(), static_cast<int>(bytes.size()));
        return logo;
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace

QImage LogotipoEmpresa(db::Database& database) {
    db::Query query(database);
    // The session package's function picks the company inside the statement, so no parameter is
    // bound.
    query.setSql({"SELECT LOGOTIPO FROM ZENTRO_FIS.EMPRESA",
                  " WHERE CODIGO_EMPRESA = ZENTRO.PKG_ZENTRO.GET_EMPRESA"});
    return logotipo(query);
}

QImage LogotipoEmpresa(db::Database& database, std::int64_t codigoEmpresa) {
    db::Query query(database);
    query.setSql(
        {"SELECT LOGOTIPO FROM ZENTRO_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"});
    query.param("CODIGO_EMPRESA") = db::Value(static_cast<long long>(codigoEmpresa));
    return logotipo(query);
}

std::int64_t EmpresaAtual(db::Database& database) {
    db::Query query(database);
    query.setSql({"select ZENTRO.PKG_ZENTRO.Get_Empresa EMPRESA from dual"});
    query.open();
    // A select from dual yields one row, so the field is read without an emptiness check.
    return query.field("EMPRESA").asInteger();
}

}  // namespace zentro::session
