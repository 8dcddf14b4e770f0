#include "UserProfile.h"

#include "LoginBytes.h"
#include "TestTree.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

// ---------------------------------------------------------------- file bytes

std::string PasswdIni(const std::string& key, const std::string& value)
{
    return "[passwd]\r\n" + key + "=" + value + "\r\n";
}

const char kEnglish[] = "[Language]\r\nType=1\r\n";

// Driver.dat as the login program writes it, naming the mapped drive.
std::string DriverFile() { return Int32(3) + "{X#}" + std::string(3, '\0'); }

// ---------------------------------------------------------------- cases

// Expected texts may hold placeholders: {T} the tree's folder, {D} its drive letter, {X} the
// mapped drive's letter; in file bytes {X#} is that drive's number.
struct Fields {
    const char* install;
    const char* design;
    const char* root;
    const char* user;
    const char* pattern;
    const char* field2;
    const char* password;
    const char* type;
    const char* name;
    const char* folder;

    Fields With(const char* Fields::*field, const char* value) const
    {
        Fields f = *this;
        f.*field = value;
        return f;
    }
};

const Fields kPlainFull = {"{T}\\Tavo", "{T}\\Des",   "{T}\\Tavo", "demo",   "{T}\\Tavo\\pat0",
                           "0",         "123",        "女装",      "连衣裙", "{T}\\Tavo\\pat0\\1"};
const Fields kUserFull = {"{T}\\Tavo", "{T}\\Des", "{T}\\Tavo", "张三",   "{T}\\Tavo\\pat7",
                          "2",         "abc",      "男装",      "西服01", "{T}\\Tavo\\pat7\\12"};
const Fields kPlainReduced = {"", "{T}\\Des", "{T}\\Tavo", ":;31", "{T}\\Tavo\\pat0", "0", "123", "", "", ""};
// The default record of the data root.
const Fields kDefaultRecord = {nullptr, nullptr, nullptr, nullptr, "{T}\\Tavo\\pat0", "0", "", nullptr, nullptr,
                               nullptr};
const Fields kUnchecked = {};

struct Box {
    std::string text;
    const char* caption; // null: no caption passed
    UINT type;
};

const UINT kOk = MB_OK | MB_ICONWARNING;
const UINT kRetryCancel = MB_RETRYCANCEL | MB_ICONWARNING;

struct Edit {
    enum Kind { remove, write, restore } kind;
    std::string path;
    std::string bytes;
};

struct Variable {
    const char* name;
    const char* value; // null: unset
};

struct StepCase {
    explicit StepCase(std::string n, LoginProgram p = loginManagement, std::string f = "plain")
        : name(std::move(n)), program(p), fixture(std::move(f))
    {
    }
    StepCase& Remove(const char* path) { return Add(edits, Edit{Edit::remove, path, ""}); }
    StepCase& Write(const char* path, std::string bytes) { return Add(edits, Edit{Edit::write, path, bytes}); }
    StepCase& Set(const char* var, const char* value)
    {
        variables.push_back(Variable{var, value});
        return *this;
    }
    StepCase& Steps(int n)
    {
        steps = n;
        return *this;
    }
    // One answer per Retry/Cancel box, 'R' or 'C'; Cancel once they run out.
    StepCase& Answers(const char* a)
    {
        answers = a;
        return *this;
    }
    StepCase& RestoreOnRetry(const char* path) { return Add(retryEdits, Edit{Edit::restore, path, ""}); }
    StepCase& WriteOnRetry(const char* path, std::string bytes)
    {
        return Add(retryEdits, Edit{Edit::write, path, bytes});
    }
    StepCase& Shows(std::string text, const char* caption, UINT type)
    {
        boxes.push_back(Box{text, caption, type});
        return *this;
    }
    StepCase& FalseAt(int step)
    {
        falseStep = step;
        return *this;
    }
    StepCase& ExitsAt(int step)
    {
        exitStep = step;
        return *this;
    }
    StepCase& Gives(const Fields& f)
    {
        fields = f;
        return *this;
    }
    StepCase& OnDrive()
    {
        needsDrive = true;
        return *this;
    }
    StepCase& Key(unsigned char k)
    {
        key = k;
        return *this;
    }

