#include "ClientsInfo.h"

#include "StyleIndex.h"
#include "core/LoginFiles.h"
#include "core/gbk.h"

#include <algorithm>

std::vector<ClientsInfoUser> ClientsInfoUsers(const std::vector<std::string>& lines)
{
    std::vector<ClientsInfoUser> users;
    for (const std::string& line : lines) {
        login::UserRecord record;
        if (!login::SplitUserRecord(SectionLineValue(line).c_str(), login::kDefaultScrambleKey, record))
            continue;
        const std::string& number = record.pattern;
        if (std::any_of(users.begin(), users.end(), [&](const ClientsInfoUser& user) {
                return gbk::CompareNoCase(user.strPatternNumber.data(), user.strPatternNumber.size(), number.data(),
                                          number.size()) == 0;
            }))
            continue;
        users.push_back({SectionLineKey(line), record.field2, record.pattern});
    }
    return users;
}
