/*
 * Runs a panel whose tabs take turns being shown. ChangeToWidget by id does the one-time setup,
 * looks the tab up and passes it with currentElement to the overload that hides the old tab, shows
 * the new one and records it. ToggleTabWidget reaches the same path when it takes away the current
 * tab's button.
 */
#include "foundation/widgets/stack/compositie_widget.h"

#include <algorithm>

using namespace engine;

namespace Quorvel::Widget {

void CompositieWidget::ChangeToWidget(WidgetName id, bool isPlayHideTween, bool isPlayShowTween) {
    CheckInitTabWidgets();
    // The panel is tested too, because an empty currentElement already carries the id None.
    if (currentElement.tabWidget && currentElement.id == id)
        return;

    if (const TabWidgetElement* tab = GetTabWidget(id))
        ChangeToWidget(currentElement, *tab, isPlayHideTween, isPlayShowTween);
    else
        LogError("{} -> Didn't contain target widget :{} -> {}", Object().name, ToText(id),
                 ToText(Clock::ScaledTime()));
}

void CompositieWidget::ChangeToWidget(TabWidgetElement preElement, TabWidgetElement nextElement, bool isPlayHideTween,
                                      bool isPlayShowTween) {
    // On the first change there is no earlier tab to hide.
    if (preElement.tabWidget) {
        preElement.tabWidget->Hide(isPlayHideTween);
        preElement.tabButton->SetChoosed(false);
    }

    nextElement.tabButton->SetChoosed(true);
    nextElement.tabWidget->Object().SetSiblingIndex(std::numeric_limits<int>::max());
    nextElement.tabWidget->Show(isPlayShowTween);
    currentElement = nextElement;
}

void CompositieWidget::ToggleTabWidget(const Widget& tabWidget, bool flag) {
    CheckInitTabWidgets();
    if (const TabWidgetElement* tab = GetTabWidget(tabWidget.GetId()))
        tab->tabButton->Object().SetActive(flag);
    // Comes after the button is switched off, or the search could choose this same tab again. If
    // no button is left on, the current tab stays.
    if (!flag && currentElement.tabWidget.Get() == &tabWidget)
        ChangeToTopAavaiableWidget();
}

void CompositieWidget::ChangeToTopAavaiableWidget() {
    const auto isOffered = [](const TabWidgetElement& tab) { return tab.tabButton->Object().IsSwitchedOn(); };
    if (const auto tab = std::ranges::find_if(tabWidgets, isOffered); tab != tabWidgets.end())
        ChangeToWidget(tab->id, true, true);
}

void CompositieWidget::CheckInitTabWidgets() {
    // The flag is set before the loop, so the setup runs once and later calls cannot hide the tab
    // being shown.
    if (std::exchange(hasInited, true))
        return;

    for (const TabWidgetElement& tab : tabWidgets) {
        tab.tabWidget->SetId(tab.id);
        tab.tabWidget->Hide(false);
        tab.tabButton->SetChoosed(false);
    }
}

const CompositieWidget::TabWidgetElement* CompositieWidget::GetTabWidget(WidgetName id) const {
    const auto tab = std::ranges::find(tabWidgets, id, &TabWidgetElement::id);
    return tab == tabWidgets.end() ? nullptr : &*tab;
}

void CompositieWidget::SortTabWidgets() {
    // Buttons at sibling places 2, 0 and 1 put the second tab first, then the third, then the
    // first. This order decides which tab ChangeToTopAavaiableWidget finds.
    std::ranges::stable_sort(tabWidgets, {}, [](const auto& tab) { return tab.tabButton->Object().SiblingIndex(); });
}

void CompositieWidget::UpdateWidget() {
    for (const Ref<Widget> widget : autoUpdateWidgets)
        if (widget)
            widget->UpdateWidget();
}

} // namespace Quorvel::Widget
