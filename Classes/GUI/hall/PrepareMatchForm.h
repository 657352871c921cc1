#pragma once

#include "GUI/SimpleDialog.h"

/// The entry desk of the candy match. Going in costs a fee, except for the free match that ends a shop day.
class PrepareMatchForm : public Form {
public:
    static constexpr int kEntryFee = 30;

    static PrepareMatchForm* createInst() { return engine::make<PrepareMatchForm>(); }

    PrepareMatchForm() : Form(WINDOW_ID_PREPARE_MATCH) {}
    bool init() override;

private:
    void createUI();
    void createRoles();
    void showGoDialog();
    void onClickedGo(engine::Widget* button);
    void skip() override;
    void askToEnter();
    void showResultLayer(SimpleDialogButtonEnum button);
};
