// The frame of an sn export with a node argument: under the catch-all of reportName, a null node
// makes a new one for the current scene (which must be there) in the current group of its tree,
// and a given node of the export's class takes the new values.
#pragma once
#include "api/ExportFrame.h"
#include "api/Library.h"

template <class Node, class Make, class Set>
cNode* orvNodeExport(const char* exportName, const char* reportName, cNode* node, int typeCode, Make&& make,
                     Set&& set)
{
    return orvCatchAll(reportName, [&]() -> cNode* {
        return orvNodeArgument<Node>(
            node, typeCode, exportName,
            [&] {
                orvCurrentScene();
                return make();
            },
            set);
    });
}

template <class Node, class Make, class Set>
cNode* orvNodeExport(const char* exportName, cNode* node, int typeCode, Make&& make, Set&& set)
{
    return orvNodeExport<Node>(exportName, exportName, node, typeCode, make, set);
}
