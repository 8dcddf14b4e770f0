#include "MainFrm.h"

IMPLEMENT_DYNCREATE(CMainFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CFrameWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
    ON_WM_WINDOWPOSCHANGED()
    ON_WM_QUERYNEWPALETTE()
    ON_WM_PALETTECHANGED()
    ON_WM_ENABLE()
    ON_WM_ACTIVATEAPP()
    ON_MESSAGE(WM_UPDATEHOTKEYS, OnUpdateHotKeys)
END_MESSAGE_MAP()

CMainFrame::CMainFrame()
    : m_bLightOn(), m_nLightingList(0), m_fLightIntensity{1, 1, 1, 1},
      m_ptLight{{-1, 1}, {1, 1}, {-1, -1}, {1, -1}}, m_crAmbient(0xFFFFFF), m_crSpecular(0xFFFFFF),
      m_crDiffuse(0xFFFFFF), m_crFore(0), m_crBackground(0xFFFFFF), m_nMaterial(materialPlain), m_bLoading(0),
      m_nLayersRead(0), m_nLayersTotal(0), m_rcPicture(0, 0, 0, 0),
      // Without a tool the view shows the arrow, not no cursor at all.
      m_hToolCursor(::LoadCursorW(nullptr, (LPCWSTR)IDC_ARROW)), m_pointHooks(this), m_frameHooks(this)
{
    // Record readers share their points and grids with these lists from now on.
    SetScenePoints(&m_pointHooks);
    SetSceneFrame(&m_frameHooks);
}

CMainFrame::~CMainFrame()
{
    ClearScene();
    if (&ScenePoints() == &m_pointHooks)
        SetScenePoints(nullptr);
    if (&SceneFrame() == &m_frameHooks)
        SetSceneFrame(nullptr);
    // The list goes with its rendering context; delete it here only while that still lives.
    if (m_nLightingList != 0 && ::wglGetCurrentContext() != nullptr && glIsList(m_nLightingList))
        glDeleteLists(m_nLightingList, 1);
}
