// Resource numbers of the Open dialog's child template.
#pragma once

#define IDD_BMP_PREVIEW 5000
#define IDC_PREVIEW_AREA 5001
#define IDC_PREVIEW_WIDTH 5002
#define IDC_PREVIEW_HEIGHT 5003
#define IDC_PREVIEW_COLORS 5004
#define IDC_PREVIEW_SIZE 5005
#define IDC_SHOW_PREVIEW 5006
