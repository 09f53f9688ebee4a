// How every cross-promotion link leaves the app: only an http or https address, only through the
// engine's open-URL service, and only after an adult has passed the parental gate.
#pragma once
#include <functional>
#include <string>

#include "engine/core/Object.hpp"

namespace Quenzibo::CrossPromo {

// Opens the address in the system's browser or store; false (logged) for anything but http(s).
bool OpenStoreLink(const std::string& url);

// Opens the gate; once it passes, runs `beforeOpening`, opens the address and tells `opened` whether
// it did. Nothing runs when the gate is closed without passing or `owner` is gone first.
void OpenStoreLinkBehindGate(const engine::Object* owner, const std::string& url,
                             std::function<void(bool opened)> opened = {},
                             std::function<void()> beforeOpening = {});

}  // namespace Quenzibo::CrossPromo
