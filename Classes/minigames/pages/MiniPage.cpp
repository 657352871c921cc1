/*
 * Gives the pages their common frame and turns the back key into one goBack().
 */
#include "pages/MiniPage.h"

#include "MiniHelpers.h"

using namespace engine;
using namespace mini;

Widget* MiniPage::loadPage(const std::string& layout) {
    Widget* root = loadLayout(layout);
    addChild(root);
    stretchToWindow(root->find("Image_Bg"));
    pinToTop(root->find("Panel_Top"));

    Node* bar = root->find("Image_Bar");
    bar->setPosition({0, windowSize().height - bar->height() / 2});
    stretchToWidth(bar, windowSize().width);
    return root;
}

void MiniPage::onKeyReleased(KeyEvent& event) {
    if (event.key == Key::Back) {
        // Comes before goBack(), so that a second press during the change of page is not heard.
        setListensForKeys(false);
        goBack();
    }
}
