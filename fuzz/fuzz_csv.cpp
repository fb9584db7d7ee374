// The CSV reader of the design tables.
#include <string>

#include "FuzzSupport.h"
#include "engine/io/Csv.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzzing::AsText(data, size);
    std::string error;
    if (std::optional<engine::CsvTable> table = engine::ParseCsv(text, &error)) {
        for (const auto& row : table->rows) {
            for (const std::string& cell : row) {
                engine::ForEachListItem(cell, [](std::string_view item) { return !item.empty(); });
            }
        }
        // A lookup by name, which also has to cope with a table that has no such column.
        table->Column("id");
    }
    // The row reader gets the same text even when ParseCsv has refused it, so it also meets input
    // that never became a table.
    engine::CsvReader reader(text);
    while (reader.Next()) {
        (void)reader.Cells().size();
    }
    return 0;
}
