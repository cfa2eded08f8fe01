/*
 * Keeps a view of the installed stage rows and searches it in order, so the first matching row
 * wins.
 */
#include "app/stage_table.h"

#include <cstdio>
#include <cstdlib>

namespace {

// A local static is built on first use, so the table can be installed even during static
// initialization.
std::span<const StageRow>& installed() {
    static std::span<const StageRow> rows;
    return rows;
}

}  // namespace

void installStageTable(std::span<const StageRow> rows) { installed() = rows; }

std::span<const StageRow> stageRows() { return installed(); }

int stageCount() { return int(installed().size()); }

const StageRow& stageRowOf(Route route) {
    for (const StageRow& row : installed())
        if (row.route == route) return row;
    std::fprintf(stderr, "stage table: no row for route %d\n", int(route));
    std::abort();
}

std::optional<Route> stageRoute(int level) {
    for (const StageRow& row : installed())
        if (row.level == level) return row.route;
    return std::nullopt;
}
