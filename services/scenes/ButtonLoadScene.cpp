/*
 * Turns a click into one of four SceneLoader calls, chosen by showInterstitial and by whether
 * selectLoadingScreen is negative. The click subscription lasts from Start to OnDestroy.
 */
#include "services/scenes/ButtonLoadScene.hpp"

#include "engine/core/Check.hpp"
#include "engine/ui/Button.hpp"
#include "services/scenes/SceneLoader.hpp"

namespace Quenzibo {

void ButtonLoadScene::Start() {
    if (auto* b = button.get()) click_ = b->onClick.Add(this, [this] { Click(); });
}

void ButtonLoadScene::OnDestroy() {
    if (auto* b = button.get()) b->onClick.Remove(click_);
}

void ButtonLoadScene::Click() {
    auto* loader = SceneLoader::Instance();
    TW_CHECK(loader, "[ButtonLoadScene.Click] No SceneLoader: " + sceneName + " not loaded");
    // A negative index takes the overloads without a screen; 0 already means the first loading
    // screen.
    if (selectLoadingScreen < 0) {
        if (showInterstitial)
            loader->LoadSceneAfterInterstitial(sceneName);
        else
            loader->LoadScene(sceneName);
    } else if (showInterstitial) {
        loader->LoadSceneAfterInterstitial(sceneName, selectLoadingScreen);
    } else {
        loader->LoadScene(sceneName, selectLoadingScreen);
    }
}

}  // namespace Quenzibo
