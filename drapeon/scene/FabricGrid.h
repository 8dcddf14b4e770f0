// A deformable grid that maps fabric onto the photograph; the main frame's grid list owns it.
#pragma once

class CFabricGrid {
public:
    virtual ~CFabricGrid() = default;
};
