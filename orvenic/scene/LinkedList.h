// The one removal of the library's singly linked lists that keep a current entry.
#pragma once

// Unlinks current from the list first .. last, linked through next; current then becomes the
// entry before it, or the new first one. Returns the unlinked entry (null when there was none),
// which the caller frees.
template <class Entry>
Entry* unlinkCurrent(Entry*& first, Entry*& last, Entry*& current, Entry* Entry::*next)
{
    Entry* gone = current;
    if (gone == nullptr)
        return nullptr;
    Entry* before = nullptr;
    for (Entry* entry = first; entry != nullptr && entry != gone; entry = entry->*next)
        before = entry;
    if (before == nullptr)
        first = gone->*next;
    else
        before->*next = gone->*next;
    if (last == gone)
        last = before;
    current = before != nullptr ? before : first;
    gone->*next = nullptr;
    return gone;
}
