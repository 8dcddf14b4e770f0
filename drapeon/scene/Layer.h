// One layer of the design: it groups outlines, grids, topstitch lines and buttons that the main
// frame's lists own.
#pragma once

class CLayer {
public:
    virtual ~CLayer() = default;
};
