// The --play script, as any text.
#include <cstdint>
#include <string>

#include "app/PlayScript.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    auto commands =
        Tumblewick::App::ParsePlayScript(std::string(reinterpret_cast<const char*>(data), size), error);
    if (!commands && error.empty()) __builtin_trap();  // a refusal always says why
    return 0;
}
