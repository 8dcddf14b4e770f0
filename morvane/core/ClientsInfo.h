// The users the clients dialog walks: the keys of section "passwd" of passwd.ini in the data
// root, each with its second record field (the pattern marker's code) and its pattern
// number (its pattern folder is the data root, "\pat" and the number).
//
// Portable: no Windows headers.
#pragma once
#include <string>
#include <vector>

struct ClientsInfoUser {
    std::string strName;
    std::string strField2;
    std::string strPatternNumber;
};

// The users of the section's "name=value" lines, in file order. The value is split as the
// start-up record splits it; a user whose pattern number is not one plain folder-name part is
// left out, since it would lead out of the data root, and so is one whose pattern folder an
// earlier user has: its orders would be listed and counted twice (the style drawing program
// finds its user under a second key of the same record).
std::vector<ClientsInfoUser> ClientsInfoUsers(const std::vector<std::string>& lines);
