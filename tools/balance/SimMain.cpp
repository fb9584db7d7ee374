// Plays the economy with a greedy new player and prints when the milestones come:
// balance_sim            the tables the current parameters generate (nothing is written)
// balance_sim --data DIR the tables in DIR (for example the committed data/)
// balance_sim name=value ... the generated tables with some parameters changed (see Override)
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <string>

#include "BalanceTables.h"
#include "PlaySimulation.h"
#include "core/data/tables/DesignTableLoader.h"

namespace {

using namespace deadrock;
using namespace deadrock::balance;

// Round-trips the tables through CSV text held in memory, so the run reads them by way of
// LoadDesignTables without touching the disk. The "Data/" prefix is part of the key, because the
// loader's callback looks texts up by that full path.
bool LoadGenerated(const BalanceParameters& params, DesignTables& tables, std::string* error) {
    std::map<std::string, std::string> texts;
    for (const GeneratedTable& table : BuildTables(params)) {
        texts["Data/" + table.name] = FormatCsv(table);
    }
    // The callback borrows texts by reference, so it is valid only while this call runs. A path
    // that was not generated gives nullopt instead of an empty text, which keeps "no such table"
    // apart from "table with no content".
    return LoadDesignTables(
        tables,
        [&texts](std::string_view path) -> std::optional<std::string> {
            const auto it = texts.find(std::string(path));
            return it == texts.end() ? std::nullopt : std::optional<std::string>(it->second);
        },
        error);
}

// The curve parameters a designer may try from the command line ("shaftCostGrowth=1.09",
// "shaftPayback[2]=2000") without editing BalanceParameters.h.
bool Override(BalanceParameters& p, const std::string& assignment) {
    // Only the first '=' splits the argument. In "a=b=1" the value part is "b=1", which the number
    // check below turns down.
    const size_t eq = assignment.find('=');
    if (eq == std::string::npos) {
        return false;
    }
    const std::string name = assignment.substr(0, eq);
    char* end = nullptr;
    const double value = std::strtod(assignment.c_str() + eq + 1, &end);
    // The first test catches a value with no number at all ("shaftCostGrowth="), the second
    // catches leftovers after one ("1.09x").
    if (end == assignment.c_str() + eq + 1 || *end != '\0') {
        return false;
    }
    // The maps hold pointers into p, so a write through an entry changes the caller's parameters
    // directly. A new parameter can be set from the command line only once it is listed here or
    // among the ints.
    std::map<std::string, double*> reals{
        {"openCostAfterBarrierRatio", &p.openCostAfterBarrierRatio},
        {"shaftCostGrowth", &p.shaftCostGrowth},
        {"shaftLevelGain", &p.shaftLevelGain},
        {"shaftRateGrowth", &p.shaftRateGrowth},
        {"shaftMilestoneFactor", &p.shaftMilestoneFactor},
        {"elevatorCostFirst", &p.elevatorCostFirst},
        {"elevatorCostGrowth", &p.elevatorCostGrowth},
        {"elevatorCapacityFirst", &p.elevatorCapacityFirst},
        {"elevatorCapacityGrowth", &p.elevatorCapacityGrowth},
        {"elevatorMilestoneFactor", &p.elevatorMilestoneFactor},
        {"elevatorSpeedFirst", &p.elevatorSpeedFirst},
        {"elevatorSpeedLast", &p.elevatorSpeedLast},
        {"warehouseCostFirst", &p.warehouseCostFirst},
        {"warehouseCostGrowth", &p.warehouseCostGrowth},
        {"warehouseRateFirst", &p.warehouseRateFirst},
        {"warehouseRateGrowth", &p.warehouseRateGrowth},
        {"warehouseMilestoneFactor", &p.warehouseMilestoneFactor},
        {"mineFactorGrowth", &p.mineFactorGrowth},
    };
    // Indices count from 0 and stop at the array's size, so an index beyond it finds no entry and
    // is reported as an unknown name.
    for (size_t i = 0; i < p.shaftPayback.size(); ++i) {
        reals["shaftPayback[" + std::to_string(i) + "]"] = &p.shaftPayback[i];
    }
    std::map<std::string, int*> ints{
        {"shaftMilestoneInterval", &p.shaftMilestoneInterval},
        {"shaftFirstMilestone", &p.shaftFirstMilestone},
        {"areaFirstMilestone", &p.areaFirstMilestone},
        {"areaSecondMilestone", &p.areaSecondMilestone},
        {"areaMilestoneInterval", &p.areaMilestoneInterval},
    };
    if (const auto it = reals.find(name); it != reals.end()) {
        *it->second = value;
        return true;
    }
    // The cast drops the fraction: 12.9 is stored as 12.
    if (const auto it = ints.find(name); it != ints.end()) {
        *it->second = static_cast<int>(value);
        return true;
    }
    return false;
}

// Three significant digits; larger values switch to an exponent, so 45.678 prints as "45.7" and
// 1234 as "1.23e+03".
std::string FormatAmount(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3g", value);
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    BalanceParameters params;
    DesignTables tables;
    std::string error;
    // Needs argc > 2 so that argv[2] exists. A lone "--data" therefore goes to Override, which
    // refuses it for want of an '=', and the program exits with 1.
    const bool fromFolder = argc > 2 && std::strcmp(argv[1], "--data") == 0;
    for (int i = fromFolder ? 3 : 1; i < argc; ++i) {
        if (!Override(params, argv[i])) {
            std::fprintf(stderr, "balance_sim: unknown parameter or bad value: %s\n", argv[i]);
            return 1;
        }
    }
    // With a folder, the overrides still reach params and thus the rules of the simulation, but
    // the loaded tables stay as they are in the files.
    const bool loaded = fromFolder ? LoadDesignTablesFromFolder(argv[2], tables, &error)
                                   : LoadGenerated(params, tables, &error);
    if (!loaded) {
        std::fprintf(stderr, "balance_sim: %s\n", error.c_str());
        return 1;
    }
    // The simulation keeps a reference to params, so both arguments must stay alive until Run
    // returns.
    PlaySimulation simulation(tables, params);
    const PlayReport report = simulation.Run();
    std::printf("| milestone | play time | income after (cash/s) |\n|---|---:|---:|\n");
    for (size_t i = 0; i < kPlayMilestoneCount; ++i) {
        const PlayMilestoneRecord& record = report.milestones[i];
        // Copied into a string because a string_view need not end in a null character, which %s
        // relies on.
        const std::string name(PlayMilestoneName(static_cast<PlayMilestone>(i)));
        if (record.reached) {
            std::printf("| %s | %s | %s |\n", name.c_str(), FormatPlayTime(record.seconds).c_str(),
                        FormatAmount(record.income).c_str());
        } else {
            std::printf("| %s | not reached | |\n", name.c_str());
        }
    }
    std::printf("\n%lld purchases, run ended after %s of play\n", static_cast<long long>(report.purchases),
                FormatPlayTime(report.endSeconds).c_str());
    // Scripts can tell the outcomes apart: 0 when the second continent was reached, 1 for bad
    // arguments or tables, 2 when the run stopped at a limit first.
    return report.Reached(PlayMilestone::SecondContinent) ? 0 : 2;
}
