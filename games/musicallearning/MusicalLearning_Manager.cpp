// The letter carousel's game manager.
#include "games/musicallearning/MusicalLearning_Manager.hpp"

#include "engine/core/Random.hpp"
#include "games/musicallearning/MusicalLearning_Button.hpp"
#include "games/musicallearning/MusicalLearning_GameSounds.hpp"
#include "games/musicallearning/MusicalLearning_Scroll.hpp"
#include "services/audio/AudioManager.hpp"
#include "services/localization/LocalizedAssets.hpp"

namespace Tumblewick::Games::MusicalLearning {

// Runs the carousel's free play: starting loads the find-a-letter voice line, opens input and, on
// a first play, starts the two-step tutorial. Pressed cards call in for particles and praise,
// while idle reminders start either a pointing tutorial or a letter request. The request leaves
// its letter in LetterToFind, which later presses compare with, and the tutorial marks its
// progress in IsInTutorialRoutine, which also silences praise.
void MusicalLearning_Manager::StartGame() {
    _findLetterAudioClip = Quenzibo::LocalizedAssets::Get<engine::AudioClip>(_findLetterVoiceKey);
    SetInputEnabled(true);
    if (_inFirstTutorial) StartCoroutine(FirstTutorial());
}

void MusicalLearning_Manager::SetInputEnabled(bool enabled) {
    TumblewickBaseGame::SetInputEnabled(enabled);
    if (_inputBlocker) _inputBlocker->SetActive(!enabled);
}

void MusicalLearning_Manager::RemindTutorial() {
    // A voice line already playing rules the letter request out, so the request does not talk over
    // it; otherwise draws 0 to 49 choose the pointing hand.
    if (IsPlayingVoiceSound() || engine::Random::Range(0, 100) < 50) {
        if (Scroll) StartCoroutine(ShowTapButtonTutorial(Scroll->Tutorial_GetSideButton(false)));
    } else {
        StartCoroutine(FindLetterRoutine());
    }
}

bool MusicalLearning_Manager::IsNextTutorialButton(const MusicalLearning_Button* button) const {
    // The null test matters because the target handle is itself empty before the first tutorial.
    // The target is kept after a tutorial ends, so this alone does not mean one is running.
    return button && _nextTutorialButton.get() == button;
}

void MusicalLearning_Manager::PlayParticles(const std::shared_ptr<engine::Sprite>& sprite, bool foundLetter) {
    if (_pressParticles) {
        // Clears what is left of the last burst, so quick presses do not mix two pictures.
        _pressParticles->Clear();
        _pressParticles->textureSheetAnimation.enabled = static_cast<bool>(sprite);
        _pressParticles->textureSheetAnimation.sprites = {sprite};
        _pressParticles->Play();
    }
    if (foundLetter && _reactionParticles) _reactionParticles->Play();
}

void MusicalLearning_Manager::TryPlayCorrectVoiceSound(bool force) {
    if (IsInTutorialRoutine) return;
    if (force || PraiseFollows(engine::Random::Range(0, 100))) PlayCorrectVoiceSound();
}

std::string MusicalLearning_Manager::DrawLetterToFind() const {
    if (_alphabet.empty()) return {};
    std::string centred = Scroll ? Scroll->GetCenteredLetter() : std::string();
    std::string letter;
    do {
        // With the song centred, the centred letter is empty and the first draw stands. The size
        // test below ends the loop for an alphabet of one letter, which could otherwise repeat
        // forever.
        letter =
            _alphabet[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(_alphabet.size())))];
    } while (letter == centred && _alphabet.size() > 1);
    return letter;
}

engine::Routine MusicalLearning_Manager::FindLetterRoutine() {
    if (!_findLetterAudioClip) co_return;
    // Set before the voice line starts, so a press made while it is still speaking already counts.
    LetterToFind = DrawLetterToFind();
    auto* audio = Quenzibo::AudioManager::Instance();
    if (audio) audio->PlaySound(_findLetterAudioClip, 1);
    co_await engine::WaitForSeconds(_findLetterAudioClip->length() + _timeBetweenFindLetterAudioAndLetter);
    auto letterClip = Quenzibo::LocalizedAssets::Get<engine::AudioClip>(LetterToFind);
    // The manager is fetched again because it may have gone during the wait.
    if ((audio = Quenzibo::AudioManager::Instance()) && letterClip) audio->PlaySound(letterClip, 1);
}

engine::Routine MusicalLearning_Manager::ShowTapButtonTutorial(MusicalLearning_Button* button) {
    if (!button) co_return;
    IsInTutorialRoutine = true;
    if (Scroll) Scroll->SetInputEnabled(false);
    _nextTutorialButton = button;
    // Cleared before the wait; a click left over from the first step would otherwise finish the
    // second at once.
    _nextTutorialButtonClicked = false;
    PlayVoiceSound(_tapHereVoiceKeys, false);
    if (_tutorialHand)
        _tutorialHand->Show(button->transform()->position(), TutorialHand::TutorialHandVisual::Scale);
    co_await engine::WaitUntil([this] { return _nextTutorialButtonClicked; });
    if (_tutorialHand) _tutorialHand->Hide();
    co_await engine::WaitForSeconds(_tutorialHand ? _tutorialHand->TimeToFade : 0);
    // Holds the row still until the word label is hidden, so the next step does not cut the word
    // short.
    co_await engine::WaitWhile([this] { return GameSounds && GameSounds->IsPlayingAudio; });
    if (Scroll) Scroll->SetInputEnabled(true);
    IsInTutorialRoutine = false;
}

engine::Routine MusicalLearning_Manager::FirstTutorial() {
    co_await engine::NextFrame();  // the carousel places its cards in its own first frame
    if (Scroll) co_await ShowTapButtonTutorial(Scroll->Tutorial_GetCenteredButton());
    if (Scroll) co_await ShowTapButtonTutorial(Scroll->Tutorial_GetSideButton(true));
    // Reached only after both steps, so a tutorial left halfway is not marked as done.
    SetFirstTutorialCompleted();
}

}  // namespace Tumblewick::Games::MusicalLearning
