#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <vector>

class QTableView;

namespace zentro::ui {
class DatasetTableModel;
}

namespace zentro::schedule {

class EscalaBandedHeader;

// One column of the schedule grid: its band, its title, the field it shows and its width
// until the user sets one.
struct EscalaColumn {
    int band;
    const char* caption;
    const char* field;
    bool shown;
    int width = 80;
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
    // A column's width: the one set, else the grid's default for the field.
    int width(const QString& field) const;
    void setWidth(const QString& field, int width);

    // Titles, order, visibility, widths and bands of the view's columns; fields the grid
    // does not list are hidden.
    void apply(QTableView& view, ui::DatasetTableModel& model, EscalaBandedHeader& header) const;

  private:
    QSet<QString> shownOverride_;
    QSet<QString> hiddenOverride_;
    QHash<QString, int> widths_;
    QString pensCaption_ = QStringLiteral("Local");
    bool monitoringBand_ = false;
};

}  // namespace zentro::schedule
