#include "StyleCommand.h"

StyleCommand SplitStyleCommand(const std::string& value)
{
    StyleCommand command;
    const size_t c = value.find(',');
    if (c == std::string::npos)
        return command;
    if (c > 0)
        command.strType = value.substr(0, c);
    const size_t d = value.find(',', c + 1);
    if (d == std::string::npos)
        return command;
    // The name is cut out of the text before d by dropping its first comma and what precedes
    // it, unless that comma opens the value.
    command.strName = c > 0 ? value.substr(c + 1, d - c - 1) : value.substr(0, d);
    return command;
}
