// The event queue of a scene: the input messages of its console window, newest first.
#pragma once
#include "Orvenic.h"

struct cEventNode {
    unsigned int message;
    WPARAM wParam;
    LPARAM lParam;
    cEventNode* pNext; // the next older one
};

class cEventList {
public:
    // Events a queue holds; a further one drops the oldest.
    static const int kMaxEvents = 20;
    // Taking this code empties the queue.
    static const unsigned int kFlushCode = 771;

    cEventList() = default;
    ~cEventList();
    cEventList(const cEventList&) = delete;
    cEventList& operator=(const cEventList&) = delete;

    void add(unsigned int message, WPARAM wParam, LPARAM lParam);
    // Whether an event with this message code is queued; code 0 asks for any.
    bool exists(unsigned int code) const;
    // Takes the newest event with this code (0: the newest of all) into the last-taken record and
    // returns it, or null when there is none; kFlushCode empties the queue and returns null.
    const cEventMessage* take(unsigned int code);

    int count() const { return m_nCount; }
    const cEventNode* newest() const { return m_pNewest; }

private:
    void clear();

    cEventNode* m_pNewest = nullptr;
    int m_nCount = 0;
    int m_nMax = kMaxEvents;
    cEventMessage m_lastTaken = {};
};
