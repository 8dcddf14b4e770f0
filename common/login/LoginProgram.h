// The programs that fill a start-up record, with the texts and choices each one's steps use.
#pragma once
#include "fw.h"

enum LoginProgram {
    loginManagement,   // full form; a missing current style file passes silently
    loginPlotting,     // full form; English or Chinese texts, chosen by plotrax.ini at each box
    loginSize,         // full form
    loginGrade,        // full form
    loginStyleDrawing, // reduced form
    login3DStyle,      // reduced form that reads no login file
};

// What a program shows when a step cannot go on. The Retry/Cancel boxes show a path followed
// by a suffix. A null text means the step passes without a box.
struct LoginTexts {
    // full form
    LPCTSTR pszLoginMissing;
    LPCTSTR pszLoginCaption;
    LPCTSTR pszUserFileSuffix;
    LPCTSTR pszUserFileCaption;
    LPCTSTR pszStyleFileSuffix;
    LPCTSTR pszStyleFileCaption;
    LPCTSTR pszStyleIndexSuffix;
    LPCTSTR pszStyleIndexCaption;
    // reduced form, shown without a caption; pszLoginMissing serves its login step too
    LPCTSTR pszFolderMissing;
    LPCTSTR pszUserFileMissing;
};

struct LoginProgramInfo {
    BOOL bReducedForm;
    BOOL bReadsLoginFile;         // reduced form: FALSE when the login step does nothing
    BOOL bStyleFileInPatternFolder; // else beside Driver.dat when there is one
    const LoginTexts* pTexts;     // the only texts, or the Chinese ones
    const LoginTexts* pEnglishTexts; // null unless the language setting chooses
};

const LoginProgramInfo& GetLoginProgramInfo(LoginProgram program);
