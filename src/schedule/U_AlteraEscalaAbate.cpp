#include "schedule/U_AlteraEscalaAbate.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStringList>
#include <QTableView>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <exception>
#include <memory>

#include "framework/SaveConflicts.h"
#include "framework/U_Preview.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseBusy.h"
#include "platform/db/RowConflictError.h"
#include "platform/db/TransactionGuard.h"
#include "platform/ui/DatasetCursorLink.h"
#include "platform/ui/DatasetTableModel.h"
#include "platform/ui/DefaultNoQuestions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EAbort.h"
#include "platform/ui/LanguageDispatcher.h"
#include "platform/ui/MaskedDateEdit.h"
#include "platform/ui/ProgressTransferRunner.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/ToolBarStrip.h"
#include "platform/ui/WindowTexts.h"
#include "platform/ui/WindowTranslator.h"
#include "schedule/AvisoMonitoramento.h"
#include "schedule/EscalaBandedHeader.h"
#include "schedule/EscalaCellDelegate.h"
#include "schedule/EscalaTotalsPanel.h"
#include "schedule/ExportacaoEscala.h"
#include "schedule/FechamentoEscala.h"
#include "schedule/ImprimeEscala.h"
#include "schedule/SolicitacaoMonitoramento.h"
#include "schedule/U_AlteraEscalaAbateDetalhe.h"
#include "schedule/U_SelTipoEscalaAbate.h"
#include "session/CompanyLookups.h"
#include "session/ServerLookups.h"

