/*
 * Lays out a window on the TF_EntryGrid5 base: toolbar buttons; a selection panel with two lookup
 * lists, a date editor and a closing group; a grid over DS_MainTable with a banded header and two
 * order buttons beside it; a totals panel; and a status bar. The constructor builds the parts in
 * layout order and registers one extra text. It runs the translator's apply only once every named
 * part exists, then sets the tab order. All captions are written in Portuguese, the wording the
 * translation reads as source.
 */
#include "schedule/C_AlteraEscalaAbate.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/ui/DatasetTableModel.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/ToolBarStrip.h"
#include "platform/ui/WindowTexts.h"
#include "platform/ui/WindowTranslator.h"
#include "schedule/EscalaBandedHeader.h"
#include "schedule/EscalaCellDelegate.h"
#include "schedule/EscalaTotalsPanel.h"

namespace zentro::schedule {
namespace {

// The object name is the caption without spaces, e.g. "Linha de Produção" gives
// "lblLinhadeProdução".
QLabel* caption(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("lbl") + QString(text).remove(QLatin1Char(' ')));
    return label;
}

// The list is read-only and marked as data, so the translation never rewords the names loaded into
// it.
QComboBox* lookupList(const char* name, QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromUtf8(name));
    list->setEditable(false);
    list->setMinimumWidth(220);
    ui::markAsData(*list);  // companies and lines as the database names them
    return list;
}

}  // namespace

TCF_AlteraEscalaAbate::TCF_AlteraEscalaAbate(const framework::FormServices& services,
                                             QWidget* parent)
    : TF_EntryGrid5(services, parent) {
    setObjectName(QStringLiteral("F_AlteraEscalaAbate"));
    setWindowTitle(QStringLiteral("Altera Escala Abate"));
    resize(kClientWidth, kClientHeight);

    buildToolBarButtons();
    auto* layout = new QVBoxLayout(body());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // buildSelectionPanel only creates Panel2_; adding it here, before the grid area, puts it
    // above the grid.
    buildSelectionPanel();
    layout->addWidget(Panel2_);
    layout->addWidget(buildGridArea(), 1);
    // Panel5_ must exist before filterStateChanged is called, since that method dereferences it.
    Panel5_ = new EscalaTotalsPanel(body());
    layout->addWidget(Panel5_);
    auto* statusBar = new QStatusBar(body());
    statusBar->setObjectName(QStringLiteral("StatusBar1"));
    statusBar->setSizeGripEnabled(false);
    lblSituacao_ = new QLabel(statusBar);
    lblSituacao_->setObjectName(QStringLiteral("lblSituacao"));
    statusBar->addWidget(lblSituacao_, 1);
    layout->addWidget(statusBar);
    // If no object in the window is named lblFiltroAtivo when apply runs, apply silently skips
    // this entry.
    siLang_F_EntryGrid5()->texts().addProperty(
        QStringLiteral("lblFiltroAtivo"), "text",
        QStringLiteral("Filtro ativo: os totais contam o dia todo"));
    // Runs after every part is built, because apply looks components up by name and skips those it
    // does not find.
    siLang_F_EntryGrid5()->apply();

    // The plain grid of the browse base stays, unused and hidden.
    DBGrid1_ = new QTableView(body());
    DBGrid1_->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1_->hide();

    // All four widgets must exist before the tab order is set; focus starts on the first lookup
    // list.
    setTabOrder(DBLookupComboBox1_, DBLookupComboBoxLinha_);
    setTabOrder(DBLookupComboBoxLinha_, AdrockDateTimeEdit1_);
    setTabOrder(AdrockDateTimeEdit1_, grdEscala_);
    DBLookupComboBox1_->setFocus();
}

void TCF_AlteraEscalaAbate::buildToolBarButtons() {
    // Helper shared by the toolbar buttons; the '&' in each caption marks its access key: x, h and
    // M here.
    const auto button = [this](const char* name, const char* text, const char* hint) {
        auto* b = Panel_ToolBar()->addButton(QString::fromUtf8(name), QString::fromUtf8(text));
        b->setHint(QString::fromUtf8(hint));
        b->setShowHint(true);
        return b;
    };
    Panel_ToolBar()->addDivider(QStringLiteral("Template_Separator4"));
    b_Exportar_ = button("b_Exportar", "E&xportar", "Exporta Dados para o INAC");
    b_Exportar_->setFixedWidth(kLarguraExportar);
    SpeedButton4_ = button("SpeedButton4", "Fec&har", "Fecha a escala de abate");
    // Wide enough for the caption of a closed schedule too.
    const QFontMetrics metrics(SpeedButton4_->font());
    // The width is the larger of the caption's size hint and the width of "Desfazer Fechar" plus
    // 12 pixels, so switching between the two captions does not resize the button.
    SpeedButton4_->setFixedWidth(
        std::max(SpeedButton4_->sizeHint().width(),
                 metrics.horizontalAdvance(QStringLiteral("Desfazer Fechar")) + 12));
    btnSolicitarMonitoramento_ =
        button("btnSolicitarMonitoramento", "Solicitar &Monitoramento", "Solicitar Monitoramento");
}

