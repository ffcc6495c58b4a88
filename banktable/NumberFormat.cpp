// Shows spreadsheet numbers, percentages and dates through their number format codes, as a Russian spreadsheet does.
#include "NumberFormat.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <tuple>
#include <vector>

namespace banktable {
namespace {

// What a Russian spreadsheet puts between thousands and before the fraction.
constexpr const char* kThousands = "\u00A0";
// A single char, so that it can be joined to a std::string with +.
constexpr char kDecimalComma = ',';
// Characters of a column of standard width, where "General" shows a number whole.
constexpr std::size_t kGeneralWidth = 11;
// 31.12.9999, the last day a spreadsheet shows.
constexpr double kLastSerial = 2958465;

// A number as the decimal digits a spreadsheet keeps: 15 significant ones,
// value = 0.d1d2d3... * 10^point.
struct Decimal {
    // Read by general() alone; showPlainNumber takes the sign from its own minus argument.
    bool negative = false;
    std::string digits; // no trailing zeros; empty for zero
    // May be negative or beyond the last digit: 1234.5 is "12345" with point 4, 0.05 is "5" with
    // point -1, and 1200 is "12" with point 4.
    int point = 0;
};

// Needs a finite value, since the text of an infinity has no exponent to parse; showNumber turns
// such values away first.
Decimal toDecimal(double value)
{
    Decimal d;
    d.negative = value < 0;
    // Zero of either sign leaves with no digits, which is how the functions below recognise it.
    if (value == 0)
        return d;
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
    const std::string text = buffer; // d.dddddddddddddde[+-]xx
    const auto e = text.find('e');
    // The second character is skipped whatever it is, so a C locale that writes a comma there does
    // no harm. 1234.5 is printed as "1.23450000000000e+03" and gives the digits "123450000000000".
    d.digits = text.substr(0, 1) + text.substr(2, e - 2);
    // One more than the printed exponent, because the digits are read as 0.d1d2... and not as
    // d1.d2...: e+03 gives 4.
    d.point = std::stoi(text.substr(e + 1)) + 1;
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

// The digits of d rounded half away from zero to `decimals` places after
// the point: whole part (no leading zeros, "" for zero) and exactly
// `decimals` digits of fraction.
std::pair<std::string, std::string> rounded(const Decimal& d, int decimals)
{
    // 2.675 to 2 places has digits "2675" and point 1, so 3 digits are kept: "267", and the next
    // one, '5', makes it "268", that is 2 and 68. Working on the 15 decimal digits matters here,
    // as the binary value lies slightly below 2.675. A negative count means the value is below a
    // tenth of the last place, so n stays empty and becomes zero.
    const int wholeDigits = d.point + decimals; // digits of d * 10^decimals before its point
    std::string n;
    if (wholeDigits >= 0) {
        n = d.digits.substr(0, static_cast<std::size_t>(std::min<int>(wholeDigits, static_cast<int>(d.digits.size()))));
        // Digits that were trimmed or lie past the 15 kept come back as zeros.
        n.resize(static_cast<std::size_t>(wholeDigits), '0');
        const std::size_t next = static_cast<std::size_t>(wholeDigits);
        if (next < d.digits.size() && d.digits[next] >= '5') {
            // The carry runs left over the nines: 9.99 to 1 place keeps "99", turns it into "00"
            // and gets a '1' in front, "100", read as 10 and 0. With nothing kept, as for 0.05 to
            // 1 place, i starts at -1 and the '1' is the whole result.
            int i = static_cast<int>(n.size()) - 1;
            for (; i >= 0 && n[static_cast<std::size_t>(i)] == '9'; --i)
                n[static_cast<std::size_t>(i)] = '0';
            if (i < 0)
                n.insert(n.begin(), '1');
            else
                ++n[static_cast<std::size_t>(i)];
        }
    }
    // Leaves at least one digit before the fraction, so that the subtraction in the next step
    // cannot go below zero: "1" to 1 place becomes "01".
    if (n.size() < static_cast<std::size_t>(decimals) + 1)
        n.insert(0, static_cast<std::size_t>(decimals) + 1 - n.size(), '0');
    std::string whole = n.substr(0, n.size() - static_cast<std::size_t>(decimals));
    const std::string fraction = n.substr(whole.size());
    // A whole part of zero becomes empty, so that the placeholders of the format decide whether a
    // 0 is shown: "0.00" shows one and "#.00" does not.
    const auto first = whole.find_first_not_of('0');
    whole = first == std::string::npos ? std::string() : whole.substr(first);
    return {whole, fraction};
}

// Counts from the right: a separator goes before a digit when the digits left, itself included,
// are a multiple of three, so 1234567 is split as 1, 234, 567. Expects digits without a sign or
// spaces.
std::string grouped(const std::string& digits)
{
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += kThousands;
        out += digits[i];
    }
    return out;
}

// "General": the shortest text of the 15 digits kept, if a standard column shows it whole.
std::optional<std::string> general(const Decimal& d)
{
    if (d.digits.empty())
        return "0";
    std::string out = d.negative ? "-" : "";
    if (d.point > 0) {
        std::string whole = d.digits.substr(0, std::min<std::size_t>(static_cast<std::size_t>(d.point), d.digits.size()));
        // Puts back the zeros that toDecimal trimmed: "12" with point 4 becomes "1200".
        whole.resize(static_cast<std::size_t>(d.point), '0');
        out += whole;
        if (d.digits.size() > static_cast<std::size_t>(d.point))
            out += kDecimalComma + d.digits.substr(static_cast<std::size_t>(d.point));
    } else {
        out += std::string("0") + kDecimalComma + std::string(static_cast<std::size_t>(-d.point), '0') + d.digits;
    }
    // Sign, digits and comma are one byte each, so bytes can be compared with characters.
    // 12345678.25 takes 11 and passes; a third, with its 15 digits, takes 17 and gives nothing.
    if (out.size() > kGeneralWidth)
        return std::nullopt; // rounded or written with an exponent, as wide as the column is
    return out;
}

// Point covers both '.' and ',', told apart by the token's text. Text is '@', which showSection
// treats like General for a number.
enum class Kind { Literal, Digit, Point, Percent, Exponent, General, Text, Date };

// General and Text tokens carry no text; Date tokens have at least one letter, so showDate may
// read text[0].
struct Token {
    Kind kind;
    std::string text; // the literal; the placeholder ('0', '#', '?'); the date code ("dd", "yyyy", "E+")
};

// Splits a format code into its sections at ';' outside quotes and brackets.
std::vector<std::string> sections(std::string_view code)
{
    // Starts with one section, so the result is never empty, and "0;;" gives three, the last two
    // empty. Quotes, brackets and backslashes stay in the text for tokens() to interpret.
    std::vector<std::string> out(1);
    bool quoted = false;
    bool bracket = false;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        // An escaped character is copied together with its backslash, so that "\;" does not split
        // the code and an escaped quote does not open a quotation. Inside quotes a backslash is an
        // ordinary character, as it is in tokens().
        if (!quoted && !bracket && c == '\\' && i + 1 < code.size()) {
            out.back() += code.substr(i, 2);
            ++i;
            continue;
        }
        if (c == '"' && !bracket)
            quoted = !quoted;
        else if (c == '[' && !quoted)
            bracket = true;
        else if (c == ']' && !quoted)
            bracket = false;
        if (c == ';' && !quoted && !bracket) {
            out.emplace_back();
            continue;
        }
        out.back() += c;
    }
    return out;
}

bool isDateLetter(char c)
{
    // The cast to unsigned char is needed because bytes of UTF-8 letters may be negative as char,
    // which tolower does not accept.
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return c == 'y' || c == 'm' || c == 'd' || c == 'h' || c == 's';
}

// The tokens of one section; nothing for a code that cannot be shown exactly.
std::optional<std::vector<Token>> tokens(const std::string& section)
{
    std::vector<Token> out;
    // Joins neighbouring literals into one token, so a run of plain characters reaches the show
    // functions as a single piece.
    const auto literal = [&](std::string text) {
        if (!out.empty() && out.back().kind == Kind::Literal)
            out.back().text += text;
        else
            out.push_back(Token{Kind::Literal, std::move(text)});
    };
    for (std::size_t i = 0; i < section.size(); ++i) {
        const char c = section[i];
        const auto lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (c == '"') {
            const auto end = section.find('"', i + 1);
            if (end == std::string::npos)
                return std::nullopt;
            literal(section.substr(i + 1, end - i - 1));
            i = end;
        } else if (c == '\\' && i + 1 < section.size()) {
            std::size_t length = 1;
            // Bytes of the form 10xxxxxx continue a UTF-8 character; taking them along keeps an
            // escaped letter of several bytes in one piece.
            while (i + 1 + length < section.size() && (static_cast<unsigned char>(section[i + 1 + length]) & 0xC0) == 0x80)
                ++length; // a whole character
            literal(section.substr(i + 1, length));
            i += length;
        } else if (c == '_' && i + 1 < section.size()) {
            literal(" "); // room as wide as the next character
            // Steps over the character that only gives the width, continuation bytes included, and
            // stops on its last byte; the loop's own ++i then moves on.
            while (i + 2 < section.size() && (static_cast<unsigned char>(section[i + 2]) & 0xC0) == 0x80)
                ++i;
            ++i;
        } else if (c == '[') {
            const auto end = section.find(']', i);
            if (end == std::string::npos)
                return std::nullopt;
            const std::string inside = section.substr(i + 1, end - i - 1);
            std::string lowered;
            for (const char k : inside)
                lowered += static_cast<char>(std::tolower(static_cast<unsigned char>(k)));
            static const char* const colours[] = {"black", "blue", "cyan", "green", "magenta", "red", "white", "yellow"};
            // A colour changes nothing in the text, so "[Red]" and "[Color10]" are accepted and
            // leave no token.
            bool colour = lowered.starts_with("color");
            for (const char* name : colours)
                colour = colour || lowered == name;
            if (inside.starts_with("$")) {
                // "[$€-407]" has the symbol "€", which is shown, and the locale "407"; "[$-407]"
                // has an empty symbol and adds nothing; "[$USD]" has no locale.
                const std::string symbol = inside.substr(1, inside.find('-') == std::string::npos
                                                                ? std::string::npos
                                                                : inside.find('-') - 1);
                const std::string locale = inside.find('-') == std::string::npos ? "" : inside.substr(inside.find('-') + 1);
                if (locale.find("F800") != std::string::npos || locale.find("F400") != std::string::npos
                    || locale.find("f800") != std::string::npos || locale.find("f400") != std::string::npos)
                    return std::nullopt; // the system's own long date or time
                if (!symbol.empty())
                    literal(symbol);
            } else if (!colour) {
                return std::nullopt; // a condition, elapsed time, another calendar
            }
            i = end;
        } else if (c == '0' || c == '#' || c == '?') {
            out.push_back(Token{Kind::Digit, std::string(1, c)});
        } else if (c == '.') {
            out.push_back(Token{Kind::Point, "."});
        } else if (c == ',') {
            out.push_back(Token{Kind::Point, ","}); // grouping or scaling, told apart below
        } else if (c == '%') {
            out.push_back(Token{Kind::Percent, "%"});
        } else if (lower == 'e' && i + 1 < section.size() && (section[i + 1] == '+' || section[i + 1] == '-')) {
            out.push_back(Token{Kind::Exponent, std::string("E") + section[i + 1]});
            ++i;
        } else if (section.compare(i, 7, "General") == 0 || section.compare(i, 7, "general") == 0
                   || section.compare(i, 7, "GENERAL") == 0) {
            out.push_back(Token{Kind::General, {}});
            // Six here and one from the loop pass over the seven letters of the word.
            i += 6;
        } else if (c == '@') {
            out.push_back(Token{Kind::Text, {}});
        } else if (isDateLetter(c)) {
            std::size_t run = 1;
            while (i + run < section.size() && std::tolower(static_cast<unsigned char>(section[i + run])) == lower)
                ++run;
            // Stored in lower case, so "MM" and "mm" are the same token; whether it means months
            // or minutes is settled in showDate, which sees the neighbouring tokens.
            out.push_back(Token{Kind::Date, std::string(run, lower)});
            i += run - 1;
        } else if (c == '*' || c == '/' || std::isalpha(static_cast<unsigned char>(c))) {
            return std::nullopt; // filling, fractions or the date separator, AM/PM, eras, unknown codes
        } else {
            std::size_t length = 1;
            while (i + length < section.size() && (static_cast<unsigned char>(section[i + length]) & 0xC0) == 0x80)
                ++length;
            literal(section.substr(i, length)); // a sign, a bracket, a space, a letter of another alphabet
            i += length - 1;
        }
    }
    return out;
}

// The day is 0 for serials below 1 in the 1900 system, a date that showDate sets itself.
struct CivilDate {
    int year;
    int month;
    int day;
};

// Days since 1970-01-01 to a date of the Gregorian calendar.
CivilDate civilFromDays(long long z)
{
    // Moves day 0 to 1 March of year 0. Years that begin in March have the leap day at their end,
    // so month lengths no longer depend on the year. 146097 days make one 400-year cycle.
    z += 719468;
    // Division in C++ rounds towards zero; the adjustment makes it round down, so that doe stays
    // within 0 to 146096 for days before the starting point too.
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months counted from March, 0 to 11. For 1970-01-01 doy is 306, which gives mp 10, day 1 and
    // month 1.
    const long long mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February close the year that began in March, so they belong to the next calendar
    // year.
    return CivilDate{static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0)), month, day};
}

