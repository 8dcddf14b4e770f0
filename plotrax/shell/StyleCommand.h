// The style Plotrax works on reaches it as the value of a settings key written by the
// caller that starts it: the style type, a comma, the style name and a comma.
#pragma once
#include <string>

struct StyleCommand {
    std::string strType;
    std::string strName;
};

// Fields that are not there stay empty. A value that begins with a comma has no type, and
// its name keeps that comma, as earlier releases read it.
StyleCommand SplitStyleCommand(const std::string& value);
