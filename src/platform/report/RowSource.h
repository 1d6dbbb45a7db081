#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "platform/db/Value.h"

namespace zentro::db {
class DataSet;
}

namespace zentro::report {

// The rows a report prints, read by row number and field name.
class RowSource {
  public:
    virtual ~RowSource() = default;
    virtual int rowCount() const = 0;
    virtual bool hasField(const QString& field) const = 0;
    // A null value for a field the rows do not have.
    virtual db::Value value(int row, const QString& field) const = 0;
};

// The rows of an open dataset as they stand; the dataset must outlive it and keep its
// rows while the report is laid out.
class DataSetRows : public RowSource {
  public:
    explicit DataSetRows(const db::DataSet& dataSet);

    int rowCount() const override;
    bool hasField(const QString& field) const override;
    db::Value value(int row, const QString& field) const override;

  private:
    const db::DataSet* dataSet_;
    QHash<QString, std::size_t> columns_;  // by upper-case field name
};

// Rows held in memory: field names and one value per field in each row.
class ValueRows : public RowSource {
  public:
    explicit ValueRows(QStringList fields) : fields_(std::move(fields)) {}

    void append(std::vector<db::Value> row) { rows_.push_back(std::move(row)); }
    int rowCount() const override { return static_cast<int>(rows_.size()); }
    bool hasField(const QString& field) const override { return indexOf(field) >= 0; }
    db::Value value(int row, const QString& field) const override;

  private:
    int indexOf(const QString& field) const;

    QStringList fields_;
    std::vector<std::vector<db::Value>> rows_;
};

}  // namespace zentro::report
