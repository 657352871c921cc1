#pragma once

#include "scene/Layer.h"

#include <functional>

namespace desktop {

/// A question or a notice of the host's, over the whole running scene. The engine draws it, as the system's message
/// boxes depend on fonts that many computers lack. Escape dismisses it.
class HostDialog : public engine::Layer {
public:
    /// `then` is called once the notice is read, whether by OK or Escape.
    static void tell(const std::string& text, std::function<void()> then = nullptr);
    static void confirm(const std::string& question, std::function<void()> onYes);

    /// Shows the layout's board of that name.
    HostDialog(const char* board, const std::string& text);

    void onKeyReleased(engine::KeyEvent& event) override;

private:
    void closeOn(const char* name, const char* chinesePicture, std::function<void()> then = nullptr);
    void close(const std::function<void()>& then);
    void show();

    engine::Node* _board;
    std::function<void()> _onBack;
};

} // namespace desktop