void TCF_AlteraEscalaAbate::buildSelectionPanel() {
    Panel2_ = new QWidget(body());
    Panel2_->setObjectName(QStringLiteral("Panel2"));
    // Captions sit in row 0 above their controls in row 1, in columns 0 to 2. The closing group
    // spans both rows in column 3, and column 4 stretches to keep them to the left.
    auto* grid = new QGridLayout(Panel2_);
    grid->setContentsMargins(8, 4, 8, 4);

    DBLookupComboBox1_ = lookupList("DBLookupComboBox1", Panel2_);
    DBLookupComboBoxLinha_ = lookupList("DBLookupComboBoxLinha", Panel2_);
    AdrockDateTimeEdit1_ = new ui::MaskedDateEdit(Panel2_);
    AdrockDateTimeEdit1_->setObjectName(QStringLiteral("AdrockDateTimeEdit1"));
    AdrockDateTimeEdit1_->setCalendarPopup(true);

    grid->addWidget(caption(QStringLiteral("Empresa"), Panel2_), 0, 0);
    grid->addWidget(DBLookupComboBox1_, 1, 0);
    grid->addWidget(caption(QStringLiteral("Linha de Produção"), Panel2_), 0, 1);
    grid->addWidget(DBLookupComboBoxLinha_, 1, 1);
    grid->addWidget(caption(QStringLiteral("Data do Abate"), Panel2_), 0, 2);
    grid->addWidget(AdrockDateTimeEdit1_, 1, 2);

    grdFechamento_ = new QGroupBox(QStringLiteral("Fechamento"), Panel2_);
    grdFechamento_->setObjectName(QStringLiteral("grdFechamento"));
    auto* closing = new QGridLayout(grdFechamento_);
    DBText5_ = new QLabel(grdFechamento_);
    DBText5_->setObjectName(QStringLiteral("DBText5"));
    DBText6_ = new QLabel(grdFechamento_);
    DBText6_->setObjectName(QStringLiteral("DBText6"));
    // These two labels show values read from the data, so the translation leaves their text alone.
    ui::markAsData(*DBText5_);
    ui::markAsData(*DBText6_);
    closing->addWidget(caption(QStringLiteral("Usuário"), grdFechamento_), 0, 0);
    closing->addWidget(DBText5_, 0, 1);
    closing->addWidget(caption(QStringLiteral("Data"), grdFechamento_), 1, 0);
    closing->addWidget(DBText6_, 1, 1);
    grid->addWidget(grdFechamento_, 0, 3, 2, 1);
    grid->setColumnStretch(4, 1);
}

QWidget* TCF_AlteraEscalaAbate::buildGridArea() {
    auto* area = new QWidget(body());
    auto* row = new QHBoxLayout(area);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    grdEscala_ = new QTableView(area);
    grdEscala_->setObjectName(QStringLiteral("grdEscala"));
    bandedHeader_ = new EscalaBandedHeader(grdEscala_);
    bandedHeader_->setObjectName(QStringLiteral("grdEscalaDBBandedTableView1"));
    // The first band has no caption; the second reads Monitoramento, which the translation rewords
    // through the header.
    bandedHeader_->setBandCaptions({QString(), QStringLiteral("Monitoramento")});
    grdEscala_->setHorizontalHeader(bandedHeader_);
    grdEscala_->setModel(DS_MainTable());
    grdEscala_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdEscala_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdEscala_->setSelectionMode(QAbstractItemView::SingleSelection);
    grdEscala_->verticalHeader()->hide();
    grdEscala_->setTabKeyNavigation(false);  // Tab leaves the grid for the next control
    // The delegate is given DS_MainTable as well, the same model the grid shows.
    cellDelegate_ = new EscalaCellDelegate(*DS_MainTable(), grdEscala_);
    grdEscala_->setItemDelegate(cellDelegate_);
    row->addWidget(grdEscala_, 1);

    Panel4_ = new QWidget(area);
    Panel4_->setObjectName(QStringLiteral("Panel4"));
    auto* moves = new QVBoxLayout(Panel4_);
    moves->setContentsMargins(2, 2, 2, 2);
    // The order buttons have no caption, only an icon and a hint, so the hint is their only text
    // to word.
    SpeedButton3_ = new ui::SpeedButton(QStringLiteral("SpeedButton3"), QString(), Panel4_);
    SpeedButton3_->setGlyph(style()->standardIcon(QStyle::SP_ArrowUp));
    SpeedButton3_->setHint(QStringLiteral("Adianta Ordem de Abate do Lote Selecinado"));
    SpeedButton3_->setShowHint(true);
    SpeedButton1_ = new ui::SpeedButton(QStringLiteral("SpeedButton1"), QString(), Panel4_);
    SpeedButton1_->setGlyph(style()->standardIcon(QStyle::SP_ArrowDown));
    SpeedButton1_->setHint(QStringLiteral("Retarda a Sequência de Abate do Lote Selecionado"));
    SpeedButton1_->setShowHint(true);
    // Both arrow buttons get the same fixed 30x30 size, and the stretches above and below centre
    // them vertically.
    for (auto* move : {SpeedButton3_, SpeedButton1_}) {
        move->setFixedSize(30, 30);
    }
    moves->addStretch(1);
    moves->addWidget(SpeedButton3_);
    moves->addWidget(SpeedButton1_);
    moves->addStretch(1);
    row->addWidget(Panel4_);
    return area;
}

// The totals always count the whole day (they are summed before the filter applies):
// the panel says so while the grid lists only a part of it.
void TCF_AlteraEscalaAbate::filterStateChanged(bool active) {
    // Only the totals panel is told about the filter; the totals themselves are not recomputed
    // here.
    Panel5_->mostraFiltro(active);
}

}  // namespace zentro::schedule
