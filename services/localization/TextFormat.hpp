// Composite formats in table texts, such as "Loading... {0:0}%": placeholders {index} or
// {index:format} with number formats "0", "0.0", "#,##0.00" (digits shown), F2, N1, D3 (fixed, grouped,
// zero-padded), and "{{" / "}}" for braces. A text that breaks these rules is answered with none, so a
// bad table cell never stops the app.
#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace Quenzibo {

class TextFormat {
  public:
    using Arg = std::variant<double, std::string>;

    // None when a brace is unbalanced, an index has no argument or a number format is not one of those
    // above; `error` then says which.
    static std::optional<std::string> TryFormat(std::string_view format, std::span<const Arg> args,
                                                std::string* error = nullptr);
};

}  // namespace Quenzibo
