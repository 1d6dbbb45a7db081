#pragma once

#include <QHash>
#include <QString>
#include <memory>

#include "platform/db/DateTime.h"
#include "platform/report/RowSource.h"
#include "schedule/EscalaLayoutChoice.h"

namespace zentro::db {
class Database;
}

namespace zentro::schedule {

// What a lot can hold several of, listed whole: every transit document of its receptions
// and every state of its farms, joined by ", " as the notices join an order's documents
// (one value per lot would drop the others from the paper).
class ListasPorLote : public report::RowSource {
  public:
    // Field name (upper case) -> lot id -> the lot's list.
    using Listas = QHash<QString, QHash<long long, QString>>;

    ListasPorLote(std::unique_ptr<report::RowSource> linhas, Listas listas);

    int rowCount() const override { return linhas_->rowCount(); }
    bool hasField(const QString& field) const override { return linhas_->hasField(field); }
    // A listed field prints the lot's list (null when it has none); others as they are.
    db::Value value(int row, const QString& field) const override;

  private:
    std::unique_ptr<report::RowSource> linhas_;
    Listas listas_;
};

// The lists the dataset's rows print in place of one value each, read for the day,
// company and line (0 for every line); none for a dataset that lists nothing.
ListasPorLote::Listas carregaListasPorLote(db::Database& database, DatasetEscala dataset,
                                           const db::DateTime& data, long long empresa,
                                           long long linha);

}  // namespace zentro::schedule
