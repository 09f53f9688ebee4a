// The menu's games scroll: remote order, lookups and the panel-centred notice.
#include "shell/menu/Menu_GamesScroll.hpp"

#include <algorithm>
#include <charconv>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "services/analytics/FirebaseManager.hpp"
#include "shell/menu/Menu_GameButton.hpp"
#include "shell/menu/Menu_GamesScrollItem.hpp"
#include "shell/menu/Menu_Manager.hpp"

namespace Tumblewick::Menu {

namespace {

// Turns a comma-separated list into panel moves and keeps _items and the panels' sibling indexes
// in step, so that one index serves for both. Awake subscribes to the snap before Start applies
// the remote order and enables the scroll. After that a settling goes through OnPanelCentered,
// which starts the new panel, pauses the old one and asks the Menu_Manager for particles. A failed
// lookup gives -1 or null, except the one for the first button, which gives 0.
std::string_view Trim(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// A game's name (exact case) or a whole number taken as the game with that value.
std::optional<int> ParseGame(std::string_view token) {
    token = Trim(token);
    if (auto game = GameFromName(token)) return static_cast<int>(*game);
    int value = 0;
    // The number must fill the whole token: "7" reads, while "7x" stops early and is refused, as
    // is a number too large for int. The result need not be a known game; the caller's lookup
    // decides that.
    auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    if (!token.empty() && error == std::errc() && end == token.data() + token.size()) return value;
    return std::nullopt;
}

std::string NameOf(int game) {
    std::string_view name = GameName(static_cast<Game>(game));
    return name.empty() ? std::to_string(game) : std::string(name);
}

}  // namespace

void Menu_GamesScroll::Awake() {
    if (ScrollSnap) ScrollSnap->onPanelSettled.Add(this, &Menu_GamesScroll::OnPanelCentered);
}

void Menu_GamesScroll::Start() {
    auto* firebase = Quenzibo::FirebaseManager::Instance();
    if (firebase && firebase->IsInitialized())
        ApplyGamesOrder(firebase->GetValue(_gamesOrderDataName));
    else
        engine::Log::Warning(
            "WARNING: FirebaseManager is not initialized. Menu Order will not be loaded with RemoteConfig.");
    // Enabled after the order is applied, with or without Firebase. Menu_LetsPlayCloudButton waits
    // for this before it reads its own place and its neighbour's button, so enabling earlier could
    // give it places from before the moves.
    if (ScrollSnap) ScrollSnap->setEnabled(true);
}

Menu_GamesScrollItem* Menu_GamesScroll::ItemAt(int index) const {
    return index >= 0 && index < ItemCount() ? _items[index].get() : nullptr;
}

// Token i goes to place first + i; a token that does not read still takes up its place. A place past
// the end of the list is taken as the last place, so every named game still moves and nothing is read
// past the end.
void Menu_GamesScroll::ApplyGamesOrder(std::string value) {
    // Line breaks go before the empty check, so a value of only "\r\n" changes nothing. Blanks
    // stay here and are trimmed per token.
    std::erase_if(value, [](char c) { return c == '\r' || c == '\n'; });
    if (value.empty()) return;
    // Taken once, before the first move, so that all tokens count from the same place. With a
    // cloud at 0 and games from 1 on, token 0 goes to 1 and token 2 to 3.
    int first = GetFirstGameButtonSiblingIndex();
    std::string_view rest = value;
    for (int i = 0;; ++i) {
        std::size_t comma = rest.find(',');
        std::string_view token = rest.substr(0, comma);
        std::optional<int> game = ParseGame(token);
        if (!game) {
            engine::Log::Warning("WARNING: Could not parse string \"" + std::string(token) +
                                 "\" to Game Enum type. Ignoring...");
        } else if (Menu_GamesScrollItem* item = GetGamesScrollItemWithGame(static_cast<Game>(*game))) {
            int to = first + i;
            if (to >= ItemCount()) {
                engine::Log::Warning("[Menu_GamesScroll.ApplyGamesOrder] place " + std::to_string(to) +
                                     " is past the last panel; \"" + NameOf(*game) + "\" goes last");
                to = ItemCount() - 1;
            }
            // The object and its _items entry must move to the same place, since panel numbers
            // from the snap are used to index _items.
            item->gameObject()->SetSiblingIndex(to);
            auto at = std::find(_items.begin(), _items.end(), engine::Handle<Menu_GamesScrollItem>(item));
            // The handle is copied out because erasing shifts the entries and leaves the iterator
            // unusable.
            engine::Handle<Menu_GamesScrollItem> moved = *at;
            _items.erase(at);
            // The list is one shorter here, so the largest place is its end: with 11 panels, place
            // 10 goes in after the 10 that remain.
            _items.insert(_items.begin() + to, moved);
        }
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
}

int Menu_GamesScroll::GetFirstGameButtonSiblingIndex() const {
    for (int i = 0; i < ItemCount(); ++i)
        if (_items[i] && _items[i]->GameButton) return i;
    engine::Log::Error(
        "ERROR: Could not find any Menu_GamesScrollItem in '_items' with an associated GameButton.");
    return 0;
}

Menu_GamesScrollItem* Menu_GamesScroll::GetGamesScrollItemWithGame(Game game) const {
    for (auto& item : _items)
        if (item && item->GameData() && item->GameData()->Game() == game) return item.get();
    engine::Log::Error("ERROR: Could not find Menu_GamesScrollItem with Game \"" +
                       NameOf(static_cast<int>(game)) + "\". Possibly missing from '_items' array.");
    return nullptr;
}

int Menu_GamesScroll::GetIndexWithGameData(const GameDataPtr& gameData) const {
    // A null game, as when none was opened yet, is an ordinary miss and logs nothing.
    if (!gameData) return -1;
    for (int i = 0; i < ItemCount(); ++i)
        if (_items[i] && _items[i]->GameData() && _items[i]->GameData()->Game() == gameData->Game()) return i;
    engine::Log::Warning("WARNING! Couldn't find Item with given GameData in GamesScroll.");
    return -1;
}

Menu_GameButton* Menu_GamesScroll::GetGameButtonWithIndex(int index) const {
    Menu_GamesScrollItem* item = ItemAt(index);
    if (!item || !item->GameButton) {
        engine::Log::Error("ERROR: There's no GameButton at GamesScroll position " + std::to_string(index) +
                           ".");
        return nullptr;
    }
    return item->GameButton.get();
}

void Menu_GamesScroll::OnPanelCentered(int centered, int previous) {
    Menu_GamesScrollItem* item = ItemAt(centered);
    if (item) item->OnCentered();
    // When the same panel settles again it must not be paused, as OnCentered has just restarted
    // its tween. An out-of-range previous index is skipped by ItemAt.
    if (Menu_GamesScrollItem* old = ItemAt(previous); old && old != item) old->OnUnselected();
    if (item && item->GameData())
        if (Menu_Manager* manager = Menu_Manager::Instance())
            manager->PlayScrollGameParticles(item->GameData());
}

}  // namespace Tumblewick::Menu