    std::string name;
    LoginProgram program;
    std::string fixture;
    std::vector<Edit> edits;
    std::vector<Variable> variables;
    int steps = 0; // 0: every step of the form
    std::string answers;
    std::vector<Edit> retryEdits; // done at the first Retry
    std::vector<Box> boxes;
    int falseStep = 0; // first step that returned FALSE
    int exitStep = 0;  // step during which the process ended with exit code 1
    Fields fields = kUnchecked;
    bool needsDrive = false;
    unsigned char key = login::kDefaultScrambleKey;

private:
    StepCase& Add(std::vector<Edit>& list, Edit e)
    {
        list.push_back(std::move(e));
        return *this;
    }
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

const StepCase kCases[] = {
    // Each program's form on a whole tree.
    StepCase("management reads every file", loginManagement).Gives(kPlainFull),
    StepCase("plotting reads every file", loginPlotting).Gives(kPlainFull),
    StepCase("size reads every file", loginSize).Gives(kPlainFull),
    StepCase("grade reads every file", loginGrade).Gives(kPlainFull),
    StepCase("management reads a user's own record", loginManagement, "user").Gives(kUserFull),
    StepCase("style drawing finds its user by the key", loginStyleDrawing).Gives(kPlainReduced),
    StepCase("style drawing key of a GBK name", loginStyleDrawing, "user")
        .Gives(kPlainReduced.With(&Fields::user, "\x8B\x9B\x96\xA3")
                   .With(&Fields::pattern, "{T}\\Tavo\\pat7")
                   .With(&Fields::field2, "2")
                   .With(&Fields::password, "abc")),
    StepCase("3D style always gets the default record", login3DStyle, "user")
        .Gives(kPlainReduced.With(&Fields::user, "").With(&Fields::password, "")),
    StepCase("3D style reads no login file", login3DStyle)
        .Remove("Tavo\\passwd.dat")
        .Gives(kPlainReduced.With(&Fields::user, "").With(&Fields::password, "")),
    StepCase("another scrambling key", loginManagement)
        .Key(0x21)
        .Write("Tavo\\passwd.dat", Int32(4) + Scrambled("demo", 0x21))
        .Write("Tavo\\passwd.ini", PasswdIni("demo", Scrambled("pw", 0x21) + ",0,0"))
        .Gives(kPlainFull.With(&Fields::password, "pw")),

    // Retry, then success or Cancel.
    StepCase("size: user file back after Retry", loginSize)
        .Remove("Tavo\\passwd.ini")
        .Answers("R")
        .RestoreOnRetry("Tavo\\passwd.ini")
        .Shows("{T}\\Tavo\\passwd.iniCan't find", "Warning(Rezaver spec table Ver6.5)", kRetryCancel)
        .Gives(kPlainFull),
    StepCase("plotting: current style file back after Retry", loginPlotting)
        .Remove("Tavo\\pat0\\gar.sys")
        .Answers("R")
        .RestoreOnRetry("Tavo\\pat0\\gar.sys")
        .Shows("{T}\\Tavo\\pat0\\gar.sys 找不到", "警告信息(服装规格表 Ver5.10)", kRetryCancel)
        .Gives(kPlainFull),
    StepCase("grade: style index back after Retry", loginGrade)
        .Remove("Tavo\\pat0\\style.set")
        .Answers("R")
        .RestoreOnRetry("Tavo\\pat0\\style.set")
        .Shows("{T}\\Tavo\\pat0\\style.setCan't find", "Warning(Rezaver spec table Ver5.00)", kRetryCancel)
        .Gives(kPlainFull),
    StepCase("management: Retry on a file still missing asks again", loginManagement)
        .Remove("Tavo\\pat0\\style.set")
        .Answers("RRC")
        .Shows("{T}\\Tavo\\pat0\\style.set Can't find", "Warning(Rezaver spec table Ver6.5)", kRetryCancel)
        .Shows("{T}\\Tavo\\pat0\\style.set Can't find", "Warning(Rezaver spec table Ver6.5)", kRetryCancel)
        .Shows("{T}\\Tavo\\pat0\\style.set Can't find", "Warning(Rezaver spec table Ver6.5)", kRetryCancel)
        .ExitsAt(5),
    StepCase("plotting takes the language at each box", loginPlotting)
        .Remove("Tavo\\passwd.ini")
        .Answers("RC")
        .WriteOnRetry("Tavo\\plotrax.ini", kEnglish)
        .Shows("{T}\\Tavo\\passwd.ini 找不到", "警告信息", kRetryCancel)
        .Shows("{T}\\Tavo\\passwd.ini Can't find", "Warning Information", kRetryCancel)
        .ExitsAt(3),
    StepCase("plotting: language value other than 1 is Chinese", loginPlotting)
        .Write("Tavo\\plotrax.ini", "[Language]\r\nType=2\r\n")
        .Remove("Tavo\\passwd.dat")
        .Shows("没有登录，不能进入该系统！", "警告信息(服装规格表 Ver5.10)", kOk)
        .ExitsAt(2),
    StepCase("a folder in place of the user file counts as missing", loginGrade)
        .Remove("Tavo\\passwd.ini")
        .Write("Tavo\\passwd.ini\\x", "")
        .Shows("{T}\\Tavo\\passwd.iniCan't find", "Warning (Rezaver spec table Ver5.00)", kRetryCancel)
        .ExitsAt(3),

    // The install drive and folder.
    StepCase("install folder on drive A: finds no folders").Set("RUVOVEZ", "A:\\Tavo")
        .Shows("Didn't login, can't enter this system!", "Warning(Rezaver spec table Ver6.5)", kOk)
        .FalseAt(1)
        .ExitsAt(2)
        .Gives(kUnchecked.With(&Fields::install, "A:\\Tavo").With(&Fields::root, "").With(&Fields::design, "")),
    StepCase("install folder on drive b: finds no folders").Set("RUVOVEZ", "b:\\Tavo")
        .Steps(1)
        .FalseAt(1)
        .Gives(kUnchecked.With(&Fields::install, "b:\\Tavo").With(&Fields::root, "").With(&Fields::design, "")),
    StepCase("unset RUVOVEZ: the login file is looked for at the drive's root").Set("RUVOVEZ", nullptr)
        .Shows("Didn't login, can't enter this system!", "Warning(Rezaver spec table Ver6.5)", kOk)
        .FalseAt(1)
        .ExitsAt(2)
        .Gives(kUnchecked.With(&Fields::install, "").With(&Fields::root, "")),
    StepCase("missing install folder").Set("RUVOVEZ", "{T}\\Nothing")
        .Steps(1)
        .FalseAt(1)
        .Gives(kUnchecked.With(&Fields::install, "{T}\\Nothing").With(&Fields::root, "").With(&Fields::design, "")),
    StepCase("trailing blanks are cut from the data root only").Set("RUVOVEZ", "{T}\\Tavo  ")
        .Steps(1)
        .Gives(kUnchecked.With(&Fields::install, "{T}\\Tavo  ").With(&Fields::root, "{T}\\Tavo")),
    StepCase("unset design: the design folder gets the data root").Set("design", nullptr)
        .Steps(1)
        .Gives(kUnchecked.With(&Fields::design, "{T}\\Tavo").With(&Fields::root, "{T}\\Tavo")),

    // Driver.dat and the data drive.
    StepCase("Driver.dat names the data drive", loginManagement, "driver")
        .OnDrive()
        .Write("Tavo\\Driver.dat", DriverFile())
        .Write("Tavo\\gar.sys", StyleFile("另一款", "女装"))
        .Gives(kPlainFull.With(&Fields::design, "{X}:\\Des")
                   .With(&Fields::root, "{X}:\\Tavo")
                   .With(&Fields::pattern, "{X}:\\Tavo\\pat0")
                   .With(&Fields::name, "另一款")
                   .With(&Fields::folder, "{X}:\\Tavo\\pat0\\")),
    StepCase("install folder on a drive of its own", loginManagement, "driver")
        .OnDrive()
        .Set("RUVOVEZ", "{X}:\\Tavo")
        .Set("design", nullptr)
        .Write("Tavo\\Driver.dat", DriverFile())
        .Gives(kPlainFull.With(&Fields::install, "{X}:\\Tavo")
                   .With(&Fields::design, "{X}:\\Des")
                   .With(&Fields::root, "{X}:\\Tavo")
                   .With(&Fields::pattern, "{X}:\\Tavo\\pat0")
                   .With(&Fields::folder, "{X}:\\Tavo\\pat0\\1")),
    StepCase("size reads the pattern folder's current style beside Driver.dat", loginSize, "driver")
        .OnDrive()
        .Write("Tavo\\Driver.dat", DriverFile())
        .Write("Tavo\\gar.sys", StyleFile("另一款", "女装"))
        .Gives(kUnchecked.With(&Fields::root, "{X}:\\Tavo").With(&Fields::name, "连衣裙")),
    StepCase("Driver.dat of one byte", loginManagement, "driver")
        .OnDrive()
        .Write("Tavo\\Driver.dat", "{X#}")
        .Steps(1)
        .Gives(kUnchecked.With(&Fields::root, "{X}:\\Tavo").With(&Fields::design, "{X}:\\Des")),
    StepCase("Driver.dat of five bytes", loginManagement, "driver")
        .OnDrive()
        .Write("Tavo\\Driver.dat", Int32(7) + "{X#}")
        .Steps(1)
        .Gives(kUnchecked.With(&Fields::root, "{X}:\\Tavo")),
    StepCase("empty Driver.dat keeps the install drive", loginManagement, "driver")
        .Write("Tavo\\Driver.dat", "")
        .Steps(1)
        .Gives(kUnchecked.With(&Fields::root, "{D}:\\Tavo").With(&Fields::design, "{D}:\\Des")),
    StepCase("Driver.dat drive 0 counts as no Driver.dat", loginManagement, "driver")
        .Write("Tavo\\Driver.dat", Int32(0) + Int32(0))
        .Write("Tavo\\gar.sys", StyleFile("另一款", "女装"))
        .Gives(kPlainFull),
    StepCase("Driver.dat drive past Z: counts as no Driver.dat", loginPlotting, "driver")
        .Write("Tavo\\Driver.dat", Int32(0) + Int32(27))
        .Write("Tavo\\gar.sys", StyleFile("另一款", "女装"))
        .Gives(kPlainFull),

    // passwd.ini values, gar.sys lengths and passwd.dat lengths.
    StepCase("user record of three fields").Write("Tavo\\passwd.ini", PasswdIni("demo", Scrambled("xyz") + ",2,7"))
        .Steps(3)
        .Gives(kUnchecked.With(&Fields::password, "xyz")
                   .With(&Fields::field2, "2")
                   .With(&Fields::pattern, "{T}\\Tavo\\pat7")),
    StepCase("fourth field joins the pattern number")
        .Write("Tavo\\passwd.ini", PasswdIni("demo", Scrambled("xyz") + ",2,7,1"))
        .Steps(3)
        .Gives(kUnchecked.With(&Fields::pattern, "{T}\\Tavo\\pat71")),
    StepCase("missing user entry gives the default record")
        .Write("Tavo\\passwd.ini", PasswdIni("other", ",5,5"))
        .Steps(3)
        .Gives(kDefaultRecord),
    StepCase("style name length above 30")
        .Write("Tavo\\pat0\\gar.sys", UInt16(40) + UInt16(4) + "男装" + std::string(36, 'x'))
        .Steps(4)
        .Gives(kUnchecked.With(&Fields::name, "").With(&Fields::type, "男装")),
    StepCase("current style file cut inside the name")
        .Write("Tavo\\pat0\\gar.sys", UInt16(6) + "西服")
        .Gives(kPlainFull.With(&Fields::name, "西服").With(&Fields::type, "").With(&Fields::folder, "{T}\\Tavo\\pat0\\")),
    StepCase("style entry with further fields")
        .Write("Tavo\\pat0\\style.set", "[女装]\r\n连衣裙=12,Des\\style\\1\\a\\style.bmp\r\n")
        .Gives(kPlainFull.With(&Fields::folder, "{T}\\Tavo\\pat0\\12")),

    // Values that would lead outside the data tree, and lengths past the buffers.
    StepCase("pattern number leading out of the data root")
        .Write("Tavo\\passwd.ini", PasswdIni("demo", Scrambled("pw") + ",2,..\\.."))
        .Steps(3)
        .Gives(kDefaultRecord),
    StepCase("pattern number with a drive", loginStyleDrawing)
        .Write("Tavo\\passwd.ini", PasswdIni(":;31", Scrambled("pw") + ",2,c:\\x"))
        .Gives(kDefaultRecord),
    StepCase("style folder leading out of the pattern folder")
        .Write("Tavo\\pat0\\style.set", "[女装]\r\n连衣裙=..\\..\\..\\Windows,1\r\n")
        .Gives(kPlainFull.With(&Fields::folder, "{T}\\Tavo\\pat0\\")),
    StepCase("login name length 100 is rejected")
        .Write("Tavo\\passwd.dat", Int32(100) + std::string(100, 'n'))
        .Gives(kPlainFull.With(&Fields::user, "").With(&Fields::password, "")),
    StepCase("negative login name length is rejected")
        .Write("Tavo\\passwd.dat", Int32(0xFFFFFFFF) + Scrambled("demo"))
        .Gives(kPlainFull.With(&Fields::user, "").With(&Fields::password, "")),

    // The reduced forms' failures: their box, FALSE, and no caption passed.
    StepCase("style drawing: unset RUVOVEZ", loginStyleDrawing).Set("RUVOVEZ", nullptr)
        .Shows("The system catalogue is nonexistent", nullptr, kOk)
        .FalseAt(1),
    StepCase("style drawing: missing data root", loginStyleDrawing).Set("RUVOVEZ", "{T}\\Nothing")
        .Shows("The system catalogue is nonexistent", nullptr, kOk)
        .FalseAt(1),
    StepCase("style drawing: missing design folder", loginStyleDrawing).Set("design", "{T}\\Nothing")
        .Shows("The system catalogue is nonexistent", nullptr, kOk)
        .FalseAt(1),
    StepCase("style drawing: unset design ends without a box", loginStyleDrawing).Set("design", nullptr)
        .FalseAt(1)
        .Gives(kUnchecked.With(&Fields::root, "").With(&Fields::design, "")),
    StepCase("style drawing: missing login file", loginStyleDrawing)
        .Remove("Tavo\\passwd.dat")
        .Shows("The password document is nonexistent", nullptr, kOk)
        .FalseAt(2),
    StepCase("style drawing: login file shorter than the key", loginStyleDrawing)
        .Write("Tavo\\passwd.dat", "ab")
        .Gives(kDefaultRecord.With(&Fields::user, "ab")),
    StepCase("style drawing: missing user file", loginStyleDrawing)
        .Remove("Tavo\\passwd.ini")
        .Shows("The customer document is nonexistent!", nullptr, kOk)
        .FalseAt(3),
    StepCase("style drawing: empty user entry", loginStyleDrawing)
        .Write("Tavo\\passwd.ini", PasswdIni(":;31", ""))
        .Shows("The customer document is nonexistent!", nullptr, kOk)
        .FalseAt(3),
    StepCase("3D style: unset RUVOVEZ", login3DStyle).Set("RUVOVEZ", nullptr)
        .Shows("SYSTEM NOT FOUND!", nullptr, kOk)
        .FalseAt(1),
    StepCase("3D style: missing user file", login3DStyle)
        .Remove("Tavo\\passwd.ini")
        .Shows("USER FILE NOT FOUND!", nullptr, kOk)
        .FalseAt(3),
};

// Each full-form program's texts for each missing file, as the programs show them.
struct ProgramTexts {
    const char* name;
    LoginProgram program;
    bool english;
    const char* login;
    const char* loginCaption;
    const char* userSuffix;
    const char* userCaption;
    const char* styleSuffix; // null: a missing current style file passes silently
    const char* styleCaption;
    const char* indexSuffix;
    const char* indexCaption;
};

const ProgramTexts kProgramTexts[] = {
    {"management", loginManagement, false, "Didn't login, can't enter this system!",
     "Warning(Rezaver spec table Ver6.5)", " Can't find", "Warning(Rezaver spec table Ver6.5)", nullptr, nullptr,
     " Can't find", "Warning(Rezaver spec table Ver6.5)"},
    {"plotting, English", loginPlotting, true, "You haven't login the main system,So you can't login",
     "Warning( Ver5.10)", " Can't find", "Warning Information", "Can't find", "Warning(  Ver5.10)", " Can't find",
     "Warning"},
    {"plotting, Chinese", loginPlotting, false, "没有登录，不能进入该系统！", "警告信息(服装规格表 Ver5.10)",
     " 找不到", "警告信息", " 找不到", "警告信息(服装规格表 Ver5.10)", " 找不到", "警告信息"},
    {"size", loginSize, false, "Haven't login, can't enter this system!", "Warning!(Rezaver spec table Ver6.5)",
     "Can't find", "Warning(Rezaver spec table Ver6.5)", "Can't find", "Warning(Garnment spec table Ver6.5)",
     "Can't find", "Warning(Rezaver spec table Ver6.5)"},
    {"grade", loginGrade, false, "Haven't login, can't enter this system!", "Warning(Rezaver spec table Ver5.10)",
     "Can't find", "Warning (Rezaver spec table Ver5.00)", "Can't find", "Warning (Rezaver spec table Ver5.10)",
     "Can't find", "Warning(Rezaver spec table Ver5.00)"},
};

std::vector<StepCase> MissingFileCases()
{
    std::vector<StepCase> cases;
    for (const ProgramTexts& t : kProgramTexts) {
        auto make = [&](const char* what, const char* path) {
            StepCase c(std::string(t.name) + ": missing " + what, t.program);
            if (t.english)
                c.Write("Tavo\\plotrax.ini", kEnglish);
            c.Remove(path);
            return c;
        };
        cases.push_back(make("login file", "Tavo\\passwd.dat").Shows(t.login, t.loginCaption, kOk).ExitsAt(2));
        cases.push_back(make("user file", "Tavo\\passwd.ini")
                            .Answers("C")
                            .Shows(std::string("{T}\\Tavo\\passwd.ini") + t.userSuffix, t.userCaption, kRetryCancel)
                            .ExitsAt(3));
        StepCase style = make("current style file", "Tavo\\pat0\\gar.sys");
        if (t.styleSuffix != nullptr)
            style.Shows(std::string("{T}\\Tavo\\pat0\\gar.sys") + t.styleSuffix, t.styleCaption, kRetryCancel)
                .ExitsAt(4);
        else
            style.Gives(kPlainFull.With(&Fields::type, "").With(&Fields::name, "").With(&Fields::folder,
                                                                                        "{T}\\Tavo\\pat0\\"));
        cases.push_back(style);
        cases.push_back(make("style index", "Tavo\\pat0\\style.set")
                            .Shows(std::string("{T}\\Tavo\\pat0\\style.set") + t.indexSuffix, t.indexCaption,
                                   kRetryCancel)
                            .ExitsAt(5));
    }
    return cases;
}

// ---------------------------------------------------------------- running

struct Placeholders {
    CString root;
    char drive;

