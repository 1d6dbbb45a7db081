#pragma once

#include "integrations/UDeDadosParaJSON.h"

// The mapping lists of the traceability operations, built once on first use and
// kept for the module's lifetime. Their order is the order of the JSON members.
namespace zentro::integrations {

const TMapaDeDados& MapaEscalaAbate();
const TMapaDeDados& MapaNotaFiscal();
const TMapaDeDados& MapaCorrelacionamento();
const TMapaDeDados& MapaClassificacaoAbate();
const TMapaDeDados& MapaCodigoBarras();
const TMapaDeDados& MapaCancelaPeso();
const TMapaDeDados& MapaPesoResgate();
const TMapaDeDados& MapaAtualizaPeso();

}  // namespace zentro::integrations
