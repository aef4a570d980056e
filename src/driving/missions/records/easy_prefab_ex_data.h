#pragma once

#include "engine/scene/scene.h"

/// One parameter of a step or a detector, as text.
struct EasyPrefabsStringData {
    std::string Name;
    std::string type;
    std::string value;

    std::string ToString() const;

    DESCRIBE_RECORD(EasyPrefabsStringData, Name, type, value)
};

/// A component that can write its settings as text records, and take them back by field name.
class EasyPrefabExData : public engine::Component {
public:
    using Records = std::vector<EasyPrefabsStringData>;
    /// None for a text that is no such value.
    template <class T>
    using ParseMethod = std::optional<T> (*)(std::string_view);

    Records dataList;

    /// Fills `dataList` anew. An override calls its base first.
    virtual void GetExData();
    virtual void SetExData(const Records& records);

    template <class T>
    void RegisterValue(const T& value, std::string_view name) {
        dataList.push_back({std::string(name), std::string(TypeText(value)), TextOf(value)});
    }

    template <class T>
    void RegisterListValue(const std::vector<T>& list, std::string_view name) {
        dataList.push_back({std::string(name), listPrefix + std::string(TypeText(T{})), ListToString(list)});
    }

    template <class T>
    static std::string ListToString(const std::vector<T>& list) {
        std::vector<std::string> texts;
        for (const T& entry : list)
            texts.push_back(TextOf(entry));
        return engine::Join(texts, ",");
    }

    /// None when any piece fails to parse.
    template <class T>
    static std::optional<std::vector<T>> StringToList(std::string_view text, ParseMethod<T> parse) {
        std::vector<T> list;
        if (text.empty())
            return list;

        for (const std::string_view piece : engine::Split(text, ',')) {
            const std::optional<T> entry = parse(engine::Trim(piece));
            if (!entry)
                return std::nullopt;
            list.push_back(*entry);
        }
        return list;
    }

    template <engine::NamedEnum Enum>
    static Enum GetEnumValue(std::string_view text) {
        const std::optional<Enum> member = engine::ParseEnum<Enum>(text);
        if (!member)
            engine::LogError("Parse Error:no member is named \"{}\"", text);
        return member.value_or(Enum{});
    }

protected:
    /// Registers described flags, numbers and texts by their names.
    void RegisterFields(std::initializer_list<std::string_view> names);

private:
    static constexpr const char* listPrefix = "List.";

    static std::string_view TypeText(bool) { return "System.Boolean"; }
    static std::string_view TypeText(int) { return "System.Int32"; }
    static std::string_view TypeText(float) { return "System.Single"; }
    static std::string_view TypeText(const std::string&) { return "System.String"; }
    /// An enumeration gives its full name through a function FullTypeName beside it.
    static std::string_view TypeText(engine::NamedEnum auto value) { return FullTypeName(value); }

    static std::string TextOf(const std::string& text) { return text; }
    static std::string TextOf(const auto& value) { return engine::ToText(value); }

    /// Applies a record that holds a T or a list of them, and ignores any other.
    template <class T>
    void ApplyAs(const EasyPrefabsStringData& record, ParseMethod<T> parse);
    template <class T>
    void Store(const EasyPrefabsStringData& record, const std::optional<T>& value);

    DESCRIBE(EasyPrefabExData, Component, dataList, GetExData)
};
