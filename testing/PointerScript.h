// The real pointer and its buttons as a user moves them: system input given one step per
// timer tick, so that it also reaches a modal loop that runs meanwhile (the system's drag
// loop). Tests that use it take the ctest lock "desktop-input".
#pragma once
#include "fw.h"

#include <vector>

class CPointerScript {
public:
    // An absolute move to a screen point, and a button's press or release (MOUSEEVENTF_...).
    static INPUT Move(POINT ptScreen);
    static INPUT Button(DWORD dwFlags);
    // Gives the steps to the system one per tick of nInterval milliseconds from now on, in a
    // thread timer of the calling thread.
    static void Play(const std::vector<INPUT>& steps, UINT nInterval = 60);
    // Every step of the last Play was given.
    static BOOL Done();

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR nID, DWORD);
    static std::vector<INPUT> s_steps;
    static size_t s_next;
};
