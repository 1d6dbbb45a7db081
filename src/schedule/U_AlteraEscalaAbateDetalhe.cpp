/*
 * The lot detail window of the slaughter schedule. It ties one lot row of the schedule's query to
 * its edits, check boxes, memo and two pen grids, and it reads the screen it serves only through
 * the LoteDetalheTela interface. Each show binds the row once; that step builds a LoteDetalhePens
 * helper, which owns the available and allocated pen lists and the totals. The helper calls back
 * here to save and re-alter the lot, to lock the purchase order and to set the pen buttons. Which
 * controls stay open follows the lot's state, checked in order: released for billing, then
 * settled, else weighing begun. Order, destination and date input is checked when the control is
 * left, and a refusal ends the action through ui::silentAbort.
 */
#include "schedule/U_AlteraEscalaAbateDetalhe.h"

#include <QAction>
#include <QCheckBox>
#include <QDate>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTableView>
#include <QTextCursor>
#include <algorithm>
#include <optional>

#include "framework/C_PesquisaGlobal5.h"
#include "framework/DetailDataEdit.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/Catalogue.h"
#include "platform/ui/DatasetCursorLink.h"
#include "platform/ui/DatasetTableModel.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EAbort.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/WindowTexts.h"
#include "platform/ui/WindowTranslator.h"
#include "schedule/LoteDetalheGridColumns.h"
#include "schedule/LoteDetalheGridDelegate.h"
#include "schedule/LoteDetalheSql.h"
#include "session/ControlEnabling.h"

namespace zentro::schedule {
namespace {

// True while the row is being edited or inserted. The check box, memo and destination handlers
// write only to such a row, so a click on a browsed lot changes nothing.
bool editingRow(const db::DataSet& row) {
    return row.state() == db::DataSet::State::Edit || row.state() == db::DataSet::State::Insert;
}

// Runs a key handler for F3 on a control.
class F3Filter : public QObject {
  public:
    F3Filter(QObject* parent, std::function<void()> onF3)
        : QObject(parent), onF3_(std::move(onF3)) {}

  protected:
    // Consumes F3 by returning true, so the control does not also handle the key; every other
    // event passes on. The filter is parented to its control and is released with it.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
            onF3_();
            return true;
        }
        return false;
    }

  private:
    std::function<void()> onF3_;
};

// The pen-number title the company gave its receiving places, if any.
std::optional<QString> localRecebimento(db::DataSet& parametros) {
    // The field is looked up only when the parameters query is open and has a row. A closed or
    // empty query, a missing field or a null value each give nullopt.
    const auto local = parametros.active() && !parametros.isEmpty()
                           ? parametros.findField("LOCAL_RECEBIMENTO_ANIMAIS")
                           : std::nullopt;
    if (!local || local->isNull()) {
        return std::nullopt;
    }
    return QString::fromStdString(local->asText());
}

}  // namespace

