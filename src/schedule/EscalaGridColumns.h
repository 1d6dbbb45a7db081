#pragma once

#include <QSet>
#include <QString>
#include <vector>

class QTableView;

namespace zentro::ui {
class DatasetTableModel;
}

namespace zentro::schedule {

class EscalaBandedHeader;

// One column of the schedule grid: its band, its title and the field it shows.
struct EscalaColumn {
    int band;
    const char* caption;
    const char* field;
    bool shown;
};

inline constexpr int kBandaPrincipal = 0;
inline constexpr int kBandaMonitoramento = 1;

// The grid's columns in their order, band by band.
const std::vector<EscalaColumn>& escalaColumns();

// What the screen decides about the grid's columns for the company chosen at show, and
// how it lays them out on a view over the schedule. The model resets its columns at
// every open, so the layout is applied again after each.
class EscalaGridLayout {
  public:
    // Shows or hides a column by field name (any case).
    void setShown(const QString& field, bool shown);
    bool isShown(const QString& field) const;
    void setPensCaption(const QString& caption) { pensCaption_ = caption; }
    QString pensCaption() const { return pensCaption_; }
    void setMonitoringBandShown(bool shown) { monitoringBand_ = shown; }
    bool monitoringBandShown() const noexcept { return monitoringBand_; }

    // Titles, order, visibility and bands of the view's columns; fields the grid does not
    // list are hidden.
    void apply(QTableView& view, ui::DatasetTableModel& model, EscalaBandedHeader& header) const;

  private:
    QSet<QString> shownOverride_;
    QSet<QString> hiddenOverride_;
    QString pensCaption_ = QStringLiteral("Local");
    bool monitoringBand_ = false;
};

}  // namespace zentro::schedule
