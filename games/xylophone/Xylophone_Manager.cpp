// The xylophone's free play, song mode and tutorials.
#include "games/xylophone/Xylophone_Manager.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/tween/Shortcuts.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiShortcuts.hpp"
#include "games/xylophone/Xylophone_BackgroundElementsColorsManager.hpp"
#include "games/xylophone/Xylophone_ChangeGameModeButton.hpp"
#include "games/xylophone/Xylophone_InitialAnimation.hpp"
#include "games/xylophone/Xylophone_Key.hpp"

namespace Tumblewick::Games::Xylophone {

namespace {

// Used for both directions of the column's fade. IsInSongMode stays true for this long after a
// song's end has begun, because the holder is switched off only when the fade completes.
constexpr float kHolderFade = 0.25f;

// The comparison is strict: at 30 per cent a draw of 29 passes and one of 30 does not, and at 0 no
// draw passes.
bool Chance(float percent) {
    return static_cast<float>(engine::Random::Range(0, 100)) < percent;
}

}  // namespace

void Xylophone_Manager::Awake() {
    TumblewickBaseGame::Awake();
    InitializeGame();
}

void Xylophone_Manager::InitializeGame() {
    _notesDictionary.clear();
    for (std::size_t i = 0; i < _noteStrings.size(); ++i) {
        if (i >= _keys.size()) {
            engine::Log::Warning("WARNING: [Xylophone_Manager.InitializeGame] the name '" + _noteStrings[i] +
                                 "' has no key; notes of that name make their song unplayable");
            continue;
        }
        // The first key of a name keeps it, so a repeated name never moves a song to another key.
        if (!_notesDictionary.emplace(_noteStrings[i], static_cast<int>(i)).second)
            engine::Log::Warning("WARNING: [Xylophone_Manager.InitializeGame] the name '" + _noteStrings[i] +
                                 "' is given twice; its notes play on key " +
                                 std::to_string(_notesDictionary[_noteStrings[i]]));
    }
    // The songs are read after the dictionary is filled, since ReadSong turns their key names into
    // indices with it. A song that reads as empty is left out, so `_currentSong` counts playable
    // songs and is no index into `_songs`.
    _songNotes.clear();
    for (const Xylophone_Song& song : _songs)
        if (auto notes = ReadSong(song, _notesDictionary); !notes.empty())
            _songNotes.push_back(std::move(notes));
    if (_songNotes.empty())
        engine::Log::Warning(
            "WARNING: [Xylophone_Manager.InitializeGame] no playable song: song mode stays off");
    // The holder's active flag is what IsInSongMode reads, so switching it off here makes the game
    // begin in free play. The zero alpha lets the first fade-in start from nothing.
    if (_songHolder) {
        _songHolder->alpha = 0;
        _songHolder->gameObject()->SetActive(false);
    }
    // The scene's own alpha is kept because StartSongModeTutorial sets the image to zero and then
    // fades it back up to this value.
    if (_darkBGImage) _darkBGAlpha = _darkBGImage->color.a;
    _hasOpenedSongMode = false;
    _hasInteracted = false;
}

void Xylophone_Manager::OnDestroy() {
    if (_darkBGImage) engine::DOKill(_darkBGImage.get());
    if (_songHolder) {
        engine::DOKill(_songHolder.get());
        engine::DOKill(_songHolder->transform());
    }
    if (_tutorialDarkBGAppearSequence) _tutorialDarkBGAppearSequence->Kill();
    TumblewickBaseGame::OnDestroy();
}

float Xylophone_Manager::SongHolderYPosition() const {
    return _songHolder ? _songHolder->transform()->localPosition().y : 0;
}

Xylophone_Key* Xylophone_Manager::KeyAt(int noteIdx) const {
    if (noteIdx < 0 || noteIdx >= static_cast<int>(_keys.size())) return nullptr;
    return _keys[noteIdx].get();
}

// The bound is the current song's length, not the size of the pool, which may still hold hidden
// notes from a longer song.
Xylophone_Note* Xylophone_Manager::WaitingNote() const {
    if (!_songRunning || _currentNote < 0 || _currentNote >= _notesPoolSize) return nullptr;
    return _notesPool[_currentNote].get();
}

// The two routines run side by side. The tutorial waits for InputEnabled, which the first routine
// sets once the cascade is over, so the first hint does not appear during the cascade.
void Xylophone_Manager::StartGame() {
    StartCoroutine(PlayStartSoundsAndActivateInput());
    if (_inFirstTutorial) StartCoroutine(InitialStartSongModeTutorial());
}

engine::Routine Xylophone_Manager::PlayStartSoundsAndActivateInput() {
    if (_initialAnimation) co_await _initialAnimation->AnimationRoutine();
    PlayVoiceSound(_startGameVoiceKeys, false);
    SetInputEnabled(true);
}

void Xylophone_Manager::TappedKey() {
    RegisterInteraction();
    _hasInteracted = true;
}

// Each sounding key comes through here, the start cascade's included. The event and the
// interaction are reported before the note is judged, so wrong and free-play keys count as
// activity too. The result tells the key whether to glow.
bool Xylophone_Manager::PlayNote(int noteIdx) {
    OnNotePlayed.Invoke();
    TappedKey();
    // Once a song's end has begun its column only fades: a key then is free play.
    Xylophone_Note* waiting = WaitingNote();
    if (!waiting) return false;
    if (noteIdx != waiting->NoteIdx) {
        OnIncorrectInput(false);
        return false;
    }
    OnCorrectInput(false);
    // `_currentNote` moves on before the column does. In a song of two notes the first right key
    // makes it 1 and the column slides; the second makes it 2, equal to the length, and the song
    // ends.
    if (++_currentNote < _notesPoolSize)
        MovePartitureTo(_currentNote);
    else
        EndSong(true);
    return true;
}

void Xylophone_Manager::HideHighlights() {
    for (auto& key : _keys)
        if (key) key->Highlight(false);
}

void Xylophone_Manager::ShowHandOn(engine::Vec3 position) {
    if (_tutorialHand) _tutorialHand->Show(position, TutorialHand::TutorialHandVisual::Scale);
}

// The tests that can refuse a song come before the first change of state, so a refusal leaves
// mode, colours and song index as they were. The holder stays active through its fade-out, which
// is why a press during the fade is refused as well.
bool Xylophone_Manager::StartSong() {
    if (IsInSongMode()) return false;
    if (_songNotes.empty() || !_songHolder || _keys.empty()) {
        engine::Log::Warning(
            "WARNING: [Xylophone_Manager.StartSong] nothing to play: no song, holder or key");
        return false;
    }
    _hasOpenedSongMode = true;
    if (_backgroundElementsColorsManager) _backgroundElementsColorsManager->SetSongModeColor(false);
    HideHighlights();
    _currentSong %= static_cast<int>(_songNotes.size());
    CreateSong(_songNotes[_currentSong]);
    _currentNote = 0;
    // The index moves on when a song starts, not when it ends, so a song left halfway is not
    // offered again next. With two songs it runs 0, 1, 0.
    _currentSong = (_currentSong + 1) % static_cast<int>(_songNotes.size());
    _songRunning = true;
    // Removes the vertical offset the last song's slide left behind, so the new column starts from
    // its full height before MovePartitureTo measures the way down.
    _songHolder->transform()->setLocalPosition({0, 0, 0});
    _songHolder->gameObject()->SetActive(true);
    DoShowSongHolder();
    MovePartitureTo(0);
    PlayVoiceSound(_inFirstTutorial || IsInTutorialRoutine ? _tapTheKeysVoiceKey : _startSongModeVoiceKey,
                   true);
    return true;
}

void Xylophone_Manager::CreateSong(const std::vector<Xylophone_SongNote>& song) {
    ResizePool(static_cast<int>(song.size()));
    if (_notesPoolSize < static_cast<int>(song.size())) return;  // logged by ResizePool
    for (std::size_t i = 0; i < song.size(); ++i) _notesPool[i]->SetSpriteWithDurationValue(song[i].tempo);
    float h = engine::RectTransform::Of(_notesPool[0]->gameObject())->rect().height;
    for (std::size_t j = 0; j < song.size(); ++j) {
        Xylophone_Note* note = _notesPool[j].get();
        Xylophone_Key* key = KeyAt(song[j].noteIdx);
        note->NoteIdx = song[j].noteIdx;
        if (!key) continue;
        // The world position is set for its x, which puts the note above its key; the anchored y
        // is then replaced by the note's place in the column. With a height of 100 and a factor of
        // 1.5 the notes stand at 0, 150 and 300.
        note->transform()->setPosition(key->transform()->position());
        auto* rect = engine::RectTransform::Of(note->gameObject());
        rect->setAnchoredPosition(
            {rect->anchoredPosition().x, static_cast<float>(j) * h * _notesSeparationFactor});
        note->SetColor(key->NoteColor);
    }
}

// Makes the first `newSize` notes of the pool the active ones, adding copies when there are too
// few. Each copy is a square as wide as the first key. Surplus notes are hidden and kept for a
// longer song.
void Xylophone_Manager::ResizePool(int newSize) {
    Xylophone_Key* first = KeyAt(0);
    float w = first ? engine::RectTransform::Of(first->gameObject())->rect().width : 0;
    while (static_cast<int>(_notesPool.size()) < newSize) {
        engine::GameObject* copy =
            _noteTemplate ? engine::GameObject::Instantiate(_noteTemplate, _songHolder->gameObject())
                          : nullptr;
        Xylophone_Note* note = copy ? copy->GetComponent<Xylophone_Note>() : nullptr;
        if (!note) {
            engine::Log::Error("ERROR: [Xylophone_Manager.ResizePool] the note template '" +
                               _noteTemplate.name + "' made no Xylophone_Note");
            if (copy) engine::GameObject::Destroy(copy);
            // When a copy fails, the size falls back to the number of notes that exist, so
            // `_notesPoolSize` never reaches past the end of the pool.
            newSize = static_cast<int>(_notesPool.size());
            break;
        }
        engine::RectTransform::Of(copy)->setSizeDelta({w, w});
        _notesPool.emplace_back(note);
    }
    // Going from five notes to two hides 4, 3 and 2; going back to five, the next loop shows 2, 3
    // and 4. Notes below both sizes are not touched.
    for (int i = static_cast<int>(_notesPool.size()) - 1; i >= newSize; --i)
        if (_notesPool[i]) _notesPool[i]->gameObject()->SetActive(false);
    for (int i = _notesPoolSize; i < newSize; ++i)
        if (_notesPool[i]) _notesPool[i]->gameObject()->SetActive(true);
    _notesPoolSize = newSize;
}

void Xylophone_Manager::MovePartitureTo(int noteIdx) {
    if (noteIdx < 0 || noteIdx >= _notesPoolSize || _keys.empty() || !_keys[0]) return;
    float rowY = _keys[0]->transform()->position().y;
    Xylophone_Note* note = _notesPool[noteIdx].get();
    float noteY = note->transform()->position().y;
    engine::Transform* holder = _songHolder->transform();
    if (Xylophone_Key* key = KeyAt(note->NoteIdx)) {
        key->Highlight(true);
        if (_inFirstTutorial || IsInTutorialRoutine) ShowHandOn(key->transform()->position());
    }
    engine::DOKill(holder);
    // The holder moves by the distance between note and row: with the row at 100, the note at 400
    // and the holder at 300 it goes to 0, which is 300 down. Note and holder move together, so the
    // target comes out the same when an earlier slide was stopped halfway.
    engine::DOMoveY(holder, rowY - noteY + holder->position().y, _noteSpeed);
}

void Xylophone_Manager::DoShowSongHolder() {
    engine::DOKill(_songHolder.get());
    engine::DOFade(_songHolder.get(), 1, kHolderFade);
}

void Xylophone_Manager::DoHideSongHolder() {
    if (!_songHolder) return;
    // Leaving a song early can catch the fade-in still running; it is stopped so that two fades do
    // not pull the alpha both ways.
    engine::DOKill(_songHolder.get());
    engine::Handle<engine::CanvasGroup> holder = _songHolder;
    engine::DOFade(_songHolder.get(), 0, kHolderFade)->OnComplete([holder] {
        if (holder) holder->gameObject()->SetActive(false);
    });
}

void Xylophone_Manager::EndSong(bool celebration) {
    StartCoroutine(EndSongRoutine(celebration));
}

engine::Routine Xylophone_Manager::EndSongRoutine(bool celebration) {
    // Cleared before anything is awaited: from here WaitingNote gives null, so a key played during
    // the fade cannot advance or end the song a second time.
    _songRunning = false;
    if (_tutorialHand && _tutorialHand->gameObject()->activeSelf()) _tutorialHand->Hide();
    SetInputEnabled(false);
    IsInTutorialRoutine = false;
    DoHideSongHolder();
    HideHighlights();
    if (celebration) {
        // Input stays off until the whole round is over. Only this path switches the mode button
        // back itself; without a celebration the routine runs on to the default colours and input
        // at once.
        co_await EndRound();
        if (_changeGameModeButton) _changeGameModeButton->ToggleGameMode(false);
    }
    if (_backgroundElementsColorsManager) _backgroundElementsColorsManager->SetDefaultColor(false);
    SetInputEnabled(true);
}

bool Xylophone_Manager::OnIncorrectInput(bool playVoiceSound) {
    // When the base class answers true, its answer stands and no voice line is drawn by chance.
    if (TumblewickBaseGame::OnIncorrectInput(playVoiceSound)) return true;
    if (Chance(_probabilityOfIncorrectVoiceSound)) PlayIncorrectVoiceSound();
    return false;
}

// Picks the hint that fits the moment: the waiting key in a song, the mode button if its hint is
// still up, and otherwise, at even chance, a new mode-button hint or a random key.
void Xylophone_Manager::RemindTutorial() {
    IsInTutorialRoutine = true;
    if (Xylophone_Note* waiting = WaitingNote()) {
        // The flag stays set until the song ends, so the hand follows every next key.
        if (Xylophone_Key* key = KeyAt(waiting->NoteIdx)) ShowHandOn(key->transform()->position());
        PlayVoiceSound(_letsTryAgainVoiceKeys, false);
    } else if (_inStartSongModeTutorial) {
        // The mode-button hint is still up: point at the button again rather than start a second one.
        IsInTutorialRoutine = false;
        if (_changeGameModeButton) ShowHandOn(_changeGameModeButton->transform()->position());
        PlayVoiceSound(_tapForMoreFunVoiceKey, false);
    } else if (Chance(50)) {
        StartCoroutine(StartSongModeTutorial());
    } else {
        IsInTutorialRoutine = false;
        StartCoroutine(TapRandomKeyTutorial());
    }
}

engine::Routine Xylophone_Manager::InitialStartSongModeTutorial() {
    IsInTutorialRoutine = true;
    co_await engine::WaitUntil([this] { return InputEnabled(); });
    co_await TapRandomKeyTutorial();
    // Set again because TapRandomKeyTutorial clears it at its end, and it has to hold through the
    // wait that follows.
    IsInTutorialRoutine = true;
    co_await engine::WaitForSeconds(_timeToStartSongModeTutorial);
    // Skipped if the child has found song mode meanwhile, or if a reminder has already put the
    // hint up. The routine is started, not awaited, so the flag below is cleared while the hint
    // goes on.
    if (!_hasOpenedSongMode && !_inStartSongModeTutorial) StartCoroutine(StartSongModeTutorial());
    IsInTutorialRoutine = false;
}

engine::Routine Xylophone_Manager::TapRandomKeyTutorial() {
    if (!_keys.empty()) {
        Xylophone_Key* key = KeyAt(engine::Random::Range(0, static_cast<int>(_keys.size())));
        if (key) ShowHandOn(key->transform()->position());
    }
    PlayVoiceSound(_tapTheKeysVoiceKey, false);
    // Reset just before the wait, because the cascade's keys also pass through TappedKey and have
    // set it. Otherwise the hint would vanish without a press.
    _hasInteracted = false;
    co_await engine::WaitUntil([this] { return _hasInteracted; });
    float fade = _tutorialHand ? _tutorialHand->TimeToFade : 0;
    if (_tutorialHand) _tutorialHand->Hide();
    co_await engine::WaitForSeconds(fade);
    IsInTutorialRoutine = false;
}

engine::Routine Xylophone_Manager::StartSongModeTutorial() {
    _inStartSongModeTutorial = true;
    if (_darkBGImage) {
        engine::Image* dark = _darkBGImage.get();
        dark->gameObject()->SetActive(true);
        engine::DOKill(dark);
        dark->color.a = 0;
        if (_tutorialDarkBGAppearSequence) _tutorialDarkBGAppearSequence->Kill();
        _tutorialDarkBGAppearSequence = engine::Sequence::Create();
        _tutorialDarkBGAppearSequence->Append(engine::DOFade(dark, _darkBGAlpha, 1)->SetDelay(1))
            ->AppendInterval(0.5f);
        // Delay, fade and pause give 1 + 1 + 0.5 = 2.5 seconds, so the hand appears only once the
        // background is fully dark.
        co_await engine::WaitForSeconds(_tutorialDarkBGAppearSequence->Duration(true));
    }
    if (_changeGameModeButton) ShowHandOn(_changeGameModeButton->transform()->position());
    PlayVoiceSound(_tapForMoreFunVoiceKey, false);
    // There is no time limit: the hint stays until a song opens, and `_inStartSongModeTutorial`
    // keeps RemindTutorial from starting another meanwhile.
    co_await engine::WaitUntil([this] { return IsInSongMode(); });
    if (_darkBGImage) {
        engine::Handle<engine::Image> dark = _darkBGImage;
        engine::DOKill(dark.get());
        engine::DOFade(dark.get(), 0, 0.5f)->OnComplete([dark] {
            if (dark) dark->gameObject()->SetActive(false);
        });
    }
    _inStartSongModeTutorial = false;
}

}  // namespace Tumblewick::Games::Xylophone
