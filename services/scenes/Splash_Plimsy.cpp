#include "services/scenes/Splash_Plimsy.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneManager.hpp"
#include "services/audio/AudioManager.hpp"

namespace Quenzibo {

void Splash_Plimsy::PlaySoundFromAnimation() {
    if (auto* source = audioSource.get(); source && AudioManager::IsAudioEnabled()) source->Play();
}

void Splash_Plimsy::Start() {
    StartCoroutine(LoadNextScene());
}

engine::Routine Splash_Plimsy::LoadNextScene() {
    auto load = engine::SceneManager::LoadSceneAsync(sceneIndexToGo);
    if (!load) co_return;  // the engine has reported the missing scene
    load->setAllowSceneActivation(false);
    auto* source = audioSource.get();
    float jingle = source && source->clip() ? source->clip()->length() : 0;
    if (jingle <= 0) engine::Log::Warning("[Splash_Plimsy] No jingle: the splash does not wait for one");
    // Its full length, heard or not: a silenced splash lasts as long as a sounding one.
    co_await engine::WaitForSeconds(jingle);
    while (load->progress() < 0.9f) co_await engine::NextFrame();
    load->setAllowSceneActivation(true);
}

}  // namespace Quenzibo
