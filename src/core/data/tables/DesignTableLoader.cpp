/*
 * Fetches, parses and, on failure, resets each design table through one visitor.
 */
#include "core/data/tables/DesignTableLoader.h"

#include <type_traits>

#include <fmt/format.h>

#include "core/data/tables/TableParser.h"
#include "engine/io/Resources.h"

namespace deadrock {

bool LoadDesignTables(DesignTables& tables, const ResourceTextLoader& loadText, std::string* error) {
    std::string errors;
    VisitDesignTables(tables, [&](const DesignTableResource& resource, auto& table) {
        std::string tableError;
        // An empty loader would throw when called, so it counts as a missing resource instead.
        const std::optional<std::string> text =
            loadText ? loadText(resource.resourcePath) : std::optional<std::string>{};
        if (!text) {
            tableError = fmt::format("{}: resource \"{}\" is missing", resource.table, resource.resourcePath);
        } else if (ParseTableText(*text, table, &tableError)) {
            // Leaves only the lambda; the visit goes on with the next table.
            return;
        }
        // Drops rows left from an earlier load or a partial parse.
        table = std::remove_reference_t<decltype(table)>{};
        errors += errors.empty() ? "" : "\n";
        errors += fmt::format("{} ({})", tableError, resource.resourcePath);
    });
    if (error != nullptr) {
        *error = errors;
    }
    // Every failure appends at least its path, so an empty text means success.
    return errors.empty();
}

bool LoadDesignTables(DesignTables& tables, std::string* error) {
    return LoadDesignTables(
        tables, [](std::string_view path) { return engine::Resources::LoadText(path); }, error);
}

}  // namespace deadrock