// The inverse of civilFromDays. A day past the end of its month runs on into the next one: 31
// April gives the number of 1 May, which serialOfIsoDate relies on to find such dates.
long long daysFromCivil(int year, int month, int day)
{
    year -= month <= 2 ? 1 : 0;
    const long long era = (year >= 0 ? year : year - 399) / 400;
    const long long yoe = year - era * 400;
    const long long doy = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

constexpr long long kDays1899_12_30 = -25569; // 1899-12-30 since 1970-01-01
constexpr long long kDays1904_01_01 = -24107;

std::string twoDigits(int n)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", n);
    return buffer;
}

std::optional<std::string> showDate(double serial, const std::vector<Token>& parts, DateSystem dates)
{
    // Written as a negated comparison so that a NaN is refused as well.
    if (!(serial >= 0) || serial > kLastSerial)
        return std::nullopt; // shown as #### by the spreadsheet
    // Rounding to whole seconds comes before the split into day and time, so that a carry reaches
    // the day: 0.999999 is 86399.9 seconds, becomes 86400, and shows as midnight of the next day
    // rather than 24:00:00.
    long long seconds = std::llround(serial * 86400.0);
    long long days = seconds / 86400;
    seconds %= 86400;
    CivilDate date{1900, 1, 0};
    if (dates == DateSystem::From1904) {
        date = civilFromDays(kDays1904_01_01 + days);
    } else if (days == 60) {
        date = CivilDate{1900, 2, 29}; // the day the spreadsheets count and the calendar has not
    } else if (days > 0) {
        // The base of 30 December 1899 fits the days after the extra 29 February; those before it
        // need one more. Serial 1 is 1 January 1900, 59 is 28 February and 61 is 1 March.
        date = civilFromDays(kDays1899_12_30 + days + (days < 60 ? 1 : 0));
    }
    // A format with times alone, such as "h:mm", can still show 0.5 as 12:00 although its date has
    // day 0. An 'm' is not tested, since it may stand for minutes.
    const bool needsDay = [&] {
        for (const Token& t : parts) {
            if (t.kind == Kind::Date && (t.text[0] == 'd' || t.text[0] == 'y'))
                return true;
        }
        return false;
    }();
    if (needsDay && date.day == 0)
        return std::nullopt; // "00.01.1900"
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Token& t = parts[i];
        if (t.kind == Kind::Literal) {
            out += t.text;
            continue;
        }
        // The dots of "dd.mm.yyyy" arrive as Point tokens; here they are plain separators and do
        // not become decimal commas.
        if (t.kind == Kind::Point) {
            if (i + 1 < parts.size() && parts[i + 1].kind == Kind::Digit)
                return std::nullopt; // fractions of a second
            out += t.text == "." ? "." : ",";
            continue;
        }
        if (t.kind != Kind::Date)
            return std::nullopt;
        const char code = t.text[0];
        const std::size_t run = t.text.size();
        // m after an hour or before a second is minutes
        bool minutes = false;
        if (code == 'm') {
            // Only the nearest date token on either side counts, literals and points being passed
            // over. In "dd.mm.yyyy h:mm" the first "mm" stands between d and y and is the month;
            // the second follows h and is minutes.
            for (std::size_t j = i; j-- > 0;) {
                if (parts[j].kind == Kind::Date) {
                    minutes = parts[j].text[0] == 'h';
                    break;
                }
            }
            for (std::size_t j = i + 1; !minutes && j < parts.size(); ++j) {
                if (parts[j].kind == Kind::Date) {
                    minutes = parts[j].text[0] == 's';
                    break;
                }
            }
        }
        int value = 0;
        if (code == 'y') {
            if (run > 4)
                return std::nullopt;
            // One or two letters give the last two digits of the year, three or four the whole of
            // it.
            out += run <= 2 ? twoDigits(date.year % 100) : std::to_string(date.year);
            continue;
        }
        if (code == 'd' && run <= 2)
            value = date.day;
        else if (code == 'm' && minutes && run <= 2)
            value = static_cast<int>(seconds / 60 % 60);
        else if (code == 'm' && run <= 2)
            value = date.month;
        else if (code == 'h' && run <= 2)
            value = static_cast<int>(seconds / 3600);
        else if (code == 's' && run <= 2)
            value = static_cast<int>(seconds % 60);
        else
            return std::nullopt; // names of months and days
        out += run == 2 ? twoDigits(value) : std::to_string(value);
    }
    return out;
}