namespace zentro::schedule {

const QString TF_AlteraEscalaAbate::kFechar = QStringLiteral("Fec&har");
const QString TF_AlteraEscalaAbate::kDesfazerFechar = QStringLiteral("&Desfazer Fechar");
const QString TF_AlteraEscalaAbate::kComandoIndisponivel =
    QStringLiteral("Comando não disponível nesta versão.");

namespace {

const QString kLoteComCurrais = QStringLiteral("IDS_LOTE_COM_CURRAIS");

// A key no company or line has: the choice of an empty list matches no row.
constexpr long long kSemEscolha = -1;
// The day's heads must fit into this many hours of slaughter.
constexpr int kHorasAbate = 23;

db::DateTime toDateTime(const QDate& date) {
    return db::DateTime::date(date.year(), date.month(), date.day());
}

db::Value currentValue(db::DataSet& dataSet, const char* field) {
    if (!dataSet.active() || dataSet.isEmpty()) {
        return {};
    }
    return dataSet.field(field).value();
}

}  // namespace

TF_AlteraEscalaAbate::TF_AlteraEscalaAbate(const framework::FormServices& services, Options options,
                                           QWidget* parent)
    : TCF_AlteraEscalaAbate(services, parent),
      options_(std::move(options)),
      queries_(*services.database),
      verificacoes_(*services.database, queries_, *services.dialogs, [this] { return selecao(); }) {
    prepareScheduleMainTable(MainTable(), UPD_MainTable());
    setCxGridBandTV(grdEscala());
    if (services.languages != nullptr) {
        connect(services.languages, &ui::LanguageDispatcher::languageChanged,
                grdEscala()->viewport(), [this] { grdEscala()->viewport()->update(); });
    }
    new ui::DatasetCursorLink(grdEscala()->selectionModel(), DS_MainTable(), *services.errors);
    connect(DS_MainTable(), &QAbstractItemModel::modelReset, this, [this] { aplicaLayoutGrade(); });
    // A width the user drags is kept for the field, across searches and openings.
    connect(grdEscalaDBBandedTableView1(), &QHeaderView::sectionResized, this,
            [this](int logical, int, int width) {
                if (!aplicandoLayout_ && width > 0 && !grdEscala()->isColumnHidden(logical)) {
                    gridLayout_.setWidth(DS_MainTable()->fieldName(logical), width);
                }
            });
    connect(DS_MainTable(), &ui::DatasetTableModel::currentRowChanged, grdEscala()->viewport(),
            [this] { grdEscala()->viewport()->update(); });
    transferencias_ = options_.transferencias
                          ? options_.transferencias(this)
                          : std::make_unique<ui::ProgressTransferRunner>(
                                this, services.languages ? services.languages->active()
                                                         : ui::Language::Portuguese);
    if (options_.corvaneAPI && options_.ecoTrace) {
        corvaneAPI_ = options_.corvaneAPI(*services.database, *transferencias_);
        ecoTrace_ = options_.ecoTrace(*services.database, *transferencias_);
    }
    siLang_F_EntryGrid5()->texts().addString(
        kLoteComCurrais, QStringLiteral("Libere os currais do lote antes de excluí-lo."));
    markUnavailable();
    bindScreenCommands();
    bindMainTableEvents();
    AdrockDateTimeEdit1()->installEventFilter(this);
    // A day picked in the calendar is committed at once; moving about in it is not.
    QCalendarWidget* calendar = AdrockDateTimeEdit1()->calendarWidget();
    for (auto picked : {&QCalendarWidget::clicked, &QCalendarWidget::activated}) {
        connect(calendar, picked, this, [this] { guard().run([this] { dataConfirmada(); }); });
    }
    // A step is committed once the planner rests on the day, not at every step on the way.
    pausaData_ = new QTimer(this);
    pausaData_->setObjectName(QStringLiteral("pausaData"));
    pausaData_->setSingleShot(true);
    pausaData_->setInterval(options_.pausaData);
    connect(AdrockDateTimeEdit1(), &ui::MaskedDateEdit::stepped, pausaData_,
            qOverload<>(&QTimer::start));
    connect(pausaData_, &QTimer::timeout, this,
            [this] { guard().run([this] { dataConfirmada(); }); });
    FormCreate();
    abreTamanhoLembrado();
}

TF_AlteraEscalaAbate::~TF_AlteraEscalaAbate() {
    // The base closes MainTable; its handlers must not reach this part of the window.
    MainTable().events() = {};
    MainTable().close();
}

// ---------------------------------------------------------------- commands and states

ui::Language TF_AlteraEscalaAbate::idioma() const {
    return services().languages != nullptr ? services().languages->active()
                                           : ui::Language::Portuguese;
}

void TF_AlteraEscalaAbate::markUnavailable() {
    std::vector<ui::SpeedButton*> unavailable;
    if (!corvaneAPI_ || !ecoTrace_) {
        unavailable.push_back(SpeedButton4());
    }
    for (ui::SpeedButton* button : unavailable) {
        button->setProperty("unavailable", true);
        button->setEnabled(false);
        button->setToolTip(kComandoIndisponivel);
        button->setToolTipDuration(-1);
    }
    // The hint machinery must not bring the hint back over the notice.
    for (ui::SpeedButton* button : unavailable) {
        button->setShowHint(false);
        button->setToolTip(kComandoIndisponivel);
    }
}

bool TF_AlteraEscalaAbate::commandAvailable(const QAbstractButton* button) const {
    return !button->property("unavailable").toBool();
}

bool TF_AlteraEscalaAbate::commandAllowed(const QAbstractButton* button) const {
    return wanted_.value(button, false) && [&] {
        auto* self = const_cast<TF_AlteraEscalaAbate*>(this);
        // The user's rights and the need of a current lot hold over every rule.
        if (button == B_Novo()) {
            return !NO_Insert();
        }
        const bool rows = self->hasRows();
        if (button == B_Exclui()) {
            return !NO_Delete() && rows;
        }
        if (button == B_Altera() || button == SpeedButton1() || button == SpeedButton3()) {
            return rows;
        }
        return true;
    }();
}

void TF_AlteraEscalaAbate::refreshCommand(ui::SpeedButton* button) {
    button->setEnabled(commandAllowed(button) && commandAvailable(button));
    // Menu items follow their buttons.
    const QString item = button == B_Novo()     ? QStringLiteral("Novo1")
                         : button == B_Altera() ? QStringLiteral("Altera1")
                         : button == B_Exclui() ? QStringLiteral("Exclui1")
                         : button == B_Print()  ? QStringLiteral("Imprime1")
                                                : QString();
    if (!item.isEmpty()) {
        if (auto* action = findChild<QAction*>(item)) {
            action->setEnabled(button->isEnabled());
        }
    }
}

void TF_AlteraEscalaAbate::setCommand(ui::SpeedButton* button, bool wanted) {
    wanted_[button] = wanted;
    refreshCommand(button);
}

// The browse base has just set its commands from the rights and the rows: adopt them as
// the rules' states, then apply availability.
void TF_AlteraEscalaAbate::takeBaseCommandStates() {
    for (ui::SpeedButton* button : {B_Novo(), B_Altera(), B_Exclui(), B_Print()}) {
        setCommand(button, button->isEnabled());
    }
}

void TF_AlteraEscalaAbate::setEditGroup(bool enabled, bool exceptExport) {
    for (ui::SpeedButton* button :
         {B_Novo(), B_Altera(), B_Exclui(), SpeedButton1(), SpeedButton3()}) {
        setCommand(button, enabled);
    }
    if (!exceptExport) {
        setCommand(b_Exportar(), enabled);
    }
}

db::Value TF_AlteraEscalaAbate::parametro(db::Query& query, const char* field) {
    if (!query.active() || query.isEmpty()) {
        return {};
    }
    const auto found = query.findField(field);
    return found ? found->value() : db::Value();
}

bool TF_AlteraEscalaAbate::fechamentoEscala() {
    const db::Value value = parametro(Q_Parametros(), "FECHAMENTO_ESCALA_ABATE");
    return !value.isNull() && value.asInteger() == 1;
}

bool TF_AlteraEscalaAbate::hasRows() {
    return MainTable().active() && !MainTable().isEmpty();
}

void TF_AlteraEscalaAbate::RegraFechamento() {
    if (fechamentoEscala()) {
        setEditGroup(!escalaFechada_, false);
    }
}

void TF_AlteraEscalaAbate::AtivaBotoes() {
    if (!hasRows()) {
        setCommand(SpeedButton1(), false);
        setCommand(SpeedButton3(), false);
    } else {
        bool movable = true;
        if (fechamentoEscala()) {
            const db::Value abatidos = parametro(queries_.Q_CarcacaPesagem(), "abatidos");
            movable = abatidos.isNull() || abatidos.asInteger() == 0;
        }
        setCommand(SpeedButton1(), movable);
        setCommand(SpeedButton3(), movable);
    }
    if (!SpeedButton4()->isHidden()) {
        estadoPesagem(selecao());
    }
    // Also with the button hidden: the company chosen later may close its schedules.
    RegraFechamento();
}

// ---------------------------------------------------------------- printing

// The base's listing prints nothing here (the screen sets no grid for it): the print-type
// choice comes at once.
void TF_AlteraEscalaAbate::B_PrintClick() {
    pesquisaDiaMostrado();
    TF_SelTipoEscalaAbate F_SelTipoEscalaAbate(
        *services().errors,
        [this, &F_SelTipoEscalaAbate](TipoRelatorioEscala tipo) {
            imprimeEscala(tipo, &F_SelTipoEscalaAbate);
        },
        this);
    F_SelTipoEscalaAbate.exec();
}

void TF_AlteraEscalaAbate::imprimeEscala(TipoRelatorioEscala tipo, QWidget* owner) {
    const ScheduleSelection escolha = selecaoPesquisada_;
    ImprimeEscala impressao(
        *services().database,
        {escolha.date, escolha.company, escolha.line, AdrockDateTimeEdit1()->text(),
         services().languages ? services().languages->active() : ui::Language::Portuguese},
        &logotipos_);
    const std::optional<RelatorioEscala> relatorio = impressao.escolhe(tipo);
    if (!relatorio) {
        return;  // a layout outside A to F prints nothing
    }
    report::Report& report = impressao.prepara(*relatorio);
    if (previewer_) {
        previewer_(report, owner);
        return;
    }
    framework::TF_Preview F_Preview(*services().errors, owner);
    F_Preview.Execute(report);
}

// ---------------------------------------------------------------- selection

ScheduleSelection TF_AlteraEscalaAbate::selecao() {
    ScheduleSelection selection;
    selection.date = toDateTime(AdrockDateTimeEdit1()->date());
    selection.company = chosenKey(q_empresa(), "CODIGO_EMPRESA");
    selection.line = chosenKey(Q_Linha(), "ID_LINHA_PRODUCAO");
    return selection;
}

void TF_AlteraEscalaAbate::setDataAbate(const QDate& date) {
    AdrockDateTimeEdit1()->setDate(date);
}

long long TF_AlteraEscalaAbate::chosenKey(db::Query& query, const char* keyField) {
    const db::Value key = currentValue(query, keyField);
    return key.isNull() ? kSemEscolha : key.asInteger();
}

void TF_AlteraEscalaAbate::fillList(QComboBox* list, db::Query& query, const char* keyField) {
    const QSignalBlocker quiet(list);
    list->clear();
    if (!query.active()) {
        return;
    }
    const auto key = query.findField(keyField);
    const auto description = query.findField("DESCRICAO");
    for (int row = 0; row < query.recordCount(); ++row) {
        const auto text = description ? query.valueAt(row, description->index()).asText() : "";
        const auto id = key ? query.valueAt(row, key->index()).asInteger() : 0;
        list->addItem(QString::fromStdString(text), QVariant::fromValue<qlonglong>(id));
    }
    list->setCurrentIndex(-1);
}

void TF_AlteraEscalaAbate::choose(QComboBox* list, db::Query& query, const char* keyField,
                                  const db::Value& key) {
    const QSignalBlocker quiet(list);
    if (!key.isNull() && query.active() && query.locate(keyField, key)) {
        list->setCurrentIndex(query.recNo() - 1);
    } else {
        list->setCurrentIndex(-1);  // no choice shown; the list's current row stays
    }
}

void TF_AlteraEscalaAbate::chooseRow(QComboBox* list, db::Query& query, int index) {
    const QSignalBlocker quiet(list);
    if (index >= 0 && index < query.recordCount()) {
        query.setRecNo(index + 1);
        list->setCurrentIndex(index);
    } else {
        list->setCurrentIndex(-1);
    }
}

std::string TF_AlteraEscalaAbate::formaEscalaAbate(long long company) {
    db::Query forma(*services().database);
    forma.setSql({"select forma_escala_abate ", "  from zentro_pec.parametros ",
                  " where codigo_empresa = :codigo_empresa "});
    forma.param("codigo_empresa") = company;
    forma.open();
    return forma.isEmpty() ? std::string() : forma.field("forma_escala_abate").asText();
}

// Reloads the lines of the screen's company; the line list is open for a choice only
// where the company schedules line by line.
void TF_AlteraEscalaAbate::carregaLinhas(std::optional<db::Value> manterLinha) {
    const long long company = chosenKey(q_empresa(), "CODIGO_EMPRESA");
    const std::string forma = formaEscalaAbate(company);
    queries_.reopenLinha(company);
    fillList(DBLookupComboBoxLinha(), Q_Linha(), "ID_LINHA_PRODUCAO");
    DBLookupComboBoxLinha()->setEnabled(forma == "L");
    if (manterLinha) {
        choose(DBLookupComboBoxLinha(), Q_Linha(), "ID_LINHA_PRODUCAO", *manterLinha);
    }
}

// ---------------------------------------------------------------- window events

void TF_AlteraEscalaAbate::FormCreate() {
    queries_.reopenEmpresa();
    fillList(DBLookupComboBox1(), q_empresa(), "CODIGO_EMPRESA");
    choose(DBLookupComboBox1(), q_empresa(), "CODIGO_EMPRESA",
           db::Value(static_cast<long long>(session::EmpresaAtual(*services().database))));
    carregaLinhas(std::nullopt);
    DBLookupComboBox1()->setFocus();
}

void TF_AlteraEscalaAbate::FormShow() {
    queries_.reopenTestaMetodo();
    choose(DBLookupComboBox1(), q_empresa(), "CODIGO_EMPRESA",
           db::Value(static_cast<long long>(session::EmpresaAtual(*services().database))));
    if (DBLookupComboBoxLinha()->isEnabled()) {
        chooseRow(DBLookupComboBoxLinha(), Q_Linha(), 0);
    } else {
        choose(DBLookupComboBoxLinha(), Q_Linha(), "ID_LINHA_PRODUCAO", db::Value(0));
    }
    queries_.reopenParametros(chosenKey(q_empresa(), "CODIGO_EMPRESA"));
    setDataAbate(options_.today());
    TCF_AlteraEscalaAbate::FormShow();
    takeBaseCommandStates();
    B_LocalizaClick();
    lerUltimaSequencia();
    decideColunasEComandos();
    DBLookupComboBox1()->setFocus();
}

// Decided once, for the company chosen at show.
void TF_AlteraEscalaAbate::decideColunasEComandos() {
    const db::Value procedencia = parametro(Q_Parametros(), "IMPRIME_PROCEDENCIA");
    if (!procedencia.isNull() && procedencia.asInteger() == 1) {
        gridLayout_.setShown(QStringLiteral("PROCEDENCIA"), false);
        gridLayout_.setShown(QStringLiteral("ESPECIE"), true);
    } else {
        gridLayout_.setShown(QStringLiteral("OBSERVACAO_RECEBIMENTO"), true);
        gridLayout_.setShown(QStringLiteral("PROCEDENCIA"), false);
    }
    const bool fechamento = fechamentoEscala();
    SpeedButton4()->setVisible(fechamento);
    DBText5()->setVisible(fechamento);
    DBText6()->setVisible(fechamento);
    // With closing in use a hidden export button takes no room on the toolbar.
    b_Exportar()->setFixedWidth(fechamento && b_Exportar()->isHidden() ? 0 : kLarguraExportar);
    const db::Value local = parametro(Q_Parametros(), "LOCAL_RECEBIMENTO_ANIMAIS");
    if (!local.isNull()) {
        gridLayout_.setPensCaption(QString::fromStdString(local.asText()));
    }
    const db::Value nicePlanet =
        parametro(queries_.Q_ParametroOrdemCompra(), "UTILIZA_INTEGRACAO_NICEPLANET");
    const bool monitoramento = !nicePlanet.isNull() && nicePlanet.asInteger() == 1;
    btnSolicitarMonitoramento()->setVisible(monitoramento);
    gridLayout_.setMonitoringBandShown(monitoramento);
    aplicaLayoutGrade();
}

void TF_AlteraEscalaAbate::FormClose() {
    guardaTamanhoEColunas();
    queries_.Q_TestaMetodo().close();
    TCF_AlteraEscalaAbate::FormClose();
}

// ---------------------------------------------------------------- size and column widths

void TF_AlteraEscalaAbate::aplicaLayoutGrade() {
    aplicandoLayout_ = true;
    gridLayout_.apply(*grdEscala(), *DS_MainTable(), *grdEscalaDBBandedTableView1());
    aplicandoLayout_ = false;
}

// The user's last size and widths; the first time a size that shows the toolbar and the
// main columns. Never wider or taller than the screen's free area, never so narrow that
// the toolbar is cut.
void TF_AlteraEscalaAbate::abreTamanhoLembrado() {
    if (!options_.settingsFile.isEmpty()) {
        memoria_ =
            ui::WindowMemory(options_.settingsFile, objectName(),
                             QString::fromStdString(session::UsuarioBanco(*services().database)));
    }
    for (const EscalaColumn& column : escalaColumns()) {
        const QString field = QString::fromUtf8(column.field);
        if (const auto width = memoria_.columnWidth(field)) {
            gridLayout_.setWidth(field, *width);
        }
    }
    // Narrower than its toolbar, the window wraps the toolbar onto another row.
    setMinimumWidth(Panel_ToolBar()->minimumSizeHint().width());
    QSize size = memoria_.size().value_or(kTamanhoInicial);
    if (const QScreen* screen = this->screen()) {
        size = size.boundedTo(screen->availableGeometry().size());
    }
    resize(size.expandedTo(minimumSize()));
}

void TF_AlteraEscalaAbate::guardaTamanhoEColunas() {
    if (!memoria_.enabled()) {
        return;
    }
    memoria_.setSize(size());
    for (const EscalaColumn& column : escalaColumns()) {
        const QString field = QString::fromUtf8(column.field);
        if (gridLayout_.isShown(field)) {
            memoria_.setColumnWidth(field, gridLayout_.width(field));
        }
    }
}

bool TF_AlteraEscalaAbate::eventFilter(QObject* watched, QEvent* event) {
    if (watched == AdrockDateTimeEdit1()) {
        dateEditEvent(*event);
    }
    return TCF_AlteraEscalaAbate::eventFilter(watched, event);
}

namespace {

// A modal window or a popup (the calendar, a menu) that takes the focus for a while does
// not mean the planner left the control.
bool takenForAWhile(Qt::FocusReason reason) {
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

}  // namespace

// The date searches when the planner commits it: Enter, a pick in the calendar, or
// leaving the edit for another control of the screen. Never while the lot detail window
// is open: the schedule under it must stay as it was.
void TF_AlteraEscalaAbate::dateEditEvent(QEvent& event) {
    switch (event.type()) {
        case QEvent::FocusIn:
            if (!takenForAWhile(static_cast<QFocusEvent&>(event).reason()) && !searching_) {
                searchedSinceDateFocused_ = false;
            }
            break;
        case QEvent::FocusOut:
            if (!takenForAWhile(static_cast<QFocusEvent&>(event).reason()) && !searching_ &&
                F_AlteraEscalaAbateDetalhe() == nullptr) {
                guard().run([this] {
                    assumeDataDigitada();
                    AdrockDateTimeEdit1Exit();
                });
            }
            break;
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent&>(event).key();
            const bool plain = static_cast<QKeyEvent&>(event).modifiers() == Qt::NoModifier ||
                               static_cast<QKeyEvent&>(event).modifiers() == Qt::KeypadModifier;
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && plain) {
                guard().run([this] {
                    assumeDataDigitada();
                    dataConfirmada();
                });
            }
            break;
        }
        default:
            break;
    }
}