    std::string Expand(std::string s) const
    {
        Replace(s, "{T}", (LPCTSTR)root);
        Replace(s, "{D}", std::string(1, root[0]));
        Replace(s, "{X#}", std::string(1, (char)(drive - 64)));
        Replace(s, "{X}", std::string(1, drive));
        return s;
    }

    static void Replace(std::string& s, const std::string& from, const std::string& to)
    {
        for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
            s.replace(at, from.size(), to);
    }
};

void Apply(const Edit& e, const CTestTree& tree, const Placeholders& ph)
{
    CString path = tree / e.path.c_str();
    switch (e.kind) {
    case Edit::remove:
        ASSERT_TRUE(AfxDeleteFile(path)) << e.path;
        break;
    case Edit::write: {
        int slash = path.ReverseFind('\\');
        AfxCreateFolderPath(path.Left(slash));
        ASSERT_TRUE(AfxTestWriteFile(path, ph.Expand(e.bytes))) << e.path;
        break;
    }
    case Edit::restore:
        ASSERT_TRUE(AfxCopyFile(tree.Original(e.path.c_str()), path, FALSE)) << e.path;
        break;
    }
}

// Answers Retry/Cancel boxes from a string and does the case's edits at the first Retry.
class CBoxAnswers {
public:
    CBoxAnswers(const std::string& answers, std::function<void()> onRetry)
        : m_answers(answers), m_onRetry(std::move(onRetry))
    {
        s_pActive = this;
        m_pfnPrevious = AfxSetMessageBoxHandler(&CBoxAnswers::Handler);
    }
    ~CBoxAnswers()
    {
        AfxSetMessageBoxHandler(m_pfnPrevious);
        s_pActive = nullptr;
    }
    const std::vector<CMessageBoxScript::Box>& Boxes() const { return m_boxes; }

private:
    static int Handler(HWND hOwner, LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType)
    {
        CBoxAnswers* self = s_pActive;
        self->m_boxes.push_back(CMessageBoxScript::Box{lpszText, lpszCaption, lpszCaption != nullptr, nType, hOwner});
        if ((nType & MB_TYPEMASK) != MB_RETRYCANCEL)
            return IDOK;
        if (self->m_next >= self->m_answers.size() || self->m_answers[self->m_next++] != 'R')
            return IDCANCEL;
        if (self->m_onRetry) {
            self->m_onRetry();
            self->m_onRetry = nullptr;
        }
        return IDRETRY;
    }

