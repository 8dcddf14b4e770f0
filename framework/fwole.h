// OLE data exchange: the clipboard and drag and drop through data objects. A program calls
// AfxOleInit once in InitInstance (the grid control initialises OLE itself when nobody did).
//
// Text: CF_TEXT is GBK in the program, whatever the other side offers. A source that caches
// CF_TEXT also offers it as CF_UNICODETEXT, converted here; a data object asked for CF_TEXT
// converts the other program's CF_UNICODETEXT when it has one (a CF_TEXT of another code
// page, told by CF_LOCALE, is converted too), so no text depends on the system's code page.
#pragma once
#include "fwwin.h"

#include <ole2.h>

typedef DWORD DROPEFFECT;

// OleInitialize for this thread; TRUE when OLE can be used. Undone when the program ends
// (CWinApp::ExitInstance), which also leaves what is on the clipboard for other programs.
BOOL AFXAPI AfxOleInit();
// Whether AfxOleInit has initialised OLE for this thread.
BOOL AFXAPI AfxOleIsInitialized();
void AFXAPI AfxOleTerm();

class COleDataObject;
class COleDropSource;
class CDataSourceObject; // the IDataObject of a data source (fwole.cpp)

// Data offered to the clipboard or to a drag: global memory blocks by format.
class COleDataSource : public CCmdTarget {
    DECLARE_DYNAMIC(COleDataSource)
public:
    COleDataSource();
    ~COleDataSource() override;

    // The source takes hGlobal (a movable block) and hands out copies of it; a format cached
    // again replaces the block.
    void CacheGlobalData(CLIPFORMAT cfFormat, HGLOBAL hGlobal, LPFORMATETC lpFormatEtc = nullptr);
    void Empty();
    // Puts the data on the clipboard. From then on the clipboard owns the source and
    // deletes it when other data replaces it: the caller no longer deletes it.
    void SetClipboard();
    // Renders what this program put on the clipboard, so it stays when the program ends.
    static void PASCAL FlushClipboard();
    // The source this program has on the clipboard, or null.
    static COleDataSource* PASCAL GetClipboardOwner();
    // Runs the drag loop until the drop or the cancel. The drag starts at once, or, with
    // lpRectStartDrag (screen), once the mouse leaves that rectangle. Returns the effect the
    // target performed; DROPEFFECT_NONE when nothing was dropped. The caller still owns
    // the source afterwards.
    DROPEFFECT DoDragDrop(DWORD dwEffects = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK,
                          LPCRECT lpRectStartDrag = nullptr, COleDropSource* pDropSource = nullptr);
    // The data object itself (not AddRef'ed), for COleDataObject::Attach.
    LPDATAOBJECT GetDataObject() const;

private:
    friend class CDataSourceObject;
    CDataSourceObject* m_pObject;
};

// The mouse and keys while a drag runs.
class COleDropSource : public CCmdTarget {
    DECLARE_DYNAMIC(COleDropSource)
public:
    COleDropSource();
    // Esc cancels, releasing the button that started the drag drops.
    virtual SCODE QueryContinueDrag(BOOL bEscapePressed, DWORD dwKeyState);
    virtual SCODE GiveFeedback(DROPEFFECT dropEffect);
    // Waits until the mouse leaves m_rectStartDrag (screen) or the drag delay passes; FALSE
    // when the button was released or Esc pressed first.
    virtual BOOL OnBeginDrag(CWnd* pWnd);

    CRect m_rectStartDrag;
    BOOL m_bDragStarted;
    DWORD m_dwButtonDrop; // MK_LBUTTON or MK_RBUTTON: the button whose release drops
    static UINT nDragDelay; // milliseconds
};

// Data offered by someone else: the clipboard or a drag over one of our windows.
class COleDataObject {
public:
    COleDataObject();
    ~COleDataObject();

    void Attach(LPDATAOBJECT lpDataObject, BOOL bAutoRelease = TRUE);
    LPDATAOBJECT Detach();
    void Release();
    BOOL AttachClipboard();

    // CF_TEXT is available when either text form is.
    BOOL IsDataAvailable(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc = nullptr);
    // A new movable block the caller frees with GlobalFree, or null. CF_TEXT comes as GBK
    // text ending in a NUL.
    HGLOBAL GetGlobalData(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc = nullptr);
    BOOL GetData(CLIPFORMAT cfFormat, LPSTGMEDIUM lpStgMedium, LPFORMATETC lpFormatEtc = nullptr);

    void BeginEnumFormats();
    BOOL GetNextFormat(LPFORMATETC lpFormatEtc);

private:
    HGLOBAL GetTextAsGbk();
    LPDATAOBJECT m_lpDataObject;
    BOOL m_bAutoRelease;
    IEnumFORMATETC* m_lpEnumerator;

    COleDataObject(const COleDataObject&) = delete;
    COleDataObject& operator=(const COleDataObject&) = delete;
};

class CDropTargetObject; // the IDropTarget of a drop target (fwole.cpp)

// A window that accepts drops. Register binds it to a window; it is revoked when the
// window is destroyed or the object goes. Points are in the window's client coordinates.
class COleDropTarget : public CCmdTarget {
    DECLARE_DYNAMIC(COleDropTarget)
public:
    COleDropTarget();
    ~COleDropTarget() override;

    // FALSE when OLE refuses (not initialised, the window registered already).
    BOOL Register(CWnd* pWnd);
    virtual void Revoke();
    HWND GetRegisteredWindow() const { return m_hWnd; }

    // Default: DROPEFFECT_NONE, FALSE, nothing.
    virtual DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual BOOL OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point);
    virtual void OnDragLeave(CWnd* pWnd);
    // Default: a window with scroll bars scrolls a line (WM_HSCROLL, WM_VSCROLL) while the
    // point stays in the band nScrollInset wide along its edge: after nScrollDelay, then every
    // nScrollInterval milliseconds. The answer then holds DROPEFFECT_SCROLL.
    virtual DROPEFFECT OnDragScroll(CWnd* pWnd, DWORD dwKeyState, CPoint point);

    static int nScrollInset;
    static UINT nScrollDelay;
    static UINT nScrollInterval;

protected:
    HWND m_hWnd;

private:
    friend class CDropTargetObject;
    static LRESULT CALLBACK WindowGone(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
    CDropTargetObject* m_pObject;
    DWORD m_dwScrollStart; // when the point came into the band (0: outside)
    DWORD m_dwLastScroll;
};
