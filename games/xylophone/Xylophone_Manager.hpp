// The xylophone's game: free play on a row of keys, and song mode, where a column of notes slides down
// onto the keys, the key of the lowest waiting note is lit and each right key moves the column on; the
// last note ends a round through the base game. The first play asks for a key, then points at the mode
// button; reminders come from the base game's idle and wrong-key counters.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Routine.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "games/xylophone/Xylophone_Note.hpp"
#include "games/xylophone/Xylophone_Song.hpp"
#include "shell/game/TumblewickBaseGame.hpp"

namespace Tumblewick::Games::Xylophone {

class Xylophone_Key;
class Xylophone_ChangeGameModeButton;
class Xylophone_InitialAnimation;
class Xylophone_BackgroundElementsColorsManager;
class Xylophone_KeyParticlesManager;

class Xylophone_Manager : public TumblewickBaseGame {
  public:
    // Raised at every key press, in both modes.
    engine::Event<> OnNotePlayed;

    // Scene-set.
    std::vector<engine::Handle<Xylophone_Key>> _keys;  // left to right; key i has note index i
    engine::Handle<Xylophone_ChangeGameModeButton> _changeGameModeButton;
    engine::Handle<Xylophone_InitialAnimation> _initialAnimation;
    std::vector<Xylophone_Song> _songs;               // played in this order, then again from the first
    engine::Handle<engine::CanvasGroup> _songHolder;  // song mode is on while its object is active
    float _probabilityOfIncorrectVoiceSound = 30;     // per cent
    engine::ObjectTemplate _noteTemplate;
    float _notesSeparationFactor = 1;       // note heights between two notes
    float _noteSpeed = 1;                   // seconds the column takes to the next note
    std::vector<std::string> _noteStrings;  // the key names of the songs' texts, by key index
    engine::Handle<Xylophone_BackgroundElementsColorsManager> _backgroundElementsColorsManager;
    engine::Handle<Xylophone_KeyParticlesManager> ParticleManager;
    float _timeToStartSongModeTutorial = 10;
    engine::Handle<engine::Image> _darkBGImage;
    std::string _startSongModeVoiceKey, _tapTheKeysVoiceKey, _tapForMoreFunVoiceKey;
    std::vector<std::string> _startGameVoiceKeys, _letsTryAgainVoiceKeys;

    bool IsInSongMode() const { return _songHolder && _songHolder->gameObject()->activeSelf(); }
    float SongHolderYPosition() const;
    bool IsInStartSongModeTutorialRoutine() const { return _inStartSongModeTutorial; }
    bool inFirstTutorial() const { return _inFirstTutorial; }
    int currentNote() const { return _currentNote; }
    int currentSong() const { return _currentSong; }
    int playableSongs() const { return static_cast<int>(_songNotes.size()); }
    const std::vector<engine::Handle<Xylophone_Note>>& notesPool() const { return _notesPool; }
    int notesPoolSize() const { return _notesPoolSize; }
    // The note waiting to be played, or null outside a song.
    Xylophone_Note* WaitingNote() const;

    // A key sounded: true only for the right key of a running song.
    bool PlayNote(int noteIdx);
    // Enters song mode with the next song; false (nothing changes) when song mode is still on, its
    // column still fading out, or there is no song to play.
    bool StartSong();
    void EndSong(bool celebration);

    void StartGame() override;
    bool OnIncorrectInput(bool playVoiceSound) override;
    void RemindTutorial() override;

    void Awake() override;
    void OnDestroy() override;

  private:
    void InitializeGame();
    void TappedKey();
    void HideHighlights();
    void ShowHandOn(engine::Vec3 position);
    void CreateSong(const std::vector<Xylophone_SongNote>& song);
    void ResizePool(int newSize);
    void MovePartitureTo(int noteIdx);
    void DoShowSongHolder();
    void DoHideSongHolder();
    Xylophone_Key* KeyAt(int noteIdx) const;
    engine::Routine EndSongRoutine(bool celebration);
    engine::Routine PlayStartSoundsAndActivateInput();
    engine::Routine InitialStartSongModeTutorial();
    engine::Routine TapRandomKeyTutorial();
    engine::Routine StartSongModeTutorial();

    std::map<std::string, int> _notesDictionary;
    std::vector<std::vector<Xylophone_SongNote>> _songNotes;  // the playable songs, read once
    std::vector<engine::Handle<Xylophone_Note>> _notesPool;   // grows, never shrinks
    int _notesPoolSize = 0;
    int _currentNote = 0;
    int _currentSong = 0;
    // A song is being played: from StartSong until its end begins (the column may still be fading).
    bool _songRunning = false;
    engine::SequencePtr _tutorialDarkBGAppearSequence;
    float _darkBGAlpha = 1;
    bool _hasOpenedSongMode = false;
    bool _hasInteracted = false;
    bool _inStartSongModeTutorial = false;
};

}  // namespace Tumblewick::Games::Xylophone
