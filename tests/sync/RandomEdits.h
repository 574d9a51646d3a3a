#pragma once
// Another client's random edits handed straight to the program's handler, as if forwarded.

#include "link/ReceiveDispatch.h"
#include "qzsim/RandomClient.h"

#include <cstdint>
#include <vector>

namespace synctest {

// `edits` edits of client 9, each frame that `compared` lets through. The whole-memory recalls
// are left out: they need a mixer to read, and they re-initialise every screen anyway.
template <typename Filter>
void HandleRandomEdits(qz::LinkContext& link, int family, uint32_t seed, int edits, Filter compared)
{
    qzsim::RandomClient other(family == 1 ? 28 : 16, seed, 9);
    other.Skip({23, 55});
    for (int i = 0; i < edits; ++i)
        for (const std::vector<uint8_t>& frame : other.NextEdit())
            if (compared(frame))
                qz::RC_CommandHandler(link, 0, frame);
}

}  // namespace synctest
