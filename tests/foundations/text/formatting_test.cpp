/*
 * Checks the text shown to players, and the checks on text they type, mostly as tables of input
 * and expected result. Durations go through a formatter that takes its unit names from a language
 * table filled by the fixture; numbers and weights take a culture, and the string and validation
 * functions work on UTF-8 text alone. Many cases sit right beside a limit, where a unit, a suffix
 * or a verdict changes.
 */
#include <gmock/gmock.h>

#include "foundations/language/language_dictionary_definition.h"
#include "foundations/text/number_formater.h"
#include "foundations/text/string_validations.h"
#include "foundations/text/strings_formater.h"
#include "foundations/text/time_span_formater.h"

namespace brinvale {
namespace {

using namespace std::chrono_literals;
using enum DateTimeFormat;
using std::chrono::days;

class Durations : public testing::Test {
protected:
    Durations() {
        LanguageTable table;
        for (const std::string unit :
             {"year", "month", "week", "day", "hour", "minute", "second"}) {
            // A month takes two letters, "mo", so that it differs from the minute's "m".
            table["datetime_" + unit + "_short"] = "{0}" + unit.substr(0, unit == "month" ? 2 : 1);
            table["datetime_one_" + unit + "_long"] = "{0} " + unit;
            table["datetime_" + unit + "_long"] = "{0} " + unit + "s";
        }
        // The formatter already exists when the table is set, so it has to look the words up when
        // it formats.
        language.SetLanguage(table);
    }

    std::string Automatic(std::chrono::seconds span) const {
        return formater.AutomaticShortFormat(TimeSpan(span), Short);
    }

