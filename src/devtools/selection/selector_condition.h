#pragma once

#include "devtools/selection/scene_object_selector.h"

/// An edit-time tool beside a selector, which narrows the selector's results by a test of its own.
class SelectorCondition : public engine::Component {
public:
    engine::Ref<SceneObjectSelector> targetSelector;

    /// Takes the selector of the same object; a condition may then set the selector's class.
    virtual void Reset();
    /// Searches again, and then narrows.
    void CullResultWithResearch();
    virtual void CullResult() {}

    /// Drops missing entries, and of repeated ones keeps the last.
    static void CullDuplicateItems(std::vector<engine::Ref<engine::Component>>& list);

protected:
    using Results = std::vector<engine::Ref<engine::Component>>;

    /// The selector's results without their missing entries; none without a selector.
    Results* LiveResults();
    /// Sets the selector's class, when there is a selector.
    void Select(std::string_view typeName);

    /// Each result is tested once, in order.
    template <class Test>
    static void Drop(Results& results, Test matches) {
        std::erase_if(results, [&](const engine::Ref<engine::Component>& each) { return matches(*each); });
    }

    /// Once for each value of the list, in order: drops the results that match it.
    template <class Value, class Test>
    static void Except(Results& results, const std::vector<Value>& values, Test matches) {
        for (const Value& value : values)
            Drop(results, [&](engine::Component& each) { return matches(each, value); });
    }

    /// Unless the list is empty: keeps the results that match one of its values.
    template <class Value, class Test>
    static void Expect(Results& results, const std::vector<Value>& values, Test matches) {
        if (values.empty())
            return;
        Drop(results, [&](engine::Component& each) {
            return std::ranges::none_of(values, [&](const Value& value) { return matches(each, value); });
        });
    }

    /// Words that are empty are skipped by an except pass; an empty word matches everything in an expect pass.
    static void ExceptWords(Results& results, const std::vector<std::string>& words,
                            const std::function<std::string(engine::Component&)>& textOf);
    static void ExpectWords(Results& results, const std::vector<std::string>& words,
                            const std::function<std::string(engine::Component&)>& textOf);

    /// With exactly one of the flags set, drops the results with more than one part (single) or at most one (multi).
    static void CountParts(Results& results, bool single, bool multi,
                           const std::function<int(engine::Component&)>& count);

private:
    void OnReset() override { Reset(); }
    const engine::ClassInfo* Companion() const override { return &engine::ClassOf<SceneObjectSelector>(); }

    // Only the conditions that override CullResult offer it.
    DESCRIBE(SelectorCondition, Component, targetSelector, Reset, CullResultWithResearch)
};
