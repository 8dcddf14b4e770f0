#include "scene/Scene.h"

#include "api/ExportFrame.h"
#include "api/Library.h"
#include "dialogs/SettingDialog.h"
#include "scene/GLContext.h"
#include "scene/MatrixStack2D.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// A settings file is a few kilobytes; what lies past this is not read.
const std::size_t kMaxSettingsFileBytes = 1 << 20;

// dir (of length characters, as the system reported it) with the settings file's name appended,
// when that fits the buffer of MAX_PATH.
bool settingsPathIn(char (&dir)[MAX_PATH], DWORD length)
{
    const std::size_t name = std::strlen("\\" ORVENIC_SETTINGS_FILE);
    if (length == 0 || length >= MAX_PATH || length + name >= MAX_PATH)
        return false;
    std::strcat(dir, "\\" ORVENIC_SETTINGS_FILE);
    return true;
}

bool readFile(const char* path, std::string& bytes)
{
    FILE* file = std::fopen(path, "rb");
    if (file == nullptr)
        return false;
    char block[4096];
    std::size_t got;
    while (bytes.size() < kMaxSettingsFileBytes && (got = std::fread(block, 1, sizeof block, file)) > 0)
        bytes.append(block, got);
    std::fclose(file);
    if (bytes.size() > kMaxSettingsFileBytes)
        bytes.resize(kMaxSettingsFileBytes);
    return true;
}

void deleteIf(HGDIOBJ object)
{
    if (object != nullptr)
        ::DeleteObject(object);
}

void destroyIf(HWND window)
{
    if (window != nullptr)
        ::DestroyWindow(window);
}

} // namespace

cScene::cScene() : cObject(typeScene) {}

cScene::~cScene()
{
    // A scene can have more than one dialog of a kind; its fields name the newest.
    orvDestroySettingDialogs(this);
    destroyIf(m_hViewDlg);
    destroyIf(m_hLightDlg);
    destroyIf(m_hFogDlg);
    destroyIf(m_hPageSettingsWnd);
    {
        // The nodes' display lists belong to the scene's own context.
        const HGLRC previousRC = ::wglGetCurrentContext();
        cContextSwitch own(m_hRC != nullptr ? m_hDrawDC : ::wglGetCurrentDC(),
                           m_hRC != nullptr ? m_hRC : previousRC);
        // From the roots: an open group is only a part of its tree.
        if (m_pRoot2D != nullptr)
            m_pRoot2D->deleteAll();
        if (m_pRoot3D != nullptr)
            m_pRoot3D->deleteAll();
        delete m_pRoot3D;
        delete m_pRoot2D;
        m_pRoot2D = m_pRoot3D = m_pCurrent2D = m_pCurrent3D = nullptr;
    }
    if (m_hRC != nullptr) {
        if (::wglGetCurrentContext() == m_hRC)
            orvMakeCurrent(nullptr, nullptr);
        ::wglDeleteContext(m_hRC);
        m_hRC = nullptr;
    }
    delete m_pMatrixStack2D;
    m_pMatrixStack2D = nullptr;
    if (m_hWindowDC != nullptr)
        ::ReleaseDC(m_hWnd, m_hWindowDC);
    if (m_hDrawDC != nullptr && m_hDrawDC != m_hWindowDC)
        ::DeleteDC(m_hDrawDC);
    if (m_hPrintDC != nullptr)
        ::DeleteDC(m_hPrintDC);
    deleteIf(m_hSceneBitmap);
    deleteIf(m_hPrintBitmap);
    // A stock brush ignores its deletion.
    deleteIf(m_hBackBrush);
    if (m_hDevMode != nullptr)
        ::GlobalFree(m_hDevMode);
    if (m_hDevNames != nullptr)
        ::GlobalFree(m_hDevNames);
    if (m_hPopupMenu != nullptr)
        ::DestroyMenu(m_hPopupMenu);
    // Every scene has a buffer of its own.
    delete[] m_pSelectBuffer;
    m_pSelectBuffer = nullptr;
    if (m_bLive)
        --g_nSceneCount;
    if (g_pCurrentScene == this)
        g_pCurrentScene = nullptr;
    if (g_pActiveScene == this)
        g_pActiveScene = nullptr;
}