// Expects at least one Digit token, which showSection has checked, and works on its own copy of d,
// whose point is moved by percent signs and scaling commas before anything is rounded.
std::optional<std::string> showPlainNumber(Decimal d, const std::vector<Token>& parts, bool minus)
{
    // The number's block: its placeholders, point, grouping, scaling, exponent.
    std::size_t first = parts.size();
    std::size_t last = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].kind == Kind::Digit || parts[i].kind == Kind::Point || parts[i].kind == Kind::Exponent) {
            first = std::min(first, i);
            last = i;
        }
    }
    std::string before;
    std::string after;
    std::string wholeCode;
    std::string fractionCode;
    std::string exponentCode;
    std::string exponentSign;
    bool grouping = false;
    bool point = false;
    int scale = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Token& t = parts[i];
        if (t.kind == Kind::Percent) {
            // Multiplies by 100 in decimal, without a new binary error: 0.256 has point 0, then 2,
            // and "0.0%" shows 25,6%. Zero has no digits to shift.
            d.point += d.digits.empty() ? 0 : 2;
            (i < first ? before : after) += "%";
            continue;
        }
        if (t.kind == Kind::General || t.kind == Kind::Text)
            return std::nullopt; // beside placeholders, not a format a program writes
        if (i < first || i > last) {
            if (t.kind != Kind::Literal)
                return std::nullopt;
            (i < first ? before : after) += t.text;
            continue;
        }
        if (t.kind == Kind::Literal)
            return std::nullopt; // text between the digits
        if (t.kind == Kind::Exponent) {
            if (!exponentSign.empty())
                return std::nullopt;
            exponentSign = t.text.substr(1);
        } else if (t.kind == Kind::Point && t.text == ".") {
            if (point || !exponentSign.empty())
                return std::nullopt;
            point = true;
        } else if (t.kind == Kind::Point) { // a comma
            // A comma between whole-part placeholders asks for grouping, as in "#,##0"; one with
            // no placeholder after it divides by a thousand, as in "0.0,,". A comma before a digit
            // anywhere else is refused.
            const bool digitFollows = i + 1 <= last && parts[i + 1].kind == Kind::Digit;
            if (!point && exponentSign.empty() && digitFollows && !wholeCode.empty())
                grouping = true;
            else if (!digitFollows)
                ++scale;
            else
                return std::nullopt;
        } else if (!exponentSign.empty()) {
            exponentCode += t.text;
        } else if (point) {
            fractionCode += t.text;
        } else {
            wholeCode += t.text;
        }
    }
    if (!d.digits.empty())
        d.point -= 3 * scale;
    const int decimals = static_cast<int>(fractionCode.size());
    std::string whole;
    std::string fraction;
    std::string exponent;
    if (!exponentSign.empty()) {
        if (wholeCode.size() != 1 || exponentCode.empty() || exponentCode.find_first_not_of('0') != std::string::npos)
            return std::nullopt; // engineering notation, exponents that drop digits
        // The mantissa has one digit before the point, hence point - 1: 12345 has point 5 and
        // "0.00E+00" shows 1,23E+04.
        int power = d.digits.empty() ? 0 : d.point - 1;
        Decimal mantissa = d;
        mantissa.point = d.digits.empty() ? 0 : 1;
        auto [w, f] = rounded(mantissa, decimals);
        if (w.size() > 1) { // 9.99 rounded up to 10.0
            ++power;
            // Rounding a tenth of the mantissa again gives 1 and zeros, because its leading digits
            // are nines.
            mantissa.point = 0;
            std::tie(w, f) = rounded(mantissa, decimals);
        }
        whole = w;
        fraction = f;
        std::string digits = std::to_string(power < 0 ? -power : power);
        if (digits.size() < exponentCode.size())
            digits.insert(0, exponentCode.size() - digits.size(), '0');
        // "E+" writes a sign for either direction, "E-" for negative powers alone.
        exponent = std::string("E") + (power < 0 ? "-" : exponentSign == "+" ? "+" : "") + digits;
    } else {
        std::tie(whole, fraction) = rounded(d, decimals);
    }
    // Placeholders the digits do not fill: '0' shows a zero, '?' a space, '#' nothing.
    std::string shownWhole = whole;
    std::string padding;
    // Visits the leading placeholders that have no digit: 7 in "000" gets two zeros and becomes
    // 007. Zeros go directly before the number's own digits, while the spaces for '?' are gathered
    // apart and end up left of them.
    for (std::size_t i = 0; i + whole.size() < wholeCode.size(); ++i) {
        const char code = wholeCode[i];
        if (code == '0')
            shownWhole.insert(shownWhole.end() - static_cast<std::ptrdiff_t>(whole.size()), '0');
        else if (code == '?')
            padding += ' ';
    }
    // Grouping follows the filling, so the added zeros are grouped too: 5 in "0,000" gets a
    // separator after its first zero.
    if (grouping)
        shownWhole = grouped(shownWhole);
    std::string shownFraction = fraction;
    // Goes from the right and stops at the first digit that is not zero or whose placeholder is
    // '0': 1.5 in "0.0##" has the fraction "500" and ends as 1,5.
    for (std::size_t i = fractionCode.size(); i-- > 0;) {
        if (shownFraction[i] != '0' || fractionCode[i] == '0')
            break;
        if (fractionCode[i] == '#')
            shownFraction.erase(i, 1);
        else
            shownFraction[i] = ' ';
    }
    std::string out = (minus ? "-" : "") + before + padding + shownWhole;
    // The comma depends on the format and not on the digits left, so 5 in "0.##" is shown as "5,".
    if (point)
        out += kDecimalComma + shownFraction;
    return out + exponent + after;
}