TF_AlteraEscalaAbateDetalhe::TF_AlteraEscalaAbateDetalhe(const framework::FormServices& services,
                                                         LoteDetalheTela& tela, QWidget* parent)
    : TCF_AlteraEscalaAbateDetalhe(services, parent), tela_(tela) {
    // Connects a toolbar button to a member handler run under guard().run, the same way the F3
    // searches below run their handlers.
    const auto command = [this](ui::SpeedButton* button,
                                void (TF_AlteraEscalaAbateDetalhe::*run)()) {
        connect(button, &QAbstractButton::clicked, this,
                [this, run] { guard().run([&] { (this->*run)(); }); });
    };
    command(SpeedButton1, &TF_AlteraEscalaAbateDetalhe::SpeedButton1Click);
    command(SpeedButton3, &TF_AlteraEscalaAbateDetalhe::SpeedButton3Click);
    command(SpeedButton2, &TF_AlteraEscalaAbateDetalhe::SpeedButton2Click);
    command(b_destino_abate, &TF_AlteraEscalaAbateDetalhe::b_destino_abateClick);
    // The order edit and the lot number edit both run DBEdit1Exit when left. On any lot this
    // re-reads the order's pens; on a new lot it also takes the order's data and proposes a
    // number.
    DBEdit1->setOnExit([this] { DBEdit1Exit(); });
    edtNumeroLote->setOnExit([this] { DBEdit1Exit(); });
    DBEdit2->setOnExit([this] { DBEdit2Exit(); });
    edtDataAbate->setOnExit([this] { edtDataAbateExit(); });
    // Typed dates reach the row only through dataAbate, which accepts nothing but dd/mm/yyyy.
    edtDataAbate->setParser([this](const QString& typed) { return dataAbate(typed); });
    // Stores the refusal text under the key IDS_DATA_ABATE in the window's texts, and dataAbate
    // fetches it from there by key.
    siLang_F_DetailGrid5()->texts().addString(
        QStringLiteral("IDS_DATA_ABATE"),
        QStringLiteral("Data do abate inválida: informe somente a data, no formato dd/mm/aaaa."));
    // F3 searches also in a read-only field: the order search asks only that DBEdit1
    // be enabled, the destination search asks nothing.
    const auto orderSearch = [this] { guard().run([this] { SpeedButton2Click(); }); };
    DBEdit1->installEventFilter(new F3Filter(DBEdit1, orderSearch));
    edtNumeroLote->installEventFilter(new F3Filter(edtNumeroLote, orderSearch));
    DBEdit2->installEventFilter(
        new F3Filter(DBEdit2, [this] { guard().run([this] { b_destino_abateClick(); }); }));
    // The flags are written on clicked, which a user's click emits and setChecked does not.
    // Because of this, refreshRowControls can set the boxes without writing back to the row.
    connect(DBCheckBox1, &QCheckBox::clicked, this,
            [this] { writeFlag(DBCheckBox1, "RASTREADO"); });
    connect(DBCheckBox2, &QCheckBox::clicked, this,
            [this] { writeFlag(DBCheckBox2, "EMERGENCIA"); });
    // textChanged also fires on setPlainText. Both refreshRowControls and writeObservations block
    // the memo's signals around their own writes, so the row is never rewritten from itself.
    connect(DBMemo1, &QPlainTextEdit::textChanged, this, [this] { writeObservations(); });
    DBGrid1->setItemDelegate(
        new LoteDetalheGridDelegate(penGridColumns(PenGrid::Disponiveis), DBGrid1));
    DBGrid2->setItemDelegate(
        new LoteDetalheGridDelegate(penGridColumns(PenGrid::Alocados), DBGrid2));
    for (QTableView* grid : {DBGrid1, DBGrid2}) {
        connect(grid->horizontalHeader(), &QHeaderView::sectionClicked, this,
                [this, grid](int column) { CliqueTitulo(grid, column); });
    }
}

TF_AlteraEscalaAbateDetalhe::~TF_AlteraEscalaAbateDetalhe() = default;

// ---- the row and its controls ----

void TF_AlteraEscalaAbateDetalhe::bindRow(db::Query& lote) {
    // FormShow calls this on every show, including the reshow after a refused new lot. Binding the
    // same query again would build a second pens helper, second models, second cursor links and a
    // second subscription.
    if (boundRow_ == &lote) {
        return;
    }
    boundRow_ = &lote;
    // The pens helper gets the lot row, the screen's parameters, a function that reads the company
    // when called, and gravaEAltera as the way to have the lot stored and altered again.
    pens_ = std::make_unique<LoteDetalhePens>(
        *services().database, *services().dialogs,
        LoteDetalheContexto{lote, tela_.parametros(), [this] { return tela_.codigoEmpresa(); }},
        [this] { gravaEAltera(); });
    pens_->setOnOrdemFixada([this] { fixOrder(); });
    pens_->setOnListasAtualizadas(
        [this](bool disponiveis, bool alocados) { showPenButtons(disponiveis, alocados); });
    DBEdit1->bind(lote, "ID_ORDEM_COMPRA_GADO");
    edtNumeroLote->bind(lote, "NUMERO_LOTE");
    edtDataAbate->bind(lote, "DATA");
    AdrockDBDateTimeEdit1->bind(lote, "DATA_INICIO");
    AdrockDBDateTimeEdit2->bind(lote, "DATA_FIM");
    DBEdit2->bind(lote, "SIGLA");
    // Both models are parented to the window, so the grids keep them for as long as the window
    // exists.
    disponiveisModel_ = new ui::DatasetTableModel(pens_->Q_CurralDisponivel(), this);
    alocadosModel_ = new ui::DatasetTableModel(pens_->Q_CurralAlocado(), this);
    DBGrid1->setModel(disponiveisModel_);
    DBGrid2->setModel(alocadosModel_);
    arrangePenGrid(*DBGrid1, *disponiveisModel_, penGridColumns(PenGrid::Disponiveis));
    arrangePenGrid(*DBGrid2, *alocadosModel_, penGridColumns(PenGrid::Alocados));
    // The window was worded before its lists existed: their titles take its language now.
    const ui::Language language = ui::languageOf(*this);
    for (ui::DatasetTableModel* model : {disponiveisModel_, alocadosModel_}) {
        model->setWording(
            [language](const QString& portuguese) { return ui::translated(language, portuguese); });
    }
    // The pen buttons act on the list's current pen: the grid shows that very row, also
    // after every refresh.
    new ui::DatasetCursorLink(DBGrid1->selectionModel(), disponiveisModel_, *services().errors);
    new ui::DatasetCursorLink(DBGrid2->selectionModel(), alocadosModel_, *services().errors);
    // Any change to the lot row (a field, a state, a move) refreshes the texts, check boxes and
    // memo. The subscription is held in rowSubscription_.
    rowSubscription_ = lote.subscribe([this](db::DataSet::Change, int) { refreshRowControls(); });
    refreshRowControls();
}

