#include "LoginProgram.h"

// The texts are the programs' own, odd spacing and spelling included: users and support
// staff know them by heart.
namespace {

const LoginTexts kManagementTexts = {
    "Didn't login, can't enter this system!", "Warning(Rezaver spec table Ver6.5)",
    " Can't find", "Warning(Rezaver spec table Ver6.5)",
    nullptr, nullptr,
    " Can't find", "Warning(Rezaver spec table Ver6.5)",
    nullptr, nullptr,
};

const LoginTexts kPlottingEnglishTexts = {
    "You haven't login the main system,So you can't login", "Warning( Ver5.10)",
    " Can't find", "Warning Information",
    "Can't find", "Warning(  Ver5.10)",
    " Can't find", "Warning",
    nullptr, nullptr,
};

const LoginTexts kPlottingChineseTexts = {
    "没有登录，不能进入该系统！", "警告信息(服装规格表 Ver5.10)",
    " 找不到", "警告信息",
    " 找不到", "警告信息(服装规格表 Ver5.10)",
    " 找不到", "警告信息",
    nullptr, nullptr,
};

const LoginTexts kSizeTexts = {
    "Haven't login, can't enter this system!", "Warning!(Rezaver spec table Ver6.5)",
    "Can't find", "Warning(Rezaver spec table Ver6.5)",
    "Can't find", "Warning(Garnment spec table Ver6.5)",
    "Can't find", "Warning(Rezaver spec table Ver6.5)",
    nullptr, nullptr,
};

const LoginTexts kGradeTexts = {
    "Haven't login, can't enter this system!", "Warning(Rezaver spec table Ver5.10)",
    "Can't find", "Warning (Rezaver spec table Ver5.00)",
    "Can't find", "Warning (Rezaver spec table Ver5.10)",
    "Can't find", "Warning(Rezaver spec table Ver5.00)",
    nullptr, nullptr,
};

const LoginTexts kStyleDrawingTexts = {
    "The password document is nonexistent", nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    "The system catalogue is nonexistent", "The customer document is nonexistent!",
};

const LoginTexts k3DStyleTexts = {
    nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    "SYSTEM NOT FOUND!", "USER FILE NOT FOUND!",
};

// Indexed by LoginProgram.
const LoginProgramInfo kPrograms[] = {
    {FALSE, TRUE, FALSE, &kManagementTexts, nullptr},
    {FALSE, TRUE, FALSE, &kPlottingChineseTexts, &kPlottingEnglishTexts},
    {FALSE, TRUE, TRUE, &kSizeTexts, nullptr},
    {FALSE, TRUE, TRUE, &kGradeTexts, nullptr},
    {TRUE, TRUE, FALSE, &kStyleDrawingTexts, nullptr},
    {TRUE, FALSE, FALSE, &k3DStyleTexts, nullptr},
};

} // namespace

const LoginProgramInfo& GetLoginProgramInfo(LoginProgram program)
{
    unsigned i = (unsigned)program;
    return kPrograms[i < sizeof kPrograms / sizeof kPrograms[0] ? i : (unsigned)loginManagement];
}
