// A topstitch line drawn over the garment; the main frame's topstitch list owns it.
#pragma once

class CTopstitchLine {
public:
    virtual ~CTopstitchLine() = default;
};