void TF_AlteraEscalaAbateDetalhe::refreshRowControls() {
    // A closed or empty row leaves the controls showing what they last showed.
    if (boundRow_ == nullptr || !boundRow_->active() || boundRow_->isEmpty()) {
        return;
    }
    db::Query& lote = *boundRow_;
    const QSignalBlocker memoQuiet(DBMemo1);
    DBText4->setText(QString::fromStdString(lote.field("SEQUENCIA").asText()));
    DBText6->setText(QString::fromStdString(lote.field("DESCRICAO_DESTINO_ABATE").asText()));
    // Only a value of exactly 1 ticks a box; any other value, including 0, shows it unticked.
    DBCheckBox1->setChecked(lote.field("RASTREADO").asInteger() == 1);
    DBCheckBox2->setChecked(lote.field("EMERGENCIA").asInteger() == 1);
    const QString observacoes = QString::fromStdString(lote.field("OBSERVACOES").asText());
    // setPlainText puts the cursor back at the start, so the memo is replaced only when the row
    // holds different text.
    if (DBMemo1->toPlainText() != observacoes) {
        DBMemo1->setPlainText(observacoes);
    }
}

void TF_AlteraEscalaAbateDetalhe::writeFlag(QCheckBox* box, const char* field) {
    if (boundRow_ != nullptr && editingRow(*boundRow_)) {
        boundRow_->field(field).setValue(db::Value(box->isChecked() ? 1 : 0));
    }
}

// The row keeps as many characters as the schedule shows; the memo takes no more, and the
// cursor stays where the planner was typing.
void TF_AlteraEscalaAbateDetalhe::writeObservations() {
    if (boundRow_ == nullptr || !editingRow(*boundRow_)) {
        return;
    }
    // Taken before any rewrite, because setPlainText moves the cursor to the start.
    const int cursorAt = DBMemo1->textCursor().position();
    // A tab (pasted: Tab itself moves on) would be stored as a control character.
    QString typed = DBMemo1->toPlainText();
    typed.replace(QLatin1Char('\t'), QLatin1Char(' '));
    boundRow_->field("OBSERVACOES").setValue(db::Value(typed.toStdString()));
    // Reading the field back shows what the row actually kept, and the memo is made to show that
    // text. For example, if the field keeps 200 characters and 205 are typed with the cursor at
    // 205, the memo shows 200 and the cursor goes to 200.
    const QString kept = QString::fromStdString(boundRow_->field("OBSERVACOES").asText());
    if (DBMemo1->toPlainText() != kept) {
        const QSignalBlocker memoQuiet(DBMemo1);
        DBMemo1->setPlainText(kept);
    }
    QTextCursor cursor = DBMemo1->textCursor();
    const int wanted = std::min(cursorAt, static_cast<int>(kept.size()));
    if (cursor.position() != wanted) {
        cursor.setPosition(wanted);
        DBMemo1->setTextCursor(cursor);
    }
}

