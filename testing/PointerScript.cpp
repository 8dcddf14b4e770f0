#include "PointerScript.h"

std::vector<INPUT> CPointerScript::s_steps;
size_t CPointerScript::s_next;

INPUT CPointerScript::Move(POINT ptScreen)
{
    INPUT in = {};
    in.type = INPUT_MOUSE;
    in.mi.dx = (LONG)((ptScreen.x * 65535LL) / (::GetSystemMetrics(SM_CXSCREEN) - 1));
    in.mi.dy = (LONG)((ptScreen.y * 65535LL) / (::GetSystemMetrics(SM_CYSCREEN) - 1));
    in.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    return in;
}

INPUT CPointerScript::Button(DWORD dwFlags)
{
    INPUT in = {};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = dwFlags;
    return in;
}

void CPointerScript::Play(const std::vector<INPUT>& steps, UINT nInterval)
{
    s_steps = steps;
    s_next = 0;
    ::SetTimer(nullptr, 0, nInterval, &CPointerScript::Tick);
}

BOOL CPointerScript::Done() { return s_next >= s_steps.size(); }

void CALLBACK CPointerScript::Tick(HWND, UINT, UINT_PTR nID, DWORD)
{
    if (s_next >= s_steps.size()) {
        ::KillTimer(nullptr, nID);
        return;
    }
    ::SendInput(1, &s_steps[s_next++], sizeof(INPUT));
}
