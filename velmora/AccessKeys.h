// The access keys of the utility exports. Each is a setting of the library: the entry named
// below in section "AccessKeys" of "Velmora.ini" beside the library, read at the first check,
// with the built-in key as its default; an empty entry counts as none.
#pragma once

enum VelmoraKey {
    keyUtilities,        // "Utilities": paths, files, platform, single instance
    keyExitWindows,      // "ExitWindows"
    keyInstanceName,     // "InstanceName"
    keyDeleteAfterReboot, // "DeleteAfterReboot"
    keyMailboxes         // "Mailboxes"
};

// Byte for byte, case-sensitive; a null key never matches.
bool VelmoraKeyMatches(VelmoraKey k, const char* key);
// The key the library's own calls pass.
const char* VelmoraAccessKey(VelmoraKey k);
