#include "nodes3d/Text3D.h"

#include "api/OrvenicService.h"
#include "nodes3d/DisplayList.h"
#include "scene/Scene.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// The attribute groups each text list saves around its characters.
const GLbitfield kBitmapTextAttributes = 0x20F3F;
const GLbitfield kOutlineTextAttributes = 0xD1F;

} // namespace

cText3D::~cText3D()
{
    deleteLists(m_pszText, m_starts);
    orvDeleteList(orvListName(this));
    delete[] m_pszText;
    for (Replaced& old : m_replaced) {
        deleteLists(old.text, old.starts);
        delete[] old.text;
    }
}

GLuint cText3D::characterList(int start) const { return orvListName(m_pszText + start); }

void cText3D::setText(const char* text, HFONT font)
{
    if (m_pszText != nullptr && m_bBuilt)
        m_replaced.push_back(Replaced{m_pszText, m_starts});
    else
        delete[] m_pszText;
    const std::size_t length = std::strlen(text);
    m_pszText = new char[length + 1];
    std::memcpy(m_pszText, text, length + 1);
    m_nLength = int(length);
    m_hFont = font;
    m_starts.clear();
    m_characters.clear();
    for (int at = 0; at < m_nLength;) {
        const unsigned char lead = static_cast<unsigned char>(m_pszText[at]);
        const int bytes = ::IsDBCSLeadByte(lead) && at + 1 < m_nLength ? 2 : 1;
        wchar_t character = 0;
        if (::MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, m_pszText + at, bytes, &character, 1) != 1)
            character = bytes == 1 ? wchar_t(lead) : L'?';
        m_starts.push_back(at);
        m_characters.push_back(character);
        at += bytes;
    }
    m_bBuilt = false;
    m_bRebuild = 1;
}

void cText3D::deleteLists(const char* text, const std::vector<int>& starts) const
{
    if (text == nullptr)
        return;
    for (int start : starts)
        orvDeleteList(orvListName(text + start));
}

void cText3D::callCharacters() const
{
    for (int start : m_starts)
        ::glCallList(characterList(start));
}

void cText3D::build()
{
    HDC dc = ::wglGetCurrentDC();
    ::SelectObject(dc, m_hFont);
    for (Replaced& old : m_replaced) {
        deleteLists(old.text, old.starts);
        delete[] old.text;
    }
    m_replaced.clear();
    startBuild();
    for (std::size_t k = 0; k < m_starts.size(); ++k) {
        const GLuint name = characterList(m_starts[k]);
        orvDeleteList(name);
        buildCharacter(dc, m_characters[k], name);
    }
    const GLuint own = orvListName(this);
    orvDeleteList(own);
    ::glNewList(own, GL_COMPILE);
    compileText();
    ::glEndList();
    m_bRebuild = 0;
    m_bBuilt = true;
}

void cText3D::draw(HDC)
{
    if (m_bRebuild || (scene() != nullptr && scene()->m_bRebuildLists))
        build();
    ::glCallList(orvListName(this));
}

// ---- bitmap glyphs

cTextBMP3D::cTextBMP3D(const char* text, HFONT font) : cText3D(typeTextBMP3D) { set(text, font); }

void cTextBMP3D::set(const char* text, HFONT font) { setText(text, font); }

bool cTextBMP3D::buildCharacter(HDC dc, wchar_t character, GLuint name)
{
    return ::wglUseFontBitmapsW(dc, DWORD(character), 1, name) != FALSE;
}

void cTextBMP3D::compileText()
{
    ::glPushMatrix();
    ::glRasterPos3f(0.0f, 0.0f, 0.0f);
    ::glPushAttrib(kBitmapTextAttributes);
    callCharacters();
    ::glPopAttrib();
    ::glPopMatrix();
}

// ---- outline glyphs

cTextEXT3D::cTextEXT3D(const char* text, HFONT font, float width, float extrusion, float height, int format,
                       float deviation)
    : cText3D(typeTextEXT3D)
{
    set(text, font, width, extrusion, height, format, deviation);
}

void cTextEXT3D::set(const char* text, HFONT font, float width, float extrusion, float height, int format,
                     float deviation)
{
    setText(text, font);
    m_fExtrusion = extrusion;
    m_fWidth = width;
    m_fHeight = height;
    m_nFormat = format;
    m_fDeviation = deviation;
}

void cTextEXT3D::startBuild()
{
    m_dAdvance = 0.0;
    m_dTallest = 0.0;
}

bool cTextEXT3D::buildCharacter(HDC dc, wchar_t character, GLuint name)
{
    GLYPHMETRICSFLOAT metrics = {};
    if (!::wglUseFontOutlinesW(dc, DWORD(character), 1, name, m_fDeviation, m_fExtrusion, m_nFormat, &metrics)) {
        char text[80];
        std::snprintf(text, sizeof text, "cTextEXT3D: Font outline creation failed: %lu", ::GetLastError());
        orvErrorMessage(text);
        // A glyph that was not made adds nothing to the text's size.
        return false;
    }
    m_dAdvance += metrics.gmfCellIncX;
    m_dTallest = std::max(m_dTallest, double(metrics.gmfBlackBoxY));
    return true;
}

void cTextEXT3D::compileText()
{
    // An advance or height of nothing would scale the text to infinity.
    m_fScaleX = m_fWidth != 0.0f && m_dAdvance != 0.0 ? float(m_fWidth / m_dAdvance) : 1.0f;
    if (m_fHeight == 0.0f)
        m_fScaleY = m_fScaleX;
    else
        m_fScaleY = m_dTallest != 0.0 ? float(m_fHeight / m_dTallest) : 1.0f;
    ::glPushMatrix();
    ::glPushAttrib(kOutlineTextAttributes);
    ::glScalef(m_fScaleX, m_fScaleY, 1.0f);
    callCharacters();
    ::glPopAttrib();
    ::glPopMatrix();
}
