// The drawing tools of the toolbox, in button order: the name the Customize Tools dialog
// lists and the command of the button. Button i shows image i of the toolbox bitmap.
#pragma once
#include "fw.h"

struct ToolBoxTool {
    LPCTSTR m_pszName;
    UINT m_nID;
};

const int kToolBoxTools = 30;
extern const ToolBoxTool g_aToolBoxTools[kToolBoxTools];