bool TF_AlteraEscalaAbateDetalhe::inserting() const {
    return boundRow_ != nullptr && boundRow_->state() == db::DataSet::State::Insert;
}

// The callback given to the pens helper: the lot is stored first, then put back into alteration.
void TF_AlteraEscalaAbateDetalhe::gravaEAltera() {
    Grava();
    Altera();
}

// ---- show ----

void TF_AlteraEscalaAbateDetalhe::FormShow(QObject* sender) {
    // The base show runs first and sets MainTable; with no table, nothing is bound or read.
    TCF_AlteraEscalaAbateDetalhe::FormShow(sender);
    if (MainTable() == nullptr) {
        return;
    }
    bindRow(*MainTable());
    db::Query& lote = *MainTable();
    // A lot opened for alteration keeps its purchase order. The order edit turns read-only, its
    // search button goes off and the memo is enabled.
    if (lote.state() == db::DataSet::State::Edit) {
        fixOrder();
        DBMemo1->setEnabled(true);
    }
    // The pen lists and totals are read before freezing, because freezing and the pen buttons act
    // on them. old_data_ keeps the date as shown at opening, so edtDataAbateExit can see whether
    // the user changed it.
    AtivaQuery();
    pens_->PreencheObservacoes();
    freezeByLotState();
    old_data_ = edtDataAbate->text();
    // Both grids title the pen-number column from the company's receiving-place parameter.
    const QString local = penNumberTitle(localRecebimento(tela_.parametros()));
    disponiveisModel_->setTitle(kPenNumberField, local);
    alocadosModel_->setTitle(kPenNumberField, local);
}

void TF_AlteraEscalaAbateDetalhe::freezeByLotState() {
    db::Query& lote = *MainTable();
    // frozen_ is reset on every show, so a settled lot shown earlier does not keep the pen buttons
    // off.
    frozen_ = false;
    // A lot released for billing locks its order, its traceability flag, its destination code and
    // the destination search. The settled and weighing checks below still apply afterwards.
    const bool released = pens_->LoteLiberadoFaturamento(lote.field("ID_LOTE_ABATE").value());
    if (released) {
        fixOrder();
        DBMemo1->setEnabled(true);
    }
    DBCheckBox1->setEnabled(!released);
    DBEdit2->setReadOnly(released);
    b_destino_abate->setEnabled(!released);
    // A settled order takes precedence over the weighing state: it freezes the whole window, while
    // weighing changes only the date and number fields.
    if (settled()) {
        freezeSettled();
    } else {
        freezeByWeighing();
    }
}

void TF_AlteraEscalaAbateDetalhe::freezeSettled() {
    frozen_ = true;
    // Every control is disabled first; then exit and save are enabled again, and every item of
    // both popup menus is disabled.
    session::HabilitaControles(this, false);
    B_Sair()->setEnabled(true);
    for (QMenu* menu : {PopupMenu1(), PopupMenu2()}) {
        for (QAction* item : menu->actions()) {
            item->setEnabled(false);
        }
    }
    B_Grava()->setEnabled(true);
}

void TF_AlteraEscalaAbateDetalhe::freezeByWeighing() {
    const bool weighing = weighingBegun();
    // Once carcass weighing has begun, the start and end times open, and the slaughter date and
    // lot number lock. The number's background shows which: the button colour when locked, a
    // window colour twice as light when open.
    AdrockDBDateTimeEdit1->setEnabled(weighing);
    AdrockDBDateTimeEdit2->setEnabled(weighing);
    edtDataAbate->setEnabled(!weighing);
    edtNumeroLote->setEnabled(!weighing);
    QPalette palette = edtNumeroLote->palette();
    palette.setColor(QPalette::Base, weighing ? palette.color(QPalette::Button)
                                              : palette.color(QPalette::Window).lighter(200));
    edtNumeroLote->setPalette(palette);
}

bool TF_AlteraEscalaAbateDetalhe::settled() {
    // The lot counts as settled when the settlement query returns any row for its purchase order.
    db::Query query(*services().database);
    query.setSql(loteDetalheSql::consultaAcerto());
    query.param("id_ordem_compra_gado") =
        db::Value(MainTable()->field("ID_ORDEM_COMPRA_GADO").asInteger());
    query.open();
    return !query.isEmpty();
}

