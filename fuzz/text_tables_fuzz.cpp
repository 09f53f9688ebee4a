// The CSV text tables: any text read as a table, then every text of every code formatted the way the
// labels do, with a number and a word as arguments.
#include <cstdint>
#include <string_view>

#include "engine/core/Log.hpp"
#include "services/localization/CSVReader.hpp"
#include "services/localization/TextFormat.hpp"
#include "services/localization/TextsContainer.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log::SetEcho(false);
    std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)Quenzibo::Texts::CSVReader::Read(text);
    auto table = Quenzibo::Texts::TextsContainer::FromCSV(text, "fuzz");
    if (!table) return 0;
    const Quenzibo::TextFormat::Arg args[] = {-1234.5678, std::string("word"), 1e300};
    for (auto& entry : table->entries())
        for (auto& [language, value] : entry.texts) {
            if (!table->Find(entry.code, language)) __builtin_trap();
            (void)Quenzibo::TextFormat::TryFormat(value, args);
        }
    return 0;
}
