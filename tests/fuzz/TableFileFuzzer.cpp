// Feeds arbitrary bytes to the table reader as a file of each kind of name,
// and checks what must hold for any input: a refusal says why in words, and
// a bank read survives the trips to a table and to bank records unchanged.
// An input that begins with "#parts" is unpacked into a zip container first,
// so mutations reach the XML inside instead of breaking a checksum.
#include "BankTable.h"
#include "Cp1251.h"
#include "QuestionRecord.h"
#include "StoredZip.h"
#include "TableFile.h"
#include "Utf8.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <fcntl.h>
#include <sys/stat.h>
#include <string>
#include <string_view>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// Turns each fuzzer input into a file, reads it as a table and aborts when a rule is broken, which
// the fuzzer records as a crash along with the input. The entry point takes the bytes as they are
// or through unpackParts, writes them below folder() and passes the result of readTableFile to
// checkRead. A refusal is checked for its messages. An accepted bank has its texts checked, then
// goes through the record codec and through a written table, and must come back equal.
void check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

// "#parts\n#part NAME\nCONTENT\n#part NAME\nCONTENT..." -> the zip of those members.
std::string unpackParts(std::string_view input)
{
    // The leading newline means a marker counts only at the start of a line. The newline after
    // "#parts" serves as the first one, and anything between "#parts" and the first marker is
    // dropped.
    constexpr std::string_view kSeparator = "\n#part ";
    std::vector<std::pair<std::string, std::string>> members;
    std::size_t pos = input.find(kSeparator);
    while (pos != std::string_view::npos) {
        const std::size_t nameStart = pos + kSeparator.size();
        // find() gives npos when no newline follows; the limit then makes the rest of the input
        // the name.
        const std::size_t nameEnd = std::min(input.find('\n', nameStart), input.size());
        // The search starts at the newline that ends the name, because that newline may already
        // begin the next marker. In that case the member is empty: contentEnd equals nameEnd and
        // lies one before contentStart, and the inner min() below keeps the length at 0 instead of
        // wrapping round.
        const std::size_t next = input.find(kSeparator, nameEnd);
        // For "#parts\n#part a\nX" pos is 6, the name starts at 13 and ends at 14, and the content
        // is the "X" at 15.
        const std::size_t contentStart = std::min(nameEnd + 1, input.size());
        const std::size_t contentEnd = next == std::string_view::npos ? input.size() : next;
        members.emplace_back(std::string(input.substr(nameStart, nameEnd - nameStart)),
                             std::string(input.substr(contentStart, contentEnd - std::min(contentStart, contentEnd))));
        pos = next;
    }
    return storedzip::zip(members);
}

std::string folder()
{
    // The static makes the folder once per process, and the process id in its name keeps parallel
    // fuzzer processes out of each other's files.
    static const std::string path = [] {
        std::string name = "/dev/shm/tablefuzz-" + std::to_string(::getpid());
        ::mkdir(name.c_str(), 0700);
        return name;
    }();
    return path;
}

void writeFile(const std::string& path, const std::string& bytes)
{
    // The same few names are used again and again, so O_TRUNC is needed to keep the tail of an
    // earlier, longer file out of this one.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    check(fd >= 0, "open the input file");
    std::size_t written = 0;
    while (written < bytes.size()) {
        // write() may take fewer bytes than asked, so the loop goes on from where it stopped.
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        check(n > 0, "write the input file");
        written += static_cast<std::size_t>(n);
    }
    ::close(fd);
}

// Whether a message holds a C++ library's words ("std::bad_alloc") rather
// than ours. What the message quotes of the table («…», whatever it holds,
// closing quotes included) is the teacher's text, not the library's.
bool looksLikeALibraryMessage(const std::string& message)
{
    const std::size_t open = message.find("«");
    const std::size_t close = message.rfind("»");
    std::string ours = message;
    if (open != std::string::npos && close != std::string::npos && close > open)
        ours = message.substr(0, open) + message.substr(close);
    return ours.find("std::") != std::string::npos;
}

bool isControl(char32_t c)
{
    // Tab and the two line-end characters are let through; 0x7F to 0x9F count as controls, while
    // 0xA0, the no-break space, does not.
    return (c < 0x20 && c != U'\t' && c != U'\n' && c != U'\r') || (c >= 0x7F && c < 0xA0);
}

void checkText(const std::string& text)
{
    check(qb::isUtf8(text), "a bank text is not UTF-8");
    // Only spaces count as blank here.
    check(text.find_first_not_of(' ') != std::string::npos, "a blank bank text");
    check(qb::fitsCp1251(text), "a bank text does not fit the code page");
    check(qb::encodeCp1251(text).size() <= qb::kTextCapacity, "a bank text longer than its field");
    qb::Utf8Reader reader(text);
    while (!reader.atEnd()) {
        const auto c = reader.next();
        check(c && !isControl(*c), "a control character in a bank text");
    }
}

void checkRead(const banktable::TableFileRead& read)
{
    if (!read.ok()) {
        check(!read.failure.empty() || !read.table.problems.empty(), "refused without a reason");
        for (const auto& problem : read.table.problems) {
            check(!problem.message.empty() && qb::isUtf8(problem.message), "a message that is empty or not UTF-8");
            check(!looksLikeALibraryMessage(problem.message), "a message of the library, not ours");
        }
        check(!looksLikeALibraryMessage(read.failure), "a failure of the library, not ours");
        return;
    }
    const qb::QuestionBank& bank = read.table.bank;
    for (int n = 1; n <= qb::kQuestionCount; ++n) {
        const qb::Question& q = bank[n];
        for (const std::string* text : {&q.QuestionText, &q.Variant1, &q.Variant2, &q.Variant3})
            checkText(*text);
        check(q.RightVariant >= 1 && q.RightVariant <= 3, "a right variant other than 1..3");
        check(qb::decodeRecord(qb::encodeRecord(q)) == q, "a question changed on its way to the bank file");
    }
    const banktable::ParsedTable back = banktable::parseBankTable(banktable::formatBankTable(bank));
    check(back.ok(), "the table written of a bank read is refused");
    check(back.bank == bank, "the table written of a bank read gives another bank");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string bytes = input.starts_with("#parts") ? unpackParts(input) : std::string(input);
    // The reader goes by content; the name is a file's as teachers keep them.
    static const char* const kNames[] = {"t.csv", "t.tsv", "t.txt", "t.xlsx", "t.ods", "t.xls", "t"};
    // The name depends on the input's length alone, so a replayed input gets the same one: 15
    // bytes give 15 % 7 = 1, "t.tsv".
    const std::string path = folder() + "/" + kNames[size % std::size(kNames)];
    writeFile(path, bytes);
    checkRead(banktable::readTableFile(path));
    ::unlink(path.c_str());
    return 0;
}
