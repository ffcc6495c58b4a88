// Numbers, percentages and dates shown through their format codes as a Russian spreadsheet shows them.
#include "NumberFormat.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace banktable {
namespace {

const std::string nbsp = "\u00A0";

TEST(NumberFormat, ShowsNumbersAsARussianSpreadsheetDoes)
{
    const struct {
        double value;
        const char* code;
        std::optional<std::string> shown; // nothing: refused
    } cases[] = {
        // General: the 15 digits a spreadsheet keeps, a decimal comma, as wide as a standard column
        {0.1 + 0.2, "General", "0,3"},
        {0.25, "", "0,25"},
        {45536, "General", "45536"},
        {-12.5, "General", "-12,5"},
        {0, "General", "0"},
        {12345678901, "General", "12345678901"},
        {123456789012, "General", std::nullopt}, // an exponent in a standard column
        {1.0 / 3, "General", std::nullopt},      // rounded to the column's width
        {0.000001, "General", "0,000001"},
        // digits, rounding half away from zero on the decimal digits
        {0.125, "0.00", "0,13"},
        {2.675, "0.00", "2,68"},
        {-0.5, "0", "-1"},
        {7, "0.00", "7,00"},
        {7.5, "#.##", "7,5"},
        {7, "#.##", "7,"},
        {0.5, "#.00", ",50"},
        {5, "000", "005"},
        {1234567.891, "#,##0.00", "1" + nbsp + "234" + nbsp + "567,89"},
        {999.999, "#,##0", "1" + nbsp + "000"},
        {1234567, "#,##0,", "1" + nbsp + "235"}, // in thousands
        {3.5, "?.??", "3,5 "},
        // percentages
        {0.25, "0%", "25%"},
        {0.125, "0.0%", "12,5%"},
        {1, "0%", "100%"},
        // scientific
        {12345, "0.00E+00", "1,23E+04"},
        {0.000123, "0.0E+0", "1,2E-4"},
        {9.999, "0.00E+00", "1,00E+01"},
        // sections: positive; negative; zero, literals, colours and currencies
        {-3, "0;(0)", "(3)"},
        {0, "0;-0;\"ноль\"", "ноль"},
        {-1234.5, "#,##0.00\\ \"₽\";[Red]\\-#,##0.00\\ \"₽\"", "-1" + nbsp + "234,50 ₽"},
        {15, "[$€-407] 0", "€ 15"},
        {42, "0\" шт.\"", "42 шт."},
        {42, "General\" кг\"", "42 кг"},
        {42, "@", "42"},
        // dates and times, the 1900 system with its 29 February
        {45536, "dd.mm.yyyy", "01.09.2024"},
        {45536, "d.m.yy", "1.9.24"},
        {45536.75, "dd.mm.yyyy h:mm", "01.09.2024 18:00"},
        {0.5208449074, "hh:mm:ss", "12:30:01"},
        {60, "dd.mm.yyyy", "29.02.1900"},
        {61, "dd.mm.yyyy", "01.03.1900"},
        {1, "dd.mm.yyyy", "01.01.1900"},
        {0, "dd.mm.yyyy", std::nullopt},
        {-1, "dd.mm.yyyy", std::nullopt},
        {45536.999999, "dd.mm.yyyy", "02.09.2024"},
        // what cannot be shown exactly here
        {45536, "dd mmm yyyy", std::nullopt},
        {45536, "dddd", std::nullopt},
        {0.5, "# ?/?", std::nullopt},
        {5, "[>3]0;0", std::nullopt},
        {1.5, "[h]:mm", std::nullopt},
        {5, "_-* #,##0_-", std::nullopt},
        {5, "m/d/yyyy", std::nullopt},
        {5, "h:mm AM/PM", std::nullopt},
        {45536, "[$-F800]dddd, mmmm dd, yyyy", std::nullopt},
        {5, "0\"", std::nullopt},
        {1e300 * 1e10, "0", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " as " + c.code);
        EXPECT_EQ(showNumber(c.value, c.code), c.shown);
    }
    EXPECT_EQ(showNumber(0, "dd.mm.yyyy", DateSystem::From1904), "01.01.1904");
    EXPECT_EQ(showNumber(44074, "dd.mm.yyyy", DateSystem::From1904), "01.09.2024");
}

TEST(NumberFormat, BuiltInFormatsAreThoseOfARussianExcel)
{
    EXPECT_EQ(builtInFormatCode(0), "General");
    EXPECT_EQ(builtInFormatCode(10), "0.00%");
    EXPECT_EQ(builtInFormatCode(14), "dd.mm.yyyy");
    EXPECT_EQ(builtInFormatCode(5), std::nullopt); // a currency of the program's language
    EXPECT_EQ(builtInFormatCode(15), std::nullopt); // a month by name
}

TEST(NumberFormat, IsoDatesBecomeSerialNumbers)
{
    EXPECT_EQ(serialOfIsoDate("2024-09-01"), 45536);
    EXPECT_EQ(serialOfIsoDate("1900-01-01"), 1);
    EXPECT_EQ(serialOfIsoDate("1900-03-01"), 61);
    EXPECT_EQ(serialOfIsoDate("2024-09-01T18:00:00"), 45536.75);
    EXPECT_EQ(serialOfIsoDate("2024-09-01", DateSystem::From1904), 44074);
    EXPECT_EQ(serialOfIsoDate("2024-04-31"), std::nullopt);
    EXPECT_EQ(serialOfIsoDate("вчера"), std::nullopt);
}

} // namespace
} // namespace banktable
