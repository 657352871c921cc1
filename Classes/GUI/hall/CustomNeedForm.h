#pragma once

#include "GUI/PopupForm.h"

class RoleArmature;
struct Role;

/// The pop-up in which the current customer shows the doll of their dreams. The listener hears the player's answer once
/// the pop-up has closed; the close button gives none.
class CustomNeedForm : public PopupForm {
public:
    static constexpr int kRefused = 0;
    static constexpr int kAccepted = 1;
    using Listener = std::function<void(int answer)>;

    CustomNeedForm() : PopupForm(WINDOW_ID_CUSTOM_NEED) {}
    bool init() override;
    void closeForm() override { close(std::nullopt); }

    void setResultListener(Listener listener) { setCallback(std::move(listener)); }
    void setCallback(Listener listener) { _listener = std::move(listener); }
    Listener getCallback() const { return _listener; }

private:
    void skip() override { close(kAccepted); }
    void createUI();
    void showDoll(const RoleArmature& customer);
    void showCustomer(const Role& role);
    void wireButton(engine::Widget* button, std::optional<int> answer);
    void close(std::optional<int> answer);

    Listener _listener;
};