// Takes the magnitude in value; minus tells whether a '-' must be added, which is not so for a
// section that writes its own sign.
std::optional<std::string> showSection(double value, const std::string& section, bool minus, DateSystem dates)
{
    const auto parts = tokens(section);
    if (!parts)
        return std::nullopt;
    bool date = false;
    bool generalToken = false;
    bool digits = false;
    for (const Token& t : *parts) {
        date = date || t.kind == Kind::Date;
        generalToken = generalToken || t.kind == Kind::General || t.kind == Kind::Text;
        digits = digits || t.kind == Kind::Digit;
    }
    if (date) {
        // A date below zero, or placeholders or General mixed with date letters, has no exact text
        // here.
        if (minus || digits || generalToken)
            return std::nullopt;
        return showDate(value, *parts, dates);
    }
    if (generalToken && !digits) {
        std::string out;
        Decimal d = toDecimal(value);
        // toDecimal saw only the magnitude, so the sign has to be put back for general().
        d.negative = minus;
        for (const Token& t : *parts) {
            if (t.kind == Kind::General || t.kind == Kind::Text) {
                const auto text = general(d);
                if (!text)
                    return std::nullopt;
                out += *text;
            } else if (t.kind == Kind::Literal) {
                out += t.text;
            } else {
                return std::nullopt;
            }
        }
        return out;
    }
    Decimal d = toDecimal(value);
    d.negative = false;
    // The value plays no part in such a section: quoted words are shown as they are, and an empty
    // section, as in "0;;", gives an empty text rather than nothing.
    if (!digits) { // literals only
        std::string out;
        for (const Token& t : *parts) {
            if (t.kind != Kind::Literal)
                return std::nullopt;
            out += t.text;
        }
        return out;
    }
    return showPlainNumber(d, *parts, minus);
}

} // namespace

