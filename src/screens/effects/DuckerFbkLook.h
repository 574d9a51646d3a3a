#pragma once
// The looks the ducker and feedback-eliminator consoles keep for their screens: what a switch
// and a value field show. The screens paint from them.

#include <string>

namespace qz::effects {

// "ON" on an orange shape, or "OFF" on a grey one; a source choice keeps its caption and is
// only lit or not.
struct DuckerFbkSwitchLook {
    bool on = false;
    bool enabled = true;
    bool operator==(const DuckerFbkSwitchLook&) const = default;
};

// A text box with its up/down control.
struct DuckerFbkFieldLook {
    int code = 0; // the up/down value
    std::string text;
    // Counts every write of the text, so a rewrite also replaces text typed without Enter.
    int textWrites = 0;
    bool enabled = true;

    void WriteText(std::string newText)
    {
        text = std::move(newText);
        ++textWrites;
    }
};

} // namespace qz::effects
