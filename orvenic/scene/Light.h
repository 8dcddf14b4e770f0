// One of the eight lights of a scene, with OpenGL's light parameters.
#pragma once
#include "scene/Object.h"

class cLight : public cObject {
public:
    cLight();
    // Every value of other; the colours' alpha is always 1. Type and name stay.
    void copyFrom(const cLight& other);

    int m_bOn = 0;
    // The colour's red, green and blue are equal: the light dialog moves their sliders together.
    int m_bAmbientEqual = 1;
    int m_bDiffuseEqual = 1;
    int m_bSpecularEqual = 1;
    // Placed in world coordinates rather than with the view.
    int m_bWorldPosition = 1;
    // A point or spot light; 0 for a parallel light.
    int m_bPointLight = 0;
    float m_ambient[4] = {0.1f, 0.1f, 0.1f, 1.0f};
    float m_diffuse[4] = {0.8f, 0.8f, 0.8f, 1.0f};
    float m_specular[4] = {0.5f, 0.5f, 0.5f, 1.0f};
    // w = 0 makes it a direction.
    float m_position[4] = {5.0f, 5.0f, 5.0f, 0.0f};
    float m_spotDirection[3] = {-1.0f, -1.0f, -1.0f};
    float m_fSpotCutoff = 180.0f;
    float m_fSpotExponent = 0.0f;
    float m_fConstantAttenuation = 1.0f;
    float m_fLinearAttenuation = 0.0f;
    float m_fQuadraticAttenuation = 0.0f;
};