std::optional<std::string> showNumber(double value, std::string_view formatCode, DateSystem dates)
{
    if (!std::isfinite(value))
        return std::nullopt;
    if (formatCode.empty() || formatCode == "General")
        return general(toDecimal(value));
    std::vector<std::string> parts = sections(formatCode);
    if (parts.size() > 4)
        return std::nullopt;
    // After this at most three sections remain, for positive, negative and zero values, and the
    // choice below depends on their number.
    if (parts.size() == 4)
        parts.pop_back(); // for texts
    // A lone section serves both signs, so the minus is added for it.
    if (parts.size() == 1)
        return showSection(std::fabs(value), parts[0], value < 0, dates);
    // The second section brings its own marks for negatives: -5 in "0;(0)" is shown as (5).
    if (value < 0)
        return showSection(-value, parts[1], false, dates);
    // With two sections zero takes the first one.
    if (value == 0 && parts.size() == 3)
        return showSection(value, parts[2], false, dates);
    return showSection(value, parts[0], false, dates);
}

std::optional<std::string> builtInFormatCode(int id)
{
    switch (id) {
    case 0: return "General";
    case 1: return "0";
    case 2: return "0.00";
    case 3: return "#,##0";
    case 4: return "#,##0.00";
    case 9: return "0%";
    case 10: return "0.00%";
    case 11: return "0.00E+00";
    case 14: return "dd.mm.yyyy";
    case 20: return "h:mm";
    case 21: return "h:mm:ss";
    case 22: return "dd.mm.yyyy h:mm";
    case 45: return "mm:ss";
    case 49: return "@";
    default: return std::nullopt;
    }
}

