// Names a bank by its file: the folders and the ".sb" left out, the default bank unnamed.
#include "BankTitle.h"

#include <algorithm>
#include <cctype>

namespace tarvella {

namespace {

bool sameLetters(const std::string& a, const std::string& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
        return std::tolower(x) == std::tolower(y);
    });
}

} // namespace

std::string bankName(const std::string& path)
{
    const auto slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (sameLetters(name, "Default.sb"))
        return {};
    if (name.size() > 3 && sameLetters(name.substr(name.size() - 3), ".sb"))
        name.resize(name.size() - 3);
    return name;
}

std::string gameTitle(const std::string& bankPath)
{
    const std::string name = bankName(bankPath);
    return name.empty() ? std::string(kGameName) : std::string(kGameName) + " — " + name;
}

} // namespace tarvella
