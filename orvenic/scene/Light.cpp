#include "scene/Light.h"

cLight::cLight() : cObject(typeLight) {}

void cLight::copyFrom(const cLight& other)
{
    m_bOn = other.m_bOn;
    m_bAmbientEqual = other.m_bAmbientEqual;
    m_bDiffuseEqual = other.m_bDiffuseEqual;
    m_bSpecularEqual = other.m_bSpecularEqual;
    m_bWorldPosition = other.m_bWorldPosition;
    m_bPointLight = other.m_bPointLight;
    for (int i = 0; i < 3; ++i) {
        m_ambient[i] = other.m_ambient[i];
        m_diffuse[i] = other.m_diffuse[i];
        m_specular[i] = other.m_specular[i];
        m_spotDirection[i] = other.m_spotDirection[i];
    }
    m_ambient[3] = m_diffuse[3] = m_specular[3] = 1.0f;
    for (int i = 0; i < 4; ++i)
        m_position[i] = other.m_position[i];
    m_fSpotCutoff = other.m_fSpotCutoff;
    m_fSpotExponent = other.m_fSpotExponent;
    m_fConstantAttenuation = other.m_fConstantAttenuation;
    m_fLinearAttenuation = other.m_fLinearAttenuation;
    m_fQuadraticAttenuation = other.m_fQuadraticAttenuation;
}
