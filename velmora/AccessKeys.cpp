#include "AccessKeys.h"

#include "public.h"

#include <cstring>

namespace {

struct KeySetting {
    const char* entry;
    const char* builtIn;
};

const KeySetting kKeySettings[] = {
    {"Utilities", "_rOmbixa_"},
    {"ExitWindows", "_Vorta_"},
    {"InstanceName", "_Kel-oop_"},
    {"DeleteAfterReboot", "_Wo_Tuli-Fig_"},
    {"Mailboxes", "_Plomb_"},
};
const int kKeyCount = sizeof kKeySettings / sizeof kKeySettings[0];

class CAccessKeys {
public:
    CAccessKeys()
    {
        const CString strFolder = VelmoraLibraryFolder();
        for (int i = 0; i < kKeyCount; ++i) {
            m_strKeys[i] = kKeySettings[i].builtIn;
            // Without a folder the bare name would mean the Windows folder.
            if (!strFolder.IsEmpty()) {
                char buf[256];
                // An empty entry would make the empty text a key: it counts as no entry.
                if (GetPrivateProfileString("AccessKeys", kKeySettings[i].entry, kKeySettings[i].builtIn, buf,
                                            sizeof buf, strFolder + "Velmora.ini") != 0)
                    m_strKeys[i] = buf;
            }
        }
    }
    const char* Get(VelmoraKey k) const { return m_strKeys[k]; }

private:
    CString m_strKeys[kKeyCount];
};

const CAccessKeys& Keys()
{
    static const CAccessKeys keys;
    return keys;
}

} // namespace

bool VelmoraKeyMatches(VelmoraKey k, const char* key) { return key != nullptr && strcmp(key, Keys().Get(k)) == 0; }

const char* VelmoraAccessKey(VelmoraKey k) { return Keys().Get(k); }