bool TF_AlteraEscalaAbateDetalhe::weighingBegun() {
    db::Query query(*services().database);
    query.setSql(loteDetalheSql::carcacaPesagem());
    // Weighing counts as begun when the carcass query returns any row for this lot.
    query.param("id_lote_abate") = db::Value(MainTable()->field("ID_LOTE_ABATE").asInteger());
    query.open();
    return !query.isEmpty();
}

void TF_AlteraEscalaAbateDetalhe::fixOrder() {
    DBEdit1->setReadOnly(true);
    SpeedButton2->setEnabled(false);
}

// ---- pens ----

void TF_AlteraEscalaAbateDetalhe::AtivaQuery() {
    pens_->AtivaQuery();
    showTotals();
}

// A user who may not alter the lot, and a settled lot, never get the pen buttons.
void TF_AlteraEscalaAbateDetalhe::showPenButtons(bool disponiveis, bool alocados) {
    // The user's rights and the frozen state are combined with whether each list has a pen to
    // move.
    const bool allowed = !NO_Update() && !frozen_;
    SpeedButton1->setEnabled(allowed && disponiveis);
    SpeedButton3->setEnabled(allowed && alocados);
}

void TF_AlteraEscalaAbateDetalhe::showTotals() {
    db::Query& total = pens_->Q_Total();
    // When the totals query is empty, all three labels are blanked instead of reading a field.
    const auto show = [&](QLabel* label, const char* field) {
        label->setText(total.isEmpty() ? QString()
                                       : QString::fromStdString(total.field(field).asText()));
    };
    show(TotalMachos, "TOTAL_BOI");
    show(TotalFemeas, "TOTAL_VACA");
    show(TotalGeral, "TOTAL_GERAL");
}

void TF_AlteraEscalaAbateDetalhe::SpeedButton1Click() {
    // The destructor refreshes the totals even when the pen move throws, silentAbort included, so
    // the labels never keep stale counts.
    struct Totals {
        TF_AlteraEscalaAbateDetalhe& window;
        ~Totals() { window.showTotals(); }
    } totals{*this};
    pens_->SpeedButton1Click();
}

void TF_AlteraEscalaAbateDetalhe::SpeedButton3Click() {
    struct Totals {
        TF_AlteraEscalaAbateDetalhe& window;
        ~Totals() { window.showTotals(); }
    } totals{*this};
    pens_->SpeedButton3Click();
}

// ---- purchase order ----

void TF_AlteraEscalaAbateDetalhe::DBEdit1Exit() {
    db::Query& lote = *MainTable();
    // A lot with no order has no pens to read, so nothing is done.
    if (lote.field("ID_ORDEM_COMPRA_GADO").isNull()) {
        return;
    }
    AtivaQuery();
    // On an existing lot, leaving the field only re-reads the pens; order data and number are
    // taken only for a new lot.
    if (!inserting()) {
        return;
    }
    // A new lot whose order has no available pen is refused. The row is replaced by a fresh one,
    // and the silent abort stops the exit, so takeOrderData and proposeNumber do not run.
    if (!pens_->temDisponiveis()) {
        services().dialogs->messageBox(
            QStringLiteral("Não é possível incluir um novo Lote.\nTodos os Currais Disponíveis "
                           "para esta Ordem Compra já foram alocados ou esta Ordem de Compra "
                           "ainda não foi recebida."),
            QStringLiteral("Atenção"), ui::DialogIcon::Warning);
        cancelNewLot();
        ui::silentAbort();
    }
    takeOrderData();
    proposeNumber();
}

// The refused new row is dropped and a fresh one takes its place; no other lot of the
// schedule is put in edit or changed.
void TF_AlteraEscalaAbateDetalhe::cancelNewLot() {
    MainTable()->cancel();
    // Novo opens the new row, and FormShow re-reads pens and freezing for it; bindRow returns at
    // once because the query is the same.
    Novo();
    FormShow(nullptr);
}

