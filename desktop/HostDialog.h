#pragma once

#include "scene/Layer.h"

#include <functional>

namespace desktop {

/// A question or a notice of the host's, over the whole running scene. The engine draws it, as the system's message
/// boxes depend on fonts that many computers lack. Escape dismisses it.
class HostDialog : public engine::Layer {
public:
    static void tell(const std::string& text);
    static void confirm(const std::string& question, std::function<void()> onYes);

    /// Shows the layout's board of that name.
    HostDialog(const char* board, const std::string& text);

    void onKeyReleased(engine::KeyEvent& event) override;

private:
    void closeOn(const char* name, const char* chinesePicture, std::function<void()> then = nullptr);
    void show();

    engine::Node* _board;
};

} // namespace desktop
