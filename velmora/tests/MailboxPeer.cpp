// A second process for the mailbox tests. Its exit code is what the export returned.
//   receive                     the result mailbox
//   receive-ex NAME             the mailbox NAME
//   receive-text FILE           the text mailbox, written to FILE
//   post-and-wait NAME VALUE    posts VALUE under NAME, sets the event NAME.posted and runs
//                               until the event NAME.done is set
#include "Velmora.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const char kKey[] = "_Plomb_";

HANDLE OpenNamedEvent(const std::string& name)
{
    return ::OpenEventW(EVENT_MODIFY_STATE | SYNCHRONIZE, FALSE, AfxGbkToWide(name.c_str()).c_str());
}

} // namespace

int main(int argc, char** argv)
{
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "receive")
        return _kzr_ReceiveMSG(kKey);
    if (command == "receive-ex" && argc > 2)
        return _kzr_ReceiveMSG_Ex(kKey, argv[2]);
    if (command == "receive-text" && argc > 2) {
        char text[kVelmoraMailboxText] = {};
        char* p = text;
        const int result = _kzr_ReceiveMSG_String(p, kKey);
        FILE* f = fopen(argv[2], "wb");
        if (f == nullptr)
            return -2;
        fwrite(text, 1, strlen(text), f);
        fclose(f);
        return result;
    }
    if (command == "post-and-wait" && argc > 3) {
        const std::string name = argv[2];
        HANDLE hPosted = OpenNamedEvent(name + ".posted");
        HANDLE hDone = OpenNamedEvent(name + ".done");
        if (hPosted == nullptr || hDone == nullptr)
            return -2;
        const int result = _kzr_PostMSG_Ex(atoi(argv[3]), kKey, name.c_str());
        ::SetEvent(hPosted);
        ::WaitForSingleObject(hDone, 30000);
        return result;
    }
    return -3;
}
