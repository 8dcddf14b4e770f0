// Text in the 3D tree through the system's OpenGL font functions, in a GDI font of the caller:
// screen-aligned bitmap glyphs at the node's origin, or glyph outlines (lines or extruded
// polygons) scaled to a width and height. Each character has a display list named by the address
// of its first byte in the node's text copy, and the whole text one named by the node; all are
// built at the first draw after a set, in the context current there. The text is decoded with
// the system code page, so double-byte characters draw as one glyph each.
#pragma once
#include "scene/Object.h"

#include <GL/gl.h>

#include <vector>

class cText3D : public cNode {
public:
    ~cText3D() override;
    void draw(HDC dc) override;
    void doNothing() override {}

    const char* text() const { return m_pszText; }
    int length() const { return m_nLength; }
    // Byte positions in the text copy where its characters start.
    const std::vector<int>& characterStarts() const { return m_starts; }
    GLuint characterList(int start) const;

protected:
    explicit cText3D(int type) : cNode(type) {}
    void setText(const char* text, HFONT font);
    // Makes the list of one character (a UTF-16 unit) under name; false when the font function failed.
    virtual bool buildCharacter(HDC dc, wchar_t character, GLuint name) = 0;
    // The whole text's list, compiled around the calls of the character lists.
    virtual void compileText() = 0;
    // Before the first character is made.
    virtual void startBuild() {}
    void callCharacters() const;

    char* m_pszText = nullptr;
    HFONT m_hFont = nullptr;
    int m_nLength = 0;
    int m_bRebuild = 0;

private:
    void build();
    // A replaced copy stays allocated until its lists are gone, so that no later copy reuses the
    // names while they are lists.
    struct Replaced {
        char* text;
        std::vector<int> starts;
    };
    void deleteLists(const char* text, const std::vector<int>& starts) const;

    std::vector<int> m_starts;
    std::vector<wchar_t> m_characters;
    std::vector<Replaced> m_replaced;
    // The lists of the current copy exist (or may).
    bool m_bBuilt = false;
};

class cTextBMP3D : public cText3D {
public:
    cTextBMP3D(const char* text, HFONT font);
    void set(const char* text, HFONT font);

private:
    bool buildCharacter(HDC dc, wchar_t character, GLuint name) override;
    void compileText() override;
};

class cTextEXT3D : public cText3D {
public:
    cTextEXT3D(const char* text, HFONT font, float width, float extrusion, float height, int format, float deviation);
    void set(const char* text, HFONT font, float width, float extrusion, float height, int format, float deviation);
    // From the last build.
    float xScale() const { return m_fScaleX; }
    float yScale() const { return m_fScaleY; }

private:
    bool buildCharacter(HDC dc, wchar_t character, GLuint name) override;
    void compileText() override;
    void startBuild() override;

    float m_fExtrusion = 0.0f;
    float m_fWidth = 0.0f;
    float m_fHeight = 0.0f;
    int m_nFormat = 0;
    float m_fDeviation = 0.0f;
    float m_fScaleX = 1.0f;
    float m_fScaleY = 1.0f;
    double m_dAdvance = 0.0;
    double m_dTallest = 0.0;
};
