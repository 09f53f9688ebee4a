// Test helper: a build list of small named scenes with "LoadingScene" among them, the app-wide scene
// loader on a persistent object in the first one, and a record of every scene the engine activated.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"
#include "services/scenes/SceneLoader.hpp"

namespace Quenzibo::test {

struct SceneRig {
    SceneLoader* loader = nullptr;
    engine::GameObject* services = nullptr;
    std::vector<std::string> activated;

    // `extra` adds to the first scene's build (more services on `services`, scene objects).
    void Start(std::vector<std::string> scenes = {"Start", "LoadingScene", "A", "B"},
               std::function<void(SceneRig&)> extra = {}) {
        std::vector<engine::SceneEntry> list;
        list.push_back({scenes.front(), [this, extra] {
                            services = engine::GameObject::Create("Services");
                            engine::GameObject::DontDestroyOnLoad(services);
                            loader = services->AddComponent<SceneLoader>();
                            if (extra) extra(*this);
                        }});
        for (std::size_t i = 1; i < scenes.size(); ++i) list.push_back({scenes[i], [] {}});
        engine::SceneManager::SetBuildList(std::move(list));
        engine::SceneManager::activeSceneChanged.Add(
            [this](engine::SceneInfo, engine::SceneInfo now) { activated.push_back(now.name); });
        engine::SceneManager::LoadScene(0);
    }
    static std::string Active() { return engine::SceneManager::GetActiveScene()->name(); }
};

}  // namespace Quenzibo::test
