#include "ChildProcess.h"
#include "Orvenic.h"
#include "ServiceTrap.h"
#include "TestNodes.h"
#include "api/ExportFrame.h"
#include "api/Requests.h"

#include <functional>
#include <string>

namespace {

// A page that faults when read.
const void* Unreadable()
{
    static void* page = ::VirtualAlloc(nullptr, 4096, MEM_RESERVE, PAGE_NOACCESS);
    return page;
}

EXCEPTION_REGISTRATION_RECORD* ChainHead()
{
    EXCEPTION_REGISTRATION_RECORD* head;
    asm volatile("movl %%fs:0, %0" : "=r"(head));
    return head;
}

void SetChainHead(EXCEPTION_REGISTRATION_RECORD* head) { asm volatile("movl %0, %%fs:0" : : "r"(head) : "memory"); }

struct PointerCase {
    const char* text;
    std::function<void(const void*)> call;
};

} // namespace

TEST(ExportFrame, ReadableTellsMappedFromUnmappedMemory)
{
    int local = 0;
    EXPECT_TRUE(orvReadable(&local));
    EXPECT_TRUE(orvReadable("text"));
    EXPECT_FALSE(orvReadable(nullptr));
    EXPECT_FALSE(orvReadable(reinterpret_cast<const void*>(1)));
    EXPECT_FALSE(orvReadable(Unreadable()));
    // The last byte of a block on a page of its own decides.
    char* page = static_cast<char*>(::VirtualAlloc(nullptr, 8192, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    DWORD old;
    ::VirtualProtect(page + 4096, 4096, PAGE_NOACCESS, &old);
    EXPECT_TRUE(orvReadableBlock(page + 4096 - 16, 16));
    EXPECT_FALSE(orvReadableBlock(page + 4096 - 8, 16));
    ::VirtualFree(page, 0, MEM_RELEASE);
}

TEST(ExportFrame, EachPointerCheckNamesItsExportAndArgument)
{
    const PointerCase cases[] = {
        {"smAddNode(NodeToAdd)", [](const void* p) { smAddNode((cNode*)p); }},
        {"smAddNode2D(NodeToAdd)", [](const void* p) { smAddNode2D((cNode*)p); }},
        {"smInsertAfter2D(NodeBefore)", [](const void* p) { smInsertAfter2D((cNode*)p, 0); }},
        {"smDelNode2D(NodeToDelete)", [](const void* p) { smDelNode2D((cNode*)p); }},
        {"smCurrentScene(scene)", [](const void* p) { smCurrentScene((cScene*)p); }},
        {"smRefreshScene(scene)", [](const void* p) { smRefreshScene((cScene*)p); }},
        {"snPrimitive(vects)", [](const void* p) { snPrimitive(nullptr, 4, (const float*)p, 3); }},
        {"snUse(ParentNode)", [](const void* p) { snUse((cNode*)p); }},
    };
    EXCEPTION_REGISTRATION_RECORD* const chain = ChainHead();
    for (const PointerCase& c : cases)
        for (const void* bad : {static_cast<const void*>(nullptr), Unreadable()}) {
            cServiceTrap trap;
            EXPECT_EQ(trap.exitOf([&] { c.call(bad); }), 1) << c.text;
            ASSERT_EQ(trap.boxes().size(), 1u) << c.text;
            EXPECT_EQ(trap.boxes()[0].text, std::string("Pointer to inaccessible memory: ") + c.text);
            EXPECT_EQ(trap.boxes()[0].title, "Orvenic Error Message");
            EXPECT_EQ(trap.boxes()[0].style, UINT(MB_SETFOREGROUND | MB_OK));
            EXPECT_EQ(ChainHead(), chain) << "every frame came off the thread's chain";
        }
}

TEST(ExportFrame, CatchAllReportsTheInnermostPlace)
{
    EXCEPTION_REGISTRATION_RECORD* const chain = ChainHead();
    cServiceTrap trap;
    EXPECT_EQ(trap.exitOf([] { orvCatchAll("outer", [] { throw 42; }); }), 1);
    EXPECT_EQ(trap.exitOf([] {
        orvCatchAll("outer", [] { orvCatchAll("inner", [] { throw std::string("x"); }); });
    }), 1);
    ASSERT_EQ(trap.boxes().size(), 2u);
    EXPECT_EQ(trap.boxes()[0].text, "Unhandled exception in: outer");
    EXPECT_EQ(trap.boxes()[1].text, "Unhandled exception in: inner");
    EXPECT_EQ(ChainHead(), chain);
    // A call that goes well returns its result and leaves the chain as it was.
    EXPECT_EQ(orvCatchAll("place", [] { return 7; }), 7);
    EXPECT_EQ(ChainHead(), chain);
}

namespace {

const DWORD kCallbackException = 0xE0001234;
int g_handledInCallback = 0;

EXCEPTION_DISPOSITION __cdecl CallbackHandler(EXCEPTION_RECORD* record, void*, CONTEXT*, void*)
{
    if (record->ExceptionCode != kCallbackException || (record->ExceptionFlags & 6) != 0)
        return ExceptionContinueSearch;
    ++g_handledInCallback;
    return ExceptionContinueExecution;
}

// A caller's callback that raises an exception and handles it in a frame of its own.
int __cdecl SelfHandlingCallback(cNode*, int, int)
{
    EXCEPTION_REGISTRATION_RECORD record;
    record.Handler = reinterpret_cast<PEXCEPTION_ROUTINE>(CallbackHandler);
    record.Next = ChainHead();
    SetChainHead(&record);
    ::RaiseException(kCallbackException, 0, 0, nullptr);
    SetChainHead(record.Next);
    return 1;
}

int __cdecl UnhandledCallback(cNode*, int, int)
{
    ::RaiseException(kCallbackException, EXCEPTION_NONCONTINUABLE, 0, nullptr);
    return 1;
}

class cFaultingNode : public cTestNode {
public:
    cFaultingNode() : cTestNode(typeBox3D) {}
    void draw(HDC) override { *static_cast<volatile int*>(nullptr) = 1; }
};

// A scene with one node whose drawing is the case, for the children.
cScene* ChildScene()
{
    cScene* scene = new cScene;
    scene->createRootGroups();
    g_pCurrentScene = scene;
    return scene;
}

} // namespace

TEST_F(SceneTest, AFaultThatTheCallersCallbackHandlesItselfNeverReachesTheLibrary)
{
    smAddNode(Node3D());
    smAddNode(Node3D());
    smCallbackNode(SelfHandlingCallback);
    g_handledInCallback = 0;
    m_pScene->m_pRoot3D->draw(nullptr);
    EXPECT_EQ(g_handledInCallback, 2);
    EXPECT_EQ(m_drawn.size(), 2u);
}

ORVENIC_CHILD_CASE(FaultInANodesDraw)
{
    cScene* scene = ChildScene();
    smAddNode(new cFaultingNode);
    scene->m_pRoot3D->draw(nullptr);
}

ORVENIC_CHILD_CASE(UnhandledExceptionOfACallback)
{
    cScene* scene = ChildScene();
    smAddNode(new cTestNode(typeBox3D));
    smCallbackNode(UnhandledCallback);
    orvCatchAll("outer", [scene] { scene->m_pRoot3D->draw(nullptr); });
}

ORVENIC_CHILD_CASE(FaultInAnExportSkipsTheExitFunctions)
{
    ChildWatchExitFunctions();
    ChildScene();
    smAddNode(new cTestNode(typeBox3D));
    // An insertion point that is no node: the next addition reads it.
    smInsertAfter(static_cast<cNode*>(const_cast<void*>(Unreadable())), 1);
    smAddNode(new cTestNode(typeBox3D));
}

TEST(ExportFrame, FaultsAreReportedWhereTheyHappenAndEndTheProcess)
{
    ExpectChildEndsAfterBox("FaultInANodesDraw", "Unhandled exception in: cGroup::draw", "Orvenic Error Message");
    ExpectChildEndsAfterBox("UnhandledExceptionOfACallback", "Unhandled exception in: cGroup::draw",
                            "Orvenic Error Message");
    ExpectChildEndsAfterBox("FaultInAnExportSkipsTheExitFunctions", "Unhandled exception in: smAddNode",
                            "Orvenic Error Message");
}

TEST(ExportFrame, ARecoverableCallEndsAtAFaultAndLeavesTheChainAsItWas)
{
    EXCEPTION_REGISTRATION_RECORD* const head = ChainHead();
    int done = 0;
    const struct {
        const char* what;
        void (*work)(void*);
        bool completes;
    } cases[] = {
        {"plain work", [](void* d) { ++*static_cast<int*>(d); }, true},
        {"a fault", [](void* d) { *static_cast<int*>(d) += *static_cast<const volatile char*>(Unreadable()); }, false},
        {"a raised code", [](void*) { ::RaiseException(0x6BA, 0, 0, nullptr); }, false},
        {"a fault an inner frame handles", [](void* d) { *static_cast<int*>(d) += orvReadable(Unreadable()) ? 10 : 1; }, true},
        {"debug output", [](void*) { ::OutputDebugStringA("recoverable\n"); }, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(orvRunRecoverable(c.work, &done), c.completes) << c.what;
        EXPECT_EQ(ChainHead(), head) << c.what;
    }
    EXPECT_EQ(done, 2);
    // Inside a catch-all, which stays in force afterwards.
    const bool inner = orvCatchAll("outer", [] { return orvRunRecoverable([](void*) { ::RaiseException(0x6BA, 0, 0, nullptr); }, nullptr); });
    EXPECT_FALSE(inner);
    EXPECT_EQ(ChainHead(), head);
}

namespace {

struct Request {
    UINT code;
    WPARAM wParam;
    LPARAM lParam;
};
std::vector<Request> g_requests;

LRESULT CALLBACK RequestWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message >= WM_USER && message < 0x7FFF) {
        g_requests.push_back(Request{message, wParam, lParam});
        return 77;
    }
    return ::DefWindowProcA(hWnd, message, wParam, lParam);
}

} // namespace

TEST_F(SceneTest, InConsoleModeTheWorkGoesToTheRequestWindow)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = RequestWindowProc;
    wc.hInstance = ::GetModuleHandleA(nullptr);
    wc.lpszClassName = "OrvenicTestRequests";
    ::RegisterClassA(&wc);
    HWND hRequests = ::CreateWindowA("OrvenicTestRequests", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                     wc.hInstance, nullptr);
    ASSERT_NE(hRequests, nullptr);
    g_requests.clear();
    g_bConsoleMode = TRUE;
    g_hRequestWindow = hRequests;
    cTestNode* node = Node3D();
    EXPECT_EQ(smAddNode(node), 77);
    EXPECT_EQ(smAddNode2D(node), 77);
    smInsertAfter(node, 1);
    smInsertAfter2D(node, 0);
    EXPECT_EQ(smDelNode(node), reinterpret_cast<cNode*>(77));
    EXPECT_EQ(smDelNode2D(node), reinterpret_cast<cNode*>(77));
    smClearScene();
    smClearScene2D();
    EXPECT_EQ(smRefreshScene(m_pScene), 77);
    g_bConsoleMode = FALSE;
    g_hRequestWindow = nullptr;
    ::DestroyWindow(hRequests);

    const WPARAM n = WPARAM(node);
    const Request expected[] = {
        {reqAddNode, n, 0},       {reqAddNode2D, n, 0},     {reqInsertAfter, n, 1}, {reqInsertAfter2D, n, 0},
        {reqDelNode, n, 0},       {reqDelNode2D, n, 0},     {reqClearScene, 0, 0},  {reqClearScene2D, 0, 0},
        {reqRefreshScene, WPARAM(m_pScene), 0},
    };
    ASSERT_EQ(g_requests.size(), sizeof expected / sizeof expected[0]);
    for (std::size_t i = 0; i < g_requests.size(); ++i) {
        EXPECT_EQ(g_requests[i].code, expected[i].code) << i;
        EXPECT_EQ(g_requests[i].wParam, expected[i].wParam) << i;
        EXPECT_EQ(g_requests[i].lParam, expected[i].lParam) << i;
    }
    // Nothing was done in this thread.
    EXPECT_TRUE(m_pScene->m_pRoot3D->isEmpty());
    delete node;
}

