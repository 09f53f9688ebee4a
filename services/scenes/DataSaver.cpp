/*
 * Raises OnSaveData on a pause, a quit and a scene change, but writes Prefs only for the first
 * two. Without a SceneLoader in Awake, just the scene-change notice is lost.
 */
#include "services/scenes/DataSaver.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Prefs.hpp"
#include "services/scenes/SceneLoader.hpp"

namespace Quenzibo {

void DataSaver::Awake() {
    auto* loader = SceneLoader::Instance();
    if (!loader) {
        engine::Log::Warning("[DataSaver.Awake] No SceneLoader: no save notice at scene changes");
        return;
    }
    loader->OnSceneChange.Add(this, &DataSaver::SceneChanging);
}

void DataSaver::SceneChanging(std::string, std::string) {
    OnSaveData.Invoke();
}

void DataSaver::OnApplicationPause(bool paused) {
    if (paused) Save("paused");
}

void DataSaver::OnApplicationQuit() {
    Save("quits");
}

void DataSaver::Save(const char* why) {
    // The notice goes first, so that whatever its listeners put into Prefs is part of this write.
    OnSaveData.Invoke();
    bool written = engine::Prefs::Save();
    engine::Log::Info(std::string("[DataSaver] The app ") + why +
                      (written ? ": data saved" : ": data could not be written"));
}

}  // namespace Quenzibo
