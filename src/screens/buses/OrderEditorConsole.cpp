/*
 * Rearranges a private copy of the strip order and leaves the live order alone until Apply. A
 * label click stores the place in marked_, and the menu choice that follows swaps the chosen pair
 * or effect into it, so the click has to come first. Each move is a swap, so no entry is lost or
 * doubled. A timer compares the copy with the live order to drive the Apply button.
 */
#include "screens/buses/OrderEditorConsole.h"

#include "platform/ui/PromptService.h"

#include <algorithm>

namespace qz::buses {

namespace {
constexpr double kPitch = 540.0;
} // namespace

OrderEditorConsole::OrderEditorConsole(BusHost& host) : host_(host), copy_(host.StripOrders()) { Relabel(); }

void OrderEditorConsole::Form_Load()
{
    look_ = {};
    look_.effectPage = host_.OrderEditorMode() == 1;
    copy_ = host_.StripOrders();
    blinkPhase_ = 0;
    marked_ = 0;
    Relabel();
}

void OrderEditorConsole::Relabel()
{
    for (size_t i = 0; i < copy_.input.size(); ++i) {
        look_.inputLabel[i] = copy_.input[i] + 1;
        look_.inputLit[i] = false;
    }
    for (size_t i = 0; i < copy_.efx.size(); ++i) {
        look_.efxLabel[i] = copy_.efx[i] + 1;
        look_.efxLit[i] = false;
    }
}

double OrderEditorConsole::LabelInChn_Click(int position)
{
    // Both positions of a pair give the same m: position 7 gives 3, lights 6 and 7 and returns
    // 3340.
    const int m = std::clamp(position, 0, strips::kOrderedInputStrips - 1) / 2;
    marked_ = m;
    look_.inputLit[static_cast<size_t>(2 * m)] = true;
    look_.inputLit[static_cast<size_t>(2 * m + 1)] = true;
    return 1080.0 * m + (m > 7 ? 300.0 : 100.0);
}

double OrderEditorConsole::LabelEfxChn_Click(int position)
{
    const int i = std::clamp(position, 0, strips::kOrderedEfxStrips - 1);
    marked_ = i;
    look_.efxLit[static_cast<size_t>(i)] = true;
    // Places from 4 on lie a further 240 to the right: place 3 returns 1720, place 4 returns 2500.
    return kPitch * i + (i > 3 ? 340.0 : 100.0);
}

void OrderEditorConsole::MenuClosed()
{
    look_.inputLit.fill(false);
    look_.efxLit.fill(false);
}

void OrderEditorConsole::SetNewPosition(int index)
{
    if (index < 0 || index >= kInputPairs)
        return;
    int b = 0;
    for (int p = 0; p < kInputPairs; ++p) {
        // Comparing the even slot is enough while pairs move as a whole. With 0 1 2 3 4 5 in
        // front, marked_ 0 and index 2, channel 4 is found at pair 2 and the front becomes 4 5 2 3
        // 0 1.
        if (copy_.input[static_cast<size_t>(2 * p)] == 2 * index) {
            b = p;
            break;
        }
    }
    const auto at = [this](int i) -> int16_t& { return copy_.input[static_cast<size_t>(i)]; };
    std::swap(at(2 * b), at(2 * marked_));
    std::swap(at(2 * b + 1), at(2 * marked_ + 1));
    Relabel();
}

void OrderEditorConsole::SetNewEfxPosition(int index)
{
    if (index < 0 || index >= strips::kOrderedEfxStrips)
        return;
    const auto found = std::find(copy_.efx.begin(), copy_.efx.end(), index);
    const size_t b = found == copy_.efx.end() ? 0 : static_cast<size_t>(found - copy_.efx.begin());
    std::swap(copy_.efx[b], copy_.efx[static_cast<size_t>(marked_)]);
    Relabel();
}

bool OrderEditorConsole::CopyDiffers() const
{
    const strips::StripOrder live = host_.StripOrders();
    // Only the order this page edits counts.
    return look_.effectPage ? copy_.efx != live.efx : copy_.input != live.input;
}

void OrderEditorConsole::Timer1_Timer()
{
    const int old = blinkPhase_;
    blinkPhase_ = 1 - old;
    if (CopyDiffers()) {
        look_.applyLit = old == 0;
        look_.applyEnabled = true;
    } else {
        look_.applyLit = false;
        look_.applyEnabled = false;
    }
}

bool OrderEditorConsole::Apply()
{
    // Starting from the live order preserves the half that this page does not edit.
    strips::StripOrder live = host_.StripOrders();
    if (look_.effectPage) {
        live.efx = copy_.efx;
        host_.SetEfxStripOrder(live);
        host_.PlaceReturnStrips();
    } else {
        live.input = copy_.input;
        host_.ApplyInputStripOrder(live);
    }
    // The file takes the whole order, read again after the change above.
    if (strips::WriteStripOrderFile(host_.StartFolder(), host_.StripOrders()))
        return true;
    ui::PromptService::instance().tell(QStringLiteral("The strip order could not be written."),
                                       QStringLiteral("Warning"), ui::PromptIcon::Warning);
    return false;
}

} // namespace qz::buses
