#pragma once

#include <QWidget>

class QLabel;

namespace zentro::db {
class DataSet;
}

namespace zentro::schedule {

// The panel under the schedule: the legend of the start colours and the day's head
// totals (males, females, all; the expected total is kept but not shown).
class EscalaTotalsPanel : public QWidget {
    Q_OBJECT

  public:
    explicit EscalaTotalsPanel(QWidget* parent = nullptr);

    // The totals of the schedule's current row (every row carries the day's totals);
    // empty while the schedule has no row.
    void mostra(db::DataSet& escala);

    QLabel* machos() const noexcept { return machos_; }
    QLabel* femeas() const noexcept { return femeas_; }
    QLabel* total() const noexcept { return total_; }
    QLabel* totalPrevisto() const noexcept { return totalPrevisto_; }
    // The note shown while a filter applies (its text comes from the screen's translator).
    QLabel* filtroAtivo() const noexcept { return filtroAtivo_; }
    void mostraFiltro(bool active);

  private:
    QLabel* addCaption(const QString& name, const QString& text, const QColor& colour);
    QLabel* addTotal(const QString& caption, const QString& field);

    QLabel* machos_;
    QLabel* femeas_;
    QLabel* total_;
    QLabel* totalPrevisto_;
    QLabel* filtroAtivo_;
};

}  // namespace zentro::schedule
