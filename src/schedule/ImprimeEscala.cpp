/*
 * Builds one printable report of a day's slaughter schedule over a dataset opened for the
 * selection's date, company and line. escolhe reads the layout setting and the company's
 * farm-detail parameter and passes both to escolheRelatorio. prepara maps the chosen report to its
 * statement and to a listing or a notice builder, reopens the single dataset, wraps its rows with
 * per-lot lists when there are any, and builds the report with a wording that rewords fixed texts
 * into the selection's language. Each prepara call destroys the previous report and row source, so
 * a report returned earlier must not be used after the next call.
 */
#include "schedule/ImprimeEscala.h"

#include "platform/ui/Catalogue.h"
#include "platform/ui/Error.h"
#include "schedule/EscalaComunicados.h"
#include "schedule/EscalaListagens.h"
#include "schedule/EscalaReportDatasets.h"
#include "schedule/EscalaReportListasLote.h"
#include "session/ServerLookups.h"
#include "session/ShortDateFormat.h"

namespace zentro::schedule {

namespace {

// The company's farm-detail parameter, from its parameters row (which every
// received-cattle dataset joins); none when the company has no such row.
std::optional<db::Value> parametroProcedencia(db::Database& database, long long empresa) {
    db::Query parametros(database);
    parametros.setText(
        "SELECT IMPRIME_PROCEDENCIA FROM ZENTRO_PEC.PARAMETROS WHERE CODIGO_EMPRESA = "
        ":CODIGO_EMPRESA");
    parametros.param("CODIGO_EMPRESA") = empresa;
    parametros.open();
    // A missing row is kept apart from a null column, because prepara uses the missing row, not
    // the value, to explain an empty dataset.
    if (parametros.isEmpty()) {
        return std::nullopt;
    }
    return parametros.field("IMPRIME_PROCEDENCIA").value();
}

// The company's farm-detail choice; a company without parameters prints the plain one.
bool imprimeProcedencia(db::Database& database, long long empresa) {
    const std::optional<db::Value> valor = parametroProcedencia(database, empresa);
    // Only a stored value equal to 1 turns the detail on: a missing row, a null column, 0 or any
    // other number all give false.
    return valor && !valor->isNull() && valor->asFloat() == 1.0;
}

// The forecasts return their date parameter as a column for the page header.
bool devolveDataAbate(DatasetEscala dataset) {
    return dataset == DatasetEscala::Q_EscalaAbate_Prev ||
           dataset == DatasetEscala::Q_EscalaAbate_PrevC ||
           dataset == DatasetEscala::Q_EscalaAbate_Prev_D;
}

}  // namespace

// Without shared logos, the object's own proprios_ serves; it is declared before logotipos_, so
// its address is valid when the pointer is set, and it lives as long as this object.
ImprimeEscala::ImprimeEscala(db::Database& database, SelecaoEscala selecao,
                             LogotiposEscala* logotipos)
    : database_(database),
      selecao_(std::move(selecao)),
      logotipos_(logotipos != nullptr ? logotipos : &proprios_),
      dataset_(database) {}

ImprimeEscala::~ImprimeEscala() = default;

std::optional<RelatorioEscala> ImprimeEscala::escolhe(TipoRelatorioEscala tipo) {
    const db::Value layout = session::ValorConfiguracao(database_, "LAYOUT_ESCALA_ABATE");
    // A null setting reaches escolheRelatorio as an empty layout text.
    const QString text = layout.isNull() ? QString() : QString::fromStdString(layout.asText());
    return escolheRelatorio(text, tipo, imprimeProcedencia(database_, selecao_.empresa));
}

report::Report& ImprimeEscala::prepara(RelatorioEscala relatorio) {
    const DatasetEscala dataset = datasetDo(relatorio);
    const char* statement = statementDo(dataset);
    const std::optional<ListagemEscala> listagem = listagemDo(relatorio);
    const std::optional<ComunicadoEscala> comunicado = comunicadoDo(relatorio);
    // A report without a statement or a builder is refused here, before anything is reset, so the
    // previous report and dataset stay as they were.
    if (statement == nullptr || (!listagem && !comunicado)) {
        throw zentro::Error("O relatório " + nomeDo(relatorio).toStdString() +
                            " ainda não pode ser impresso nesta versão.");
    }
    // The report reads rows_, and rows_ reads dataset_, so they are dropped in that order before
    // the dataset closes under them.
    report_.reset();
    rows_.reset();
    dataset_.close();
    dataset_.setText(statement);
    if (devolveDataAbate(dataset)) {
        // The date parameter comes back as a column the engine cannot type.
        dataset_.declareField("P_DATA_ABATE", db::FieldType::DateTime);
    }
    if (comunicado) {
        // Notices get DATA_ABATE typed as a date as well, in addition to the forecasts'
        // P_DATA_ABATE.
        dataset_.declareField("DATA_ABATE", db::FieldType::DateTime);
    }
    // Only the day of the selection's date is bound, so any time part it carries does not narrow
    // the lots.
    dataset_.param("DATA_ABATE") = selecao_.data.dateOnly();
    dataset_.param("CODIGO_EMPRESA") = selecao_.empresa;
    dataset_.param("ID_LINHA_PRODUCAO") = selecao_.linha;
    dataset_.open();
    // The parameters row is looked up only when no row came back; a company that has the row but
    // no lots on the day still gets its empty schedule.
    if (dataset_.isEmpty() && !parametroProcedencia(database_, selecao_.empresa)) {
        // The datasets find no lot of a company without parameters: say why, rather than
        // print an empty schedule.
        throw zentro::Error(QStringLiteral("A empresa %1 não tem parâmetros cadastrados "
                                           "(ZENTRO_PEC.PARAMETROS); sem eles a escala de "
                                           "abate não pode ser impressa.")
                                .arg(selecao_.empresa)
                                .toStdString());
    }
    std::unique_ptr<report::RowSource> rows = std::make_unique<report::DataSetRows>(dataset_);
    // The per-lot lists are loaded for the same day, company and line; when there are none, the
    // dataset's rows serve directly, otherwise ListasPorLote takes ownership of them and wraps
    // them.
    ListasPorLote::Listas listas =
        carregaListasPorLote(database_, dataset, selecao_.data, selecao_.empresa, selecao_.linha);
    if (listas.isEmpty()) {
        rows_ = std::move(rows);
    } else {
        rows_ = std::make_unique<ListasPorLote>(std::move(rows), std::move(listas));
    }
    // Every report of the schedule prints its fixed texts in the reader's language.
    const report::Report::Wording wording = [idioma = selecao_.idioma](const QString& texto) {
        return ui::moduleCatalogue().reword(idioma, texto).value_or(texto);
    };
    if (comunicado) {
        report_ = criaComunicado(
            *comunicado, rows_.get(),
            [this] { return logotipos_->logotipo(database_, selecao_.empresa); }, wording);
    } else {
        // A listing gets the database user, the date as the screen shows it and the short date
        // format for its header.
        const ImpressaoEscala impressao{QString::fromStdString(session::UsuarioBanco(database_)),
                                        selecao_.dataTexto, session::shortDateQtFormat(), wording};
        report_ = criaListagem(*listagem, impressao, rows_.get());
    }
    // Wording and date format are set on the report after either branch, so notices and listings
    // both carry them.
    report_->setWording(wording);
    report_->setDateFormat(session::shortDateQtFormat());
    return *report_;
}

}  // namespace zentro::schedule