// Never while another window of the screen is up (the lot window, a message, the
// print choice): the schedule under it must stay as it was. A command started later
// searches the day first.
void TF_AlteraEscalaAbate::dataConfirmada() {
    const QWidget* modal = QApplication::activeModalWidget();
    if (F_AlteraEscalaAbateDetalhe() == nullptr && (modal == nullptr || modal == this) &&
        AdrockDateTimeEdit1()->date() != dataPesquisada_) {
        B_LocalizaClick();
    }
}

// A typed text is a day only once it is taken; an impossible one is refused and the day
// shown before is kept.
void TF_AlteraEscalaAbate::assumeDataDigitada() {
    ui::MaskedDateEdit* edit = AdrockDateTimeEdit1();
    if (!edit->textPending()) {
        return;
    }
    const std::optional<QDate> typed = edit->typedDate();
    if (!typed) {
        const QString text = edit->text();
        edit->dropTyped();
        services().dialogs->warning(
            QStringLiteral("Data inválida: %1. Digite dia, mês e ano (dd/mm/aaaa).").arg(text));
        ui::silentAbort();
    }
    edit->setDate(*typed);
    edit->dropTyped();
}

bool TF_AlteraEscalaAbate::pesquisaDiaMostrado() {
    pausaData_->stop();
    assumeDataDigitada();
    const ScheduleSelection shown = selecao();
    if (shown.date == selecaoPesquisada_.date && shown.company == selecaoPesquisada_.company &&
        shown.line == selecaoPesquisada_.line) {
        return false;
    }
    B_LocalizaClick();
    return true;
}

