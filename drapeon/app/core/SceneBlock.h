// The scene block of a design file, as far as the main frame holds it itself: the four
// corner lights, the light, background and FORE colours and the number of layer records that
// follow. Twenty-two 4-byte little-endian fields; floats are IEEE single precision.
// Portable: no Windows headers.
#pragma once
#include <cstddef>
#include <cstdint>

namespace scene {

// Lights are in the order left-up, right-up, left-down, right-down, except the switches,
// which the file keeps as left-up, right-up, right-down, left-down.
struct SceneFields {
    float intensity[4];
    float position[8]; // x then y of each light
    uint32_t ambient;
    uint32_t specular;
    uint32_t diffuse;
    int32_t switches[4];
    uint32_t background;
    uint32_t fore;
    int32_t layerCount; // a negative count is the reader's error, not the decoder's
};

constexpr size_t kSceneFieldsSize = 88;

void EncodeSceneFields(const SceneFields& fields, uint8_t (&out)[kSceneFieldsSize]);
// False when fewer than kSceneFieldsSize bytes are given; the fields are then left alone.
bool DecodeSceneFields(const uint8_t* data, size_t size, SceneFields& fields);

} // namespace scene
