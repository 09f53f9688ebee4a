#include "app/AppTemplates.hpp"

#include <functional>

#include "engine/core/GameObject.hpp"
#include "engine/core/Resources.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/World.hpp"
#include "services/analytics/EventManager.hpp"
#include "services/analytics/FirebaseManager.hpp"
#include "services/analytics/NetworkDisconnectionEventSender.hpp"
#include "services/analytics/OnLowMemoryEventSender.hpp"
#include "services/analytics/SingularManager.hpp"
#include "services/audio/AudioManager.hpp"
#include "services/init/NetworkManager.hpp"
#include "services/init/PersistentObject.hpp"
#include "services/init/UniqueNamedObject.hpp"
#include "services/init/UniqueNamedObjectInstancer.hpp"
#include "services/localization/Localization.hpp"
#include "services/localization/LocalizedAssets.hpp"
#include "services/popups/RemoteConfigPopupsManager.hpp"
#include "services/popups/StandardPopups.hpp"
#include "services/rate/RateNativo.hpp"
#include "services/scenes/DataSaver.hpp"
#include "services/scenes/SceneLoader.hpp"

namespace Tumblewick::App {
namespace {
using engine::GameObject;
using namespace Quenzibo;

// The audio service with its sound library, two music sources (songs loop) for cross-fades, the plain
// effects source and four pitched ones taken in turn.
void AddAudioService(GameObject* go) {
    auto* library = go->AddComponent<AudioLibrary>();
    library->_audioAssets = AudioLibrary::LoadAssets("audio/AudioLibrary");
    auto* audio = go->AddComponent<AudioManager>();
    audio->_audioLibrary = library;
    auto source = [go](const std::string& name, bool loop) {
        auto* s = GameObject::Create(name, go)->AddComponent<engine::AudioSource>();
        s->setPlayOnAwake(false);
        s->setLoop(loop);
        return s;
    };
    for (const char* name : {"MusicA", "MusicB"}) audio->_musicJukes.push_back(source(name, true));
    audio->_sfxJuke = source("Sfx", false);
    for (int i = 0; i < 4; ++i)
        audio->_sfxPitchedJukes.push_back(source("SfxPitched" + std::to_string(i), false));
}

struct AppTemplate {
    std::string name;
    std::function<void(GameObject*)> fill;  // the service components on the template's root
};

// In copy order: each service is registered as its class's instance before the next is copied.
const std::vector<AppTemplate>& Templates() {
    static const std::vector<AppTemplate> list = {
        {"FirebaseManager", [](GameObject* go) { go->AddComponent<FirebaseManager>(); }},
        {"SingularManager", [](GameObject* go) { go->AddComponent<SingularManager>(); }},
        {"EventManager",
         [](GameObject* go) {
             go->AddComponent<EventManager>();
             go->AddComponent<OnLowMemoryEventSender>();
         }},
        {"NetworkManager",
         [](GameObject* go) {
             auto* network = go->AddComponent<NetworkManager>();
             network->checkSecondsFrequency = 5;
             auto* sender = go->AddComponent<NetworkDisconnectionEventSender>();
             network->OnNetworkDisconnected.Add(sender, &NetworkDisconnectionEventSender::OnConnectionLost);
         }},
        {"Localization",
         [](GameObject* go) {
             using L = engine::SystemLanguage;
             go->AddComponent<Localization>()->_languages = {L::English, L::Spanish,    L::French,
                                                             L::Italian, L::Portuguese, L::German,
                                                             L::Russian, L::Indonesian};
         }},
        {"LocalizedAssets", [](GameObject* go) { go->AddComponent<LocalizedAssets>(); }},
        {"AudioManager", AddAudioService},
        {"PopupManager", [](GameObject* go) { BuildPopupManager(go); }},
        {"RemoteConfigPopupsManager",
         [](GameObject* go) {
             auto* scheduler = go->AddComponent<RemoteConfigPopupsManager>();
             // The session counts in the start-up scene: the splash is never active when this starts.
             scheduler->appStartTargetScene = engine::SceneManager::NameOf(1);
             scheduler->menuSceneName = "MainMenu";
             scheduler->ignoredSceneNames = {SceneLoader::LOADING_SCENE_NAME};
         }},
        {"SceneLoader",
         [](GameObject* go) {
             go->AddComponent<SceneLoader>();
             go->AddComponent<DataSaver>();
         }},
        {"RateNativo", [](GameObject* go) { go->AddComponent<RateNativo>(); }},
    };
    return list;
}
}  // namespace

void RegisterAppTemplates() {
    for (const auto& entry : Templates()) {
        engine::Resources::RegisterTemplate({entry.name, [entry](GameObject* parent) {
                                                 auto* go = GameObject::Create(entry.name, parent);
                                                 go->AddComponent<UniqueNamedObject>();
                                                 go->AddComponent<PersistentObject>();
                                                 entry.fill(go);
                                                 return go;
                                             }});
    }
}

const std::vector<std::string>& AppTemplateNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& entry : Templates()) out.push_back(entry.name);
        return out;
    }();
    return names;
}

void AddAppServicesInstancer() {
    // The list must be in place before the instancer's creation step, also outside a scene build.
    engine::World::Get().BeginBatch();
    GameObject::Create("UniqueNamedObjectInstancer")->AddComponent<UniqueNamedObjectInstancer>()->templates =
        AppTemplateNames();
    engine::World::Get().EndBatch();
}

}  // namespace Tumblewick::App