    static CBoxAnswers* s_pActive;
    AFX_MESSAGEBOX_HANDLER m_pfnPrevious;
    std::string m_answers;
    size_t m_next = 0;
    std::function<void()> m_onRetry;
    std::vector<CMessageBoxScript::Box> m_boxes;
};

CBoxAnswers* CBoxAnswers::s_pActive;

struct Outcome {
    int falseStep = 0;
    int exitStep = 0;
    UINT exitCode = 0;
};

// Runs the steps as the programs do: the full form runs on whatever a step returns, the
// reduced form's caller stops at the first FALSE.
Outcome RunSteps(CUserProfile& profile, BOOL bReduced, int steps)
{
    Outcome out;
    int last = steps != 0 ? steps : bReduced ? 3 : 5;
    CExitTrap trap;
    for (int step = 1; step <= last; ++step) {
        BOOL ok = TRUE;
        try {
            switch (step) {
            case 1: ok = profile.LocateFolders(); break;
            case 2: ok = profile.ReadLoginUser(); break;
            case 3: ok = profile.ReadUserRecord(); break;
            case 4: profile.ReadCurrentStyle(); break;
            case 5: profile.FindStyleFolder(); break;
            }
        } catch (const CExitTrap::Exit& e) {
            out.exitStep = step;
            out.exitCode = e.code;
            break;
        }
        if (!ok && out.falseStep == 0)
            out.falseStep = step;
        if (!ok && bReduced)
            break;
    }
    return out;
}

void ExpectField(const char* name, const CString& actual, const char* expected, const Placeholders& ph)
{
    if (expected != nullptr) {
        EXPECT_EQ(std::string((LPCTSTR)actual), ph.Expand(expected)) << name;
    }
}

class StartupSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(StartupSteps, ShowBoxesEndAndFillFieldsAsTheProgramDoes)
{
    const StepCase& c = GetParam();
    CTestTree tree(c.fixture.c_str());
    ASSERT_TRUE(AfxFileExists(tree / "Tavo\\passwd.dat")) << "fixture " << c.fixture << " missing";
    std::unique_ptr<CMappedDrive> drive;
    if (c.needsDrive) {
        drive.reset(new CMappedDrive(tree.Root()));
        if (drive->Letter() == 0)
            GTEST_SKIP() << "no drive letter could be pointed at the tree";
    }
    // The steps change the working directory; leave the tree and any mapped drive afterwards.
    struct RestoreDirectory {
        CString path = AfxGetCurrentDirectory();
        ~RestoreDirectory() { AfxSetCurrentDirectory(path); }
    } restore;

