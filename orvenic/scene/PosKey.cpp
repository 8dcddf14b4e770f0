#include "scene/PosKey.h"

void computeTangents(cPosKey* keys, int count)
{
    if (count < 2)
        return;
    for (int i = 0; i < count; ++i) {
        for (int c = 0; c < 3; ++c) {
            float tangent;
            if (i == 0)
                tangent = keys[1].value[c] - keys[0].value[c];
            else if (i == count - 1)
                tangent = keys[i].value[c] - keys[i - 1].value[c];
            else {
                const float span = float(keys[i + 1].time - keys[i - 1].time) * 0.5f;
                const float weight = span != 0.0f ? float(keys[i].time - keys[i - 1].time) / span : 0.0f;
                tangent = (keys[i + 1].value[c] - keys[i - 1].value[c]) * weight;
            }
            keys[i].tangent[c] = tangent;
        }
    }
}

bool evaluateKeys(const cPosKey* keys, int count, float t, float out[3])
{
    if (count <= 0)
        return false;
    int segment = -1;
    for (int i = 0; i + 1 < count; ++i)
        if (float(keys[i].time) <= t && t < float(keys[i + 1].time)) {
            segment = i;
            break;
        }
    if (segment < 0) {
        for (int c = 0; c < 3; ++c)
            out[c] = keys[count - 1].value[c];
        return true;
    }
    const cPosKey& a = keys[segment];
    const cPosKey& b = keys[segment + 1];
    const float s = (t - float(a.time)) / float(b.time - a.time);
    const float s2 = s * s, s3 = s2 * s;
    const float h1 = 2 * s3 - 3 * s2 + 1, h2 = 3 * s2 - 2 * s3, h3 = s3 - 2 * s2 + s, h4 = s3 - s2;
    for (int c = 0; c < 3; ++c)
        out[c] = h1 * a.value[c] + h2 * b.value[c] + h3 * a.tangent[c] + h4 * b.tangent[c];
    return true;
}
