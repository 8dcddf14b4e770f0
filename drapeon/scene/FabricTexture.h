// A picture made into an OpenGL texture with its fabric settings; its owner deletes it.
#pragma once

class CFabricTexture {
public:
    virtual ~CFabricTexture() = default;
};
