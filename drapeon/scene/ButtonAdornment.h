// A button placed on the garment; the main frame's button list owns it.
#pragma once

class CButtonAdornment {
public:
    virtual ~CButtonAdornment() = default;
};
