#pragma once

#include "GUI/PopupForm.h"

/// Shows off what the player has just got, before a turning light. A tap anywhere calls back and removes it.
class BuySuccessForm : public PopupForm {
public:
    /// A number above 0 floats up as "+N".
    static BuySuccessForm* create(const std::string& picture, float scale = 1, Callback callback = {}, int number = 0);

    BuySuccessForm(std::string picture, float scale, Callback callback, int number);
    bool init() override;

    int getNumber() const { return _number; }
    void setNumber(int number) { _number = number; }

private:
    void createUI();
    void dismiss();

    std::string _picture;
    float _pictureScale;
    Callback _callback;
    int _number;
};
