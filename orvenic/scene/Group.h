// A group: the inner node of both scene trees, holding its children as a singly linked list.
#pragma once
#include "scene/Object.h"

class cGroup : public cNode {
public:
    // A group of the current scene, inside parent (null for a root).
    explicit cGroup(cGroup* parent);
    cGroup(cGroup* parent, cScene* owner);
    // Deletes the children first.
    ~cGroup() override;

    // Links node in at the insertion point. A node that is in a tree already is left where it
    // is. Returns 1.
    int add(cNode* node);
    // The next additions go after node; with stay 0 only the next one. A node that is no child
    // of this group when the addition comes counts as the last child.
    void setInsertionPoint(cNode* node, int stay);
    // Deletes a direct child; returns the child that followed it, or null (always for the first).
    cNode* DelNode(cNode* node);
    void deleteAll();
    bool isEmpty() const { return m_pFirst == nullptr; }
    // Draws each child in order, asking the scene's node callback first.
    void draw(HDC dc) override;
    void doNothing() override {}
    cGroup* parent() const { return m_pParent; }

    int childCount() const { return m_nChildren; }
    cNode* firstChild() const { return m_pFirst; }
    cNode* lastChild() const { return m_pLast; }
    cNode* insertionPoint() const { return m_pInsertAfter; }
    int stays() const { return m_bStay; }

    // Marks a group made as the root of a tree.
    void makeRoot() { m_bRoot = true; }

private:
    // Takes the deleted node out of the scene's count and deletes it.
    void discard(cNode* node);

    int m_nChildren = 0;
    cNode* m_pFirst = nullptr;
    cNode* m_pLast = nullptr;
    cNode* m_pInsertAfter = nullptr;
    int m_bStay = 0;
    // The child being visited by a draw or a delete.
    cNode* m_pCursor = nullptr;
    cGroup* m_pParent;
};
