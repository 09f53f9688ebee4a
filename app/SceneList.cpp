#include "app/SceneList.hpp"

#include "app/AppTemplates.hpp"
#include "games/doodlepad/DoodlePadScene.hpp"
#include "games/shapesorter/ShapeSorterScene.hpp"
#include "services/scenes/LoadingSceneBuilder.hpp"
#include "services/scenes/SceneLoader.hpp"
#include "services/scenes/SplashSceneBuilder.hpp"
#include "shell/menu/MainMenuScene.hpp"
#include "shell/startup/SystemsLoaderScene.hpp"

namespace Tumblewick::App {

// The splash first; at index 1 the start-up scene, which opens the menu; "LoadingScene" for every load
// through the scene loader.
std::vector<engine::SceneEntry> BuildList() {
    return {
        {"Splash", Quenzibo::BuildSplashScene},
        {Tumblewick::kSystemsLoaderSceneName,
         [] {
             AddAppServicesInstancer();
             BuildSystemsLoaderScene();
         }},
        {Quenzibo::SceneLoader::LOADING_SCENE_NAME,
         [] {
             AddAppServicesInstancer();
             Quenzibo::BuildLoadingScene();
         }},
        {Menu::kMainMenuSceneName,
         [] {
             AddAppServicesInstancer();
             Menu::BuildMainMenuScene();
         }},
        {"ShapeSorter",
         [] {
             AddAppServicesInstancer();
             Games::ShapeSorter::BuildShapeSorterScene();
         }},
        {"DoodlePad",
         [] {
             AddAppServicesInstancer();
             Games::DoodlePad::BuildDoodlePadScene();
         }},
    };
}

}  // namespace Tumblewick::App
