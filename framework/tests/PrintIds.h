// Resource ids of the printing demo program (only #defines: its resource script includes it).
#pragma once

#define IDR_PAGESFRAME 150
#define IDD_PAGESBAR 151
#define IDC_PAGES_EDIT 2001   // a control of the dialog bar with a prompt and a tip
#define IDC_PAGES_BUTTON 2002 // one with a prompt only
#define IDC_PAGES_LABEL 2003  // one with no string at all
#define ID_PAGES_TOOL 32801
