/*
 * Runs a table of locales through SetCurrent and compares the name and both separators, then
 * checks that an engine reset brings back the defaults.
 */
#include "engine/core/CultureInfo.hpp"

#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"

using engine::CultureInfo;

TEST(CultureInfo, NamesAndSeparatorsFromLocales) {
    struct Case {
        // The default for `time` lets a row leave it out; the Finnish and Danish rows give their
        // own.
        const char *locale, *name, *decimal, *time = ":";
    };
    for (Case c : {Case{"en_US.UTF-8", "en-US", "."},
                   {"es_ES.UTF-8", "es-ES", ","},
                   {"es_MX.UTF-8", "es-MX", "."},
                   {"de_DE.UTF-8@euro", "de-DE", ","},
                   {"de_CH", "de-CH", "."},
                   {"pt-BR", "pt-BR", ","},
                   {"ru_RU", "ru-RU", ","},
                   {"id_ID.UTF-8", "id-ID", ","},
                   {"ja_JP.UTF-8", "ja-JP", "."},
                   {"fi_FI.UTF-8", "fi-FI", ",", "."},
                   {"da_DK", "da-DK", ",", "."},
                   {"C", "en-US", "."},
                   {"", "en-US", "."},
                   {"fr", "fr", ","}}) {
        CultureInfo::SetCurrent(c.locale);
        EXPECT_EQ(CultureInfo::currentName(), c.name) << c.locale;
        EXPECT_EQ(CultureInfo::numberDecimalSeparator(), c.decimal) << c.locale;
        EXPECT_EQ(CultureInfo::timeSeparator(), c.time) << c.locale;
    }
    // The last row leaves "fr" with a decimal comma, so the name and point expected below show
    // that Engine::Reset also resets the culture.
    engine::Engine::Reset();
    EXPECT_EQ(CultureInfo::currentName(), "en-US");
    EXPECT_EQ(CultureInfo::numberDecimalSeparator(), ".");
    EXPECT_EQ(CultureInfo::timeSeparator(), ":");
}
