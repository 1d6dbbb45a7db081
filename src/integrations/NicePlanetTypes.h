#pragma once

#include <optional>
#include <string>

#include "platform/db/DateTime.h"

namespace zentro::integrations::niceplanet {

// The verbs the monitoring service is spoken to with.
enum class tMetodo { POST, GET, PUT };

// What one call writes to the integration log.
struct TResultado {
    bool result = false;
    std::string jsonEnvio;
    std::string jsonRetorno;
    std::string mensagemRetorno;
    std::string situacaoIntegracao;
    std::string chave;
    std::string situacao;
};

struct TAutenticacao {
    std::string status;  // "Autenticado" or empty
    std::string smessage;
    std::string token;
    // The texts as logged: the password and the token are masked in them.
    std::string jsonEnviado;
    std::string jsonRetorno;
};

struct TPecuarista {
    std::string idPecuarista;
    std::string status;
};

struct TArquivo {
    std::string idArquivo;
    std::string url;
    std::string status;
};

struct TPropriedade {
    std::string idPropriedade;
    TPecuarista pecuarista;
    std::string idVinculo;
    std::string status;
    std::string jsonEnvio;
    std::string jsonRetorno;
};

struct TNFe {
    std::string idNFe;
    std::string status;
};

struct TGTA {
    std::string idGTA;
    std::string status;
};

struct TVinculo {
    std::string idVinculo;
    std::string status;
};

// The service's answer about one farm's monitoring request.
struct TMonitoramento {
    std::string idSolicitacao;
    std::optional<db::DateTime> data_solicitacao;
    std::string observacoes;
    std::string parecer;
    std::string status_solicitacao;
    std::string status_solicitacao_descricao;
    std::optional<db::DateTime> data_conclusao;
    std::string status_compra;
    std::string status_servico;
    std::string status_monitoramento;
    std::string status_monitoramento_descricao;
    std::string smessage;
    std::string monitoramento;
    std::string bioma;
    std::string latitude;
    std::string longitude;
    std::string coordenadas_alteradas;
    std::string tipo_monitoramento;
    std::optional<db::DateTime> data_monitoramento;
    std::string analista;
    std::string anotacoes;
    std::string status;
    std::string latitudeDecimal;
    std::string longitudeDecimal;
    std::string id_smba;
    std::string nao_teve_comercializacao;
    std::optional<db::DateTime> data_cadastro_partida;
    std::string user_alteracao_partida;
    std::string blockChainHash;
    std::string analise_cartografica_complemento;
    std::string analise_cartografica_parecer;
    std::string pdf;
    // What the service really answered: the request's number and state (a new request it
    // accepted, or an open one's state it read back), and, when answered, its verdict. A
    // call that failed before either keeps them false whatever the texts above say.
    bool solicitacaoLida = false;
    bool monitoramentoLido = false;
};

}  // namespace zentro::integrations::niceplanet
