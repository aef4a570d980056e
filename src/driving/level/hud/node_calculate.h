#pragma once

#include "engine/scene/scene.h"

namespace engine {
class Label;
}

/// The level's passenger counter, shown as delivered "/" boarded.
class NodeCalculate : public engine::Component {
public:
    int sum = 0;     // boarded
    int currnum = 0; // delivered
    engine::Ref<engine::Label> showtext;

    /// None in a scene without an active one.
    static NodeCalculate* GetInstance();

    void SumNode();
    void NodeChange();
    void UpdateShowNode();

private:
    void OnFirstFrame() override { UpdateShowNode(); }

    static inline engine::StaticRef<NodeCalculate> instance;

    DESCRIBE(NodeCalculate, Component, instance, sum, currnum, showtext, SumNode, NodeChange, UpdateShowNode)
};