    // Must stay above the formatter, which is initialised from it.
    LanguageDictionaryDefinition language;
    TimeSpanFormater formater{language};
};

TEST_F(Durations, CountdownsShowTheirLargestUnits) {
    // Smaller units are cut off, not rounded: 119 s is "1m 59s" with two units and "1 minute" with
    // one. A negative span shows zero days, and days are not gathered into weeks here.
    const std::tuple<int, const char*, const char*> cases[] = {
        {0, "0s", "0 seconds"},      {59, "59s", "59 seconds"}, {60, "1m 0s", "1 minute"},
        {119, "1m 59s", "1 minute"}, {3600, "1h 0m", "1 hour"}, {86399, "23h 59m", "23 hours"},
        {86400, "1d 0h", "1 day"},   {-5, "0d 0h", "0 days"},   {40 * 86400, "40d 0h", "40 days"}};
    for (const auto& [seconds, twoUnits, oneUnit] : cases) {
        EXPECT_EQ(formater.DinamicFormatFromSeconds(seconds), twoUnits);
        EXPECT_EQ(formater.StaticFormatFromSeconds(seconds, Long), oneUnit);
    }
    EXPECT_EQ(formater.DinamicFormatFromSeconds(3720, Long), "1 hour, 2 minutes");
}

TEST_F(Durations, LongSpansSplitIntoCalendarUnitsThatAreNeverNegative) {
    EXPECT_EQ(Automatic(0s), "");
    // Weeks and days split as 10 = 7 + 3. The hours are zero and come last, so they are left out,
    // whereas a zero between larger units is shown.
    EXPECT_EQ(Automatic(days(10)), "1w 3d");
    EXPECT_EQ(Automatic(days(40) + 3h), "1mo 1w 3d 3h");
    // The first month takes 30 days and two together take 61, which leaves one day of 62.
    EXPECT_EQ(Automatic(days(62)), "2mo 0w 1d");
    EXPECT_EQ(Automatic(days(385)), "1y 0mo 2w 6d");
    EXPECT_EQ(Automatic(days(405)), "1y 1mo 1w 3d");
    // Uneven month and year lengths could push a remainder below zero, so every day count over
    // four years is tried.
    for (int count = 1; count < 1500; ++count) {
        ASSERT_EQ(Automatic(days(count)).find('-'), std::string::npos) << count << " days";
    }
}

TEST_F(Durations, HiddenUnitsAreDroppedOrCarried) {
    const TimeSpan span(90min + 5s);
    // With hours hidden, 90 minutes show only the 30 left after the full hour. Switching the flag
    // off below carries the hour into the minutes instead, giving 90.
    EXPECT_EQ(formater.ShortFormat(span, Short, {.minutes = true}), "30m");
    EXPECT_EQ(formater.ShortFormat(
                  span, Short,
                  {.minutes = true, .seconds = true, .ableHoursMinutesSecondsHiddden = false}),
              "90m 5s");
}

TEST(TimeSpan, FallsInExactlyOneClass) {
    // The span at index i belongs to the class at index i, so both lists must keep the same order.
    // Exactly one minute and exactly seven days already count for the larger class.
    const std::chrono::seconds spans[] = {59s, 1min, 23h, days(6), days(7), days(31), days(366)};
    for (size_t i = 0; i < std::size(spans); ++i) {
        const TimeSpan span(spans[i]);
        const std::array classes = {span.IsMoreThanASecondAndLessThanAMinute(),
                                    span.IsMoreThanAMinuteAndLessThanAnHour(),
                                    span.IsMoreThanAnHourAndLessThanAnDay(),
                                    span.IsMoreThanAnDayAndLessThanAWeek(),
                                    span.IsMoreThanAWeekAndLessThanAMonth(),
                                    span.IsMoreThanAMonthAndLessThanAYear(),
                                    span.IsMoreThanAYear()};
        EXPECT_TRUE(classes[i]) << i;
        EXPECT_EQ(std::ranges::count(classes, true), 1) << i;
    }
}

TEST(Numbers, CountsAreGroupedThenShortenedWithoutRoundingUp) {
    // Below 100 000 a space separates the thousands; from there on the number is shortened and its
    // extra digits are cut, so 999 999 stays 999.9K. Negative numbers are only grouped, however
    // large. The smallest int is written as a subtraction because 2147483648 does not fit an int.
    const std::pair<int, const char*> cases[] = {{0, "0"},
                                                 {999, "999"},
                                                 {-100, "-100"},
                                                 {-1'500, "-1 500"},
                                                 {99'999, "99 999"},
                                                 {100'000, "100.0K"},
                                                 {999'999, "999.9K"},
                                                 {1'999'999, "1.99M"},
                                                 {2'000'000'000, "2,000.00M"},
                                                 {-2'147'483'647 - 1, "-2 147 483 648"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(NumberFormater::Format(number, {}), text);

    EXPECT_EQ(NumberFormater::Format(2.5f, {}), "3");
    // Rounding to zero must not leave a minus sign behind.
    EXPECT_EQ(NumberFormater::Format(-0.4f, {}), "0");
    EXPECT_EQ(NumberFormater::Format(NAN, {}), "0");
    // Too large for an int, so this covers the unsigned values.
    EXPECT_EQ(NumberFormater::Format(4'000'000'000u, {}), "4,000.00M");
}

TEST(Numbers, OnlyFractionsFollowTheCulture) {
    const auto german = Culture::Named("de-DE");
    // German uses a decimal comma, but the space between thousands stays.
    EXPECT_EQ(NumberFormater::Format(150'000, german), "150,0K");
    EXPECT_EQ(NumberFormater::Format(15'000, german), "15 000");
    EXPECT_EQ(NumberFormater::General(12.3f, german), "12,3");
    // The separator goes into the small part together with the five decimals.
    EXPECT_EQ(NumberFormater::FormatWeightValueIntoString(3.25f, WeightUnits::KG, german),
              "3<size=88%>,25000</size>");
}

TEST(Numbers, AWeightConvertsAndCarriesItsRounding) {
    using NumberFormater::FormatWeightValueIntoString;
    EXPECT_EQ(FormatWeightValueIntoString(1, WeightUnits::LBS, {}), "2<size=88%>.20462</size>");
    // Rounded to five places this is 2.00000, so the carry must reach the large digit; splitting
    // first would leave a 1 there.
    EXPECT_EQ(FormatWeightValueIntoString(1.999999f, WeightUnits::KG, {}),
              "2<size=88%>.00000</size>");
}

TEST(Strings, CasingAndOrderWorkBeyondAscii) {
    using namespace StringsFormater;
    // A word all in capitals is kept, a mixed one is lowered after its first letter. A hyphen
    // starts a new word, an apostrophe does not.
    EXPECT_EQ(CapitalizeFirstLetterOfEachWord("the ANGLER's éclair, VIP sea-bass"),
              "The Angler's Éclair, VIP Sea-Bass");
    // Tags keep their case, while a lone > or < opens no tag and the text after it is still
    // raised.
    EXPECT_EQ(ToUpper("Königssee in <sprite=\"star\">2h</b> > a < b"),
              "KÖNIGSSEE IN <sprite=\"star\">2H</b> > A < B");
    // By bytes é would sort after P.
    EXPECT_TRUE(SortsBefore("éel", "Pike"));
    EXPECT_FALSE(SortsBefore("Pike", "Pike"));
}

TEST(Validation, UserNames) {
    // Length is counted in UTF-16 units: the fish takes two, so with x it reaches the three that
    // "Al" and "ää" miss.
    for (const char* name : {"Ann", "Old Tom_2", "Рыбак", "🐟x", "ääääääääääääääääääääää"}) {
        EXPECT_TRUE(StringValidations::IsVaidUsername(name)) << name;
    }
    for (const char* name : {"Al", "ää", "twenty three characters", "a.b", "5€ fish", "a\\b"}) {
        EXPECT_FALSE(StringValidations::IsVaidUsername(name)) << name;
    }
}

TEST(Validation, EmailAddresses) {
    // Quotes allow a space, an @ and an escaped quote before the real @, and localhost passes
    // without a dot although "example" does not.
    for (const char* email :
         {"ann@example.com", "a.b+c@mail.example.org", "jö@exämple.de", R"("a \"b@"@example.com)",
          "ann@[192.0.2.1]", "first.last@localhost"}) {
        EXPECT_TRUE(StringValidations::IsValidEmailAddres(email)) << email;
    }
    // The whole text must be the address, so a display name, outer spaces and a final newline
    // fail. In the last case the escaped quote leaves the quoted part open.
    for (const char* email :
         {"", "example.com", "@example.com", "ann@", "ann@example", "Ann <ann@example.com>",
          " ann@example.com", "ann@example.com\n", "a@b@example.com", "a..b@example.com",
          "ann@example.", R"("a"b"@example.com)", R"("a\"@example.com)"}) {
        EXPECT_FALSE(StringValidations::IsValidEmailAddres(email)) << email;
    }
}

}  // namespace
}  // namespace brinvale
