// Scenes made live on real windows of the test, as a host program makes them: a hidden
// top-level window of its own DC per scene, created through seOnCreate and deleted through
// seOnDestroy. While the fixture lives, the current folder holds a settings file of the defaults.
#pragma once
#include "Orvenic.h"
#include "ServiceTrap.h"
#include "SettingsFolder.h"
#include "api/Library.h"
#include "scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class SceneWindowTest : public testing::Test {
protected:
    // One settings folder for the whole test program.
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // A window with a client area of width x height, and its scene; null after seOnCreate failed.
    cScene* Create(int drawTarget, int width = 64, int height = 48, const char* name = "demo");
    HWND WindowOf(const cScene* scene) const;
    // Destroys the window of scene through seOnDestroy, as the host's WM_DESTROY would.
    void Destroy(cScene* scene);

    // The colour of the bitmap scene's bitmap at the client point, as 0x00RRGGBB.
    static DWORD BitmapPixel(const cScene* scene, int x, int y);
    // Sets the client size of the scene's window, which sends it WM_SIZE.
    void ResizeClient(const cScene* scene, int width, int height);

    cServiceTrap m_trap;

private:
    static inline cSettingsFolder* s_pSettings = nullptr;
    std::vector<HWND> m_windows;
    std::vector<cScene*> m_scenes;
};