void TF_AlteraEscalaAbateDetalhe::takeOrderData() {
    db::Query& lote = *MainTable();
    db::Query query(*services().database);
    query.setSql(loteDetalheSql::destinoOrdem());
    query.param("ID_ORDEM_COMPRA_GADO") = db::Value(lote.field("ID_ORDEM_COMPRA_GADO").asInteger());
    query.open();
    // When the order has no destination row, the lot's fields stay as they were.
    if (query.isEmpty()) {
        return;
    }
    lote.field("SIGLA").setValue(query.field("SIGLA").value());
    lote.field("DESCRICAO_DESTINO_ABATE").setValue(query.field("DESCRICAO").value());
    lote.field("ID_DESTINO_ABATE").setValue(query.field("ID_DESTINO_ABATE").value());
    lote.field("RASTREADO").setValue(query.field("RASTREADO").value());
    lote.field("PESO_MORTO").setValue(query.field("PESO_MORTO").value());
    lote.field("ID_LINHA_PRODUCAO").setValue(query.field("ID_LINHA_PRODUCAO").value());
}

void TF_AlteraEscalaAbateDetalhe::proposeNumber() {
    db::Query& lote = *MainTable();
    db::DataSet& parametros = tela_.parametros();
    const auto tipo = parametros.active() && !parametros.isEmpty()
                          ? parametros.findField("TIPO_LOTE_ABATE")
                          : std::nullopt;
    // A number is proposed only when TIPO_LOTE_ABATE is "M" and the lot's number reads as 0. The
    // number comes from the first available pen. A zero result is stored as null, so the edit
    // shows empty instead of 0.
    if (!tipo || tipo->asText() != "M" || lote.field("NUMERO_LOTE").asInteger() != 0) {
        return;
    }
    db::Query& disponivel = pens_->Q_CurralDisponivel();
    disponivel.first();
    const db::Value numero = pens_->NumeroLote(disponivel);
    lote.field("NUMERO_LOTE").setValue(numero.asInteger() != 0 ? numero : db::Value());
}

void TF_AlteraEscalaAbateDetalhe::SpeedButton2Click() {
    // The search needs only an enabled order edit; a read-only edit still searches, as the
    // constructor's F3 note says.
    if (!DBEdit1->isEnabled()) {
        return;
    }
    DBEdit1->setFocus(Qt::OtherFocusReason);
    framework::TF_PesquisaGlobal5 search(services(), this);
    const db::Value chosen = search.Open(
        loteDetalheSql::pesquisaOrdemCompra(tela_.codigoEmpresa(), tela_.linhaProducao()), 1, 1, 4,
        framework::pgStyle::pgWordSearch);
    // An existing lot keeps its order and pens: the search only shows the orders then.
    if (chosen.isNull() || !inserting()) {
        return;
    }
    // The chosen order goes through DBEdit1Exit, the same checks a typed order gets.
    MainTable()->field("ID_ORDEM_COMPRA_GADO").setValue(db::Value(chosen.asInteger()));
    DBEdit1->refresh();
    DBEdit1Exit();
}

// ---- destination ----

void TF_AlteraEscalaAbateDetalhe::DBEdit2Exit() {
    db::Query& lote = *MainTable();
    // On a browsed row, leaving the destination code changes nothing.
    if (!editingRow(lote)) {
        return;
    }
    const std::string sigla = DBEdit2->text().toStdString();
    // An empty code clears the id, the code and the description together.
    if (sigla.empty()) {
        lote.field("ID_DESTINO_ABATE").clear();
        lote.field("SIGLA").clear();
        lote.field("DESCRICAO_DESTINO_ABATE").clear();
        return;
    }
    db::Query query(*services().database);
    query.setSql(loteDetalheSql::destino());
    query.param("sigla") = db::Value(sigla);
    query.open();
    if (!query.isEmpty()) {
        lote.field("DESCRICAO_DESTINO_ABATE").setValue(query.field("DESCRICAO").value());
        lote.field("ID_DESTINO_ABATE").setValue(query.field("ID_DESTINO_ABATE").value());
        return;
    }
    // The refused code leaves no destination behind, so a save cannot store the old one.
    lote.field("DESCRICAO_DESTINO_ABATE").clear();
    lote.field("ID_DESTINO_ABATE").clear();
    lote.field("SIGLA").clear();
    // After the warning, the focus goes back to a cleared edit, and the silent abort ends whatever
    // action left the field.
    services().dialogs->warning(QStringLiteral("Sigla não cadastrada ou inativa!"));
    DBEdit2->setFocus(Qt::OtherFocusReason);
    DBEdit2->clear();
    ui::silentAbort();
}

