#include "app/AppTemplates.hpp"

#include <functional>

#include "ads/admob/AdmobAdsNetwork.hpp"
#include "ads/anr/SystemControlQNZ.hpp"
#include "ads/collapsible/CollapsibleBannerManager.hpp"
#include "ads/collapsible/RemoteCollapsableBannerConfigurationSetter.hpp"
#include "ads/consent/ConsentManager.hpp"
#include "ads/consent/SetSingularLimitDataSharing.hpp"
#include "ads/core/AdsDebugger.hpp"
#include "ads/core/AdsManager.hpp"
#include "ads/levelplay/LevelPlayAdsNetwork.hpp"
#include "ads/reporting/OnPaidAdFirebaseEventSender.hpp"
#include "ads/reporting/OnPaidAdSingularEventSender.hpp"
#include "ads/reporting/RemoteAdsConfigurationSetter.hpp"
#include "crosspromo/CrossPromoTemplates.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Resources.hpp"
#include "engine/core/World.hpp"
#include "sdk/Platform.hpp"
#include "services/analytics/EventManager.hpp"
#include "services/analytics/FirebaseManager.hpp"
#include "services/analytics/NetworkDisconnectionEventSender.hpp"
#include "services/analytics/OnANREventSender.hpp"
#include "services/analytics/OnLowMemoryEventSender.hpp"
#include "services/analytics/SingularManager.hpp"
#include "services/audio/AudioManager.hpp"
#include "services/init/InitializableSystemInitializationPassCallbacks.hpp"
#include "services/init/MonetizationSystemAwaiter.hpp"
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
#include "shell/audio/TWAudioManager.hpp"
#include "shell/catalog/EventsLauncher.hpp"
#include "shell/catalog/GameDataAssets.hpp"
#include "shell/catalog/GameDataGestor.hpp"
#include "shell/menu/MainMenuScene.hpp"
#include "shell/transitions/SceneTransitionerTemplate.hpp"

