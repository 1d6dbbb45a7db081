#pragma once

#include <vector>

#include "suite/routines/RoutineCatalog.h"
#include "suite/routines/RoutineSupport.h"

namespace zentro::suite::routines {

// What a routine answers; procedures answer NULL.
using RoutineHandler = SqlValue (*)(RoutineCall&);

// One stored routine of the suite: its name and flags, how many arguments it takes
// and the code that does its work on the caller's connection.
struct RoutineDefinition {
    RoutineInfo info;
    int argumentCount;
    RoutineHandler handler;
};

// The routines of each package, one list per source file.
const std::vector<RoutineDefinition>& sessionRoutines();     // ZENTRO session, rights, company
const std::vector<RoutineDefinition>& conversionRoutines();  // ZENTRO clock and text helpers
const std::vector<RoutineDefinition>& errorRoutines();       // ZENTRO.PKG_ERRO
const std::vector<RoutineDefinition>&
inconsistencyRoutines();                                  // ZENTRO_FIS.PKG_INCONSISTENCIA_CONTABIL
const std::vector<RoutineDefinition>& lotTextRoutines();  // display texts of lots and orders
const std::vector<RoutineDefinition>& scheduleOrderRoutines();    // moving lots in the day's order
const std::vector<RoutineDefinition>& scheduleClosingRoutines();  // closing, renumbering, forecast
const std::vector<RoutineDefinition>& lotNumberRoutines();        // lot number proposal
const std::vector<RoutineDefinition>& lotPriceRoutines();         // PKG_LOTE_ABATE_CURRAL
const std::vector<RoutineDefinition>& exportRoutines();           // INAC
const std::vector<RoutineDefinition>& integrationLogRoutines();   // ZENTRO_MAT.PKG_INTEGRACAO_LOG

}  // namespace zentro::suite::routines
