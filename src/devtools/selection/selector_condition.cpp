/*
 * Holds the list steps that the concrete conditions share. A condition asks LiveResults for the
 * selector's own result vector and erases from it in place, so several conditions beside one
 * selector narrow the same list in turn. The word and part tests here are built on the Drop and
 * Expect templates of the header.
 */
#include "devtools/selection/selector_condition.h"

#include "foundation/objects/extensity_method.h"

using namespace engine;
using ExtensityMethodLibrary::ExtensityMethod;

void SelectorCondition::Reset() {
    targetSelector = Get<SceneObjectSelector>();
}

void SelectorCondition::CullResultWithResearch() {
    if (targetSelector)
        targetSelector->SearchType();
    // Runs even without a selector; an override that starts with LiveResults gets null then and
    // returns.
    CullResult();
}

void SelectorCondition::CullDuplicateItems(std::vector<Ref<Component>>& list) {
    ExtensityMethod::ClearNullItem(list);
    // The index stays put after an erase, because the next entry has moved into its place. From A,
    // B, A the first A goes, leaving B, A.
    for (size_t index = 0; index < list.size();) {
        if (std::find(list.begin() + static_cast<std::ptrdiff_t>(index) + 1, list.end(), list[index]) != list.end())
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
        else
            ++index;
    }
}

SelectorCondition::Results* SelectorCondition::LiveResults() {
    if (!targetSelector)
        return nullptr;
    // Drop dereferences each entry without a test, so the missing ones have to go first.
    ExtensityMethod::ClearNullItem(targetSelector->results);
    return &targetSelector->results;
}

void SelectorCondition::Select(std::string_view typeName) {
    if (targetSelector)
        targetSelector->targetTypeName = typeName;
}

void SelectorCondition::ExceptWords(Results& results, const std::vector<std::string>& words,
                                    const std::function<std::string(Component&)>& textOf) {
    // An empty word is found in any text, so without the skip it would drop every result.
    for (const std::string& word : words)
        if (!word.empty())
            Drop(results, [&](Component& each) { return textOf(each).find(word) != std::string::npos; });
}

void SelectorCondition::ExpectWords(Results& results, const std::vector<std::string>& words,
                                    const std::function<std::string(Component&)>& textOf) {
    Expect(results, words,
           [&](Component& each, const std::string& word) { return textOf(each).find(word) != std::string::npos; });
}

void SelectorCondition::CountParts(Results& results, bool single, bool multi,
                                   const std::function<int(Component&)>& count) {
    // Both flags set count the same as neither: no test.
    if (single == multi)
        return;
    Drop(results, [&](Component& each) { return single ? count(each) > 1 : count(each) <= 1; });
}
