// The style search: every style, in every style type, whose name begins with a typed text.
// The types come from Styles.set in file order, each type's styles from its section of the
// style index style.set, both read as sections cut at 32,000 bytes.
//
// Portable: no Windows headers.
#pragma once
#include <functional>
#include <string>

// The hit tables hold this many; a search that finds more stops there.
constexpr int kMaxSearchHits = 32000;

// Calls fnHit(style, type) for each hit, byte for byte a match of the prefix (an empty one
// matches nothing), at most nMaxHits times; returns the number of hits.
int SearchStyles(const std::string& strTypesFile, const std::string& strIndexFile, const std::string& strPrefix,
                 int nMaxHits, const std::function<void(const std::string&, const std::string&)>& fnHit);