namespace Tumblewick::App {
namespace {
using engine::GameObject;
using namespace Quenzibo;

// An id set of the device profile's "mobileAds.ids" ("android" or "test"); empty when absent.
AdmobAdsNetwork::AdmobIds ProfileIds(const char* set) {
    const auto& document = sdk::Platform::profile().document;
    auto mobileAds = document.find("mobileAds");
    if (mobileAds == document.end() || !mobileAds->contains("ids")) return {};
    const auto& ids = (*mobileAds)["ids"];
    return AdmobAdsNetwork::AdmobIds::FromJson(ids.contains(set) ? ids[set] : engine::Json());
}

// The mediation SDK's app key, from the device profile's "levelPlay.appKey"; empty when absent.
std::string LevelPlayAppKey() {
    const auto& document = sdk::Platform::profile().document;
    auto section = document.find("levelPlay");
    return section == document.end() ? "" : engine::JsonValue<std::string>(*section, "appKey", "");
}

// The ads service: the mobile-ads adapter serves every format in the world at large; on a device in
// Russia the mediation adapter joins it and serves banners, interstitials and rewarded videos. Then the
// collapsible-banner policy, the remote setters and the paid-impression senders.
void FillAds(GameObject* go) {
    auto* admob = go->AddComponent<AdmobAdsNetwork>();
    admob->m_ids_android = ProfileIds("android");
    admob->m_testAdroidIDs = ProfileIds("test");
    LevelPlayAdsNetwork* levelPlay = nullptr;
    if (LocationInfo::Get().region == LocationInfo::Region::RUSSIA) {
        levelPlay = go->AddComponent<LevelPlayAdsNetwork>();
        levelPlay->m_appKey_android = LevelPlayAppKey();
        levelPlay->m_bannerPosition = sdk::LevelPlayBannerPosition::Bottom;
        levelPlay->m_bannerSize = sdk::LevelPlayBannerSize::Smart;
    }
    auto* ads = go->AddComponent<AdsManager>();
    for (std::size_t i = 0; i < ads->m_worldWideAdsNetworks.size(); ++i)
        ads->m_worldWideAdsNetworks[i] = ads->m_russiaAdsNetworks[i] = admob;
    if (levelPlay)
        for (AdFormat format : {AdFormat::BANNER, AdFormat::INTERSTITIAL, AdFormat::REWARDED})
            ads->m_russiaAdsNetworks[static_cast<std::size_t>(format)] = levelPlay;
    go->AddComponent<CollapsibleBannerManager>();
    // The ad settings are read once remote configuration has passed: before the ads start when it is
    // quick, else as a late pass that decides the phase again.
    auto* settings = go->AddComponent<Monetization::RemoteAdsConfigurationSetter>();
    if (auto* firebase = FirebaseManager::Instance())
        firebase->OnInitializationPass.Add(settings,
                                           [settings] { settings->SetAdsConfigurationFromRemote(); });
    go->AddComponent<Monetization::RemoteCollapsableBannerConfigurationSetter>();
    go->AddComponent<Monetization::OnPaidAdFirebaseEventSender>();
    go->AddComponent<Monetization::OnPaidAdSingularEventSender>();
}

// The consent service on the ads object's adapter, and the start-up gates of the ads: once consent has
// passed and remote configuration has passed (or 10 s went by), the ads start; the collapsible-banner
// policy, which takes its numbers from remote configuration and its banners from the ads, starts once
// both have passed (or 5 s after the ads started).
void FillConsent(GameObject* go) {
    auto* ads = AdsManager::Instance();
    auto* consent = go->AddComponent<ConsentManager>();
    consent->m_tagForChildDirectedTreatment = true;
    // The form shows once loaded until a start-up scene releases it by hand.
    consent->m_manualConsentShow = false;
    if (ads) consent->m_adsNetwork = ads->GetComponent<AdmobAdsNetwork>();
    auto* dataSharing = go->AddComponent<SetSingularLimitDataSharing>();
    auto* gate = go->AddComponent<InitializableSystemInitializationPassCallbacks>();
    auto& config = gate->configs.emplace_back();
    config.systems = {consent, FirebaseManager::Instance()};
    config.timeouts = {0, 10};
    config.callbacks.Add(dataSharing, [dataSharing] { dataSharing->SetFromConsent(); });
    if (!ads) return;
    auto* awaiter = go->AddComponent<Monetization::MonetizationSystemAwaiter>();
    awaiter->setEnabled(false);  // its wait begins with the ads' start
    engine::Handle<CollapsibleBannerManager> collapsible(ads->GetComponent<CollapsibleBannerManager>());
    auto startCollapsible = [collapsible] {
        if (collapsible) collapsible->StartInitialization();
    };
    awaiter->OnAllSystemsInitialized.Add(awaiter, startCollapsible);
    awaiter->OnTimeOut.Add(awaiter, startCollapsible);
    engine::Handle<AdsManager> service(ads);
    engine::Handle<Monetization::MonetizationSystemAwaiter> waiting(awaiter);
    config.callbacks.Add(ads, [service, waiting] {
        service->StartInitialization();
        if (waiting) waiting->setEnabled(true);
    });
}

// The app's audio service with its sound library, two music sources (songs loop) for cross-fades, the
// plain effects source, four pitched ones taken in turn and the voice line's source.
void AddAudioService(GameObject* go) {
    auto* library = go->AddComponent<AudioLibrary>();
    library->_audioAssets = AudioLibrary::LoadAssets("audio/AudioLibrary");
    auto* audio = go->AddComponent<Tumblewick::TWAudioManager>();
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
    audio->_voiceJuke = source("Voice", false);
}

}  // namespace

const std::vector<engine::SystemLanguage>& AppLanguages() {
    using L = engine::SystemLanguage;
    static const std::vector<L> languages = {L::English,    L::Spanish, L::French,  L::Italian,
                                             L::Portuguese, L::German,  L::Russian, L::Indonesian};
    return languages;
}

namespace {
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
         [](GameObject* go) { go->AddComponent<Localization>()->_languages = AppLanguages(); }},
        {"LocalizedAssets", [](GameObject* go) { go->AddComponent<LocalizedAssets>(); }},
        {"AudioManager", AddAudioService},
        {"AdsManager", FillAds},
        {"SystemControlQNZ",
         [](GameObject* go) {
             auto* tracker = go->AddComponent<SystemControlQNZ>();
             auto* sender = go->AddComponent<OnANREventSender>();
             tracker->OnANRDetected.Add(sender, &OnANREventSender::OnANRDetected);
         }},
        {"ConsentManager", FillConsent},
        {"PopupManager", [](GameObject* go) { BuildPopupManager(go); }},
        {"RemoteConfigPopupsManager",
         [](GameObject* go) {
             auto* scheduler = go->AddComponent<RemoteConfigPopupsManager>();
             // The session counts in the menu, the scene the app stays in and comes back to: at the
             // remote pass when the menu is up by then, else at the next arrival there. The start-up
             // scene is left as soon as consent passes, often before remote configuration arrives.
             scheduler->appStartTargetScene = Tumblewick::Menu::kMainMenuSceneName;
             scheduler->menuSceneName = Tumblewick::Menu::kMainMenuSceneName;
             // Every arrival in the menu comes through the loading scene, so it is not ignored: the
             // first arrival counts the session, each later one is a return to the menu.
         }},
        {"SceneLoader",
         [](GameObject* go) {
             go->AddComponent<SceneLoader>();
             go->AddComponent<DataSaver>();
         }},
        {"RateNativo", [](GameObject* go) { go->AddComponent<RateNativo>(); }},
        {"GameDataGestor",
         [](GameObject* go) {
             go->AddComponent<Tumblewick::GameDataGestor>()->_gameDatas = Tumblewick::GameDataAssets();
         }},
        {"EventsLauncher", [](GameObject* go) { go->AddComponent<Tumblewick::EventsLauncher>(); }},
        {"SceneTransitioner", [](GameObject* go) { Tumblewick::BuildSceneTransitioner(go); }},
    };
    return list;
}
}  // namespace

void RegisterAppTemplates() {
    AdsDebugger::RegisterTemplate();
    CrossPromo::RegisterCrossPromoTemplates();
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
