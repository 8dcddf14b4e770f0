// Keys of an interpolated vector and their cubic Hermite evaluation: the animated move between
// two viewpoints.
#pragma once

struct cPosKey {
    int time; // frames
    float value[3];
    float tangent[3];
};
static_assert(sizeof(cPosKey) == 28, "a key is 28 bytes");

// The tangents of count keys ordered by time: the neighbours' difference at both ends, the
// weighted central difference between them. Two keys get the difference of their values twice,
// which makes the evaluation a straight line at constant speed.
void computeTangents(cPosKey* keys, int count);

// The vector at time t: the Hermite blend of the segment holding t, or the last key's value
// before the first key, at or after the last one. False for no keys.
bool evaluateKeys(const cPosKey* keys, int count, float t, float out[3]);
