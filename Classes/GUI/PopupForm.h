#pragma once

#include "GUI/Form.h"

/// A form that lies over the whole scene, the menu bar included. Most are one box on a dimmed window, which grows when
/// they open and shrinks when they close.
class PopupForm : public Form {
public:
    static constexpr int kZOrder = 10;

    using Form::Form;

    /// Adds it to the running scene.
    void show();
    /// Whether the host has an advertisement that is to be shown beside a pop-up.
    static bool hasAdBeside();

protected:
    void skip() override;

    /// When the last of a pop-up's buttons pops in.
    static constexpr float kPopInDelay = 0.6f;
    /// How long a button's squash is seen before the pop-up acts on it.
    static constexpr float kActDelay = 0.2f;

    /// Loads the layout and puts the box of that name in the middle of the window.
    engine::Node* loadBox(const std::string& file, const std::string& boxName);
    /// The same, and the box grows from nothing.
    engine::Node* openBox(const std::string& file, const std::string& boxName, float scale = 1);
    /// Has the box's "Btn_Close" pop in and lead to closeForm().
    void wireCloseButton(engine::Node* box);
    /// Shrinks the box, calls `then` and removes the pop-up; only the first call counts.
    void closeBox(Callback then = {});

private:
    std::string _boxName;
};
