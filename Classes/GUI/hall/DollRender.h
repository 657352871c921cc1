#pragma once

#include "Engine.h"

struct Model;

/// A doll, about 400 x 520 points around its origin: a body, dyed and covered with a fabric, and what it wears. Write
/// the choices, then call fresh(). They count from 1, 0 is none, and one that the catalogue lacks is left out.
class DollRender : public engine::Sprite {
public:
    bool init() override;

    /// Does nothing until there is a model. A colour is only ever replaced, never taken off.
    void fresh();
    /// Writes the choice of a DECORATION_TYPE from the eyes to the ornament.
    void setWorn(int type, int index);
    /// The shading that makes the doll look stuffed; shown at first.
    void showShadow(bool shown) { _shading->setVisible(shown); }
    /// The shadow on the ground; hidden at first.
    void setBottomSdVisible(bool shown) { _groundShadow->setVisible(shown); }

    int modelId = 0;
    int colorId = 0;
    int textureId = 0;
    int eyesId = 0;
    int mouthId = 0;
    int hatId = 0;
    int clothId = 0;
    int decoId = 0;

private:
    void createUI();
    void clipFabric();
    void showBody(const Model& model);
    void showFabric();
    void wear(const char* layerName, int type, int index);

    engine::Node* _panel = nullptr;
    engine::Image* _groundShadow = nullptr;
    engine::Image* _body = nullptr;
    engine::Image* _mask = nullptr;
    engine::Image* _fabric = nullptr;
    engine::Image* _shading = nullptr;
    engine::Sprite* _stencil = nullptr;
    engine::ClipNode* _fabricClip = nullptr;
};
