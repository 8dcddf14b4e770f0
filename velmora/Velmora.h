// Velmora.dll: text to strokes from SHX shape fonts, and path, file and system utilities.
// Link the import library of target `velmora` and include this header; every export uses the
// one calling convention VELMORAAPI and has an undecorated name.
//
// The library's state is process-wide and unguarded: call it from one thread, one call at a
// time. Texts and lists it returns are its own, stay valid until the next call of the same
// export, and are never freed by callers. Strings are NUL-terminated GBK.
#pragma once
#include "SampleTextFormatDefine.h"
#include "Vertex.h"
#include "fw.h"
#include "sarray.hpp"

#define VELMORAAPI __stdcall
#ifndef VELMORA_API
#define VELMORA_API __declspec(dllimport)
#endif

// Points that kzr_TextPloterFormat writes at most into each of its two arrays.
const int kVelmoraMaxPlotPoints = 60000;

// Results of the utility exports when the access key does not match.
const int kVelmoraWrongKey = -110110110;
// The same for _kzr_PostMSG_String.
const int kVelmoraWrongKeyText = -10011001;

// The library's mailboxes: named page-file mappings of 4096 bytes, shared by the processes of
// one logon. An integer mailbox holds an int32 at offset 0; the text mailbox holds a
// NUL-terminated GBK text in its first kVelmoraMailboxText bytes, zeros after it.
const char kVelmoraResultMailbox[] = "VelmoraMailbox.Result";
const char kVelmoraTextMailbox[] = "VelmoraMailbox.Text";
const char kVelmoraFontEntryMailbox[] = "VelmoraMailbox.FontEntry";
const int kVelmoraMailboxBytes = 4096;
const int kVelmoraMailboxText = 306;

