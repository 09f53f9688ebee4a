// A screen that covers a scene change: it opens at once, runs its load after a delay, shows the
// target's progress as a fill and as a text made from a number format, and closes when the target has
// arrived, or at once when the load it ran was refused.
#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Quenzibo {

class LoadingScreen : public engine::Component {
  public:
    // A load operation on a scene name; it answers whether the load was accepted.
    using LoaderFn = std::function<bool(const std::string& sceneName)>;
    static constexpr float PROGRESS_TEXT_MUL = 100;

    // Scene-set; the picture and the label may be absent.
    engine::Handle<engine::Image> progressImage;
    engine::Handle<engine::Text> progressText;
    std::string progressTextFormat = "{0:0}%";  // one number placeholder
    std::string progressTextFormatKey;          // when set, the format is this code's text
    float startLoadingDelay = 0;                // seconds of game time
    engine::Event<> OnOpen, OnClose;            // show and hide the screen

    void LoadScene(const std::string& sceneName);
    void LoadSceneAfterInterstitial(const std::string& sceneName);

    void OnEnable() override;
    void OnDisable() override;

  private:
    void Begin(const std::string& sceneName, LoaderFn loader);
    void RunLoad();
    void Close();
    void ReadFormat();
    void ShowProgress(float progress);

    LoaderFn _loaderFn;
    std::string _sceneName;
    std::string badFormat_;  // the last format that could not be used, reported once
};

}  // namespace Quenzibo
