/*
 * Speaks the instruction clip by clip: Say plays one key and waits until the manager's voice falls
 * silent, and the longer routines await Say in sentence order. The category type picks the word
 * order, read when a routine begins. Two public flags tell other code how far a wrong balloon's
 * message has got, and an interruption has to reset them.
 */
#include "games/airplane/Airplane_Locutions.hpp"

#include "games/airplane/Airplane_Balloon.hpp"
#include "games/airplane/Airplane_Manager.hpp"

namespace Tumblewick::Games::Airplane {

// The lookup is repeated on each call until it succeeds, and again if the handle has died, so
// callers must still check for null.
Airplane_Manager* Airplane_Locutions::Manager() {
    if (!_manager) _manager = TumblewickBaseGame::InstanceAs<Airplane_Manager>();
    return _manager.get();
}

void Airplane_Locutions::Update() {
    Manager();
}

// One crucial line, then the wait while it plays (a key without a clip holds nothing).
engine::Routine Airplane_Locutions::Say(std::string key) {
    // Kept as a handle because the manager may be destroyed during the wait, which then ends.
    engine::Handle<Airplane_Manager> manager = Manager();
    if (!manager) co_return;
    manager->PlayVoiceSound(key, true);
    auto playing = [manager] { return manager && manager->IsPlayingVoiceSound(); };
    co_await engine::WaitWhile(playing);
}

engine::Routine Airplane_Locutions::PlayCatchBalloonVoiceSound() {
    Airplane_Manager* manager = Manager();
    bool color = manager && manager->CurrentCategory() &&
                 manager->CurrentCategory()->Type == Airplane_ObjectiveType::Color;
    if (color)
        co_await English_Color_PlayCatchBalloonVoiceSoundRoutine(false);
    else
        co_await English_PlayCatchBalloonVoiceSoundRoutine(false);
}

engine::Routine Airplane_Locutions::English_PlayCatchBalloonVoiceSoundRoutine(bool only) {
    co_await Say(only ? _onlyCatchTheVoiceKey : _flyThePlaneToCatchTheVoiceKey);
    co_await Say(_balloonVoiceKey);
    co_await Say(_withAVoiceKey);
    // The objective is started but not waited for, so this routine ends while that last clip may
    // still be playing.
    if (Airplane_Manager* manager = Manager()) manager->PlayCurrentObjectiveSound();
}

engine::Routine Airplane_Locutions::English_Color_PlayCatchBalloonVoiceSoundRoutine(bool only) {
    co_await Say(only ? _onlyCatchTheVoiceKey : _flyThePlaneToCatchTheVoiceKey);
    engine::Handle<Airplane_Manager> manager = Manager();
    if (!manager) co_return;
    manager->PlayCurrentObjectiveSound();
    auto playing = [manager] { return manager && manager->IsPlayingVoiceSound(); };
    co_await engine::WaitWhile(playing);
    if (manager) manager->PlayVoiceSound(_balloonVoiceKey, true);
}

void Airplane_Locutions::PlayWrongBalloonVoiceSound(Airplane_Balloon* wrongBalloon) {
    // Interrupting first keeps two wrong-balloon messages from talking over each other; the newest
    // one wins.
    if (PlayingWrongBalloonVoiceSound) InterruptAllSoundRoutines();
    StartCoroutine(PlayWrongBalloonVoiceSoundRoutine(wrongBalloon));
}

void Airplane_Locutions::InterruptAllSoundRoutines() {
    StopAllCoroutines();
    // A stopped routine never reaches the lines that lower its flags, so they are lowered here. A
    // flag left true would hold up the manager's reminder, which waits for the description to
    // finish.
    PlayingWrongBalloonVoiceSound = false;
    PlayingBalloonHasAVoiceSound = false;
}

engine::Routine Airplane_Locutions::PlayWrongBalloonVoiceSoundRoutine(
    engine::Handle<Airplane_Balloon> wrongBalloon) {
    PlayingWrongBalloonVoiceSound = true;
    Airplane_Manager* manager = Manager();
    bool color = manager && manager->CurrentCategory() &&
                 manager->CurrentCategory()->Type == Airplane_ObjectiveType::Color;
    PlayingBalloonHasAVoiceSound = true;
    co_await Say(color ? _thisBalloonIsVoiceKey : _thisBalloonHasAVoiceKey);
    // The balloon is held by handle since it may be gone by the time the opening words end; its
    // own name is then left out.
    if (wrongBalloon) co_await wrongBalloon->PlayObjectiveSound();
    PlayingBalloonHasAVoiceSound = false;
    if (color)
        co_await English_Color_PlayCatchBalloonVoiceSoundRoutine(true);
    else
        co_await English_PlayCatchBalloonVoiceSoundRoutine(true);
    PlayingWrongBalloonVoiceSound = false;
}

}  // namespace Tumblewick::Games::Airplane
