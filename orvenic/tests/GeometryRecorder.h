// A geometry sink that keeps every call, with helpers that read the record back as blocks.
#pragma once
#include "nodes3d/GeometrySink.h"

#include <array>
#include <vector>

struct cRecordedVertex {
    std::array<float, 3> v;
    std::array<float, 3> normal;
    std::array<float, 3> colour;
    std::array<float, 2> st;
    int subTexture;
    bool hasNormal, hasColour, hasTexCoord;
};

struct cRecordedBlock {
    int mode;
    int subTexture;
    std::vector<cRecordedVertex> vertices;
};

class cGeometryRecorder : public cGeometrySink {
public:
    void begin(int mode) override
    {
        m_blocks.push_back({mode, m_nBound, {}});
        m_bOpen = true;
    }
    void end() override { m_bOpen = false; ++m_nEnds; }
    void normal(const float n[3]) override
    {
        m_normal = {n[0], n[1], n[2]};
        m_bNormal = true;
    }
    void colour(const float rgb[3]) override
    {
        m_colour = {rgb[0], rgb[1], rgb[2]};
        m_bColour = true;
    }
    void texCoord(float s, float t) override
    {
        m_st = {s, t};
        m_bTexCoord = true;
    }
    void vertex(const float v[3]) override
    {
        if (!m_bOpen)
            ++m_nStray;
        else
            m_blocks.back().vertices.push_back(
                {{v[0], v[1], v[2]}, m_normal, m_colour, m_st, m_nBound, m_bNormal, m_bColour, m_bTexCoord});
    }
    void bindSubTexture(int index) override
    {
        m_nBound = index;
        m_binds.push_back(index);
    }
    void shadeModel(int mode) override { m_shades.push_back(mode); }
    void pushCurrent() override { ++m_nPushes; }
    void popCurrent() override { ++m_nPops; }

    std::vector<cRecordedBlock> m_blocks;
    std::vector<int> m_binds;
    std::vector<int> m_shades;
    int m_nPushes = 0, m_nPops = 0, m_nEnds = 0, m_nStray = 0;

    std::vector<cRecordedVertex> allVertices() const
    {
        std::vector<cRecordedVertex> all;
        for (const cRecordedBlock& block : m_blocks)
            all.insert(all.end(), block.vertices.begin(), block.vertices.end());
        return all;
    }

private:
    bool m_bOpen = false;
    int m_nBound = -1;
    std::array<float, 3> m_normal{}, m_colour{};
    std::array<float, 2> m_st{};
    bool m_bNormal = false, m_bColour = false, m_bTexCoord = false;
};
