// A closed outline of the design that carries fabric; the main frame's outline list owns it.
#pragma once

class COutlinePart {
public:
    virtual ~COutlinePart() = default;
};
