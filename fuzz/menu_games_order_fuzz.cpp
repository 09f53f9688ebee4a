// "MenuGamesOrder" as the menu's games scroll reads it: a cloud panel and the ten games, rearranged
// by any text; every panel stays in the list, and the list matches the children's order.
#include <cstdint>
#include <string>

#include "shell/testing/GamesScrollRig.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::test::Harness h;
    static Tumblewick::Menu::Menu_GamesScroll* scroll = [] {
        engine::Log::SetEcho(false);
        return Tumblewick::Menu::test::BuildGamesScroll(h);
    }();
    engine::Log::StartCapture();  // keeps the captured lines from piling up
    scroll->ApplyGamesOrder(std::string(reinterpret_cast<const char*>(data), size));
    if (scroll->ItemCount() != 11) __builtin_trap();
    for (int i = 0; i < scroll->ItemCount(); ++i)
        if (!scroll->items()[i] || scroll->items()[i]->gameObject()->GetSiblingIndex() != i) __builtin_trap();
    return 0;
}
