/*
 * Keeps two running counts and rewrites the label whenever one grows: 2 delivered of 5 boarded
 * reads "2/5".
 */
#include "driving/level/hud/node_calculate.h"

#include "engine/ui/graphics/label.h"

using namespace engine;

NodeCalculate* NodeCalculate::GetInstance() {
    // The scene is searched only while no instance is held.
    if (!instance)
        instance = FindFirst<NodeCalculate>();
    return instance.Get();
}

void NodeCalculate::SumNode() {
    ++sum;
    UpdateShowNode();
}

void NodeCalculate::NodeChange() {
    ++currnum;
    UpdateShowNode();
}

void NodeCalculate::UpdateShowNode() {
    if (showtext)
        showtext->SetText(fmt::format("{}/{}", currnum, sum));
}