int cScene::LoadSettings()
{
    char current[MAX_PATH] = "";
    char windows[MAX_PATH] = "";
    const bool haveCurrent = settingsPathIn(current, ::GetCurrentDirectoryA(MAX_PATH, current));
    const bool haveWindows = settingsPathIn(windows, ::GetWindowsDirectoryA(windows, MAX_PATH));
    std::string bytes;
    m_settings = cSceneSettings();
    if ((haveCurrent && readFile(current, bytes)) || (haveWindows && readFile(windows, bytes))) {
        readSceneSettings(bytes.data(), bytes.size(), m_settings);
        return 1;
    }
    if (haveWindows)
        SaveSettings(windows);
    return 1;
}

int cScene::SaveSettings(const char* path)
{
    FILE* file = path != nullptr ? std::fopen(path, "w") : nullptr;
    if (file == nullptr) {
        orvMessageBox(nullptr, "Save Orvenic.ini file failed", ORVENIC_MESSAGE_TITLE, MB_SETFOREGROUND);
        return 1;
    }
    const std::string text = writeSceneSettings(m_settings);
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
    return 1;
}

void cScene::createRootGroups()
{
    m_pRoot2D = new cGroup(nullptr, this);
    m_pRoot2D->makeRoot();
    m_pRoot3D = new cGroup(nullptr, this);
    m_pRoot3D->makeRoot();
    m_pCurrent2D = m_pRoot2D;
    m_pCurrent3D = m_pRoot3D;
    m_nNodeCount = 2;
    m_bHas2D = 0;
    m_bHas3D = 0;
}

void cScene::markLive()
{
    if (m_bLive)
        return;
    m_bLive = true;
    ++g_nSceneCount;
}

cGroup& cScene::current(cTree tree)
{
    cGroup* group = tree == tree3D ? m_pCurrent3D : m_pCurrent2D;
    if (group == nullptr)
        throw cMissingScene();
    return *group;
}

int cScene::addNode3D(cNode* node) { return current3D().add(node); }

int cScene::addNode2D(cNode* node) { return current2D().add(node); }

void cScene::insertAfter3D(cNode* node, int stay) { current3D().setInsertionPoint(node, stay); }

void cScene::insertAfter2D(cNode* node, int stay) { current2D().setInsertionPoint(node, stay); }

cNode* cScene::delNode3D(cNode* node) { return current3D().DelNode(node); }

namespace {

bool holds(const cGroup* group, const cNode* node)
{
    for (const cNode* child = group->firstChild(); child != nullptr; child = child->nextSibling()) {
        if (child == node)
            return true;
        if (child->isType(typeGroup) && holds(static_cast<const cGroup*>(child), node))
            return true;
    }
    return false;
}

} // namespace

bool cScene::isLive3DNode(const cNode* node) const
{
    return node != nullptr && m_pRoot3D != nullptr && (node == m_pRoot3D || holds(m_pRoot3D, node));
}

bool cScene::isLiveNode(const cNode* node) const
{
    return isLive3DNode(node) ||
           (node != nullptr && m_pRoot2D != nullptr && (node == m_pRoot2D || holds(m_pRoot2D, node)));
}

cNode* cScene::delNode2D(cNode* node) { return current2D().DelNode(node); }

void cScene::clearScene3D()
{
    current3D().deleteAll();
    m_bHas3D = 0;
    wm_paint(nullptr, nullptr, nullptr);
}

void cScene::clearScene2D()
{
    current2D().deleteAll();
    if (m_hDrawDC != nullptr)
        ::MoveToEx(m_hDrawDC, 0, 0, nullptr);
    m_bHas2D = 0;
    wm_paint(nullptr, nullptr, nullptr);
}

