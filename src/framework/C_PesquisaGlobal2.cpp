/*
 * Configures the shared search dialog as its older variant: a fixed operator list led by Contendo,
 * hidesRowId and acceptsSingleResult both off, the search button placed in the search panel, and a
 * 705 by 440 client size. Open passes the statement and preselections to runDialog and reads the
 * result column from the chosen row, and FormShow moves focus to the word box.
 */
#include "framework/C_PesquisaGlobal2.h"

#include <QLineEdit>

#include "platform/db/Query.h"

namespace zentro::framework {

namespace {

PesquisaVariant variant2() {
    PesquisaVariant variant;
    variant.operators = TF_PesquisaGlobal2::operators();
    variant.hidesRowId = false;
    variant.acceptsSingleResult = false;
    variant.searchButtonInPanel = true;
    variant.clientSize = QSize(705, 440);
    return variant;
}

}  // namespace

// Built once on the first call and shared by every dialog of this kind; the order decides what the
// 1-based defaultOperator picks, e.g. 1 is Contendo here.
const QStringList& TF_PesquisaGlobal2::operators() {
    static const QStringList list{
        QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
        QStringLiteral("="),        QStringLiteral("<"),        QStringLiteral("<="),
        QStringLiteral(">"),        QStringLiteral(">="),       QStringLiteral("<>")};
    return list;
}

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget* parent)
    : PesquisaDialog(variant2(), std::nullopt, parent) {
    setObjectName(QStringLiteral("F_PesquisaGlobal2"));
}

TF_PesquisaGlobal2::TF_PesquisaGlobal2(const FormServices& services, QWidget* parent)
    : PesquisaDialog(variant2(), services, parent) {
    setObjectName(QStringLiteral("F_PesquisaGlobal2"));
}

db::Value TF_PesquisaGlobal2::Open(const std::string& sql, int resultField, int defaultField,
                                   int defaultOperator, pgStyle style) {
    db::Value result;
    // resultField is 1-based and valueAt takes a 0-based position, so resultField 2 reads the
    // second column; result stays default-constructed unless runDialog calls back with a chosen
    // row.
    runDialog({sql, defaultField, defaultOperator, style, {}},
              [&](db::Query& query) { result = valueAt(query, resultField - 1); });
    return result;
}

void TF_PesquisaGlobal2::FormShow() {
    // Focus moves only when Tag is 1 and the word box is both shown and enabled.
    if (Tag() == 1 && Word_Search()->isVisibleTo(this) && Word_Search()->isEnabled()) {
        Word_Search()->setFocus();
    }
}

}  // namespace zentro::framework
