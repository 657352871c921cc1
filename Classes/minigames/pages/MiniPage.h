#pragma once

#include "Engine.h"

/// A page with the fairground behind it and a bar across its top, which the back key leaves.
class MiniPage : public engine::Layer {
public:
    void onEnter() override { setListensForKeys(true); }
    void onExit() override { setListensForKeys(false); }
    void onKeyReleased(engine::KeyEvent& event) override;

protected:
    /// Adds the layout, fits its backdrop and bar to the window and answers its root.
    engine::Widget* loadPage(const std::string& layout);
    virtual void goBack() = 0;
};
