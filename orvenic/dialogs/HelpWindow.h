// The help windows and the debug window of a scene.
#pragma once
#include <string>

class cScene;

// The English text of a help topic (1, 2, 3, 4 or 6), lines ended by CR LF; empty for another.
std::string orvHelpText(int topic);
// The window title of a help topic; null for another.
const char* orvHelpTitle(int topic);

// A new modeless help window of the topic, owned by the scene window. Returns 1.
int ShowHelpWindow(cScene* scene, int topic);
// The library's handles and the scene's node count in a modal window. Returns 1.
int ShowDebugWindow(cScene* scene);
// The debug window's text: the module handle, the current and active scenes and the node count.
std::string orvDebugText(const void* module, const void* current, const void* active, int nodes);
