/*
 * Merges JSON objects or CSV tables into one text, keeping the order in which the files are given.
 * Both gather functions read a file whole, split it into entries or rows, and pass each key
 * through a Keys table that refuses a second owner. A bad file is logged and skipped rather than
 * ending the run, so one run can report several faults. Success is judged at the end by comparing
 * ToolLog's error count with its value at the start, so an error logged in between discards the
 * whole result.
 */
#include "tools/gather/ContentGather.hpp"

#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>

#include "tools/common/ToolLog.hpp"

namespace content {
namespace {

using Ordered = nlohmann::ordered_json;

std::optional<std::string> ReadText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        ToolLog::Error("[ContentGather.Read] cannot read " + path);
        return std::nullopt;
    }
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// Where each key was first seen, so that a second definition can name both files.
class Keys {
  public:
    // try_emplace leaves an existing owner in place, so a third definition is reported against the
    // first file too. A key repeated within one table is refused as well, with the same file named
    // twice.
    bool Claim(const std::string& key, const std::string& file) {
        auto [it, fresh] = owners_.try_emplace(key, file);
        if (!fresh)
            ToolLog::Error("[ContentGather] \"" + key + "\" is defined in both " + it->second + " and " +
                           file);
        return fresh;
    }

  private:
    std::map<std::string, std::string> owners_;
};

// The claimed key carries the section but the stored name does not: "pop" under "scores" is
// claimed as "scores/pop" and stored as "pop". The same name may therefore appear in two different
// sections. On a clash the first entry stays.
void AddMembers(const Ordered& from, Ordered& into, Keys& keys, const std::string& file,
                const std::string& section) {
    if (!from.is_object()) {
        ToolLog::Error("[ContentGather.Json] " + file + (section.empty() ? "" : " (\"" + section + "\")") +
                       " is not an object of name: entry");
        return;
    }
    for (const auto& [name, entry] : from.items())
        if (keys.Claim(section.empty() ? name : section + "/" + name, file)) into[name] = entry;
}

// The rows of a table as written (a quoted field may hold commas, quotes and line breaks), without
// their line ends.
std::vector<std::string> Rows(const std::string& text) {
    std::vector<std::string> rows;
    std::string row;
    bool quoted = false;
    for (char c : text) {
        // A doubled quote inside a field flips the flag twice and so leaves it as it was; no
        // special case is needed.
        if (c == '"') quoted = !quoted;
        if (!quoted && (c == '\n' || c == '\r')) {
            // With "\r\n" the '\r' ends the row and the '\n' then finds an empty one, which is
            // dropped. Blank lines between rows vanish the same way.
            if (!row.empty()) rows.push_back(std::move(row));
            // A moved-from string has an unspecified value, so it is cleared before the next row
            // is built.
            row.clear();
            continue;
        }
        row += c;
    }
    // The last row may lack a line end.
    if (!row.empty()) rows.push_back(std::move(row));
    return rows;
}

std::string FirstField(const std::string& row) {
    // Without a comma, find gives npos and substr returns the whole row.
    if (row.empty() || row.front() != '"') return row.substr(0, row.find(','));
    std::string field;
    for (std::size_t i = 1; i < row.size(); ++i) {
        if (row[i] == '"') {
            // A doubled quote stands for one quote, and a single one closes the field: "a ""b""",c
            // yields a "b".
            if (i + 1 < row.size() && row[i + 1] == '"') {
                field += '"';
                ++i;
                continue;
            }
            break;
        }
        field += row[i];
    }
    return field;
}

}  // namespace

std::optional<std::string> GatherJson(const std::vector<std::string>& files, bool bySection) {
    const int errorsBefore = ToolLog::ErrorCount();
    Ordered gathered = Ordered::object();
    Keys keys;
    for (const std::string& file : files) {
        auto text = ReadText(file);
        if (!text) continue;
        // The last argument turns exceptions off, so broken text gives a discarded value that the
        // next test catches.
        Ordered json = Ordered::parse(*text, nullptr, false);
        if (json.is_discarded()) {
            ToolLog::Error("[ContentGather.Json] " + file + " is not JSON");
            continue;
        }
        if (!bySection) {
            AddMembers(json, gathered, keys, file, "");
            continue;
        }
        if (!json.is_object()) {
            ToolLog::Error("[ContentGather.Json] " + file + " is not an object of sections");
            continue;
        }
        for (const auto& [section, members] : json.items()) {
            // A list (the sound book's note sets) is joined; an object is gathered by name.
            const bool list = members.is_array();
            // A section takes its kind from the first file that has it. A plain value such as a
            // number gets an empty object here and is then reported by AddMembers.
            if (!gathered.contains(section)) gathered[section] = list ? Ordered::array() : Ordered::object();
            if (list && gathered[section].is_array())
                gathered[section].insert(gathered[section].end(), members.begin(), members.end());
            else
                AddMembers(members, gathered[section], keys, file, section);
        }
    }
    // Entries gathered before an error are thrown away with the rest, so a caller never gets a
    // partial result.
    if (ToolLog::ErrorCount() != errorsBefore) return std::nullopt;
    return gathered.dump(2) + "\n";
}

std::optional<std::string> GatherCsv(const std::vector<std::string>& files) {
    const int errorsBefore = ToolLog::ErrorCount();
    std::optional<std::string> header;
    std::string gathered;
    Keys keys;
    for (const std::string& file : files) {
        auto text = ReadText(file);
        if (!text) continue;
        std::vector<std::string> rows = Rows(*text);
        if (rows.empty()) {
            ToolLog::Error("[ContentGather.Csv] " + file + " has no header line");
            continue;
        }
        if (!header) {
            header = rows.front();
            gathered = *header + "\n";
        } else if (rows.front() != *header) {
            ToolLog::Error("[ContentGather.Csv] " + file + " has the header \"" + rows.front() +
                           "\", not \"" + *header + "\" as " + files.front());
            continue;
        }
        // Row 0 is the header. The key is compared without its quotes, but the row is added as
        // written, quotes included.
        for (std::size_t i = 1; i < rows.size(); ++i)
            if (keys.Claim(FirstField(rows[i]), file)) gathered += rows[i] + "\n";
    }
    // An empty list of files logs no error, so the missing header has to be tested on its own.
    if (ToolLog::ErrorCount() != errorsBefore || !header) return std::nullopt;
    return gathered;
}

}  // namespace content
