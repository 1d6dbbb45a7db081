/*
 * Lays out the lot detail dialog at a fixed 900 by 600. Data edits are made through a lambda that
 * hands each one the form's error handler, and value labels are flagged as data. Two read-only pen
 * grids sit in titled boxes with the two move buttons between them. Three layouts are stacked: a
 * caption/control grid, the grid row and a totals row. The constructor ends by chaining the tab
 * order across the editable fields and the grids.
 */
#include "schedule/C_AlteraEscalaAbateDetalhe.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableView>
#include <QVBoxLayout>
#include <iterator>

#include "framework/DetailDataEdit.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/WindowTexts.h"

namespace zentro::schedule {
namespace {

// Makes a pen grid for picking, not editing: whole-row, single selection and no in-place edit
// triggers.
QTableView* penGrid(const char* name, QWidget* parent) {
    auto* grid = new QTableView(parent);
    grid->setObjectName(QString::fromUtf8(name));
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setTabKeyNavigation(false);  // Tab goes on to the next control, not the next cell
    return grid;
}

// A label that shows a record value rather than a caption, flagged through ui::markAsData.
QLabel* shown(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromUtf8(name));
    ui::markAsData(*label);
    return label;
}

}  // namespace

TCF_AlteraEscalaAbateDetalhe::TCF_AlteraEscalaAbateDetalhe(const framework::FormServices& services,
                                                           QWidget* parent)
    : TF_DetailGrid5(services, parent) {
    setObjectName(QStringLiteral("F_AlteraEscalaAbateDetalhe"));
    setWindowTitle(QStringLiteral("Detalhes da Escala de Abate"));
    setFixedSize(900, 600);
    // services.errors is dereferenced here, so the services must carry an error handler before
    // this dialog is built. Every detail edit receives the same handler.
    ui::ErrorHandler& errors = *services.errors;
    QWidget* body = this->body();
    // Each detail edit is created on the body with its object name and the shared error handler.
    const auto edit = [&](const char* name) {
        return new framework::DetailDataEdit(QString::fromUtf8(name), errors, body);
    };
    DBText4 = shown("DBText4", body);
    DBEdit1 = edit("DBEdit1");
    SpeedButton2 = new ui::SpeedButton(QStringLiteral("SpeedButton2"), QStringLiteral("..."), body);
    edtNumeroLote = edit("edtNumeroLote");
    edtDataAbate = edit("edtDataAbate");
    AdrockDBDateTimeEdit1 = edit("AdrockDBDateTimeEdit1");
    AdrockDBDateTimeEdit2 = edit("AdrockDBDateTimeEdit2");
    DBMemo1 = new QPlainTextEdit(body);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    // Tab leaves the memo instead of typing a tab character, so the chain set at the end can move
    // on to the grids.
    DBMemo1->setTabChangesFocus(true);
    DBCheckBox1 = new QCheckBox(QStringLiteral("Rastreado"), body);
    DBCheckBox1->setObjectName(QStringLiteral("DBCheckBox1"));
    DBCheckBox2 = new QCheckBox(QStringLiteral("Abate Emergência"), body);
    DBCheckBox2->setObjectName(QStringLiteral("DBCheckBox2"));
    DBEdit2 = edit("DBEdit2");
    b_destino_abate =
        new ui::SpeedButton(QStringLiteral("b_destino_abate"), QStringLiteral("..."), body);
    DBText6 = shown("DBText6", body);
    DBGrid1 = penGrid("DBGrid1", body);
    DBGrid2 = penGrid("DBGrid2", body);
    // Per their hints, '>' moves the selected lot later in the slaughter order and '<' moves it
    // earlier.
    SpeedButton1 = new ui::SpeedButton(QStringLiteral("SpeedButton1"), QStringLiteral(">"), body);
    SpeedButton1->setHint(QStringLiteral("Retarda a Sequência de Abate do Lote Selecionado"));
    SpeedButton3 = new ui::SpeedButton(QStringLiteral("SpeedButton3"), QStringLiteral("<"), body);
    SpeedButton3->setHint(QStringLiteral("Adianta Ordem de Abate do Lote Selecinado"));
    TotalMachos = shown("TotalMachos", body);
    TotalFemeas = shown("TotalFemeas", body);
    TotalGeral = shown("TotalGeral", body);

    // Caption/control pairs: labelled puts the caption in column c and the control in c+1. For
    // example, labelled(0, 5, "Lote", ...) fills columns 5 and 6.
    auto* upper = new QGridLayout;
    const auto labelled = [&](int row, int column, const char* caption, QWidget* control) {
        upper->addWidget(new QLabel(QString::fromUtf8(caption), body), row, column);
        upper->addWidget(control, row, column + 1);
    };
    labelled(0, 0, "Sequência", DBText4);
    labelled(0, 2, "Ordem de Compra", DBEdit1);
    upper->addWidget(SpeedButton2, 0, 4);
    labelled(0, 5, "Lote", edtNumeroLote);
    labelled(1, 0, "Date Abate", edtDataAbate);
    labelled(1, 2, "Período Abate", AdrockDBDateTimeEdit1);
    // The second period edit spans columns 4 and 5, right after the first one at column 3.
    upper->addWidget(AdrockDBDateTimeEdit2, 1, 4, 1, 2);
    labelled(2, 0, "Procedência", DBEdit2);
    upper->addWidget(b_destino_abate, 2, 2);
    // Row 2: DBEdit2 at 1, the button at 2, DBText6 across 3 and 4, then the two flags at 5 and 6.
    upper->addWidget(DBText6, 2, 3, 1, 2);
    upper->addWidget(DBCheckBox1, 2, 5);
    upper->addWidget(DBCheckBox2, 2, 6);
    labelled(3, 0, "Observações", DBMemo1);

    auto* disponiveis = new QGroupBox(QStringLiteral("Disponíveis"), body);
    (new QVBoxLayout(disponiveis))->addWidget(DBGrid1);
    auto* alocados = new QGroupBox(QStringLiteral("Alocados para Abate"), body);
    (new QVBoxLayout(alocados))->addWidget(DBGrid2);
    auto* buttons = new QVBoxLayout;
    // Stretches above and below centre the two move buttons vertically between the grids.
    buttons->addStretch();
    buttons->addWidget(SpeedButton1);
    buttons->addWidget(SpeedButton3);
    buttons->addStretch();
    auto* grids = new QHBoxLayout;
    // Equal stretch factors of 1 split the spare width evenly between the two boxes, with the
    // buttons kept at their natural width.
    grids->addWidget(disponiveis, 1);
    grids->addLayout(buttons);
    grids->addWidget(alocados, 1);

    auto* totals = new QHBoxLayout;
    totals->addWidget(new QLabel(QStringLiteral("Machos"), body));
    totals->addWidget(TotalMachos);
    totals->addWidget(new QLabel(QStringLiteral("Fêmeas"), body));
    totals->addWidget(TotalFemeas);
    totals->addWidget(new QLabel(QStringLiteral("Total de Gado"), body));
    totals->addWidget(TotalGeral);
    totals->addStretch();

    auto* layout = new QVBoxLayout(body);
    layout->addLayout(upper);
    // Only the grid row stretches, so extra height goes to the grids while the header and totals
    // keep their size.
    layout->addLayout(grids, 1);
    layout->addLayout(totals);

    // Tab walks the fields in reading order, row by row.
    QWidget* const order[] = {DBEdit1,
                              edtNumeroLote,
                              edtDataAbate,
                              AdrockDBDateTimeEdit1,
                              AdrockDBDateTimeEdit2,
                              DBEdit2,
                              DBCheckBox1,
                              DBCheckBox2,
                              DBMemo1,
                              DBGrid1,
                              DBGrid2};
    // Links consecutive pairs: 11 widgets give 10 setTabOrder calls. Starting at 1 makes order[i -
    // 1] always valid. The value labels and the buttons are not in the chain.
    for (std::size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
}

}  // namespace zentro::schedule
