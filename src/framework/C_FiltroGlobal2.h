#pragma once

#include <QDialog>
#include <QString>

#include "framework/FormServices.h"
#include "framework/SqlSections.h"
#include "platform/db/Query.h"
#include "platform/ui/CommandGuard.h"

class QTableView;
class QToolButton;

namespace zentro::ui {
class SpeedButton;
class ToolBarStrip;
}  // namespace zentro::ui

namespace zentro::framework {

class CriteriaRowEditor;

// The generic filter of a browse screen. The user writes criteria rows (connector,
// column, operator, values); on OK they become the WHERE section of the screen's main
// query, which is tried on the database first and only then reopened with it.
class TF_FiltroGlobal2 : public QDialog {
    Q_OBJECT

  public:
    static constexpr int kClientWidth = 602;
    static constexpr int kClientHeight = 309;

    TF_FiltroGlobal2(const FormServices& services, QWidget* parent = nullptr);
    ~TF_FiltroGlobal2() override;

    // Asks for the criteria; on OK rewrites and reopens `MTable` and sets OK().
    void Filtro(db::Query& MTable);

    db::Query& Q_Criterio() noexcept { return Q_Criterio_; }
    // Whether the last Filtro applied a new statement.
    bool OK() const noexcept { return OK_; }
    const QString& CampoDefault() const noexcept { return CampoDefault_; }

    CriteriaRowEditor* rowEditor() const noexcept { return rowEditor_; }
    QTableView* DBCtrlGrid1() const noexcept { return DBCtrlGrid1_; }
    ui::SpeedButton* B_OK() const noexcept { return B_OK_; }
    ui::SpeedButton* B_Cancela() const noexcept { return B_Cancela_; }

  protected:
    // Shows the dialog modally and answers how it was closed.
    virtual int showModal() { return exec(); }

  private:
    void buildHeader(QWidget* panel);
    void buildNavigator(QWidget* parent);
    void Q_CriterioAfterInsert(db::DataSet& table);
    void insertRow();
    void deleteRow();
    void B_OK1Click() { accept(); }
    void B_Cancela1Click() { reject(); }
    void fillFieldList(db::Query& MTable);
    bool trialOpens(SqlLines statement, const db::Query& MTable, bool withCriteria);
    void apply(db::Query& MTable, const SqlLines& statement);

    FormServices services_;
    ui::CommandGuard guard_;
    db::Query Q_Criterio_;
    db::Query QryTeste_;
    ui::ToolBarStrip* Panel_ToolBar_;
    ui::SpeedButton* B_OK_;
    ui::SpeedButton* B_Cancela_;
    QTableView* DBCtrlGrid1_;
    CriteriaRowEditor* rowEditor_;
    QString CampoDefault_;
    bool OK_ = false;
};

}  // namespace zentro::framework
