/*
 * Keeps one culture for the whole process and derives its separators from its name. SetCurrent
 * reduces a locale to a culture name, then looks up its language and region in the fixed tables.
 * The getters return references to the stored strings, so a later SetCurrent or Reset changes what
 * such a reference reads.
 */
#include "engine/core/CultureInfo.hpp"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace engine {
namespace {
struct CultureState {
    std::string name = "en-US";
    std::string decimal = ".";
    std::string time = ":";
};
CultureState& State() {
    static CultureState state;
    return state;
}

// Languages whose cultures write a decimal comma, and the regions of those languages that write a point.
constexpr std::string_view kCommaLanguages[] = {"af", "az", "be", "bg", "ca", "cs", "da", "de", "el", "es",
                                                "et", "eu", "fi", "fo", "fr", "gl", "hr", "hu", "id", "is",
                                                "it", "kk", "lt", "lv", "nb", "nl", "no", "pl", "pt", "ro",
                                                "ru", "sk", "sl", "sq", "sr", "sv", "tr", "uk", "vi"};
constexpr std::string_view kPointRegions[] = {"es-MX", "es-US", "es-PR", "de-CH", "de-LI", "it-CH", "fr-CH"};

template <std::size_t N>
bool Has(const std::string_view (&list)[N], std::string_view value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

// Languages whose cultures write the time with a point between hours and minutes.
constexpr std::string_view kPointTimeLanguages[] = {"da", "fi"};

// Without a '-' the whole name is the language: "fr" stays "fr". The view points into `culture`
// and must not outlive it.
std::string_view LanguageOf(const std::string& culture) {
    return std::string_view(culture).substr(0, culture.find('-'));
}

// A listed region overrides its language: "es-ES" gives a comma, "es-MX" a point. Regions are
// matched against the full name, case included.
std::string DecimalSeparatorOf(const std::string& culture) {
    return Has(kCommaLanguages, LanguageOf(culture)) && !Has(kPointRegions, culture) ? "," : ".";
}
}  // namespace

const std::string& CultureInfo::currentName() {
    return State().name;
}

std::string CultureInfo::FromLocale(const std::string& locale) {
    // The cut comes first, so "C.UTF-8" becomes "C" and also falls back to "en-US" below.
    std::string name = locale.substr(0, locale.find_first_of(".@"));
    std::replace(name.begin(), name.end(), '_', '-');
    if (name.empty() || name == "C" || name == "POSIX") return "en-US";
    return name;
}

void CultureInfo::SetCurrent(const std::string& nameOrLocale) {
    // The name must be stored first, since both separators are computed from the stored name.
    State().name = FromLocale(nameOrLocale);
    State().decimal = DecimalSeparatorOf(State().name);
    State().time = Has(kPointTimeLanguages, LanguageOf(State().name)) ? "." : ":";
}

const std::string& CultureInfo::numberDecimalSeparator() {
    return State().decimal;
}

const std::string& CultureInfo::timeSeparator() {
    return State().time;
}

void CultureInfo::Reset() {
    State() = CultureState{};
}

}  // namespace engine
