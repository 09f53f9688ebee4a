/*
 * Measures how deeply JSON text nests before it is parsed, and words the warnings for numbers that
 * are of the wrong kind or out of range.
 */
#include "engine/core/Json.hpp"

#include <sstream>

#include "engine/core/Log.hpp"

namespace engine {

// One loop with a counter, so deep text costs no stack. Whether brackets match is left to the
// parser.
bool JsonNestingWithin(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            // Skips the escaped character, so \" doesn't end the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

void WarnJsonNumber(std::string_view origin, std::string_view key, const Json& value) {
    Log::Warning("[" + std::string(origin) + "] \"" + std::string(key) + "\" must be a number, not " +
                 value.type_name() + "; its default is kept");
}

void WarnJsonRange(std::string_view origin, std::string_view key, const Json& value, double heldTo) {
    std::ostringstream held;
    // Ten digits show 2147483647 in full; the default six would give 2.14748e+09.
    held.precision(10);
    held << heldTo;
    Log::Warning("[" + std::string(origin) + "] \"" + std::string(key) + "\" " + value.dump() +
                 " is outside its range; taken as " + held.str());
}

}  // namespace engine
