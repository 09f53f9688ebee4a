/*
 * Checks the two parsers that scripted runs go through, the one for the command line and the one
 * for play scripts. Good input is compared field by field. Bad input must leave an error: a single
 * line for options, and one that starts with the line number for scripts. The scripts are only
 * parsed, never run, so the objects and files they name need not exist.
 */
#include "app/CommandLine.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "app/PlayScript.hpp"

using namespace Tumblewick::App;

namespace {
// Takes the list by value, so the inserted program name stays out of the caller's copy. The array
// has no closing null pointer as the argv of main has, so the parser can rely on argc alone to
// find the end.
ParsedCommandLine Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "tumblewick");
    return ParseCommandLine(static_cast<int>(args.size()), args.data());
}
}  // namespace

TEST(CommandLine, ReadsEveryOption) {
    auto p = Parse({"--headless", "--data-dir", "/tmp/d", "--profile", "p.json", "--seconds", "2.5", "--play",
                    "s.txt", "--dump-tree", "--seed", "42"});
    ASSERT_EQ(p.error, "");
    EXPECT_TRUE(p.options.headless);
    EXPECT_EQ(p.options.dataDir, "/tmp/d");
    EXPECT_EQ(p.options.profile, "p.json");
    EXPECT_FLOAT_EQ(*p.options.seconds, 2.5f);
    EXPECT_EQ(p.options.play, "s.txt");
    EXPECT_TRUE(p.options.dumpTree);
    EXPECT_EQ(*p.options.seed, 42u);
}

TEST(CommandLine, RejectsBadOptionsWithOneLine) {
    // The values go wrong in different ways: 1e39 is past the largest float (about 3.4e38), nan
    // and inf are numbers to strtof and its kin, and strtoul would wrap -3 into an unsigned value
    // instead of refusing it.
    for (auto args : std::vector<std::vector<const char*>>{{"--seconds"},
                                                           {"--seconds", "soon"},
                                                           {"--seconds", "-1"},
                                                           {"--seconds", "nan"},
                                                           {"--seconds", "inf"},
                                                           {"--seconds", "1e39"},
                                                           {"--seconds", "100001"},
                                                           {"--seed", "1.5"},
                                                           {"--seed", "-3"},
                                                           {"--data-dir"},
                                                           {"--fullscreen"}}) {
        auto p = Parse(args);
        EXPECT_NE(p.error, "") << args[0];
        EXPECT_EQ(p.error.find('\n'), std::string::npos);
    }
}

TEST(PlayScript, ParsesEveryCommandAndSkipsCommentsAndBlankLines) {
    std::string error;
    auto c = ParsePlayScript(
        "# a tour\nwait 1.5\r\ntap ShapeSorter_button\ntap 100 200\n\ndrag 1 2 3 4 0.5\nkey back\n"
        "screenshot out.png\nquit\ndrag Piece_Star  Hole_Star 0.5\nexpect scene Main Menu \nexpect event "
        "start_game\n"
        "expect object Hole_Star\nhold Tool_Treat 2.5\nsweep Animal 4\n",
        error);
    ASSERT_TRUE(c) << error;
    // An ASSERT, because the checks below index up to 12.
    ASSERT_EQ(c->size(), 13u);
    using K = ScriptCommand::Kind;
    EXPECT_EQ((*c)[0].kind, K::Wait);
    EXPECT_FLOAT_EQ((*c)[0].seconds, 1.5f);
    EXPECT_EQ((*c)[1].kind, K::TapName);
    EXPECT_EQ((*c)[1].text, "ShapeSorter_button");
    EXPECT_EQ((*c)[2].kind, K::TapPoint);
    EXPECT_EQ((*c)[2].from, (engine::Vec2{100, 200}));
    EXPECT_EQ((*c)[3].kind, K::Drag);
    EXPECT_EQ((*c)[3].to, (engine::Vec2{3, 4}));
    EXPECT_EQ((*c)[4].kind, K::KeyBack);
    EXPECT_EQ((*c)[5].text, "out.png");
    EXPECT_EQ((*c)[6].kind, K::Quit);
    EXPECT_EQ((*c)[7].kind, K::DragNames);
    EXPECT_EQ((*c)[7].text, "Piece_Star");
    EXPECT_EQ((*c)[7].toName, "Hole_Star");
    EXPECT_FLOAT_EQ((*c)[7].seconds, 0.5f);
    EXPECT_EQ((*c)[8].kind, K::ExpectScene);
    EXPECT_EQ((*c)[8].text, "Main Menu");
    // The blank at the end of the script line is gone from both `text` and `source`.
    EXPECT_EQ((*c)[8].source, "expect scene Main Menu");
    EXPECT_EQ((*c)[9].kind, K::ExpectEvent);
    EXPECT_EQ((*c)[10].kind, K::ExpectObject);
    EXPECT_EQ((*c)[10].line, 13);
    EXPECT_EQ((*c)[11].kind, K::Hold);
    EXPECT_EQ((*c)[11].text, "Tool_Treat");
    EXPECT_FLOAT_EQ((*c)[11].seconds, 2.5f);
    EXPECT_EQ((*c)[12].kind, K::Sweep);
    EXPECT_EQ((*c)[12].text, "Animal");
    EXPECT_FLOAT_EQ((*c)[12].seconds, 4.0f);
}

TEST(PlayScript, NamesTheBadLine) {
    for (const char* text :
         {"wait\n",         "wait -1\n",    "tap\n",       "drag 1 2 3\n",   "key home\n",
          "jump\n",         "screenshot\n", "quit now\n",  "drag A B\n",     "drag A B C\n",
          "drag A B 1 2\n", "drag 1 B 2\n", "expect\n",    "expect scene\n", "expect weather sunny\n",
          "hold\n",         "hold A\n",     "hold A -1\n", "sweep A 1 2\n",  "sweep 3\n"}) {
        std::string error;
        EXPECT_FALSE(ParsePlayScript(std::string("wait 1\n") + text, error)) << text;
        EXPECT_EQ(error.rfind("line 2:", 0), 0u) << error;
    }
}
