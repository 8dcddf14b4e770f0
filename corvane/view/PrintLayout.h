// Where a style picture lands on a printed page: its size by the print mode (as large as on
// the screen, the page width, or the screen size times a scale) and its place (centred, or
// at margins in centimetres), in printer pixels.
#pragma once

enum { printPrimalSize = 0, printPaperSize = 1, printOnScale = 2 };
enum { printEdgeCenter = 0, printEdgeCustom = 1 };

struct PrintSettings {
    int m_nPrintMode;
    int m_nEdgeMode;
    double m_dPrintScale;
    float m_fTopEdge;  // cm
    float m_fLeftEdge; // cm
};

struct PrintDevice {
    int m_nDpiX, m_nDpiY;             // LOGPIXELSX, LOGPIXELSY
    int m_nPageWidth, m_nPageHeight;  // HORZRES, VERTRES
};

struct PrintPlacement {
    int m_nLeft, m_nTop, m_nWidth, m_nHeight;
};

// W x H: the picture's pixels; dScreenWidthIn, dScreenHeightIn: its size on the screen.
PrintPlacement PlacePrintedImage(const PrintSettings& settings, const PrintDevice& device, int nWidth, int nHeight,
                                 double dScreenWidthIn, double dScreenHeightIn);
