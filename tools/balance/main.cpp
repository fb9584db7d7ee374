// Regenerates the design tables: balance_tables [output folder, default data/].
#include <cstdio>
#include <string>

#include "BalanceTables.h"

// Uses the default parameters as they stand, with no overrides from the command line. Exits with 1
// and the writer's message on stderr if the tables can't be written, otherwise with 0.
int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : "data";
    const deadrock::balance::BalanceParameters params;
    const auto tables = deadrock::balance::BuildTables(params);
    std::string error;
    if (!deadrock::balance::WriteTables(tables, folder, &error)) {
        std::fprintf(stderr, "balance_tables: %s\n", error.c_str());
        return 1;
    }
    std::printf("balance_tables: wrote %zu tables to %s\n", tables.size(), folder.c_str());
    return 0;
}
