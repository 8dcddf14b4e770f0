// Base definitions of the class library: Windows headers, assertions, exception macros.
#pragma once

#ifndef _MBCS
#define _MBCS
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <tchar.h>
#include <cstdarg>
#include <cstddef>

#ifndef ASSERT
#ifdef NDEBUG
#define ASSERT(f) ((void)0)
#else
#define ASSERT(f) ((void)((f) ? 0 : (AfxAssertFailed(__FILE__, __LINE__), 0)))
#endif
#endif
#define VERIFY(f) ((void)(f))
#define ASSERT_VALID(p) ((void)0)
#define TRACE(...) ((void)0)
#define TRACE0(s) ((void)0)

void AfxAssertFailed(const char* file, int line);

#define AFX_INLINE inline
#define AFXAPI

// The profile functions of the class library replace the Windows A/W names (see fwprofile.h).
#undef GetPrivateProfileString
#undef GetPrivateProfileInt
#undef WritePrivateProfileString
#undef GetPrivateProfileSection
#undef GetPrivateProfileSectionNames
#undef WritePrivateProfileSection
#undef GetProfileString
#undef GetProfileInt
#undef WriteProfileString
