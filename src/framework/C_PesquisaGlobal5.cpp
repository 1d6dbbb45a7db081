/*
 * Configures the shared search dialog as the module's main variant, setting only its operator list
 * (led by Iniciado) and leaving every other PesquisaVariant setting at its default. Open passes
 * the statement, the preselected column and operator, the style and the first sort column to
 * runDialog, then reads the chosen row's result column.
 */
#include "framework/C_PesquisaGlobal5.h"

#include "platform/db/Query.h"

namespace zentro::framework {

namespace {

PesquisaVariant variant5() {
    PesquisaVariant variant;
    variant.operators = TF_PesquisaGlobal5::operators();
    return variant;
}

}  // namespace

// Iniciado comes first here, so a defaultOperator of 1 picks it, where the older dialog's 1 picks
// Contendo.
const QStringList& TF_PesquisaGlobal5::operators() {
    static const QStringList list{
        QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("Contendo"),
        QStringLiteral("="),        QStringLiteral("<"),          QStringLiteral("<="),
        QStringLiteral(">"),        QStringLiteral(">="),         QStringLiteral("<>")};
    return list;
}

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget* parent)
    : PesquisaDialog(variant5(), std::nullopt, parent) {
    setObjectName(QStringLiteral("F_PesquisaGlobal5"));
}

TF_PesquisaGlobal5::TF_PesquisaGlobal5(const FormServices& services, QWidget* parent)
    : PesquisaDialog(variant5(), services, parent) {
    setObjectName(QStringLiteral("F_PesquisaGlobal5"));
}

db::Value TF_PesquisaGlobal5::Open(const std::string& sql, int resultField, int defaultField,
                                   int defaultOperator, pgStyle style,
                                   const std::string& orderField) {
    db::Value result;
    // resultField is 1-based against the 0-based valueAt, so resultField 1 reads the first column.
    runDialog({sql, defaultField, defaultOperator, style, orderField},
              [&](db::Query& query) { result = valueAt(query, resultField - 1); });
    return result;
}

}  // namespace zentro::framework
