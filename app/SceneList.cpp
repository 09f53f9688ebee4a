#include "app/SceneList.hpp"

#include <set>

#include "app/AppTemplates.hpp"
#include "crosspromo/CrossPromoStoreScene.hpp"
#include "crosspromo/Utilities.hpp"
#include "games/airplane/AirplaneModule.hpp"
#include "games/animalcare/AnimalCareModule.hpp"
#include "games/doodlepad/DoodlePadModule.hpp"
#include "games/market/MarketModule.hpp"
#include "games/memoryanimals/MemoryAnimalsModule.hpp"
#include "games/musicallearning/MusicalLearningModule.hpp"
#include "games/rotavox/RotavoxModule.hpp"
#include "games/shapesorter/ShapeSorterModule.hpp"
#include "games/smartphone/SmartphoneModule.hpp"
#include "games/xylophone/XylophoneModule.hpp"
#include "services/scenes/LoadingSceneBuilder.hpp"
#include "services/scenes/SceneLoader.hpp"
#include "services/scenes/SplashSceneBuilder.hpp"
#include "shell/catalog/GameDataAssets.hpp"
#include "shell/menu/MainMenuScene.hpp"
#include "shell/popups/TWAgeVerificationPopupTemplate.hpp"
#include "shell/startup/SystemsLoaderScene.hpp"

namespace Tumblewick::App {

const std::vector<Games::GameModule>& GameModules() {
    // One game a line, so that adding a game stays a one-line change.
    // clang-format off
    static const std::vector<Games::GameModule> games = {
        Games::ShapeSorter::ShapeSorterModule(),
        Games::DoodlePad::DoodlePadModule(),
        Games::Airplane::AirplaneModule(),
        Games::MemoryAnimals::MemoryAnimalsModule(),
        Games::Market::MarketModule(),
        Games::Xylophone::XylophoneModule(),
        Games::Smartphone::SmartphoneModule(),
        Games::MusicalLearning::MusicalLearningModule(),
        Games::Rotavox::RotavoxModule(),
        Games::AnimalCare::AnimalCareModule(),
    };
    // clang-format on
    return games;
}

namespace {
// Every scene after the splash carries the instancer of the app-wide services, so that whichever scene
// opens first (a test, a scene loaded by name) finds them.
engine::SceneEntry WithAppServices(std::string name, void (*build)()) {
    return {std::move(name), [build] {
                AddAppServicesInstancer();
                build();
            }};
}

// The cross-promotion store with the app's own parental gate; back leads to the menu when no scene
// was recorded.
void BuildStoreScene() {
    Quenzibo::CrossPromo::BuildCrossPromoStoreScene(
        [](engine::GameObject* canvas) { BuildParentalGate(canvas); }, Menu::kMainMenuSceneName);
}
}  // namespace

// The splash first; at index 1 the start-up scene, which opens the menu; "LoadingScene" for every load
// through the scene loader.
std::optional<std::vector<engine::SceneEntry>> BuildList(const std::vector<Games::GameModule>& games,
                                                         std::string& error) {
    std::vector<engine::SceneEntry> list = {
        {"Splash", Quenzibo::BuildSplashScene},
        WithAppServices(Tumblewick::kSystemsLoaderSceneName, BuildSystemsLoaderScene),
        WithAppServices(Quenzibo::SceneLoader::LOADING_SCENE_NAME, Quenzibo::BuildLoadingScene),
        WithAppServices(Menu::kMainMenuSceneName, Menu::BuildMainMenuScene),
        WithAppServices(Quenzibo::CrossPromo::Utilities::_DefaultCrossPromoStoreSceneName, BuildStoreScene),
    };
    std::set<Game> listed;
    for (const Games::GameModule& module : games) {
        std::string_view name = GameName(module.game);
        if (name.empty()) {
            error = "the build list names a game the catalogue does not know (" +
                    std::to_string(static_cast<int>(module.game)) + ")";
            return std::nullopt;
        }
        if (!module.buildScene) {
            error = "the build list gives " + std::string(name) + " no scene builder";
            return std::nullopt;
        }
        if (!listed.insert(module.game).second) {
            error = "the build list names " + std::string(name) + " twice";
            return std::nullopt;
        }
        list.push_back(WithAppServices(GameDataOf(module.game)->SceneName(), module.buildScene));
    }
    return list;
}

}  // namespace Tumblewick::App
