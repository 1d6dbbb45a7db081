#pragma once

#include <QStringList>
#include <QWidget>
#include <string_view>

#include "platform/db/DataSet.h"
#include "platform/ui/CommandGuard.h"

class QComboBox;
class QLineEdit;

namespace zentro::framework {

// The controls of one criteria row (connector, column, operator, value, second value),
// bound to the current row of the criteria table: they show it, and what the user picks
// or types is stored in it at once. Typing into an empty list adds a row first.
class CriteriaRowEditor : public QWidget {
    Q_OBJECT

  public:
    CriteriaRowEditor(db::DataSet& table, ui::ErrorHandler& errors, QWidget* parent = nullptr);

    // The columns the user may filter on (DBComboBox1's list).
    void setFieldNames(const QStringList& names);

    QComboBox* DBComboBox3() const noexcept { return DBComboBox3_; }
    QComboBox* DBComboBox1() const noexcept { return DBComboBox1_; }
    QComboBox* DBComboBox2() const noexcept { return DBComboBox2_; }
    QLineEdit* DBEdit1() const noexcept { return DBEdit1_; }
    QLineEdit* DBEdit2() const noexcept { return DBEdit2_; }

    // Shows the table's current row.
    void refresh();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void store(std::string_view field, const QString& text);
    void storeInRow(std::string_view field, const QString& text);
    // The operator changed: values the new operator has no use for are emptied.
    void DBComboBox2Change(const QString& operador);
    void DBEdit1Click();
    void DBEdit2Click();
    QString currentText(std::string_view field);

    db::DataSet& table_;
    ui::CommandGuard guard_;
    QComboBox* DBComboBox3_;
    QComboBox* DBComboBox1_;
    QComboBox* DBComboBox2_;
    QLineEdit* DBEdit1_;
    QLineEdit* DBEdit2_;
    bool loading_ = false;
    db::DataSet::Subscription subscription_;
};

}  // namespace zentro::framework