    Placeholders ph{tree.Root(), drive ? drive->Letter() : '?'};
    for (const Edit& e : c.edits)
        Apply(e, tree, ph);
    for (const Variable& v : c.variables)
        AfxSetEnvironmentVariable(v.name, v.value ? ph.Expand(v.value).c_str() : nullptr);

    CBoxAnswers boxes(c.answers, [&] {
        for (const Edit& e : c.retryEdits)
            Apply(e, tree, ph);
    });
    CUserProfile profile(c.program);
    EXPECT_EQ(profile.GetScrambleKey(), login::kDefaultScrambleKey);
    profile.SetScrambleKey(c.key);
    Outcome out = RunSteps(profile, GetLoginProgramInfo(c.program).bReducedForm, c.steps);

    EXPECT_EQ(out.falseStep, c.falseStep);
    EXPECT_EQ(out.exitStep, c.exitStep);
    if (c.exitStep != 0) {
        EXPECT_EQ(out.exitCode, 1u);
    }
    ASSERT_EQ(boxes.Boxes().size(), c.boxes.size());
    for (size_t i = 0; i < c.boxes.size(); ++i) {
        const CMessageBoxScript::Box& seen = boxes.Boxes()[i];
        EXPECT_EQ(std::string((LPCTSTR)seen.text), ph.Expand(c.boxes[i].text)) << "box " << i;
        EXPECT_EQ(seen.hasCaption, c.boxes[i].caption != nullptr) << "box " << i;
        if (seen.hasCaption && c.boxes[i].caption != nullptr) {
            EXPECT_EQ(std::string((LPCTSTR)seen.caption), c.boxes[i].caption) << "box " << i;
        }
        EXPECT_EQ(seen.type, c.boxes[i].type) << "box " << i;
        EXPECT_EQ(seen.owner, (HWND) nullptr) << "box " << i;
    }
    const Fields& f = c.fields;
    ExpectField("install folder", profile.m_strInstallFolder, f.install, ph);
    ExpectField("design folder", profile.m_strDesignFolder, f.design, ph);
    ExpectField("data root", profile.m_strDataRoot, f.root, ph);
    ExpectField("user name", profile.m_strUserName, f.user, ph);
    ExpectField("pattern folder", profile.m_strPatternFolder, f.pattern, ph);
    ExpectField("field 2", profile.m_strUserField2, f.field2, ph);
    ExpectField("password", profile.m_strPassword, f.password, ph);
    ExpectField("style type", profile.m_strStyleType, f.type, ph);
    ExpectField("style name", profile.m_strStyleName, f.name, ph);
    ExpectField("style folder", profile.m_strStyleFolder, f.folder, ph);
}

std::string CaseName(const ::testing::TestParamInfo<StepCase>& info)
{
    std::string id;
    for (char ch : info.param.name)
        id += (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ? ch : '_';
    return id;
}

INSTANTIATE_TEST_SUITE_P(Cases, StartupSteps, ::testing::ValuesIn(kCases), CaseName);
INSTANTIATE_TEST_SUITE_P(MissingFiles, StartupSteps, ::testing::ValuesIn(MissingFileCases()), CaseName);

// ---------------------------------------------------------------- the record itself

// ---------------------------------------------------------------- secrets in memory

// Whether the bytes of secret, kept here only inverted, stand anywhere in the process's
// readable memory.
bool InMemory(const std::vector<unsigned char>& invertedSecret)
{
    const unsigned char first = (unsigned char)~invertedSecret[0];
    SYSTEM_INFO si;
    GetSystemInfo(&si);
    const BYTE* p = static_cast<const BYTE*>(si.lpMinimumApplicationAddress);
    MEMORY_BASIC_INFORMATION mbi;
    while (p < si.lpMaximumApplicationAddress && VirtualQuery(p, &mbi, sizeof mbi) == sizeof mbi) {
        const BYTE* next = static_cast<const BYTE*>(mbi.BaseAddress) + mbi.RegionSize;
        const DWORD readable = PAGE_READONLY | PAGE_READWRITE | PAGE_WRITECOPY | PAGE_EXECUTE_READ |
                               PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY;
        if (mbi.State == MEM_COMMIT && (mbi.Protect & readable) && !(mbi.Protect & PAGE_GUARD)) {
            const BYTE* at = static_cast<const BYTE*>(mbi.BaseAddress);
            while (at + invertedSecret.size() <= next &&
                   (at = static_cast<const BYTE*>(memchr(at, first, (size_t)(next - at) - invertedSecret.size() + 1))) !=
                       nullptr) {
                size_t k = 1;
                while (k < invertedSecret.size() && at[k] == (unsigned char)~invertedSecret[k])
                    ++k;
                if (k == invertedSecret.size())
                    return true;
                ++at;
            }
        }
        if (next <= p)
            break;
        p = next;
    }
    return false;
}

// passwd.ini holds every user's scrambled password under a key that is no secret. Once a
// program has read its own user's record, no other user's entry may be left in its memory
// (a profile cache would keep the whole file for the life of the program).
TEST(UserProfile, NoOtherUsersEntryStaysInMemory)
{
    CTestTree tree("plain");
    struct RestoreDirectory {
        CString path = AfxGetCurrentDirectory();
        ~RestoreDirectory() { AfxSetCurrentDirectory(path); }
    } restore;
    // The other user's value, made and written through buffers that are wiped: the test
    // itself keeps it only inverted.
    const std::vector<unsigned char> inverted = {0xA6, 0x9C, 0xCB, 0xB7, 0x8D, 0xC5, 0x9E, 0xB0, 0xCF, 0xA8, 0xDA, 0xB3};
    ASSERT_FALSE(InMemory(inverted));
    std::vector<char> file;
    // The full form looks its user up by name, the reduced form by the scrambled name.
    const std::string head = "[passwd]\r\ndemo=" + Scrambled("123") + ",0,0\r\n" + Scrambled("demo") + "=" +
                             Scrambled("123") + ",0,0\r\nzhang=";
    file.insert(file.end(), head.begin(), head.end());
    for (unsigned char b : inverted)
        file.push_back((char)~b);
    const std::string tail = ",0,0\r\n";
    file.insert(file.end(), tail.begin(), tail.end());
    HANDLE h = CreateFileW(AfxGbkToWide(tree / "Tavo\\passwd.ini").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    ASSERT_TRUE(WriteFile(h, file.data(), (DWORD)file.size(), &written, nullptr));
    CloseHandle(h);
    login::Wipe(file.data(), file.size());
    ASSERT_FALSE(InMemory(inverted));

    for (LoginProgram program : {loginManagement, loginStyleDrawing}) {
        CUserProfile profile(program);
        ASSERT_TRUE(profile.LocateFolders());
        profile.ReadLoginUser();
        ASSERT_TRUE(profile.ReadUserRecord());
        EXPECT_FALSE(profile.m_strPassword.IsEmpty());
        EXPECT_FALSE(InMemory(inverted)) << "program " << program;
    }
}

TEST(UserProfile, UnscrambleAndTrimRightWorkOnTheCallersBuffer)
{
    CUserProfile profile;
    char buffer[login::kNameBufferSize];
    std::string scrambled = Scrambled("demo") + "tail";
    memcpy(buffer, scrambled.c_str(), scrambled.size() + 1);
    profile.Unscramble(buffer, 4);
    EXPECT_STREQ(buffer, "demo");
    profile.SetScrambleKey(0x21);
    std::string other = Scrambled("pw", 0x21);
    memcpy(buffer, other.c_str(), other.size() + 1);
    profile.Unscramble(buffer, 2);
    EXPECT_STREQ(buffer, "pw");

    strcpy(buffer, "D:\\Tavo   ");
    EXPECT_EQ(CUserProfile::TrimRight(buffer), 6);
    EXPECT_STREQ(buffer, "D:\\Tavo");
}

// The generator writes the formats the steps read, byte for byte.
TEST(DemoTree, WritesTheStartupFilesByteForByte)
{
    CString user = FixtureFolder("user");
    EXPECT_EQ(AfxTestReadFile(user + "\\Tavo\\passwd.dat"), LoginFile("张三"));
    EXPECT_EQ(AfxTestReadFile(user + "\\Tavo\\passwd.ini"),
              "[passwd]\r\n张三=" + Scrambled("abc") + ",2,7\r\n" + Scrambled("张三") + "=" + Scrambled("abc") +
                  ",2,7\r\n");
    EXPECT_EQ(AfxTestReadFile(user + "\\Tavo\\pat7\\gar.sys"), StyleFile("西服01", "男装"));
    EXPECT_EQ(AfxTestReadFile(user + "\\Tavo\\pat7\\style.set"), "[男装]\r\n西服01=12,\r\n");
    EXPECT_TRUE(AfxFolderExists(user + "\\Tavo\\pat7\\12"));
    EXPECT_FALSE(AfxFileExists(user + "\\Tavo\\Driver.dat"));
    EXPECT_FALSE(AfxFileExists(user + "\\Tavo\\gar.sys"));

    CString driver = FixtureFolder("driver");
    EXPECT_EQ(AfxTestReadFile(driver + "\\Tavo\\Driver.dat"), Int32(0) + Int32(5));
    EXPECT_EQ(AfxTestReadFile(driver + "\\Tavo\\gar.sys"), AfxTestReadFile(driver + "\\Tavo\\pat0\\gar.sys"));
}

} // namespace
