#pragma once
// Outcome of one exchange with a mixer.

namespace qz {

enum class SendResult {
    Done,     // the answer arrived whole and was acknowledged
    NotSent,  // suppressed, slot not connected, link busy, or a request the buffers cannot hold
    Garbled,  // an answer arrived but is not usable (no end byte; identify without its marker)
    Lost,     // the link was given up
};

// What the screens see: 0, or -1 when the link was lost. An identify that did not bring a
// usable answer is a failure as well.
int ToStatus(SendResult result, int code);

// For a command whose answer only confirms it (memory write, apply image, preset recall and
// store, factory recall, parameter commands): the mixer received it when the answer arrived,
// even without its end byte. Stopping there would leave the mixer half-written or the screens
// stale. Commands whose answer carries data the program uses need SendResult::Done.
bool Confirmed(SendResult result);

}  // namespace qz