std::optional<double> serialOfIsoDate(std::string_view iso, DateSystem dates)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    const std::string text(iso);
    char rest = 0;
    // The last %c catches text after the seconds and makes the count 7, so "2024-09-01T08:30:00Z"
    // is refused. Three fields are accepted only for a text of exactly 10 characters, and a time
    // without seconds gives 5 and is refused.
    const int got = std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &year, &month, &day, &hour, &minute, &second, &rest);
    if (!(got == 3 && text.size() == 10) && got != 6)
        return std::nullopt;
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    const long long days = daysFromCivil(year, month, day);
    // Converting back shows whether the day exists in its month, leap years included, without a
    // table of month lengths.
    const auto back = civilFromDays(days);
    if (back.day != day)
        return std::nullopt; // 31 April
    double serial = 0;
    if (dates == DateSystem::From1904) {
        serial = static_cast<double>(days - kDays1904_01_01);
    } else {
        serial = static_cast<double>(days - kDays1899_12_30);
        // Mirrors the shift in showDate: 28 February 1900 comes out as 60 and is lowered to 59,
        // while 1 March stays 61.
        if (serial < 61)
            serial -= 1; // before the 29 February of 1900 that the spreadsheets count
    }
    if (serial < 0)
        return std::nullopt;
    // "2024-09-01T08:30:00" gives 45536 plus 30600 / 86400, about 45536.354.
    return serial + (hour * 3600 + minute * 60 + second) / 86400.0;
}

} // namespace banktable
