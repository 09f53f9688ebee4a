/*
 * Applies the field once, in Awake; changing it later does not by itself switch the input.
 */
#include "services/init/Multitouch.hpp"

#include "engine/core/Application.hpp"

namespace Quenzibo {

void Multitouch::Awake() {
    engine::Screen::SetMultiTouchEnabled(_multiTouchEnabled);
}

}  // namespace Quenzibo
