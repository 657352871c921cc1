#pragma once

#include "Engine.h"

#include <vector>

/// Three seconds of a napping cat and running dots, on the way to the list.
class MiniLoadingLayer : public engine::Layer {
public:
    static engine::Scene* createScene();

    void onEnter() override { createUI(); }
    void onExit() override { loadingDots.clear(); }

private:
    void createUI();
    void tick();
    void onFinishLoadingCallbakc();

    int tickCount = 0;
    std::vector<engine::Node*> loadingDots;
};
