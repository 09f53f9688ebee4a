/*
 * Puts a load behind a screen. Begin stores the scene name and the load function, raises OnOpen
 * and schedules RunLoad; Close follows either from SceneLoader's OnSceneLoaded or from a refused
 * load. Progress handlers are attached only while the component is enabled.
 */
#include "services/scenes/LoadingScreen.hpp"

#include <array>
#include <cmath>

#include "engine/core/Log.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "services/localization/Localization.hpp"
#include "services/localization/TextFormat.hpp"
#include "services/scenes/SceneLoader.hpp"

namespace Quenzibo {

void LoadingScreen::LoadScene(const std::string& sceneName) {
    // Looks the loader up when the delay is over, not now; a missing loader then counts as a
    // refusal.
    Begin(sceneName, [](const std::string& name) {
        auto* loader = SceneLoader::Instance();
        return loader && loader->LoadScene(name);
    });
}

void LoadingScreen::LoadSceneAfterInterstitial(const std::string& sceneName) {
    Begin(sceneName, [](const std::string& name) {
        auto* loader = SceneLoader::Instance();
        return loader && loader->LoadSceneAfterInterstitial(name);
    });
}

void LoadingScreen::Begin(const std::string& sceneName, LoaderFn loader) {
    _sceneName = sceneName;
    _loaderFn = std::move(loader);
    OnOpen.Invoke();
    if (auto* sceneLoader = SceneLoader::Instance()) {
        // Removing first keeps Close subscribed once even when Begin runs again before the earlier
        // load has ended.
        sceneLoader->OnSceneLoaded.Remove(this, &LoadingScreen::Close);
        sceneLoader->OnSceneLoaded.Add(this, &LoadingScreen::Close);
    }
    Invoke("RunLoad", startLoadingDelay, [this] { RunLoad(); });
}

void LoadingScreen::RunLoad() {
    if (_loaderFn && _loaderFn(_sceneName)) return;
    // Nothing would ever arrive to close the screen over a refused load.
    engine::Log::Warning("[LoadingScreen.RunLoad] The load of " + _sceneName +
                         " was refused: the screen closes");
    Close();
}

void LoadingScreen::Close() {
    if (auto* loader = SceneLoader::Instance()) loader->OnSceneLoaded.Remove(this, &LoadingScreen::Close);
    OnClose.Invoke();
}

void LoadingScreen::OnEnable() {
    if (!progressTextFormatKey.empty())
        if (auto* localization = Localization::Instance()) {
            // With a key set, the localized text overwrites progressTextFormat, now and at each
            // change of language.
            ReadFormat();
            localization->OnChangeLanguage.Add(this, &LoadingScreen::ReadFormat);
        }
    if (auto* loader = SceneLoader::Instance())
        loader->OnSceneLoadProgress.Add(this, &LoadingScreen::ShowProgress);
}

void LoadingScreen::OnDisable() {
    if (auto* localization = Localization::Instance())
        localization->OnChangeLanguage.Remove(this, &LoadingScreen::ReadFormat);
    if (auto* loader = SceneLoader::Instance()) {
        loader->OnSceneLoadProgress.Remove(this, &LoadingScreen::ShowProgress);
        // Begin added this one, not OnEnable, but it must not outlast the enabled state either.
        loader->OnSceneLoaded.Remove(this, &LoadingScreen::Close);
    }
}

void LoadingScreen::ReadFormat() {
    if (auto* localization = Localization::Instance())
        progressTextFormat = localization->GetText(progressTextFormatKey);
}

void LoadingScreen::ShowProgress(float progress) {
    if (auto* image = progressImage.get()) image->fillAmount = progress;
    auto* label = progressText.get();
    if (!label) return;
    // A progress of 0.45 becomes 45, which the default format "{0:0}%" shows as "45%".
    double percent = progress * PROGRESS_TEXT_MUL;
    std::array<TextFormat::Arg, 1> args{percent};
    std::string error;
    if (auto text = TextFormat::TryFormat(progressTextFormat, args, &error)) {
        label->text = *text;
        return;
    }
    // A bad format from a text table shows the bare number rather than stopping the app.
    if (badFormat_ != progressTextFormat) {
        // Progress arrives every frame of a load, so the format is remembered and logged once; a
        // different bad format is logged again.
        badFormat_ = progressTextFormat;
        engine::Log::Error("[LoadingScreen.ShowProgress] Progress format '" + progressTextFormat +
                           "' cannot be used: " + error);
    }
    // Rounds instead of cutting off: 44.6 shows as 45.
    label->text = std::to_string(static_cast<int>(std::lround(percent)));
}

}  // namespace Quenzibo
