// Feeds arbitrary bytes to the bank file reader (through a file in memory),
// to the record decoder and to the text codec, and checks what must hold for
// any input.
#include "BankContent.h"
#include "BankFile.h"
#include "Cp1251.h"
#include "FileError.h"
#include "QuestionRecord.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <unistd.h>

namespace {

void check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

// The whole file as the reader sees it; memfd keeps the disk out of it.
void checkReader(const std::uint8_t* data, std::size_t size)
{
    const int fd = ::memfd_create("bank.sb", MFD_CLOEXEC);
    check(fd >= 0, "memfd_create");
    std::size_t written = 0;
    while (written < size) {
        const ssize_t n = ::write(fd, data + written, size - written);
        check(n > 0, "write to memfd");
        written += static_cast<std::size_t>(n);
    }
    const std::string path = "/proc/self/fd/" + std::to_string(fd);

    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        const qb::QuestionBank bank = qb::readBankFile(path);
        check(size >= qb::kFileSize, "a short file loaded");
        check(!qb::lookForNonBank(bytes), "a file that is no bank loaded");
        for (int n = 1; n <= qb::kQuestionCount; ++n) {
            const std::span<const std::uint8_t, qb::kRecordSize> record(
                data + static_cast<std::size_t>(n - 1) * qb::kRecordSize, qb::kRecordSize);
            check(bank[n] == qb::decodeRecord(record), "record loaded out of place");
        }
    } catch (const qb::NotABankFile& error) {
        check(qb::lookForNonBank(bytes).has_value(), "a bank refused as no bank");
    } catch (const qb::FileError& error) {
        check(size < qb::kFileSize, "a whole file failed to load");
        check(error.code() == qb::FileError::ReadBeyondEnd, "short file gave another error");
    }
    ::close(fd);
}

void checkRecord(const std::uint8_t* data, std::size_t size)
{
    if (size < qb::kRecordSize)
        return;
    const std::span<const std::uint8_t, qb::kRecordSize> raw(data, qb::kRecordSize);
    const qb::Question first = qb::decodeRecord(raw);
    for (const std::string* text : {&first.QuestionText, &first.Variant1, &first.Variant2, &first.Variant3})
        check(qb::encodeCp1251(*text).size() <= qb::kTextCapacity, "text longer than its field");

    // One trip through the codec may turn bytes without a character into
    // '?'; after that, writing and reading change nothing.
    const qb::QuestionRecord once = qb::encodeRecord(first);
    const qb::Question second = qb::decodeRecord(once);
    check(qb::encodeRecord(second) == once, "record not stable after one round trip");
    check(second.RightVariant == first.RightVariant, "right variant changed");
    for (std::size_t i = 0; i < 4; ++i)
        check(once[qb::kRightVariantOffset + i] == raw[qb::kRightVariantOffset + i], "right variant bytes changed");
}

void checkCodec(const std::uint8_t* data, std::size_t size)
{
    // Texts are short; a long input adds time, not cases.
    constexpr std::size_t kLongestText = 1024;
    const std::string_view text(reinterpret_cast<const char*>(data), std::min(size, kLongestText));

    const std::string encoded = qb::encodeCp1251(text);
    check(encoded.size() <= text.size(), "encoding grew the text");
    const std::string decoded = qb::decodeCp1251(encoded);
    check(qb::fitsCp1251(decoded), "decoded text does not fit the code page");
    check(qb::encodeCp1251(decoded) == encoded, "code page bytes not stable");
    if (qb::fitsCp1251(text))
        check(decoded == text, "text that fits did not survive");

    // Read as code page bytes, any input is a valid text that fits and
    // comes back byte for byte.
    const std::string asCp1251 = qb::decodeCp1251(text);
    check(qb::fitsCp1251(asCp1251), "decoded code page text does not fit");
    check(qb::encodeCp1251(asCp1251) == text, "code page bytes did not come back");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    checkReader(data, size);
    checkRecord(data, size);
    checkCodec(data, size);
    return 0;
}
