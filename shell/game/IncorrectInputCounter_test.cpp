#include "shell/game/IncorrectInputCounter.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Tumblewick::Games::IncorrectInputCounter;

namespace {

// A run of answers: 'W' wrong, 'R' right, 'w' wrong during a demonstration. The result marks each
// answer that fired a reminder with '!' and every other with '.'.
std::string Fired(int threshold, const std::string& answers) {
    IncorrectInputCounter counter;
    std::string out;
    for (char a : answers) {
        if (a == 'R') {
            counter.OnCorrect(threshold);
            out += '.';
        } else {
            out += counter.OnIncorrect(threshold, a == 'w') ? '!' : '.';
        }
    }
    return out;
}

}  // namespace

TEST(IncorrectInputCounter, FiresOnTheThresholdOfConsecutiveWrongAnswers) {
    struct Case {
        int threshold;
        std::string answers, fired;
    };
    const std::vector<Case> cases = {
        {3, "WWW", "..!"},          {3, "WRWW", "...."}, {3, "WWWWWW", "..!..!"}, {3, "WRWWW", "....!"},
        {3, "www", "..."},          {3, "wwwW", "...!"},  // the count kept growing during the demonstration
        {3, "wwwRW", "....."},      {1, "WWR", "!!."},   {0, "WW", "!!"},         {-1, "WWWWWWW", "......."},
        {-5, "WWWWWWW", "......."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Fired(c.threshold, c.answers), c.fired) << c.threshold << " " << c.answers;
}

TEST(IncorrectInputCounter, TheCountStaysAtZeroWhileRemindersAreOff) {
    IncorrectInputCounter counter;
    counter.OnIncorrect(-1, false);
    counter.OnIncorrect(-1, false);
    EXPECT_EQ(counter.count(), 0);

    counter.OnIncorrect(4, false);
    counter.OnIncorrect(4, false);
    EXPECT_EQ(counter.count(), 2);
    counter.OnCorrect(-1);  // a right answer with reminders off leaves the count alone
    EXPECT_EQ(counter.count(), 2);
    counter.OnCorrect(4);
    EXPECT_EQ(counter.count(), 0);
    counter.OnIncorrect(4, false);
    counter.Reset();
    EXPECT_EQ(counter.count(), 0);
}