void TF_AlteraEscalaAbateDetalhe::b_destino_abateClick() {
    DBEdit2->setFocus(Qt::OtherFocusReason);
    framework::TF_PesquisaGlobal5 search(services(), this);
    const db::Value chosen =
        search.Open(loteDetalheSql::pesquisaDestino(), 1, 2, 3, framework::pgStyle::pgWordSearch);
    if (chosen.isNull() || !editingRow(*MainTable())) {
        return;
    }
    // The chosen code is written as SIGLA, and DBEdit2Exit then looks it up to fill the
    // description and id, exactly as for typed text.
    MainTable()->field("SIGLA").setValue(db::Value(chosen.asText()));
    DBEdit2->refresh();
    DBEdit2Exit();
}

namespace {

// A refused save sends the planner back to an edit only when it can take the focus: a
// frozen or hidden edit keeps the focus where it is.
void focusWhenPossible(QWidget* edit) {
    if (edit->isVisible() && edit->isEnabled() && edit->focusPolicy() != Qt::NoFocus) {
        edit->setFocus(Qt::OtherFocusReason);
    }
}

}  // namespace

void TF_AlteraEscalaAbateDetalhe::focusDestino() {
    focusWhenPossible(DBEdit2);
}

void TF_AlteraEscalaAbateDetalhe::focusNumeroLote() {
    focusWhenPossible(edtNumeroLote);
}

// ---- date ----

// The lot's day is a date only: a time or any other text would take the lot out of
// every schedule.
db::Value TF_AlteraEscalaAbateDetalhe::dataAbate(const QString& typed) {
    // The pattern requires two, two and four digits with slashes after trimming, so any time or
    // extra text fails. The parse refuses impossible days, such as a day 31 in February, even
    // though that fits the pattern.
    static const QRegularExpression shape(QStringLiteral("^\\d{2}/\\d{2}/\\d{4}$"));
    const QString text = typed.trimmed();
    const QDate date = QDate::fromString(text, QStringLiteral("dd/MM/yyyy"));
    if (!shape.match(text).hasMatch() || !date.isValid()) {
        services().dialogs->warning(
            siLang_F_DetailGrid5()->string(QStringLiteral("IDS_DATA_ABATE")));
        edtDataAbate->setFocus(Qt::OtherFocusReason);
        ui::silentAbort();
    }
    // The value built is a date with no time, made from the day, month and year.
    return db::Value(db::DateTime::date(date.year(), date.month(), date.day()));
}

void TF_AlteraEscalaAbateDetalhe::edtDataAbateExit() {
    db::Query& lote = *MainTable();
    const QString shown = edtDataAbate->text();
    // The lot is renumbered only when it is being altered, its shown date differs from the one at
    // opening or at the last exit, and DATA is set. It takes the new day's highest sequence plus
    // one: highest 7 gives 8, and an empty day (null) gives 1.
    if (lote.state() == db::DataSet::State::Edit && shown != old_data_ &&
        !lote.field("DATA").isNull()) {
        const db::Value ultima = tela_.sequenciaDoDia(lote.field("DATA").asDateTime());
        lote.field("SEQUENCIA").setValue(db::Value(ultima.isNull() ? 1 : ultima.asInteger() + 1));
    }
    // Updated on every exit, so leaving the field again without a change does not renumber the lot
    // twice.
    old_data_ = shown;
}

// ---- new lot ----

void TF_AlteraEscalaAbateDetalhe::B_NovoClick() {
    // When the row is not in insert after the base command, the controls are left as they are.
    TCF_AlteraEscalaAbateDetalhe::B_NovoClick();
    if (!inserting()) {
        return;
    }
    // A new lot reopens the order edit, the order search, the memo and the date, which the
    // previous lot's state may have locked.
    DBEdit1->setReadOnly(false);
    SpeedButton2->setEnabled(true);
    DBMemo1->setEnabled(true);
    edtDataAbate->setEnabled(true);
    pens_->PreencheObservacoes();
}

}  // namespace zentro::schedule
