// Console mode: the library's own GUI thread owns the console windows and their scenes; the
// caller's thread hands it the work as synchronous requests.
#pragma once
#include <windows.h>

#include "scene/Object.h"

// A top-level window of the library, made by swCreateWind. Its window lives in the GUI thread.
class cWindow : public cObject {
public:
    // Sends the request that makes the window; its handle stays null when that failed.
    cWindow(const char* title, int width, int height, int left, int top, DWORD style);
    // Hides and destroys the window; run in the GUI thread.
    ~cWindow() override;

    // The work of the window requests, in the GUI thread.
    void create();
    cScene* createScene(int drawTarget);
    void show();
    void hide();
    void place(const int rect[4]);

    HWND handle() const { return m_hWnd; }
    int shown() const { return m_bShown; }

    int m_bShown = 0;
    DWORD m_dwStyle = 0;
    HWND m_hWnd = nullptr;
    int m_nLeft = 0, m_nTop = 0, m_nRight = 0, m_nBottom = 0;
};

// Starts the GUI thread and waits until it is ready; false when it could not be started.
bool orvStartGuiThread();

// The window procedure of the request window and of every console window.
LRESULT CALLBACK DummyWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Whether the last request sent from this process ended without its work because the object it
// named, or the current scene it needs, was not there.
bool orvLastRequestFailed();
void orvClearRequestFailed();
