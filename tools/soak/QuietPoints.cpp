/*
 * Checks that the program's record matches the simulated mixer, both during normal polling and at
 * quiet points. Attach wraps each family's block handler, so blocks are compared as the poll
 * delivers them, and the first mismatch is kept in repaired_. Check drains the forwarded messages,
 * finishes the pending re-read, and then reports either that kept mismatch or a full memory
 * comparison. Attach must run first, as it sets the mixers and the fault counter that the wrapped
 * handlers use.
 */
#include "soak/QuietPoints.h"

#include "faultkit/RecordCompare.h"
#include "faultkit/WholeReRead.h"
#include "link/CommandFrame.h"
#include "link/DeviceSlots.h"
#include "link/MemoryPoll.h"
#include "platform/net/AnnounceListener.h"
#include "shell/AppContext.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace qz::soak {

namespace {

constexpr int kForwardedWaitMs = 3000;
// Data of a block message start after its header.
constexpr std::size_t kBlockHeader = 8;
constexpr int kShownDifferences = 3;

}  // namespace

void QuietPoints::Attach(AppContext& ctx, const SoakMixers& mixers, std::function<int()> faultsHit)
{
    mixers_ = &mixers;
    faultsHit_ = std::move(faultsHit);
    // The callback runs at once here, so it must already be able to answer when Attach is called.
    faultsHitAtLastPass_ = faultsHit_();
    // Connected after the program's own handler, so a message counts once it has been handled.
    QObject::connect(ctx.UDP.get(), &net::AnnounceListener::MsgReceived, [this] { ++handled_; });
    // The poll hands each block it read (a message of code 16; a forwarded block is code 17) to
    // the family's block-apply entry; the first block of a pass is block 0 at index 0.
    LinkContext& link = ctx.Link;
    for (std::size_t family = 0; family < link.Handlers.ApplyBlock.size(); ++family) {
        BlockApply& apply = link.Handlers.ApplyBlock[family];
        apply = [this, &link, family, original = apply](int start, int count, Payload message) {
            // The length test comes first: it guarantees that byte 3 exists and that the later
            // subspan of count bytes stays inside the message.
            if (message.size() >= kBlockHeader + static_cast<std::size_t>(count) && message[3] == CmdMemRead) {
                if (start == MemoryPoll::SyncStart16[0] && link.Poll.SyncIndex == 0)
                    CountPass();
                // A message still on its way would bring the difference itself.
                if (repaired_.empty() && link.Image && handled_ >= Forwarded(*mixers_))
                    repaired_ = faults::BlockMismatch(*link.Image, SelectedDeviceOf(*link.Image),
                                                      static_cast<MixerFamily>(family), start,
                                                      message.subspan(kBlockHeader, static_cast<std::size_t>(count)),
                                                      kShownDifferences);
            }
            // The program's own handler runs after the comparison; once it has applied the block,
            // the record could no longer show the old difference.
            if (original)
                original(start, count, message);
        };
    }
}

void QuietPoints::CountPass()
{
    ++reReads_;
    const int hits = faultsHit_();
    // An unchanged total means no fault hit between the two passes: 4 hits at the last pass and 4
    // now count as a pass without a cause.
    if (hits == faultsHitAtLastPass_)
        ++reReadsWithoutFault_;
    faultsHitAtLastPass_ = hits;
}

void QuietPoints::BeforeClearLog(const qzsim::Simulator& sim)
{
    // Forwarded adds this sum to what the logs hold now, so the total does not drop below handled_
    // when a log is emptied.
    forwardedBefore_ += sim.CountOf(qzsim::LogEntry::Kind::Forwarded);
}

int QuietPoints::Forwarded(const SoakMixers& mixers) const
{
    int forwarded = forwardedBefore_;
    for (int i = 0; i < SoakMixers::kCount; ++i)
        forwarded += mixers[i].sim->CountOf(qzsim::LogEntry::Kind::Forwarded);
    return forwarded;
}

bool QuietPoints::HandleForwarded(const SoakMixers& mixers, int ms)
{
    QDeadlineTimer deadline(ms);
    // The total is taken afresh on each turn, because the mixers may forward more while events are
    // processed.
    while (handled_ < Forwarded(mixers) && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return handled_ >= Forwarded(mixers);
}

QuietPoints::Outcome QuietPoints::Check(AppContext& ctx, const SoakMixers& mixers, const SoakMixer& mixer)
{
    Outcome outcome;
    if (!HandleForwarded(mixers, kForwardedWaitMs)) {
        outcome.problem = std::to_string(Forwarded(mixers) - handled_) + " forwarded messages not handled";
        return outcome;
    }
    if (!faults::FinishReRead(ctx.Link, mixer.family)) {
        outcome.problem = "the re-read the program asked for did not finish (block " +
                          std::to_string(ctx.Link.Poll.SyncIndex) + ", re-read requested " +
                          std::to_string(ctx.Link.ResyncRequested) + ")";
        return outcome;
    }
    outcome.reached = true;
    // After a missed edit the kept mismatch may be legitimate, so it is passed over and the whole
    // memory is compared instead.
    if (!repaired_.empty() && !missed_)
        outcome.problem = "a re-read found " + repaired_;
    else
        outcome.problem = faults::RecordMismatch(ctx.Image, mixer.row - 1, static_cast<MixerFamily>(mixer.family),
                                                 mixer.sim->MemorySnapshot(), kShownDifferences);
    // Only a reached quiet point resets these; after an early return above, both carry over to the
    // next check.
    repaired_.clear();
    missed_ = false;
    return outcome;
}

}  // namespace qz::soak
