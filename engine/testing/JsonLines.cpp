/*
 * Parses a text file line by line into JSON documents, skipping empty lines and reporting
 * malformed ones to the running test.
 */
#include "engine/testing/JsonLines.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/Files.hpp"

namespace engine::test {

std::vector<Json> ReadJsonLines(const std::string& path) {
    std::vector<Json> lines;
    auto text = Files::ReadText(path);
    if (!text) return lines;
    std::istringstream in(*text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        auto parsed = ParseJson(line);
        if (!parsed) {
            // ADD_FAILURE does not leave the function, so the lines after a bad one are still
            // read.
            ADD_FAILURE() << path << ": not a JSON line: " << line;
            continue;
        }
        lines.push_back(std::move(*parsed));
    }
    return lines;
}

}  // namespace engine::test