extern "C" {

// ---- text to strokes. A fonts folder holds English.shx (single-byte codes) and the big font
// (double-byte codes); the big font's name is appended to the folder without a separator.
// Fonts that are missing or unreadable draw nothing; the call still succeeds.

// Plotter strokes of one text, in the unit of x and y (Plotrax: micrometres). The text's
// lower-left corner sits at (x, y); each character is width x 10000 wide and height x 10000
// high, spacing x 10000 apart, the whole scaled by factor about (x, y) and turned by angle
// degrees counter-clockwise (y up) about its corner. fontsFolder without a backslash is a
// folder beside the library ("fonts"), with one it is used as given (end it with a
// backslash); an empty bigFont means "TavoFont.shx". Texts over 255 bytes are cut.
//
// Writes count and the points: entries 2k and 2k + 1 are the ends of straight segment k (arcs
// of the font come as segments too). xs and ys must each hold kVelmoraMaxPlotPoints ints: no
// more are ever written, and strokes beyond that are left out. False, count untouched, for an
// empty text; false with count 0 when the text draws nothing.
VELMORA_API bool VELMORAAPI kzr_TextPloterFormat(int& count, int* xs, int* ys, const char* text, const char* bigFont,
                                                 const char* fontsFolder, const int& x, const int& y, const double& width,
                                                 const double& height, const double& spacing, const double& angle,
                                                 const double& factor);

// The strokes of block's text fitted into its rectangle, scaled and turned as the block says,
// in the library's vertex list: consecutive pairs are straight segments, and an arc is three
// entries (centre, start, end) each with 10000000000.0 added to x and y. Null for an empty text.
// The list is the library's and stays filled until the next call.
VELMORA_API CSArray<Vertex>* VELMORAAPI ShapePointsArr(_FontDispPurpoAdjParam block);

// Draw a text on the device context hdc (a HDC), for a device whose y axis points down. The
// placing forms put the text at 50 units per font height scaled by the library's current
// format (left by the last fitting), ShapeDrawInfoEx_Ex_ fits it into the block's rectangle.
// An empty fonts folder means the folder "Fonts" beside the library. False for an empty text
// or a zero hdc. In ShapeDrawInfo point, rect, a and b are not used.
VELMORA_API bool VELMORAAPI ShapeDrawInfo(const char* text, const char* fontsFolder, const char* bigFont, CPoint point,
                                          CRect rect, double a, double b, long hdc);
VELMORA_API bool VELMORAAPI ShapeDrawInfoEx(const char* text, const char* fontsFolder, const char* bigFont,
                                            _FontDispPurpoAdjParam block, long hdc);
VELMORA_API bool VELMORAAPI ShapeDrawInfoEx_Ex(_FontDispPurpoAdjParam block);
VELMORA_API bool VELMORAAPI ShapeDrawInfoEx_Ex_(_FontDispPurpoAdjParam block);

// The sample-text dialog: the user edits the library's current format with a preview. On OK
// the current format becomes the edited one, block receives a copy of it and the result is
// true; otherwise block is left alone. The dialog remembers its font choice in the mailboxes
// below between calls.
VELMORA_API bool VELMORAAPI ShapeGetSampleTextFormatDefine(_FontDispPurpoAdjParam& block);

// ---- the older text functions. They share one process-wide state: one loaded big-font index,
// one current glyph, one point stack, and the library's point list, which the list pointers
// below point to (callers read it and never free it; the next text call refills it). Points
// are integer output units, 333 per font unit, y up; entries 2k and 2k + 1 are segment k.

// Loads the index of a big font, replacing any loaded before. False, the state as it was, for
// an empty path, a file that does not open, or one that does not hold the whole index.
VELMORA_API bool VELMORAAPI ShxFileDataToMem(const char* bigFontPath);
// Makes the glyph of code (GBK: lead byte high) current and returns its file offset; -1, the
// current glyph as it was, when the index has no such code.
VELMORA_API int VELMORAAPI LocationOfCharacterInsShxFile(unsigned short code);
// Releases the index and the point stack; a second call does nothing.
VELMORA_API void VELMORAAPI FreeTempMem();

// The text's segments, glyph after glyph from pen: a byte with the high bit set starts a GBK
// character, any other byte b is the full-width form b + 0xA380; codes the font lacks are left
// out. The whole is turned by angle degrees about the origin, (fit.left, fit.bottom), and
// stretched to fill fit with y turned over; the zero rectangle means origin (0, 0) and no
// fitting. scale is the glyphs' starting scale; reserved is not used. Null, the list as it
// was, when the font's index does not load. The string form spaces glyphs by their width plus
// 2000 units, each starting at the pen; the character form advances by the raw width.
VELMORA_API CSArray<CPoint>* VELMORAAPI PointsCoordinatesOfString(const char* text, const char* bigFontPath,
                                                                  CPoint pen, CRect fit, float angle, int scale,
                                                                  int reserved);
VELMORA_API CSArray<CPoint>* VELMORAAPI PointsCoordinatesOfCharacter(const char* text, const char* bigFontPath,
                                                                     CPoint pen, CRect fit, float angle, int scale,
                                                                     int reserved);
// The string form, with the point list also copied into out when it is not null. Returns the
// point list even when the font did not load (then still holding the previous result).
VELMORA_API CSArray<CPoint>* VELMORAAPI PointsCoordinatesArrayOfString(const char* text, const char* bigFontPath,
                                                                       CPoint pen, CRect fit, float angle, int scale,
                                                                       int reserved, CSArray<CPoint>* out);
// Turns the point list about centre; 0 when it is empty, else 1.
VELMORA_API int VELMORAAPI PointsCoordinatesRotate(CPoint centre, double degrees);
// Stretches the point list to fill fit, its lowest point on fit.bottom; an axis on which all
// points agree lands on the left or bottom edge. 0 when the list is empty, 2 (nothing done)
// for the zero rectangle, else 1.
VELMORA_API int VELMORAAPI PointsCoordinatesStretch(CRect fit);
// Draws the point list's segments with the pen selected into dc; false when it is empty.
VELMORA_API bool VELMORAAPI DrawShxFormatText(HDC dc);

// One glyph, the current one, appended to the point list at pen + origin; angle and reserved
// are not used. Returns the glyph's width in scaled font units: its right edge when the list
// was empty, else the width of its ink; 0 when it draws nothing or fontPath does not open.
// Subshapes come from the loaded index, at most 32 per glyph, one level deep.
VELMORA_API int VELMORAAPI PointsCoordinates(const char* fontPath, CPoint origin, CPoint pen, double angle,
                                             double scale, int reserved);
// The same with the shape program taken from "ke.txt" in the current folder: its first line
// is passed over, then up to 800 comma-separated numbers (a leading 0 makes one hexadecimal;
// parentheses, line breaks and other characters are ignored); 164 values are run, code 7 is
// ignored. 0, nothing appended, when "ke.txt" cannot be read.
VELMORA_API int VELMORAAPI PointsCoordinates_Debug(const char* fontPath, CPoint origin, CPoint pen, double angle,
                                                   double scale, int reserved);
// The earlier interpreter: nothing is drawn before the first code 1 or after a code 0 until
// the next code 1, codes 3 and 4 and the offsets of code 11 are unsigned, and code 14 does
// nothing.
VELMORA_API int VELMORAAPI PointsCoordinates_back(const char* fontPath, CPoint origin, CPoint pen, double angle,
                                                  double scale, int reserved);

// ---- geometry on integer points: degrees counter-clockwise with y up; integer results add
// one half and truncate toward zero.

// p turned about (0, 0) by degrees when rotate is true, by 0 otherwise.
VELMORA_API CPoint VELMORAAPI PointAfterRotate(CPoint p, double degrees, bool rotate);
VELMORA_API CPoint VELMORAAPI MiddlePoint(CPoint a, CPoint b);
// The centre of the circle through the three points; (0, 0) when they lie on one line.
VELMORA_API CPoint VELMORAAPI CenterPoint(CPoint p1, CPoint p2, CPoint p3);
// Solves a x = b (a: n x n doubles, row by row) by Gauss elimination with complete pivoting:
// 1 with the solution in b, 0 when a is singular or n < 1. a is left eliminated.
VELMORA_API int VELMORAAPI agaus(double* a, double* b, int n);
// Start angle in degrees of an arc whose chord runs by (dx, dy) from its start, sweeping sweep
// degrees counter-clockwise (direction > 0) or clockwise (< 0); 0 for direction 0.
VELMORA_API double VELMORAAPI GetStartAngle(double dx, double dy, double sweep, signed char direction);

// ---- utilities. Each takes an access key and, when it does not match, does nothing and
// returns kVelmoraWrongKey, false or null. The keys are settings of the library (Velmora.ini
// beside it, section "AccessKeys").

// Full file name of the running program.
VELMORA_API const char* VELMORAAPI GetExecFilePath(const char* key);
VELMORA_API const char* VELMORAAPI GetExePthNm(const char* key);
// Folder of the running program, without a trailing backslash.
VELMORA_API const char* VELMORAAPI GetExecPath(const char* key);
// Folder of the library, with a trailing backslash.
VELMORA_API const char* VELMORAAPI GetExePath(const char* key);

// A trailing backslash of path is cut off in the caller's string.
VELMORA_API bool VELMORAAPI IsDirExist(char* path, const char* key);
VELMORA_API bool VELMORAAPI IsFileExist(const char* path, const char* key);
// Creates the folder and its missing parents; false when it already existed.
VELMORA_API bool VELMORAAPI CreateDirEx(const char* path, const char* key);
// Removes the folder and everything in it. Links inside it are removed, never followed.
VELMORA_API bool VELMORAAPI RemoveDirEx(const char* path, const char* key);
// Resets the file's attributes and deletes it.
VELMORA_API bool VELMORAAPI RemoveMyFile(const char* file, const char* key);
// Gives every file matching the pattern the attribute byte; true when at least one got it.
VELMORA_API bool VELMORAAPI SetFileStatus(const char* pattern, const char* key, int attribute);

VELMORA_API bool VELMORAAPI IsWin98(const char* key);
VELMORA_API bool VELMORAAPI IsWinNT(const char* key);

// Ends the Windows session at once, without asking: mode 0 logs off, 1 shuts down, 2
// restarts, 3 powers off. Returns the exit flags used, -1 for another mode or when the
// shutdown privilege cannot be had.
VELMORA_API int VELMORAAPI EixtWin(unsigned long mode, const char* key);
// Deletes the file at the next restart. Names of 260 bytes or more are refused.
VELMORA_API void VELMORAAPI DelSpeFile_AfReboot(const char* file, const char* key);
// Whether name is the file name (with extension) of the module, or of the program when
// module is null; compared case-sensitively.
VELMORA_API bool VELMORAAPI _quy_Check_InstaceName(const char* name, HINSTANCE module, const char* key);
// True in the first process started from the program's file. A later one brings the first
// one's window forward: the window carrying the property named by the program's full file
// name, which the program sets on its main window itself.
VELMORA_API bool VELMORAAPI SingleProcess(const char* key);

// ---- mailboxes. A value or text left under a name is read back later, by this process or
// another one of the same logon, for as long as the process that posted it runs. Every export
// takes the access key (Velmora.ini beside the library, section "AccessKeys", entry
// "Mailboxes"); a wrong one gives kVelmoraWrongKey (kVelmoraWrongKeyText for
// _kzr_PostMSG_String) and does nothing.

// Leave value in the result mailbox (_Ex: in the mailbox called name); returns value, -1 when
// the mailbox cannot be made. A posted -1 cannot be told from a failure.
VELMORA_API int VELMORAAPI _kzr_PostMSG(int value, const char* key);
VELMORA_API int VELMORAAPI _kzr_PostMSG_Ex(int value, const char* key, const char* name);
// The value last posted; -1 when no process that posted it still runs.
VELMORA_API int VELMORAAPI _kzr_ReceiveMSG(const char* key);
VELMORA_API int VELMORAAPI _kzr_ReceiveMSG_Ex(const char* key, const char* name);
// Leave a text in the text mailbox, cut to kVelmoraMailboxText - 1 bytes at a character
// boundary; 1, or -1 when the mailbox cannot be made.
VELMORA_API int VELMORAAPI _kzr_PostMSG_String(const char* text, const char* key);
// Copies the text last posted into the buffer text points to, which must hold
// kVelmoraMailboxText bytes; 1, or -1 for no mailbox or a null buffer (left untouched).
VELMORA_API int VELMORAAPI _kzr_ReceiveMSG_String(char*& text, const char* key);

} // extern "C"
