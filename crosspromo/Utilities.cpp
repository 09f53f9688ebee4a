/*
 * Turns language settings into codes and labels, takes store links apart and rebuilds them, reads
 * colour texts and fetches the default pictures. The functions keep no state beyond constant
 * tables built on first use. For links, GetNonParamsURL and GetURLParams split an address, and
 * AddParamsToURL joins their results again with escaping and the fragment. For languages, a text
 * or the app's setting is tried first, with the system language or the caller's fallback behind
 * it.
 */
#include "crosspromo/Utilities.hpp"

#include <algorithm>
#include <cctype>

#include "engine/core/Resources.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/ui/CanvasDrawPass.hpp"
#include "services/localization/Localization.hpp"

namespace Quenzibo::CrossPromo {
namespace {

// Indexed by the value of LanguageCode, in both directions, so the order here must match the enum.
constexpr const char* kCodeNames[] = {"EN", "ES", "FR", "IT", "PT", "DE", "RU", "ID"};

bool IsHex(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

// Escapes what a query component may not hold as it stands. A "%" that already starts an escape is
// left alone, so text escaped once is not escaped again; `keepEquals` lets a value keep its "=".
std::string EscapeQueryText(const std::string& text, bool keepEquals) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Unsigned, so that bytes of non-ASCII text stay within 0 to 255: isalnum needs that, and
        // c >> 4 must stay a valid index into kHex.
        unsigned char c = static_cast<unsigned char>(text[i]);
        // Needs two hex digits after the "%": "a%20b" passes unchanged, while the "%" ending
        // "100%" becomes "%25".
        bool escaped = c == '%' && i + 2 < text.size() && IsHex(text[i + 1]) && IsHex(text[i + 2]);
        // "&", "#" and space are not in this set, since they would end the piece or the query; "="
        // is judged separately below because it is harmless only in a value.
        bool plain = std::isalnum(c) || std::string_view("-._~!$'()*+,;:@/?").find(static_cast<char>(c)) !=
                                            std::string_view::npos;
        if (escaped || plain || (keepEquals && c == '=')) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // High half first, then low: a space, 0x20, gives "%20".
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// The address without its fragment, and the fragment with its "#" (empty when none).
std::pair<std::string, std::string> SplitFragment(const std::string& url) {
    auto hash = url.find('#');
    if (hash == std::string::npos) return {url, ""};
    return {url.substr(0, hash), url.substr(hash)};
}

}  // namespace

const std::map<LanguageCode, std::string>& Utilities::MoreGamesLocalization() {
    static const std::map<LanguageCode, std::string> table = {
        {LanguageCode::EN, "More Games"},   {LanguageCode::ES, "Más Juegos"},
        {LanguageCode::FR, "Plus de Jeux"}, {LanguageCode::IT, "Più Giochi"},
        {LanguageCode::PT, "Mais Jogos"},   {LanguageCode::DE, "Mehr Spiele"},
        {LanguageCode::RU, "Больше Игр"},   {LanguageCode::ID, "Permainan Lainnya"}};
    return table;
}

const std::map<engine::SystemLanguage, LanguageCode>& Utilities::systemLanguageMap() {
    using L = engine::SystemLanguage;
    static const std::map<L, LanguageCode> map = {
        {L::English, LanguageCode::EN}, {L::Spanish, LanguageCode::ES},    {L::French, LanguageCode::FR},
        {L::Italian, LanguageCode::IT}, {L::Portuguese, LanguageCode::PT}, {L::German, LanguageCode::DE},
        {L::Russian, LanguageCode::RU}, {L::Indonesian, LanguageCode::ID}};
    return map;
}

std::string Utilities::MoreGamesLabel(LanguageCode language) {
    const auto& table = MoreGamesLocalization();
    auto it = table.find(language);
    // The EN entry must stay in the table, because at() throws when it is missing.
    return language != LanguageCode::EN && it != table.end() ? it->second : table.at(LanguageCode::EN);
}

const char* Utilities::Name(LanguageCode code) {
    auto i = static_cast<std::size_t>(code);
    // A value cast from outside the enum gets "EN" instead of reading past the array.
    return i < std::size(kCodeNames) ? kCodeNames[i] : "EN";
}

std::optional<LanguageCode> Utilities::ParseLanguageCode(const std::string& text) {
    for (std::size_t i = 0; i < std::size(kCodeNames); ++i)
        if (text == kCodeNames[i]) return static_cast<LanguageCode>(i);
    return std::nullopt;
}

LanguageCode Utilities::GetSystemLanguage() {
    static constexpr std::pair<const char*, LanguageCode> kTests[] = {
        {"Spanish", LanguageCode::ES},    {"French", LanguageCode::FR}, {"Italian", LanguageCode::IT},
        {"Portuguese", LanguageCode::PT}, {"German", LanguageCode::DE}, {"Russian", LanguageCode::RU},
        {"Indonesian", LanguageCode::ID}};
    std::string name = engine::SystemLanguageName(engine::Application::systemLanguage());
    // Looks for the word anywhere in the system's language name, so a longer name that contains it
    // also matches; a language not listed ends as EN.
    for (auto [word, code] : kTests)
        if (name.find(word) != std::string::npos) return code;
    return LanguageCode::EN;
}

LanguageCode Utilities::GetLanguageCodeFromString(const std::string& text) {
    // The match is exact, so "es" counts as unknown and gives the system language, not ES.
    return ParseLanguageCode(text).value_or(GetSystemLanguage());
}

LanguageCode Utilities::AppLanguageOr(LanguageCode fallback) {
    auto* texts = Localization::Instance();
    if (!texts) return fallback;
    auto it = systemLanguageMap().find(texts->language());
    return it == systemLanguageMap().end() ? fallback : it->second;
}

bool Utilities::CheckValidURL(const std::string& url) {
    std::string head = url.substr(0, 8);
    std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
    std::size_t hostStart = head.rfind("https://", 0) == 0 ? 8 : head.rfind("http://", 0) == 0 ? 7 : 0;
    // The size test also guards the read of url[hostStart] below.
    if (hostStart == 0 || url.size() <= hostStart) return false;
    if (std::string_view("/?#").find(url[hostStart]) != std::string_view::npos) return false;  // no host
    // Refuses spaces, control characters and DEL anywhere in the address.
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
}

std::string Utilities::GetNonParamsURL(const std::string& url) {
    std::string address = SplitFragment(url).first;
    // Without a "?", find gives npos and substr keeps the whole address.
    return address.substr(0, address.find('?'));
}

URLParams Utilities::GetURLParams(const std::string& url) {
    URLParams params;
    // The fragment goes first, so a "?" inside it is not taken for the start of a query.
    std::string address = SplitFragment(url).first;
    auto question = address.find('?');
    if (question == std::string::npos) return params;
    std::string query = address.substr(question + 1);
    std::size_t start = 0;
    while (start <= query.size()) {
        // With no further "&" the piece runs to the end of the query; start then becomes size + 1
        // and the loop stops.
        std::size_t end = std::min(query.find('&', start), query.size());
        std::string piece = query.substr(start, end - start);
        // Skips what doubled or trailing separators leave: "a=1&&b=2&" gives two pieces.
        if (!piece.empty()) {
            // Only the first "=" splits, so "token=ab==" has the value "ab==".
            auto equals = piece.find('=');
            if (equals == std::string::npos)
                params.emplace_back(piece, std::nullopt);
            else
                params.emplace_back(piece.substr(0, equals), piece.substr(equals + 1));
        }
        start = end + 1;
    }
    return params;
}

std::string Utilities::AddParamsToURL(const std::string& url, const URLParams& parameters) {
    URLParams query = GetURLParams(url);
    for (const auto& [key, value] : parameters) {
        // Keys are compared as written, without unescaping. Only the first match is replaced, and
        // a key given twice in parameters ends with its later value.
        auto it = std::find_if(query.begin(), query.end(), [&](const auto& p) { return p.first == key; });
        if (it != query.end())
            it->second = value;
        else
            query.emplace_back(key, value);
    }
    std::string out = GetNonParamsURL(url);
    for (std::size_t i = 0; i < query.size(); ++i) {
        out += i == 0 ? '?' : '&';
        out += EscapeQueryText(query[i].first, false);
        // A missing value writes the bare key, whereas an empty one still writes "key=".
        if (!query[i].second) continue;
        out += '=';
        out += EscapeQueryText(*query[i].second, true);
    }
    // The fragment must follow the query, or the new parameters would become part of it.
    return out + SplitFragment(url).second;
}

engine::Color Utilities::ParseHtmlColor(const std::string& text) {
    static const std::map<std::string, unsigned> kNames = {
        {"red", 0xFF0000},       {"cyan", 0x00FFFF},   {"blue", 0x0000FF},   {"darkblue", 0x0000A0},
        {"lightblue", 0xADD8E6}, {"purple", 0x800080}, {"yellow", 0xFFFF00}, {"lime", 0x00FF00},
        {"fuchsia", 0xFF00FF},   {"white", 0xFFFFFF},  {"silver", 0xC0C0C0}, {"grey", 0x808080},
        {"black", 0x000000},     {"orange", 0xFFA500}, {"brown", 0xA52A2A},  {"maroon", 0x800000},
        {"green", 0x008000},     {"olive", 0x808000},  {"navy", 0x000080},   {"teal", 0x008080},
        {"aqua", 0x00FFFF},      {"magenta", 0xFF00FF}};
    // Names match in lower case only; Hex supplies the colour for the table's RRGGBB number.
    if (auto it = kNames.find(text); it != kNames.end()) return engine::Color::Hex(it->second);
    // The size test comes first so that text[0] exists; a lone "#" is refused as well.
    if (text.size() < 2 || text[0] != '#' || !std::all_of(text.begin() + 1, text.end(), IsHex))
        return engine::Color::Clear();
    std::string digits = text.substr(1);
    if (digits.size() == 3 || digits.size() == 4) {
        std::string doubled;
        // Each short digit stands for a pair: "#f80" becomes "ff8800".
        for (char c : digits) doubled += std::string(2, c);
        digits = doubled;
    }
    if (digits.size() != 6 && digits.size() != 8) return engine::Color::Clear();
    // Without alpha digits the colour is opaque.
    if (digits.size() == 6) digits += "FF";
    // Exactly eight hex digits by now, so stoul neither throws nor overflows; red is in the top
    // byte and alpha in the lowest.
    unsigned long value = std::stoul(digits, nullptr, 16);
    auto channel = [&](int shift) { return static_cast<float>((value >> shift) & 0xFF) / 255.0f; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

namespace {
std::shared_ptr<engine::Sprite> Packaged(const char* name) {
    engine::Renderer* renderer = engine::CanvasDrawPass::renderer();
    // Null while the canvas pass has no renderer, so callers must be ready for no picture.
    return renderer ? renderer->Sprites().Get(name) : nullptr;
}
}  // namespace

std::shared_ptr<engine::Sprite> Utilities::GetDefaultIcon() {
    return Packaged(_DefaultIconName);
}

std::shared_ptr<engine::Sprite> Utilities::GetDefaultFeatured() {
    return Packaged(_DefaultFeaturedName);
}

}  // namespace Quenzibo::CrossPromo
