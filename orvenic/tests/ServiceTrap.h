// For one test: records every box of the library and turns its exit into an exception that ends
// the call, so that a failing export can be watched in this process.
#pragma once
#include "api/OrvenicService.h"

#include <string>
#include <vector>

class cServiceTrap {
public:
    struct Box {
        std::string text;
        std::string title;
        UINT style;
        HWND owner;
    };
    struct Exit {
        UINT code;
    };

    cServiceTrap()
    {
        s_pActive = this;
        m_pfnBox = orvSetBoxHandler(OnBox);
        m_pfnExit = orvSetExitHandler(OnExit);
    }
    ~cServiceTrap()
    {
        orvSetBoxHandler(m_pfnBox);
        orvSetExitHandler(m_pfnExit);
        s_pActive = nullptr;
    }
    cServiceTrap(const cServiceTrap&) = delete;
    cServiceTrap& operator=(const cServiceTrap&) = delete;

    const std::vector<Box>& boxes() const { return m_boxes; }
    // What the boxes answer from now on: IDOK, or IDYES, IDNO for a question.
    void answer(int button) { m_nAnswer = button; }
    void clear()
    {
        m_boxes.clear();
        orvSetExitHandler(OnExit);
    }

    // Runs call and returns the exit code it ended with, or -1 when it returned.
    template <class Call>
    int exitOf(Call&& call)
    {
        try {
            call();
        } catch (const Exit& e) {
            orvSetExitHandler(OnExit);
            return int(e.code);
        }
        return -1;
    }

private:
    static int OnBox(HWND owner, const char* text, const char* title, UINT style)
    {
        s_pActive->m_boxes.push_back(Box{text != nullptr ? text : "", title != nullptr ? title : "", style, owner});
        return s_pActive->m_nAnswer;
    }
    static void OnExit(UINT code) { throw Exit{code}; }

    static inline cServiceTrap* s_pActive = nullptr;
    orvBoxHandler m_pfnBox;
    orvExitHandler m_pfnExit;
    std::vector<Box> m_boxes;
    int m_nAnswer = IDOK;
};
