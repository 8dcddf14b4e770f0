// The scene's language, its popup menu with the check marks, and the right-button popup.
#include "scene/Scene.h"

#include "api/ExportFrame.h"
#include "api/Library.h"
#include "api/OrvenicService.h"
#include "res/resource.h"
#include "scene/Commands.h"

namespace {

void checkItem(HMENU menu, int id, bool on)
{
    ::CheckMenuItem(menu, UINT(id), MF_BYCOMMAND | (on ? MF_CHECKED : MF_UNCHECKED));
}

void enableItem(HMENU menu, int id, bool on)
{
    ::EnableMenuItem(menu, UINT(id), MF_BYCOMMAND | (on ? MF_ENABLED : MF_GRAYED));
}

void enablePosition(HMENU menu, int position, bool on)
{
    ::EnableMenuItem(menu, UINT(position), MF_BYPOSITION | (on ? MF_ENABLED : MF_GRAYED));
}

} // namespace

int cScene::setLanguage(WORD languageId)
{
    const cLanguage language = orvLanguageOf(languageId);
    m_wLanguageId = language.id;
    m_nLanguageIndex = language.index;

    if (m_hPopupMenu != nullptr) {
        // The popup is the first submenu of a loaded menu; destroying it leaves the bar's item
        // dangling, so the bar was let go when the popup was taken.
        ::DestroyMenu(m_hPopupMenu);
        m_hPopupMenu = nullptr;
    }
    if (HMENU bar = ::LoadMenuW(g_hOrvenicInstance, MAKEINTRESOURCEW(kMenuResourceOf[language.index]))) {
        m_hPopupMenu = ::GetSubMenu(bar, 0);
        if (m_hPopupMenu != nullptr)
            ::RemoveMenu(bar, 0, MF_BYPOSITION);
        ::DestroyMenu(bar);
    }
    if (m_hPopupMenu == nullptr)
        orvMessageBox(nullptr, "Loading Menu failed.", ORVENIC_MESSAGE_TITLE, MB_SETFOREGROUND);

    int position = 0;
    for (const cViewpoint* vp = m_viewpoints.first(); vp != nullptr; vp = vp->m_pNext)
        insertViewpointItem(vp, position++);
    updateMenuChecks();
    orvLoadString(IDS_ORV_FOOTER, m_nLanguageIndex, m_szFooterTemplate, int(kFooterChars));
    return 1;
}

void cScene::insertViewpointItem(const cViewpoint* vp, int position)
{
    if (m_hPopupMenu == nullptr)
        return;
    if (HMENU viewpoints = ::GetSubMenu(m_hPopupMenu, 0))
        ::InsertMenuA(viewpoints, UINT(position), MF_BYPOSITION | MF_STRING | MF_ENABLED | MF_UNCHECKED,
                      UINT_PTR(vp->m_nMenuId), vp->name() != nullptr ? vp->name() : "");
}

void cScene::updateMenuChecks()
{
    HMENU menu = m_hPopupMenu;
    if (menu == nullptr)
        return;
    const cSceneSettings& s = m_settings;
    checkItem(menu, cmdPerspective, s.project_mode == 0);
    checkItem(menu, cmdOrthogonal, s.project_mode == 1);
    checkItem(menu, cmdSmooth, s.shade_mode == GL_SMOOTH);
    checkItem(menu, cmdFlat, s.shade_mode == GL_FLAT);
    checkItem(menu, cmdFilled, s.draw_mode == GL_FILL);
    checkItem(menu, cmdPoints, s.draw_mode == GL_POINT);
    checkItem(menu, cmdLines, s.draw_mode == GL_LINE);
    checkItem(menu, cmdFront, s.face_mode == GL_FRONT);
    checkItem(menu, cmdFrontAndBack, s.face_mode != GL_FRONT);
    const bool window = m_nDrawTarget == kDrawToWindow;
    enableItem(menu, cmdDoubleBuffer, window);
    enableItem(menu, cmdSingleBuffer, window);
    checkItem(menu, cmdSingleBuffer, window && s.buffer_mode == 0);
    checkItem(menu, cmdDoubleBuffer, window && s.buffer_mode != 0);
    checkItem(menu, cmdRotate, s.action_mode == 0);
    checkItem(menu, cmdFly, s.action_mode == 1);
    checkItem(menu, cmdWalk, s.action_mode == 2);
    checkItem(menu, cmdEnglish, m_wLanguageId == 9);
    checkItem(menu, cmdGerman, m_wLanguageId == 7);
    checkItem(menu, cmdFrench, m_wLanguageId == 12);
    checkItem(menu, cmdItalian, m_wLanguageId == 16);
    checkItem(menu, cmdSpanish, m_wLanguageId == 10);
}

void cScene::preparePopupMenu()
{
    HMENU menu = m_hPopupMenu;
    const int positions = ::GetMenuItemCount(menu);
    if (m_bHas3D) {
        for (int p = 0; p < kPopupPositions && p < positions; ++p)
            enablePosition(menu, p, !m_bPopupGreyed[p]);
        if (m_bHas2D) {
            enableItem(menu, cmdPrint, false);
            enableItem(menu, cmdPageSettings, false);
        }
    } else {
        for (int p = 0; p <= 11 && p < positions; ++p)
            enablePosition(menu, p, false);
        for (int p : {13, 14})
            if (p < positions)
                enablePosition(menu, p, !m_bPopupGreyed[p]);
    }
}

void cScene::showPopupMenu(LPARAM lParam)
{
    if (!m_bPopupMenu || m_hPopupMenu == nullptr)
        return;
    POINT at = {short(LOWORD(lParam)), short(HIWORD(lParam))};
    ::ClientToScreen(m_hWnd, &at);
    ::SetCursor(::LoadCursorA(nullptr, MAKEINTRESOURCEA(32512)));
    preparePopupMenu();
    RECT rect = {};
    ::GetWindowRect(m_hWnd, &rect);
    ::TrackPopupMenu(m_hPopupMenu, TPM_RIGHTBUTTON, at.x, at.y, 0, m_hWnd, &rect);
}
