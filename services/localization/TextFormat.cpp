// Numbers round half away from zero, as the platform's own formatting does, so 44.5 % reads 45 %.
#include "services/localization/TextFormat.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace Quenzibo {

namespace {

// ParseNumberFormat fills this in and FormatNumber reads it. When general is set, the other fields
// are not looked at.
struct NumberFormat {
    int integerDigits = 1;  // at least this many digits before the point
    int decimals = 0;       // at most this many after the point
    int minDecimals = 0;    // trailing zeros beyond this many are dropped (the pattern's '#' digits)
    bool grouped = false;   // thousands separated by commas
    bool general = false;   // no format given: as many decimals as the value needs
};

// Reads the digits after F, N or D. No text gives 0, and text that is not a number to its last
// character, or a number above 20, gives none, so F99 is refused.
std::optional<int> Digits(std::string_view text) {
    if (text.empty()) return 0;
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value > 20) return std::nullopt;
    return value;
}

std::optional<NumberFormat> ParseNumberFormat(std::string_view spec) {
    NumberFormat format;
    if (spec.empty()) {
        format.general = true;
        return format;
    }
    // Letters count in either case, so "f" works as "F". The cast to unsigned char is needed
    // because toupper is undefined for negative char values.
    const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(spec[0])));
    if (kind == 'F' || kind == 'N' || kind == 'D') {
        auto digits = Digits(spec.substr(1));
        if (!digits) return std::nullopt;
        if (kind == 'D') {
            // A bare D gives 0 here and is raised to one digit; D3 turns 7 into 007. Decimals stay
            // at 0, so a fraction is rounded to a whole number.
            format.integerDigits = std::max(1, *digits);
        } else {
            // Digits answers 0 for both F and F0, so the length of the spec tells them apart: F
            // means two decimals, F0 none. Equal limits keep the trailing zeros, as in 2.00.
            format.decimals = format.minDecimals = spec.size() > 1 ? *digits : 2;
            format.grouped = kind == 'N';
        }
        return format;
    }
    // A custom pattern of 0, # and , with at most one point.
    const std::size_t point = spec.find('.');
    const std::string_view whole = spec.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? "" : spec.substr(point + 1);
    for (char c : whole)
        if (c != '0' && c != '#' && c != ',') return std::nullopt;
    // The split was at the first point, so a second one lands in the fraction and is refused here.
    for (char c : fraction)
        if (c != '0' && c != '#') return std::nullopt;
    // Just the zeros force digits: "#,##0" asks for one, "#.##" for none, so 0.5 reads .5 with the
    // latter.
    format.integerDigits = static_cast<int>(std::count(whole.begin(), whole.end(), '0'));
    format.decimals = static_cast<int>(fraction.size());
    // Digits up to the last 0 are kept and those after it are optional. For "0.0#" the fraction is
    // "0#", giving a minimum of 1 and a maximum of 2: 2.0 reads 2.0 and 2.346 reads 2.35.
    format.minDecimals = static_cast<int>(fraction.find_last_of('0') + 1);  // npos + 1 is 0
    format.grouped = whole.find(',') != std::string_view::npos;
    return format;
}

std::string FormatNumber(double value, const NumberFormat& format) {
    char buffer[64];
    if (format.general) {
        std::snprintf(buffer, sizeof buffer, "%.15g", value);
        return buffer;
    }
    const double scale = std::pow(10.0, format.decimals);
    // Rounding happens before printing because printf usually takes an exact tie to the even
    // digit, which would show 44.5 as 44. The sign is left off here and put back further down.
    const double rounded = std::round(std::abs(value) * scale) / scale;
    std::snprintf(buffer, sizeof buffer, "%.*f", format.decimals, rounded);
    std::string digits = buffer;
    std::size_t point = digits.find('.');
    if (point == std::string::npos) point = digits.size();
    std::string whole = digits.substr(0, point);
    std::string decimals = point < digits.size() ? digits.substr(point + 1) : "";
    while (static_cast<int>(decimals.size()) > format.minDecimals && decimals.back() == '0')
        decimals.pop_back();
    if (whole == "0" && format.integerDigits == 0) whole.clear();
    if (static_cast<int>(whole.size()) < format.integerDigits)
        whole.insert(0, static_cast<std::size_t>(format.integerDigits) - whole.size(), '0');
    // The sign depends on the rounded value, so -0.4 with format "0" reads 0 and not -0.
    std::string out = value < 0 && rounded != 0 ? "-" : "";
    for (std::size_t k = 0; k < whole.size(); ++k) {
        // A comma goes in where the digits still to come are a multiple of three: 1234567 gets one
        // before k = 1 (six left) and one before k = 4 (three left). Padding zeros are already in
        // place and are grouped too.
        if (format.grouped && k > 0 && (whole.size() - k) % 3 == 0) out += ',';
        out += whole[k];
    }
    return decimals.empty() ? out : out + "." + decimals;
}

}  // namespace

// Walks the format once, copying plain characters and replacing placeholders. The first broken
// rule ends the walk and discards the output so far; on success `error` is left untouched.
// Inserted texts are not scanned again, so braces inside an argument come out as they are.
std::optional<std::string> TextFormat::TryFormat(std::string_view format, std::span<const Arg> args,
                                                 std::string* error) {
    auto fail = [error](std::string why) -> std::optional<std::string> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                ++i;
                continue;
            }
            return fail("a '}' without its '{' at " + std::to_string(i));
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        const std::size_t close = format.find('}', i);
        if (close == std::string_view::npos) return fail("a '{' without its '}' at " + std::to_string(i));
        const std::string_view inside = format.substr(i + 1, close - i - 1);
        const std::size_t colon = inside.find(':');
        const std::string_view indexText = inside.substr(0, colon);
        const std::string_view spec = colon == std::string_view::npos ? "" : inside.substr(colon + 1);
        std::size_t index = 0;
        auto [end, ec] = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
        // The whole index text must be digits: from_chars takes neither a leading space nor, for
        // an unsigned type, a minus sign, so "{ 0}" and "{-1}" both fail.
        if (indexText.empty() || ec != std::errc() || end != indexText.data() + indexText.size())
            return fail("'{" + std::string(inside) + "}' has no argument number");
        if (index >= args.size())
            return fail("'{" + std::string(inside) + "}' asks for argument " + std::to_string(index) +
                        " of " + std::to_string(args.size()));
        // A text argument ignores its number format, which is not even checked.
        if (const auto* text = std::get_if<std::string>(&args[index])) {
            out += *text;
        } else {
            auto number = ParseNumberFormat(spec);
            if (!number) return fail(std::string("'").append(spec).append("' is not a number format"));
            out += FormatNumber(std::get<double>(args[index]), *number);
        }
        // Continues from the closing brace; the loop's own step then moves past it.
        i = close;
    }
    return out;
}

}  // namespace Quenzibo
