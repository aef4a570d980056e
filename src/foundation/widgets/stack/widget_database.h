#pragma once

#include "engine/scene/reflection/describe.h"
#include "foundation/widgets/stack/widget_name.h"

/// How the screen stack makes one panel.
struct WidgetData {
    Quorvel::Widget::WidgetName Id{};
    /// Of its template.
    std::string perfabPath;
    /// It is kept when popped, and used again.
    bool PoolOnLoad = false;
    bool dialogWidget = false;

    bool operator==(const WidgetData&) const = default;

    DESCRIBE_RECORD(WidgetData, Id, perfabPath, PoolOnLoad, dialogWidget)
};

/// The panels that the screen stack can make: content/data/WidgetDatabase.yaml.
struct WidgetDatabase {
    std::vector<WidgetData> database;

    /// None when the file is missing or bad.
    static std::optional<WidgetDatabase> Load();

    void Add(WidgetData row) { database.push_back(std::move(row)); }
    void Remove(const WidgetData& row);
    void RemoveAt(int index);
    int COUNT() const { return static_cast<int>(database.size()); }
    const WidgetData& GameUI(int index) const { return database.at(index); }
    void SortAlphabeticallyAtoZ();
    const std::vector<WidgetData>& GetDatabase() const { return database; }

    DESCRIBE_RECORD(WidgetDatabase, database)
};
