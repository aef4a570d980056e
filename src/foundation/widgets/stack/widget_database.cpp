/*
 * Loads the table of panels from its data asset and edits the rows in memory, without writing them
 * back.
 */
#include "foundation/widgets/stack/widget_database.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"

#include <algorithm>

using namespace engine;

std::optional<WidgetDatabase> WidgetDatabase::Load() {
    try {
        if (const Asset<DataFile> file = DataFile::LoadExpected("WidgetDatabase"))
            return file->root.As<WidgetDatabase>();
    } catch (const ContentError& mistake) {
        Log(LogLevel::Error, mistake.what());
    }
    return std::nullopt;
}

void WidgetDatabase::Remove(const WidgetData& row) {
    // A row that is not in the list gives the index database.size(), which RemoveAt refuses, so
    // nothing is erased.
    RemoveAt(static_cast<int>(std::ranges::find(database, row) - database.begin()));
}

void WidgetDatabase::RemoveAt(int index) {
    if (index >= 0 && index < COUNT())
        database.erase(database.begin() + index);
}

void WidgetDatabase::SortAlphabeticallyAtoZ() {
    // The sort is stable, so rows that share an id keep their order.
    std::ranges::stable_sort(database, {}, [](const WidgetData& row) { return ToText(row.Id); });
}
