// The dialog bar of the table programs' main frames with the two unit buttons, which convert
// the active table. Each program passes its own button ids.
#pragma once
#include "InitDialogBar.h"
#include "fw.h"

class CTableUnitBar : public CInitDialogBar {
public:
    CTableUnitBar(UINT nCentimetresId, UINT nInchesId);
    // After a table is read: the grid shows centimetres again.
    void ResetUnit();

    int m_nUnit; // 0 centimetres, 1 inches

protected:
    BOOL InitBarControls() override;
    // The buttons' ids are the program's, so they are told apart here, not in a message map.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // A press of the button already down converts nothing.
    void ChooseUnit(int nUnit);

private:
    UINT m_nCentimetresId;
    UINT m_nInchesId;
};
