// Resource ids of the library's own resources.
#pragma once
#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif
#define IDD_JPEG_PROGRESS 300
#define IDC_JPEG_PERCENT 301
#define IDC_JPEG_PROGRESS 1016