void TF_AlteraEscalaAbate::informaSituacao(const QString& portuguese) {
    ui::showTranslatedText(*lblSituacao(), "text", portuguese);
}

QString TF_AlteraEscalaAbate::situacao() const {
    return lblSituacao()->text();
}

void TF_AlteraEscalaAbate::bindScreenCommands() {
    guard().bind(B_Novo(), [this] { B_NovoClick(B_Novo()); });
    connect(grdEscala(), &QAbstractItemView::doubleClicked, this,
            [this] { guard().run([this] { B_NovoClick(grdEscala()); }); });
    guard().bind(SpeedButton3(), [this] { SpeedButton3Click(); });
    guard().bind(SpeedButton1(), [this] { SpeedButton1Click(); });
    guard().bind(SpeedButton4(), [this] { SpeedButton4Click(); });
    guard().bind(btnSolicitarMonitoramento(), [this] { btnSolicitarMonitoramentoClick(); });
    guard().bind(b_Exportar(), [this] { b_ExportarClick(); });
    for (QComboBox* list : {DBLookupComboBox1(), DBLookupComboBoxLinha()}) {
        connect(list, &QComboBox::activated, this, [this, list](int index) {
            guard().run([this, list, index] {
                chooseRow(list, list == DBLookupComboBox1() ? q_empresa() : Q_Linha(), index);
                DBLookupComboBox1CloseUp();
            });
        });
    }
}