namespace {

// An sn export as the node families write theirs.
cNode* __stdcall snTestNode(cNode* node, int type, int value)
{
    return orvCatchAll("snTestNode", [&] {
        return orvNodeArgument<cTestNode>(
            node, type, "snTestNode", [&] { return new cTestNode(type); },
            [&](cTestNode* same) { same->m_bPoint = value != 0; });
    });
}

} // namespace

TEST_F(SceneTest, NodeArgumentCreatesAddsOrUpdates)
{
    cNode* box = snTestNode(nullptr, typeBox3D, 0);
    cNode* rectangle = snTestNode(nullptr, typeRectangle2D, 0);
    EXPECT_EQ(Children(m_pScene->m_pRoot3D), std::vector<cNode*>{box});
    EXPECT_EQ(Children(m_pScene->m_pRoot2D), std::vector<cNode*>{rectangle});
    EXPECT_EQ(snTestNode(box, typeBox3D, 1), box);
    EXPECT_TRUE(static_cast<cTestNode*>(box)->m_bPoint);
    EXPECT_EQ(m_pScene->m_pRoot3D->childCount(), 1);

    cServiceTrap trap;
    ::SetLastError(0);
    EXPECT_EQ(trap.exitOf([&] { snTestNode(box, typeSphere3D, 0); }), 1);
    ASSERT_EQ(trap.boxes().size(), 1u);
    EXPECT_EQ(trap.boxes()[0].text, "Wrong node type in snTestNode\nError Code: 0");
    EXPECT_EQ(trap.boxes()[0].title, "Orvenic Error");
    EXPECT_EQ(trap.boxes()[0].style, UINT(MB_OK));
}
