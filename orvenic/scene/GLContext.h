// Making a rendering context current. Under Wine a window's context and a bitmap's are served by
// two drivers; the one left behind when the other's context becomes current still takes its own
// context for current, so making that one current again later changes nothing and the drawing
// goes to the other driver's context: another scene's. Releasing the current context first keeps
// both drivers right.
#pragma once
#include <windows.h>

// Makes context current on dc (none for a null context); false when the system refuses, and then
// no context is current.
bool orvMakeCurrent(HDC dc, HGLRC context);

// While alive, dc and context are current; the pair current before is current again afterwards.
class cContextSwitch {
public:
    cContextSwitch(HDC dc, HGLRC context);
    ~cContextSwitch();
    cContextSwitch(const cContextSwitch&) = delete;
    cContextSwitch& operator=(const cContextSwitch&) = delete;

private:
    HDC m_hPreviousDC;
    HGLRC m_hPreviousRC;
    bool m_bSwitched;
};
