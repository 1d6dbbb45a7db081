#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace zentro::db {
class DataSet;
}

namespace zentro::integrations {

class JSONTextWriter;

// The JSON kind of a mapped column.
enum class TJSONTipoCampo {
    tpString,
    tpNumeric,
    tpInteger,
    tpBoolean,
    tpDate,
    tpDateTime,
    tpMoney
};

// One entry of a mapping from a dataset column to a JSON member.
class TDeDadosParaJSON {
  public:
    TDeDadosParaJSON(std::string nomeColunaDataSet, std::string nomeColunaAPI,
                     TJSONTipoCampo tipoDoCampoJSON)
        : FNomeColunaDataSet(std::move(nomeColunaDataSet)),
          FNomeColunaAPI(std::move(nomeColunaAPI)),
          FTipoDoCampoJSON(tipoDoCampoJSON) {}

    const std::string& NomeColunaDataSet() const noexcept { return FNomeColunaDataSet; }
    const std::string& NomeColunaAPI() const noexcept { return FNomeColunaAPI; }
    TJSONTipoCampo TipoDoCampoJSON() const noexcept { return FTipoDoCampoJSON; }

  private:
    std::string FNomeColunaDataSet;
    std::string FNomeColunaAPI;
    TJSONTipoCampo FTipoDoCampoJSON;
};

// The members of one object, in order. A column no dataset has (a single space)
// always gives its kind's default.
using TMapaDeDados = std::vector<TDeDadosParaJSON>;

// A mapping list bound to the columns of one open dataset, so that converting many
// rows finds each column once. Valid while the dataset keeps its fields.
class TColunasMapeadas {
  public:
    TColunasMapeadas(db::DataSet& dataSet, const TMapaDeDados& mapa);
    // The current row as a JSON object (see RegistroParaObjetoJSON).
    nlohmann::ordered_json objeto(db::DataSet& dataSet) const;
    // The same members written straight into a text, without the object's braces.
    void escreveMembros(db::DataSet& dataSet, JSONTextWriter& escrita) const;

  private:
    std::optional<nlohmann::ordered_json> valor(db::DataSet& dataSet, std::size_t i) const;

    const TMapaDeDados* mapa_;
    std::vector<std::optional<std::size_t>> colunas_;  // none: the dataset lacks it
};

// The current row as a JSON object: each entry's member, in list order, from the
// column of that name (any case), converted by its kind; a missing column gives the
// kind's default; money columns give no member.
nlohmann::ordered_json RegistroParaObjetoJSON(db::DataSet& dataSet, const TMapaDeDados& mapa);

// Every row from the first, in order, as an array of objects (the cursor ends past
// the last row).
nlohmann::ordered_json RegistrosParaArrayJSON(db::DataSet& dataSet, const TMapaDeDados& mapa);
// The same array written straight into a text.
void EscreveRegistrosJSON(db::DataSet& dataSet, const TMapaDeDados& mapa, JSONTextWriter& escrita);

// The same as JSON texts (accented letters as themselves). No dataset, or one
// without a current row, gives "" for the record; a closed one "[]" for the array.
std::string RegistroParaJSON(db::DataSet* dataSet, const TMapaDeDados& mapa);
std::string RegistrosParaJSONArray(db::DataSet* dataSet, const TMapaDeDados& mapa);

}  // namespace zentro::integrations
