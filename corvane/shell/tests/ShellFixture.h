// The program's application object and main frame on a copied demo tree, as the tests of
// the frames and dialogs need them. The working directory, which the start-up moves, is put
// back first so that the tree can be removed.
#pragma once
#include "CorvaneApp.h"
#include "MainFrm.h"
#include "TestTree.h"
#include "resource.h"

#include <gtest/gtest.h>

class CShellFixture : public ::testing::Test {
protected:
    explicit CShellFixture(LPCTSTR lpszTree = "plain")
        : m_strWorking(AfxGetCurrentDirectory()), m_tree(lpszTree), m_pFrame(nullptr)
    {
    }
    ~CShellFixture() override
    {
        // The frame ends as no main window, so that its end does not end the test's message
        // loops; its documents close without asking.
        m_app.m_pMainWnd = nullptr;
        if (m_pFrame != nullptr && m_pFrame->m_hWnd != nullptr) {
            CMessageBoxScript boxes;
            m_pFrame->DestroyWindow();
        }
        DrainMessages();
        AfxSetCurrentDirectory(m_strWorking);
    }

    // The main frame as the program makes it, shown.
    CMainFrame* MakeFrame()
    {
        m_pFrame = new CMainFrame;
        if (!m_pFrame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE)) {
            m_pFrame = nullptr;
            return nullptr;
        }
        m_pFrame->ShowWindow(SW_SHOW);
        m_pFrame->UpdateWindow();
        DrainMessages();
        return m_pFrame;
    }

    // Runs a command of the frame as a menu item does.
    void Command(UINT nID)
    {
        m_pFrame->SendMessage(WM_COMMAND, nID);
        DrainMessages();
    }

    // What the update handlers say of a command, as a menu item or a button would show it.
    struct CommandState {
        bool bEnabled;
        int nCheck;
    };
    CommandState UpdateState(UINT nID)
    {
        class CStateCmdUI : public CCmdUI {
        public:
            void Enable(BOOL bOn) override
            {
                m_state.bEnabled = bOn != FALSE;
                m_bEnableChanged = TRUE;
            }
            void SetCheck(int nCheck) override { m_state.nCheck = nCheck; }
            void SetRadio(BOOL bOn) override { m_state.nCheck = bOn ? 1 : 0; }
            void SetText(LPCTSTR) override {}
            CommandState m_state = {true, 0};
        } ui;
        ui.m_nID = nID;
        ui.DoUpdate(m_pFrame, TRUE);
        return ui.m_state;
    }

    // The state of a menu item of the frame's menu after the update handlers ran on it.
    UINT MenuState(UINT nID)
    {
        CMenu* pMenu = m_pFrame->GetMenu();
        for (int i = 0; pMenu != nullptr && i < pMenu->GetMenuItemCount(); i++) {
            CMenu* pPopup = pMenu->GetSubMenu(i);
            if (pPopup != nullptr)
                AfxUpdateMenuCmdUI(pPopup, m_pFrame, TRUE);
        }
        return pMenu ? pMenu->GetMenuState(nID, MF_BYCOMMAND) : (UINT)-1;
    }

    static void DrainMessages()
    {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }

    CString m_strWorking;
    CTestTree m_tree;
    CCorvaneApp m_app;
    CMainFrame* m_pFrame;
};
