// The exception family. Exceptions are thrown as pointers (throw new CFileException...)
// and the catcher calls Delete(); the TRY/CATCH macros delete automatically.
#pragma once
#include "fwobject.h"
#include "fwstring.h"

class CException : public CObject {
    DECLARE_DYNAMIC(CException)
public:
    explicit CException(BOOL bAutoDelete = TRUE) : m_bAutoDelete(bAutoDelete) {}
    void Delete();
    virtual BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) const;
    virtual int ReportError(UINT nType = MB_OK, UINT nMessageID = 0) const;

    BOOL m_bAutoDelete;
};

class CMemoryException : public CException {
    DECLARE_DYNAMIC(CMemoryException)
public:
    BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) const override;
};

class CResourceException : public CException {
    DECLARE_DYNAMIC(CResourceException)
public:
    BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) const override;
};

class CNotSupportedException : public CException {
    DECLARE_DYNAMIC(CNotSupportedException)
public:
    BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) const override;
};

// Thrown after the user has been told (a failed data-exchange check): reported by nobody.
class CUserException : public CException {
    DECLARE_DYNAMIC(CUserException)
};

[[noreturn]] void AfxThrowMemoryException();
[[noreturn]] void AfxThrowResourceException();
[[noreturn]] void AfxThrowNotSupportedException();
[[noreturn]] void AfxThrowUserException();

// Deletes a caught exception when the catch block ends, unless it was thrown on.
class CAfxExceptionGuard {
public:
    explicit CAfxExceptionGuard(CException* e) : m_pException(e) {}
    ~CAfxExceptionGuard()
    {
        if (m_pException != nullptr)
            m_pException->Delete();
    }
    void Release() { m_pException = nullptr; }

private:
    CException* m_pException;
};

#define TRY try {
#define CATCH(class_name, e) } catch (class_name * e) { CAfxExceptionGuard _afxGuard(e); (void)e;
#define AND_CATCH(class_name, e) } catch (class_name * e) { CAfxExceptionGuard _afxGuard(e); (void)e;
#define END_CATCH }
#define CATCH_ALL(e) } catch (CException * e) { CAfxExceptionGuard _afxGuard(e); (void)e;
#define AND_CATCH_ALL(e) CATCH_ALL(e)
#define END_CATCH_ALL }
#define THROW(e) throw e
#define THROW_LAST() do { _afxGuard.Release(); throw; } while (0)
