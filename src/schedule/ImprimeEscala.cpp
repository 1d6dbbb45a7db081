#include "schedule/ImprimeEscala.h"

#include "platform/ui/Catalogue.h"
#include "platform/ui/Error.h"
#include "schedule/EscalaComunicados.h"
#include "schedule/EscalaListagens.h"
#include "schedule/EscalaReportDatasets.h"
#include "session/ServerLookups.h"

namespace zentro::schedule {

namespace {

// The company's farm-detail choice; a company without parameters prints the plain one.
bool imprimeProcedencia(db::Database& database, long long empresa) {
    db::Query parametros(database);
    parametros.setText(
        "SELECT IMPRIME_PROCEDENCIA FROM ZENTRO_PEC.PARAMETROS WHERE CODIGO_EMPRESA = "
        ":CODIGO_EMPRESA");
    parametros.param("CODIGO_EMPRESA") = empresa;
    parametros.open();
    return !parametros.isEmpty() && !parametros.field("IMPRIME_PROCEDENCIA").isNull() &&
           parametros.field("IMPRIME_PROCEDENCIA").asFloat() == 1.0;
}

// The forecasts return their date parameter as a column for the page header.
bool devolveDataAbate(DatasetEscala dataset) {
    return dataset == DatasetEscala::Q_EscalaAbate_Prev ||
           dataset == DatasetEscala::Q_EscalaAbate_PrevC ||
           dataset == DatasetEscala::Q_EscalaAbate_Prev_D;
}

}  // namespace

ImprimeEscala::ImprimeEscala(db::Database& database, SelecaoEscala selecao,
                             LogotiposEscala* logotipos)
    : database_(database),
      selecao_(std::move(selecao)),
      logotipos_(logotipos != nullptr ? logotipos : &proprios_),
      dataset_(database) {}

ImprimeEscala::~ImprimeEscala() = default;

std::optional<RelatorioEscala> ImprimeEscala::escolhe(TipoRelatorioEscala tipo) {
    const db::Value layout = session::ValorConfiguracao(database_, "LAYOUT_ESCALA_ABATE");
    const QString text = layout.isNull() ? QString() : QString::fromStdString(layout.asText());
    return escolheRelatorio(text, tipo, imprimeProcedencia(database_, selecao_.empresa));
}

report::Report& ImprimeEscala::prepara(RelatorioEscala relatorio) {
    const DatasetEscala dataset = datasetDo(relatorio);
    const char* statement = statementDo(dataset);
    const std::optional<ListagemEscala> listagem = listagemDo(relatorio);
    const std::optional<ComunicadoEscala> comunicado = comunicadoDo(relatorio);
    if (statement == nullptr || (!listagem && !comunicado)) {
        throw zentro::Error("O relatório " + nomeDo(relatorio).toStdString() +
                            " ainda não pode ser impresso nesta versão.");
    }
    report_.reset();
    rows_.reset();
    dataset_.close();
    dataset_.setText(statement);
    if (devolveDataAbate(dataset)) {
        // The date parameter comes back as a column the engine cannot type.
        dataset_.declareField("P_DATA_ABATE", db::FieldType::DateTime);
    }
    if (comunicado) {
        dataset_.declareField("DATA_ABATE", db::FieldType::DateTime);
    }
    dataset_.param("DATA_ABATE") = selecao_.data.dateOnly();
    dataset_.param("CODIGO_EMPRESA") = selecao_.empresa;
    dataset_.param("ID_LINHA_PRODUCAO") = selecao_.linha;
    dataset_.open();
    rows_ = std::make_unique<report::DataSetRows>(dataset_);
    if (comunicado) {
        report_ = criaComunicado(*comunicado, rows_.get(), [this] {
            return logotipos_->logotipo(database_, selecao_.empresa);
        });
    } else {
        const ImpressaoEscala impressao{QString::fromStdString(session::UsuarioBanco(database_)),
                                        selecao_.dataTexto};
        report_ = criaListagem(*listagem, impressao, rows_.get());
    }
    // Every report of the schedule prints its fixed texts in the reader's language.
    report_->setWording([idioma = selecao_.idioma](const QString& texto) {
        return ui::moduleCatalogue().reword(idioma, texto).value_or(texto);
    });
    return *report_;
}

}  // namespace zentro::schedule
