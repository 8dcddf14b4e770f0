#include "fwobject.h"
#include <cstring>

const CRuntimeClass CObject::classCObject = {"CObject", (int)sizeof(CObject), 0xFFFF, nullptr, nullptr};

namespace {
const CRuntimeClass* g_classes[512];
int g_nClasses;
} // namespace

AFX_CLASSINIT::AFX_CLASSINIT(const CRuntimeClass* pNewClass)
{
    if (g_nClasses < (int)(sizeof(g_classes) / sizeof(g_classes[0])))
        g_classes[g_nClasses++] = pNewClass;
}

const CRuntimeClass* CRuntimeClass::FromName(LPCSTR lpszClassName)
{
    for (int i = 0; i < g_nClasses; ++i)
        if (strcmp(g_classes[i]->m_lpszClassName, lpszClassName) == 0)
            return g_classes[i];
    return nullptr;
}

CObject* CRuntimeClass::CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const
{
    for (const CRuntimeClass* p = this; p != nullptr; p = p->m_pBaseClass)
        if (p == pBaseClass)
            return TRUE;
    return FALSE;
}

const CRuntimeClass* CObject::GetRuntimeClass() const { return &classCObject; }

BOOL CObject::IsKindOf(const CRuntimeClass* pClass) const { return GetRuntimeClass()->IsDerivedFrom(pClass); }

void CObject::Serialize(CArchive&) {}

BOOL CObject::IsSerializable() const { return GetRuntimeClass()->m_wSchema != 0xFFFF; }
