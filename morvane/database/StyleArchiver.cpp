#include "StyleArchiver.h"

// List number 3 of the Set Sizes dialog until the user confirms another.
CStyleArchiver::CStyleArchiver() : m_hDropItem(nullptr), m_nTypeChoice(0), m_nListNo(2) {}

CStyleArchiver::~CStyleArchiver() {}
