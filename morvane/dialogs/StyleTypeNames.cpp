#include "StyleTypeNames.h"

#include "core/StyleNames.h"

BOOL RefuseForbiddenTypeName(CWnd* pOwner, LPCTSTR lpszName)
{
    if (!HasForbiddenChars(lpszName))
        return FALSE;
    AfxShowMessageBox(pOwner->GetSafeHwnd(),
                      "Nonicet characters include this \n ? * < > [ ] | / \\ & ! , . :  Blank \n 〉《 ！ ， 。、 —",
                      "There are nonlicet characters in the style type", MB_OK | MB_ICONWARNING);
    return TRUE;
}

void ShowTypeNameExists(CWnd* pOwner)
{
    AfxShowMessageBox(pOwner->GetSafeHwnd(), "This style type name already exist!", "Prompt", MB_OK);
}