void TF_AlteraEscalaAbate::bindMainTableEvents() {
    auto& events = MainTable().events();
    events.afterInsert = [this](db::DataSet& d) { MainTableAfterInsert(d); };
    events.afterScroll = [this](db::DataSet& d) { MainTableAfterScroll(d); };
    events.beforeDelete = [this](db::DataSet& d) { MainTableBeforeDelete(d); };
    events.beforePost = [this](db::DataSet& d) { verificacoes_.MainTableBeforePost(d); };
    // A new lot takes its sequence again when stored; the screen keeps what was read.
    verificacoes_.setOnUltimaSequencia([this](long long ultima) { UltimaSequencia_ = ultima; });
}

// ---------------------------------------------------------------- lot detail

TF_AlteraEscalaAbateDetalhe* TF_AlteraEscalaAbate::F_AlteraEscalaAbateDetalhe() const noexcept {
    return F_AlteraEscalaAbateDetalhe_.data();
}

void TF_AlteraEscalaAbate::B_AlteraClick() {
    B_NovoClick(B_Altera());
}

void TF_AlteraEscalaAbate::B_ExcluiClick() {
    B_NovoClick(B_Exclui());
}

// The command's failure is the one reported; a failure of the re-read after it is not
// allowed to hide it.
void TF_AlteraEscalaAbate::B_NovoClick(QObject* sender) {
    // A new lot goes to the day now on screen; altering or deleting stops when the search
    // replaced the lot the planner pointed at.
    if (pesquisaDiaMostrado() && sender != B_Novo()) {
        return;
    }
    std::exception_ptr failure;
    try {
        abreDetalhe(sender);
    } catch (...) {
        failure = std::current_exception();
    }
    try {
        releEscalaNoLote();
    } catch (...) {
        if (!failure) {
            throw;
        }
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

// The window and the checks' hold on its edits end with the command.
void TF_AlteraEscalaAbate::abreDetalhe(QObject* sender) {
    const auto window = std::make_unique<TF_AlteraEscalaAbateDetalhe>(services(), *this, this);
    F_AlteraEscalaAbateDetalhe_ = window.get();
    verificacoes_.setDetailFocus(window.get());
    // What an accepted lot takes from the other lots of its day, and what it brings with
    // it, are written inside the save's transaction.
    window->setOnApply(
        [this](db::DataSet& row, bool inserted) { verificacoes_.GravaSequencia(row, inserted); });
    window->setOnCommit([this](bool deleted) {
        if (!deleted) {
            verificacoes_.GravaNumeroLoteManual();
        }
    });
    struct Detach {
        VerificacoesGravacaoLote& checks;
        ~Detach() { checks.setDetailFocus(nullptr); }
    } detach{verificacoes_};
    executaDetalhe(*window, sender);
}

void TF_AlteraEscalaAbate::executaDetalhe(TF_AlteraEscalaAbateDetalhe& window, QObject* sender) {
    if (sender == B_Novo() && B_Novo()->isEnabled()) {
        // A new lot takes its key from a sequence, which another workstation's write holds.
        framework::withConflictMessages(
            *services().dialogs, [&] { window.NovoRegistro(MainTable()); },
            framework::commandConflictTexts());
    } else if ((sender == B_Altera() || sender == grdEscala()) && B_Altera()->isEnabled()) {
        window.AlteraRegistro(MainTable());
    } else if (sender == B_Exclui() && B_Exclui()->isEnabled()) {
        requireLotWithoutPens();
        const ui::DefaultNoQuestions cautious(*services().dialogs);
        window.ExcluiRegistro(MainTable(), true, ui::DialogButton::No);
    }
}

// The pens hold the lot: instead of the database's relation error, say what to do, before
// the planner is asked to confirm.
void TF_AlteraEscalaAbate::requireLotWithoutPens() {
    db::Query pens(*services().database);
    pens.setSql({"select /*PRG#3281*/ count(*) currais from zentro_pec.lote_abate_curral",
                 " where id_lote_abate = :id_lote_abate"});
    pens.param("id_lote_abate") = currentValue(MainTable(), "id_lote_abate");
    pens.open();
    if (pens.field("currais").asInteger() > 0) {
        services().dialogs->warning(siLang_F_EntryGrid5()->string(kLoteComCurrais));
        ui::silentAbort();
    }
}

// The search re-reads the schedule from its first row; the lot the command left current
// (the new or altered one) is found again before the re-read that keeps it.
void TF_AlteraEscalaAbate::releEscalaNoLote() {
    const db::Value lote = currentValue(MainTable(), "id_lote_abate");
    B_LocalizaClick();
    if (!lote.isNull()) {
        MainTable().locate("ID_LOTE_ABATE", lote);
    }
    Reposiciona_Registro();
}

// ---------------------------------------------------------------- search

void TF_AlteraEscalaAbate::B_LocalizaClick() {
    // The base takes the focus from the focused control; the date edit left that way is
    // this very search, not another one.
    const QScopedValueRollback<bool> searching(searching_, true);
    pausaData_->stop();
    const QPointer<QWidget> focused = focusWidget();
    TCF_AlteraEscalaAbate::B_LocalizaClick();
    const ScheduleSelection selection = selecao();
    selecaoPesquisada_ = selection;
    queries_.reopenParametros(selection.company);
    queries_.reopenParametroOrdemCompra(selection.company);
    verificaQuantidadeAbate(selection);
    abreEscala(selection);
    dataPesquisada_ = AdrockDateTimeEdit1()->date();
    searchedSinceDateFocused_ = true;
    estadoExportacao(selection);
    estadoPesagem(selection);
    RegraFechamento();
    devolveFoco(focused);
}

// The base's search takes the focus away so that a data control writes its text; the
// planner's keyboard goes on where it was.
void TF_AlteraEscalaAbate::devolveFoco(QWidget* focused) {
    if (focused != nullptr && focused->window() == this && focused->isVisible() &&
        focused->isEnabled() && !focused->hasFocus()) {
        focused->setFocus(Qt::OtherFocusReason);
    }
}

// Raises the company's slaughter rate so that the day's heads fit into 23 hours; it is
// never lowered.
void TF_AlteraEscalaAbate::verificaQuantidadeAbate(const ScheduleSelection& selection) {
    queries_.reopenValidaQuantidade(selection);
    db::Query& totals = queries_.Q_ValidaQuantidade();
    if (totals.isEmpty()) {
        return;
    }
    const db::Value total = totals.field("QUANTIDADE_TOTAL").value();
    const db::Value rate = parametro(Q_Parametros(), "QUANTIDADE_CABECA_ABATE_HORA");
    const double heads = total.isNull() ? 0.0 : total.asFloat();
    const double current = rate.isNull() ? 0.0 : rate.asFloat();
    const auto needed = static_cast<long long>(std::floor(heads / kHorasAbate + 1));
    if (static_cast<double>(needed) <= current) {
        return;
    }
    db::Database& database = *services().database;
    db::Query update(database);
    update.setSql({"UPDATE ZENTRO_PEC.PARAMETROS ",
                   "   SET QUANTIDADE_CABECA_ABATE_HORA = :QUANTIDADE ",
                   " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA "});
    update.param("QUANTIDADE") = needed;
    update.param("CODIGO_EMPRESA") = selection.company;
    // A search never waits for, nor fails because of, another workstation's write: the
    // raise is left for the next search then.
    const db::BusyTimeoutOverride noWait(database, std::chrono::milliseconds(0));
    try {
        update.exec();
    } catch (const std::exception& error) {
        if (!db::isBusy(error)) {
            throw;
        }
    }
}

void TF_AlteraEscalaAbate::abreEscala(const ScheduleSelection& selection) {
    MainTable().close();
    MainTable().param("DATA_ABATE") = db::Value(selection.date.dateOnly());
    MainTable().param("CODIGO_EMPRESA") = selection.company;
    MainTable().param("ID_LINHA_PRODUCAO") = selection.line;
    MainTable().open();
}

void TF_AlteraEscalaAbate::estadoExportacao(const ScheduleSelection& selection) {
    try {
        queries_.reopenUsuario();
        if (queries_.Q_Usuario().isEmpty()) {
            b_Exportar()->setVisible(false);
            return;
        }
        b_Exportar()->setVisible(true);
        queries_.reopenINAC(selection.date, selection.company);
        if (!queries_.Q_INAC().isEmpty()) {
            setEditGroup(false, false);  // an exported day is not edited
        } else {
            setEditGroup(true, true);
            setCommand(b_Exportar(), hasRows());
        }
    } catch (const std::exception&) {
        // The export state is advisory: when it cannot be read the commands stay as
        // they were.
    }
}

void TF_AlteraEscalaAbate::estadoPesagem(const ScheduleSelection& selection) {
    queries_.reopenCarcacaPesagem(selection);
    setCommand(SpeedButton4(), hasRows());
}

void TF_AlteraEscalaAbate::DBLookupComboBox1CloseUp() {
    std::optional<db::Value> line;
    if (DBLookupComboBoxLinha()->currentIndex() >= 0) {
        line = currentValue(Q_Linha(), "ID_LINHA_PRODUCAO");
    }
    carregaLinhas(line);
    B_LocalizaClick();
    lerUltimaSequencia();
}

// A date already searched since the planner entered the edit is not searched again.
void TF_AlteraEscalaAbate::AdrockDateTimeEdit1Exit() {
    if (searchedSinceDateFocused_ && AdrockDateTimeEdit1()->date() == dataPesquisada_) {
        return;
    }
    B_LocalizaClick();
}

// ---------------------------------------------------------------- sequence and moves

void TF_AlteraEscalaAbate::PegaSequencia(const std::optional<QDate>& dataDetalhe) {
    ScheduleSelection selection = selecao();
    if (dataDetalhe) {
        selection.date = toDateTime(*dataDetalhe);
    }
    queries_.reopenSequencia(selection);
}

// The detail window asks for another day than the screen's when its date changes; the
// screen's own highest sequence stays as it was read.
db::Value TF_AlteraEscalaAbate::sequenciaDoDia(const db::DateTime& data) {
    ScheduleSelection selection = selecao();
    selection.date = data.dateOnly();
    queries_.reopenSequencia(selection);
    if (Q_Sequencia().isEmpty()) {
        return {};
    }
    return Q_Sequencia().field("sequencia").value();
}

db::DataSet& TF_AlteraEscalaAbate::parametros() {
    if (!Q_Parametros().active()) {
        queries_.reopenParametros(codigoEmpresa());
    }
    return Q_Parametros();
}

long long TF_AlteraEscalaAbate::codigoEmpresa() {
    return selecao().company;
}

long long TF_AlteraEscalaAbate::linhaProducao() {
    return selecao().line;
}

void TF_AlteraEscalaAbate::lerUltimaSequencia() {
    PegaSequencia();
    UltimaSequencia_ = hasRows() ? queries_.ultimaSequencia() : 0;
}

// The command changes the database; the search then re-reads the schedule and every
// command state from it. A refusal or failure leaves the screen as it was.
void TF_AlteraEscalaAbate::SpeedButton4Click() {
    if (!corvaneAPI_ || !ecoTrace_) {
        return;
    }
    // The day searched now may be in the other state: the button then means the other
    // command, which the planner did not ask for.
    const bool fechadaAntes = escalaFechada_;
    if (pesquisaDiaMostrado() && (escalaFechada_ != fechadaAntes || !SpeedButton4()->isEnabled())) {
        return;
    }
    const bool reabrir = escalaFechada_;
    FechamentoEscala comando(*services().database, *services().dialogs,
                             {corvaneAPI_.get(), ecoTrace_.get()}, selecaoPesquisada_);
    FechamentoEscala::Desfecho desfecho = FechamentoEscala::Desfecho::NaoConfirmado;
    {
        const ui::DefaultNoQuestions cautious(*services().dialogs);
        desfecho = reabrir ? comando.DesfazerFechamento() : comando.Fechar();
    }
    B_LocalizaClick();
    if (desfecho == FechamentoEscala::Desfecho::Feito) {
        const QString data = QString::fromStdString(selecaoPesquisada_.date.toDateText());
        informaSituacao(reabrir ? QStringLiteral("Escala de abate de %1 reaberta.").arg(data)
                                : QStringLiteral("Escala de abate de %1 fechada.").arg(data));
    }
}

// Each answer is stored as it comes; whatever happens, the schedule is read again so the
// monitoring band shows what was stored.
void TF_AlteraEscalaAbate::btnSolicitarMonitoramentoClick() {
    if (pesquisaDiaMostrado() && !btnSolicitarMonitoramento()->isEnabled()) {
        return;
    }
    SolicitacaoMonitoramento comando(*services().database, queries_, *transferencias_);
    std::vector<FazendaMonitorada> fazendas;
    try {
        fazendas = comando.executar(MainTable(), selecaoPesquisada_.company);
    } catch (...) {
        try {
            B_LocalizaClick();
        } catch (const std::exception&) {
            // The walk's own failure is the one the planner must see.
        }
        throw;
    }
    B_LocalizaClick();
    const QString aviso = avisoMonitoramento(fazendas);
    if (!aviso.isEmpty()) {
        services().dialogs->warning(aviso);
    }
}

// Exports the day last searched, never a date typed and not yet searched.
void TF_AlteraEscalaAbate::b_ExportarClick() {
    if (pesquisaDiaMostrado() && !b_Exportar()->isEnabled()) {
        return;
    }
    ExportacaoEscala comando(*services().database, *services().dialogs);
    const QString data = QString::fromStdString(selecaoPesquisada_.date.toDateText());
    bool exportada = false;
    framework::withConflictMessages(
        *services().dialogs,
        [&] {
            const ui::DefaultNoQuestions cautious(*services().dialogs);
            exportada = comando.executar(selecaoPesquisada_.date, selecaoPesquisada_.company, data);
        },
        framework::commandConflictTexts());
    if (!exportada) {
        return;
    }
    informaSituacao(QStringLiteral("Escala de abate de %1 exportada.").arg(data));
    for (ui::SpeedButton* button :
         {B_Novo(), B_Altera(), B_Exclui(), SpeedButton1(), SpeedButton3(), b_Exportar()}) {
        setCommand(button, false);
    }
}

void TF_AlteraEscalaAbate::SpeedButton3Click() {
    moveLote(SpeedButton3(), "ADIANTA_ABATE");
}

void TF_AlteraEscalaAbate::SpeedButton1Click() {
    moveLote(SpeedButton1(), "RETARDA_ABATE");
}

void TF_AlteraEscalaAbate::moveLote(ui::SpeedButton* button, const char* routine) {
    if (!button->isEnabled()) {
        return;
    }
    // After a search of another day the current lot is not the one the planner chose.
    if (pesquisaDiaMostrado()) {
        return;
    }
    const ScheduleSelection selection = selecaoPesquisada_;
    db::Query move(*services().database);
    move.setSql({"BEGIN",
                 std::string("ZENTRO_PEC.PKG_LOTE_ABATE.") + routine +
                     "(:ID_LOTE_ABATE, :DATA, :CODIGO_EMPRESA, :ID_LINHA_PRODUCAO);",
                 "COMMIT;", "END;"});
    move.param("ID_LOTE_ABATE") = currentValue(MainTable(), "id_lote_abate");
    move.param("DATA") = db::Value(selection.date.dateOnly());
    move.param("CODIGO_EMPRESA") = selection.company;
    move.param("ID_LINHA_PRODUCAO") = selection.line;
    const db::Value sequencia = currentValue(MainTable(), "sequencia");
    try {
        // The check and the move are one transaction; the block's own commit ends it.
        framework::withConflictMessages(
            *services().dialogs, *services().database,
            [&] {
                db::TransactionGuard transaction(*services().database);
                requireLotAsShown(move.param("ID_LOTE_ABATE"), sequencia);
                move.exec();
                transaction.commit();
            },
            framework::commandConflictTexts());
    } catch (...) {
        releAposFalha();
        throw;
    }
    Reposiciona_Registro();
}

// A lot another workstation deleted, or moved in the day's order, since the schedule was
// read is not the lot the planner asked to move.
void TF_AlteraEscalaAbate::requireLotAsShown(const db::Value& lote, const db::Value& sequencia) {
    db::Query stored(*services().database);
    stored.setSql({"select /*PRG#3281*/ SEQUENCIA from ZENTRO_PEC.LOTE_ABATE",
                   " where ID_LOTE_ABATE = :ID_LOTE_ABATE"});
    stored.param("ID_LOTE_ABATE") = lote;
    stored.open();
    if (stored.isEmpty()) {
        throw db::RowConflictError(db::RowConflictError::Kind::Deleted, stored.text());
    }
    if (!(stored.field("SEQUENCIA").value() == sequencia)) {
        throw db::RowConflictError(db::RowConflictError::Kind::Changed, stored.text());
    }
}

// After a failed command the schedule shows the database; the command's own failure is
// the one reported.
void TF_AlteraEscalaAbate::releAposFalha() noexcept {
    try {
        Reposiciona_Registro();
    } catch (...) {  // NOLINT(bugprone-empty-catch): the command's failure is reported
    }
}

void TF_AlteraEscalaAbate::Reposiciona_Registro() {
    const db::Value lote = currentValue(MainTable(), "id_lote_abate");
    MainTable().close();
    MainTable().open();
    if (!lote.isNull()) {
        MainTable().locate("ID_LOTE_ABATE", lote);
    }
    if (!SpeedButton4()->isHidden()) {
        estadoPesagem(selecao());
    }
    // Also with the button hidden: the company chosen later may close its schedules.
    RegraFechamento();
}

// ---------------------------------------------------------------- data events

void TF_AlteraEscalaAbate::MainTableAfterOpen(db::DataSet& dataSet) {
    leEstadoFechamento(dataSet);
    TCF_AlteraEscalaAbate::MainTableAfterOpen(dataSet);
    takeBaseCommandStates();
    AtivaBotoes();
    showCurrentRow();
}

void TF_AlteraEscalaAbate::MainTableAfterPost(db::DataSet& dataSet) {
    TCF_AlteraEscalaAbate::MainTableAfterPost(dataSet);
    takeBaseCommandStates();
}

void TF_AlteraEscalaAbate::MainTableAfterDelete(db::DataSet& dataSet) {
    TCF_AlteraEscalaAbate::MainTableAfterDelete(dataSet);
    takeBaseCommandStates();
}

void TF_AlteraEscalaAbate::MainTableAfterScroll(db::DataSet& dataSet) {
    leEstadoFechamento(dataSet);
    showCurrentRow();
}

// The state follows the current lot whether or not the close button is shown (it is
// shown or hidden for the company of the show, and another company may close its
// schedules); the caption only tells it.
void TF_AlteraEscalaAbate::leEstadoFechamento(db::DataSet& dataSet) {
    escalaFechada_ =
        dataSet.active() && !dataSet.isEmpty() && !dataSet.field("data_fechamento").isNull();
    ui::setTranslatedText(*SpeedButton4(), "text", escalaFechada_ ? kDesfazerFechar : kFechar,
                          idioma());
}

// The totals and who closed the schedule, as the current row tells them.
void TF_AlteraEscalaAbate::showCurrentRow() {
    Panel5()->mostra(MainTable());
    const auto text = [this](const char* field) {
        const db::Value value = currentValue(MainTable(), field);
        return value.isNull() ? QString() : QString::fromStdString(value.asText());
    };
    DBText5()->setText(text("USUARIO_FECHAMENTO"));
    DBText6()->setText(text("DATA_FECHAMENTO"));
    grdEscala()->viewport()->update();
}

void TF_AlteraEscalaAbate::MainTableAfterInsert(db::DataSet& dataSet) {
    PegaSequencia();
    UltimaSequencia_ = queries_.ultimaSequencia();
    const std::int64_t id =
        session::ProximoSequencial(*services().database, "ZENTRO_PEC.SQ_LOTE_ABATE");
    dataSet.field("ID_LOTE_ABATE").setValue(db::Value(static_cast<long long>(id)));
    dataSet.field("DATA").setValue(db::Value(selecaoPesquisada_.date.dateOnly()));
    dataSet.field("SEQUENCIA").setValue(db::Value(UltimaSequencia_ + 1));
    dataSet.field("RASTREADO").setValue(db::Value(0));
    dataSet.field("SITUACAO_LOTE").setValue(db::Value("C"));
    dataSet.field("EMERGENCIA").setValue(db::Value(0));
}

// The lot's prices go with it, in the transaction the delete runs in.
void TF_AlteraEscalaAbate::MainTableBeforeDelete(db::DataSet& dataSet) {
    db::Query prices(*services().database);
    prices.setSql({" BEGIN ", "DELETE FROM zentro_pec.lote_abate_preco  ",
                   "  WHERE id_lote_abate = :ID_LOTE_ABATE; ", " END ; "});
    prices.param("ID_LOTE_ABATE") = dataSet.field("ID_LOTE_ABATE").value();
    prices.exec();
}

}  // namespace zentro::schedule
