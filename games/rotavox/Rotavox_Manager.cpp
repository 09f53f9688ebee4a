// The animal wheel's game manager.
#include "games/rotavox/Rotavox_Manager.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "games/musicallearning/MusicalLearning_SongModeCharacter.hpp"
#include "games/musicallearning/MusicalLearning_SongModePatternMovement.hpp"
#include "games/rotavox/Rotavox_ChangeGameModeButton.hpp"
#include "games/rotavox/Rotavox_GameSounds.hpp"
#include "games/rotavox/Rotavox_Handle.hpp"
#include "games/rotavox/Rotavox_Wheel.hpp"
#include "services/audio/AudioManager.hpp"

namespace Tumblewick::Games::Rotavox {
namespace {
// Runs free play, music mode and the quiz as flags plus coroutines that wait on the wheel, the
// sounds and the screen. StartQuizMode launches a routine that turns the wheel, picks the target
// animal and plays the prompt; CheckQuizModeAnimalItem judges each answer, and a right one leads
// to StopQuizModeRoutine. That ending can cut in at any stage, so the quiz's routines are kept in
// members it can stop, and it restores the input and section flags they may have left off. The
// tutorial runs alongside and follows the quiz through IsInQuizMode.
bool ScreenPressed() {
    return engine::Input::GetMouseButton(0) || engine::Input::touchCount() > 0;
}
}  // namespace

void Rotavox_Manager::StartGame() {
    IsInMusicMode = false;
    IsInQuizMode = false;
    CanInteractWithChangeModeButton = true;
    CanSectionsBeActivatedWhenCentered = true;
    IsInTutorialRoutine = false;
    SetInputEnabled(true);
    if (_inFirstTutorial) StartCoroutine(TutorialRoutine());
}

void Rotavox_Manager::RemindTutorial() {
    // A quiz reminder repeats the prompt, and its handle is kept so that the end of the quiz can
    // stop it. Outside the quiz only one tutorial may run, because two would show and hide the
    // same hand.
    if (IsInQuizMode)
        _playFindTheAnimalSoundReminderRoutines.push_back(StartCoroutine(FindTheAnimalRoutine(true, true)));
    else if (!IsInTutorialRoutine)
        StartCoroutine(TutorialRoutine());
}

void Rotavox_Manager::OnDestroy() {
    if (_musicModeCanvasGroupTween) _musicModeCanvasGroupTween->Kill();
    if (_quizModeCanvasGroupTween) _quizModeCanvasGroupTween->Kill();
}

// Takes the handle by reference so that the member itself is emptied, which makes a second Stop on
// it do nothing.
void Rotavox_Manager::Stop(engine::Coroutine& routine) {
    if (routine) StopCoroutine(routine);
    routine = {};
}

void Rotavox_Manager::ShowHand(engine::Vec3 position, TutorialHand::TutorialHandVisual visual) {
    if (_tutorialHand) _tutorialHand->Show(position, visual);
}

void Rotavox_Manager::HideHand() {
    if (_tutorialHand && _tutorialHand->IsShowing()) _tutorialHand->Hide();
}

void Rotavox_Manager::PlayOnWheelSectionCenteredParticles() {
    if (_onWheelSectionCenteredParticles) _onWheelSectionCenteredParticles->Play();
}

void Rotavox_Manager::StartMusicMode() {
    SetMusicMode(true);
}

// Also when the music section only passed the window during a spin and the mode was not on.
void Rotavox_Manager::StopMusicMode() {
    SetMusicMode(false);
}

// The song, the layer with its dancers and confetti, and the rim's colour, on or off together.
void Rotavox_Manager::SetMusicMode(bool on) {
    // Ends the earlier fade first; otherwise a quick on and off would leave two fades pulling the
    // same layer towards 1 and 0.
    if (_musicModeCanvasGroupTween) _musicModeCanvasGroupTween->Kill();
    IsInMusicMode = on;
    _musicModeCanvasGroupTween = MusicalLearning::FadePatternLayer(_musicModeCanvasGroup.get(), on ? 1 : 0);
    if (_musicModeConfettiParticles)
        on ? _musicModeConfettiParticles->Play() : _musicModeConfettiParticles->Stop();
    if (_wheel) on ? _wheel->MakeOutlineVariantColor() : _wheel->MakeOutlineDefaultColor();
    if (GameSounds) on ? GameSounds->PlaySong() : GameSounds->ContinueJukeboxMusic();
    for (auto& character : _characters)
        if (character) on ? character->Show() : character->Hide();
}

bool Rotavox_Manager::StartQuizMode() {
    // Tested before anything changes, because a quiz without a target could not be won:
    // CheckQuizModeAnimalItem never takes a null item as right.
    if (!_wheel || !_wheel->HasAnimalItem()) {
        engine::Log::Error(
            "ERROR: [Rotavox_Manager.StartQuizMode] the wheel holds no animal to look for: the quiz "
            "does not start");
        return false;
    }
    _quizModeStartRoutine = StartCoroutine(StartQuizModeRoutine());
    return true;
}

engine::Routine Rotavox_Manager::StartQuizModeRoutine() {
    if (GameSounds) GameSounds->Stop();
    IsInQuizMode = true;
    OnCorrectInput(false);
    _inQuizModeSoundsRoutine = StartCoroutine(WhereIsItRoutine());
    // Must come before the wheel's StartQuizMode: leaving music mode sends the rim to its default
    // colour, and the quiz then sends it to the variant one. The other way round the quiz would
    // run with the default rim.
    if (IsInMusicMode) StopMusicMode();
    if (_quizModeCanvasGroupTween) _quizModeCanvasGroupTween->Kill();
    _quizModeCanvasGroupTween = MusicalLearning::FadePatternLayer(_quizModeCanvasGroup.get(), 1);
    // The turn this starts raises IsRotating straight away, and the wait below relies on that to
    // hold the prompt until the wheel has stopped.
    _wheel->StartQuizMode();
    _quizModeAnimalItem = _wheel->GetRandomAnimalWheelItem();
    SetInputEnabled(false);
    co_await engine::WaitWhile([this] { return _wheel && _wheel->IsRotating; });
    // While the tutorial runs its flag stays up until the quiz is over, so a quiz begun from the
    // tutorial gets the prompt with the hand.
    co_await FindTheAnimalRoutine(IsInTutorialRoutine, false);
    SetInputEnabled(true);
    _quizModeStartRoutine = {};
}

// Plays the question, then the target's sound. With tutorial set it also shows the hand and lasts
// until the wheel turns; with reminding set it adds a keep-searching line. Centred sections stay
// inactive for its whole length.
engine::Routine Rotavox_Manager::FindTheAnimalRoutine(bool tutorial, bool reminding) {
    if (GameSounds) GameSounds->Stop();
    CanSectionsBeActivatedWhenCentered = false;
    if (tutorial) {
        // Gives a hand hidden just before, as TutorialRoutine does when the quiz begins, its fade
        // time before it is shown again.
        co_await engine::WaitForSeconds(_tutorialHand ? _tutorialHand->TimeToFade : 0);
        if (_wheel)
            ShowHand(_wheel->CenterSectionPosition(), TutorialHand::TutorialHandVisual::MoveHorizontal);
    }
    PlayVoiceSound(_findTheAnimalVoiceKey, false);
    co_await engine::WaitWhile([this] { return IsPlayingVoiceSound(); });
    if (_quizModeAnimalItem && _quizModeAnimalItem->AnimalAudioClip) {
        if (auto* audio = Quenzibo::AudioManager::Instance())
            audio->PlaySound(_quizModeAnimalItem->AnimalAudioClip, 1);
        co_await engine::WaitForSeconds(_quizModeAnimalItem->AnimalAudioClip->length());
    }
    if (reminding) PlayVoiceSound(_keepSearchingVoiceKeys, false);
    if (tutorial) {
        // StartQuizModeRoutine has input off until this routine returns, so without this line the
        // child could not turn the wheel and the wait below would not end.
        SetInputEnabled(true);
        co_await engine::WaitUntil([this] { return _wheel && _wheel->IsRotating; });
        HideHand();
    }
    CanSectionsBeActivatedWhenCentered = true;
}

// Loops until StopQuizModeRoutine stops it.
engine::Routine Rotavox_Manager::WhereIsItRoutine() {
    auto draw = [this] {
        return engine::Random::Range(_timeBetweeenWhatIsItSoundsRange.x, _timeBetweeenWhatIsItSoundsRange.y);
    };
    float noted = engine::Time::time();
    float interval = draw();
    for (;;) {
        co_await engine::WaitForEndOfFrame();
        if (engine::Time::time() - noted <= interval) continue;
        // The clock restarts even if an animal is speaking and the line is skipped, so a skipped
        // line is not made up later. Noted at 100 s with an interval of 7 s, it comes due on the
        // first frame past 107 s, and the next one 6 to 10 s after that by default.
        noted = engine::Time::time();
        interval = draw();
        if (!GameSounds || !GameSounds->IsPlayingAudio) PlayVoiceSound(_whereIsItVoiceKeys, false);
    }
}

void Rotavox_Manager::CheckQuizModeAnimalItem(const Rotavox_WheelItemPtr& item) {
    // A waiting encouragement belongs to an earlier wrong answer: it must not speak over this one, nor
    // over the praise of a right answer.
    Stop(_playIncorrectVoiceSoundAfterAnimalAudiosRoutine);
    // Compares pointers, so only the very item that was drawn counts, not another one for the same
    // animal.
    if (item && item == _quizModeAnimalItem) {
        OnCorrectInput(false);
        StartCoroutine(StopQuizModeRoutine(true));
        return;
    }
    // A wrong answer that reached the reminder threshold gets the reminder instead of an encouragement.
    if (!OnIncorrectInput(false))
        _playIncorrectVoiceSoundAfterAnimalAudiosRoutine =
            StartCoroutine(IncorrectVoiceAfterAnimalAudiosRoutine());
}

engine::Routine Rotavox_Manager::IncorrectVoiceAfterAnimalAudiosRoutine() {
    // Lets the wrong animal finish its name, sound and repeated name before the encouragement is
    // spoken.
    co_await engine::WaitWhile([this] { return GameSounds && GameSounds->IsPlayingAudio; });
    PlayIncorrectVoiceSound();
    _playIncorrectVoiceSoundAfterAnimalAudiosRoutine = {};
}

engine::Routine Rotavox_Manager::StopQuizModeRoutine(bool celebration) {
    Stop(_inQuizModeSoundsRoutine);
    // A start stopped during its prompt never reaches its own SetInputEnabled(true); the one at
    // the end of this routine stands in for it.
    Stop(_quizModeStartRoutine);
    for (engine::Coroutine& reminder : _playFindTheAnimalSoundReminderRoutines) Stop(reminder);
    _playFindTheAnimalSoundReminderRoutines.clear();
    // A reminder stopped part-way leaves nothing behind: the hand goes and centred sections play again.
    HideHand();
    CanSectionsBeActivatedWhenCentered = true;
    SetInputEnabled(false);
    if (celebration) {
        co_await engine::WaitWhile([this] { return GameSounds && GameSounds->IsPlayingAudio; });
        co_await EndRound();
        // No press ended this round, so the button has to be switched back from here, without the
        // punch.
        if (_changeGameModeButton) _changeGameModeButton->ToggleGameMode(false);
    }
    if (_quizModeCanvasGroupTween) _quizModeCanvasGroupTween->Kill();
    _quizModeCanvasGroupTween = MusicalLearning::FadePatternLayer(_quizModeCanvasGroup.get(), 0);
    if (_wheel) _wheel->StopQuizMode();
    SetInputEnabled(true);
    // Lowered last, since TutorialRoutine takes it as the sign that the whole quiz is over.
    IsInQuizMode = false;
}

engine::Routine Rotavox_Manager::TutorialRoutine() {
    IsInTutorialRoutine = true;
    _inFirstTutorial = true;
    if (_wheel) ShowHand(_wheel->CenterSectionPosition(), TutorialHand::TutorialHandVisual::MoveHorizontal);
    // A press anywhere on the screen moves the tutorial on, not just one on the wheel.
    co_await engine::WaitUntil(ScreenPressed);
    HideHand();
    co_await engine::WaitForSeconds(_timeBetweenTutorialPhases);
    co_await engine::WaitWhile(
        [this] { return IsPlayingVoiceSound() || (GameSounds && GameSounds->IsPlayingAudio); });
    // The finger from the first phase may still be down; without this wait it would pass the next
    // ScreenPressed test at once and the lever hint would vanish unseen.
    co_await engine::WaitWhile(ScreenPressed);
    PlayVoiceSound(_tapHereVoiceKeys, true);
    if (_handle) ShowHand(_handle->transform()->position(), TutorialHand::TutorialHandVisual::MoveVertical);
    co_await engine::WaitUntil(ScreenPressed);
    HideHand();
    co_await engine::WaitForSeconds(_timeBetweenTutorialPhases);
    // The child may have found the mode button already, and then its hint is skipped. Otherwise
    // only a started quiz ends this phase, not a mere press.
    if (!IsInQuizMode) {
        PlayVoiceSound(_tapHereForMoreFunKey, true);
        if (_changeGameModeButton)
            ShowHand(_changeGameModeButton->transform()->position(), TutorialHand::TutorialHandVisual::Scale);
        co_await engine::WaitUntil([this] { return IsInQuizMode; });
        HideHand();
    }
    co_await engine::WaitWhile([this] { return IsInQuizMode; });
    IsInTutorialRoutine = false;
}

}  // namespace Tumblewick::Games::Rotavox
