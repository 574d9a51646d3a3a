// The EDIT and BUS panels, the family selector and the strip-order editor.
#include "FakeBusHost.h"
#include "platform/ui/PromptService.h"
#include "screens/buses/BusPanelConsole.h"
#include "screens/buses/EditPanelConsole.h"
#include "screens/buses/FamilySelector.h"
#include "screens/buses/OrderEditorConsole.h"
#include "state/TempFolder.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

using namespace qz::buses;
using qz::ui::PromptAnswer;
using qz::ui::PromptRecord;
using qz::ui::ScopedPromptAnswers;

namespace {

// The leading 0 is not the family: tests below also read slot 0 of `selectedAux` and `views` after
// working a family 1 panel.
bool Shown(const FakeBusHost& host, Page page) { return host.pages[0][static_cast<size_t>(page)]; }

// Counts the raised flags of all pages, so together with Shown a test can prove that one page is
// up and that the rest were lowered.
int RaisedFlags(const FakeBusHost& host)
{
    return static_cast<int>(std::count(host.pages[0].begin(), host.pages[0].end(), true));
}

// Builds the text the host logs for a hide, the family and then the window as its enum number. The
// tests compare whole strings, so a change of the log's wording has to be made here too.
std::string Hide(int family, EditorWindow window)
{
    return "Hide " + std::to_string(family) + " " + std::to_string(static_cast<int>(window));
}

} // namespace

TEST(EditPanel, AuxButtonsSelectTheAuxAndRaiseOnlyTheirFlag)
{
    FakeBusHost host;
    EditPanelConsole panel(host, 0);
    // Another page's flag is up beforehand, so the count of one below shows that the press lowers
    // old flags as well as raising its own.
    host.pages[0][static_cast<size_t>(Page::Master)] = true;
    panel.LoadButtonBus(19); // AUX3
    // The stored aux counts from 0, so AUX3 is 2. Button index and aux are not a fixed distance
    // apart: 19 gives 2, while 23 gives 4 further down.
    EXPECT_EQ(host.selectedAux[0], 2);
    EXPECT_TRUE(Shown(host, Page::Aux));
    EXPECT_EQ(RaisedFlags(host), 1);
    EXPECT_EQ(panel.Look().litPage, 19);
    // The strips are refilled, the other windows hidden, the aux window shown last.
    const std::vector<std::string> expected{"InitFrmInputMix 0", "InitFrmBusEfx 0", "InitFrmFaderSelect 0", "InitFrmOutput"};
    // The three-iterator std::equal reads as many calls as `expected` holds. This has to stop the
    // test first, or a shorter log would be read past its end.
    ASSERT_GE(host.calls.size(), expected.size());
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), host.calls.begin()));
    EXPECT_EQ(host.calls.back(), "ShowAuxOutput");
    // Twelve is the family's eight windows other than the aux window, plus the four windows the
    // other family has of its own.
    EXPECT_EQ(host.CallsOf("Hide").size(), 12u);

    // The overview has no flag of its own, so the count falls to 0. The chosen aux outlives the
    // page and stays 2.
    panel.LoadButtonBus(kEditMixer);
    EXPECT_EQ(RaisedFlags(host), 0);
    EXPECT_EQ(host.selectedAux[0], 2);

    FakeBusHost host28;
    EditPanelConsole panel28(host28, 1);
    panel28.LoadButtonBus(23); // AUX5
    EXPECT_EQ(host28.selectedAux[0], 4);
    // Family 0 has no AUX5 button.
    host.Clear();
    // The log is cleared first, so an empty one proves that the press was dropped before it
    // reached the host. The lit key stays the mixer key from the press before.
    panel.LoadButtonBus(23);
    EXPECT_TRUE(host.calls.empty());
    EXPECT_EQ(panel.Look().litPage, kEditMixer);
}

TEST(EditPanel, WhichPagesRefillTheAuxOutputsAndEveryOtherPageIsHidden)
{
    const std::vector<EditorWindow> all{EditorWindow::Overview,       EditorWindow::InputEditor,
                                        EditorWindow::EffectsEditor,  EditorWindow::Ducker,
                                        EditorWindow::FeedbackEditor, EditorWindow::MainOutput,
                                        EditorWindow::AuxOutput,      EditorWindow::OutputLevels,
                                        EditorWindow::Setup};
    // The windows of a family's own; the rest are one window for both families.
    const std::vector<EditorWindow> own{EditorWindow::Overview, EditorWindow::InputEditor, EditorWindow::Ducker,
                                        EditorWindow::FeedbackEditor};
    // Each case gives the panel's family, the key pressed, whether the aux outputs are refilled,
    // the window that must stay, and the one show call expected. Only the input and feedback pages
    // skip the refill.
    const struct {
        int family;
        int index;
        bool fillsOutputs;
        EditorWindow page;
        std::string shows;
    } cases[] = {
        {0, kEditInput, false, EditorWindow::InputEditor, "ShowInputEditor 0"},
        {1, kEditFeedback, false, EditorWindow::FeedbackEditor, "ShowFeedbackEditor 1"},
        {0, kEditMixer, true, EditorWindow::Overview, "ShowOverview 0"},
        {1, kEditLevel, true, EditorWindow::OutputLevels, "ShowOutputLevels"},
        {1, kEditFx, true, EditorWindow::EffectsEditor, "ShowEffectsEditor"},
        {0, kEditDucker, true, EditorWindow::Ducker, "ShowDucker 0"},
        {1, kEditSetup, true, EditorWindow::Setup, "ShowSetupWindow"},
        {0, 18, true, EditorWindow::AuxOutput, "ShowAuxOutput"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        // A fresh host for each case keeps the exact counts below free of calls from the case
        // before.
        FakeBusHost host;
        EditPanelConsole panel(host, c.family);
        panel.LoadButtonBus(c.index);
        EXPECT_EQ(host.CallsOf("InitFrmOutput").size(), c.fillsOutputs ? 1u : 0u);
        // Every other window of the family goes, whatever was shown before (the aux and effects
        // windows behind the channel editor, the setup window behind the overview included), and
        // every window the other family has of its own, the one of the page's kind included.
        const int other = 1 - c.family;
        for (EditorWindow window : all) {
            const auto hides = [&](int family) {
                return std::count(host.calls.begin(), host.calls.end(), Hide(family, window));
            };
            const bool ownWindow = std::find(own.begin(), own.end(), window) != own.end();
            // For feedback in family 1, the feedback window has no hide under family 1 but one
            // under family 0. The effects window, shared by both, is hidden once under family 1
            // and not at all under family 0.
            EXPECT_EQ(hides(c.family), window == c.page ? 0 : 1) << static_cast<int>(window);
            EXPECT_EQ(hides(other), ownWindow ? 1 : 0) << static_cast<int>(window);
        }
        // Nine windows less the one shown, plus four of the other family. The total also catches a
        // hide of some window that `all` does not list.
        EXPECT_EQ(host.CallsOf("Hide").size(), 8u + own.size());
        EXPECT_EQ(host.CallsOf("Show").size(), 1u);
        EXPECT_EQ(host.CallsOf(c.shows).size(), 1u);
        // The page is shown after every hide.
        const auto shown = std::find(host.calls.begin(), host.calls.end(), c.shows);
        // Searches from the show call onward for text starting with "Hide". Had the show call been
        // absent, this search would begin at the end and pass, so the count just above is needed
        // with it.
        EXPECT_TRUE(std::find_if(shown, host.calls.end(), [](const std::string& call) {
                        return call.rfind("Hide", 0) == 0;
                    }) == host.calls.end());
    }
    // Family 1 refreshes the overview after showing it; family 0 does not.
    FakeBusHost host28;
    EditPanelConsole mixer28(host28, 1);
    mixer28.LoadButtonBus(kEditMixer);
    ASSERT_FALSE(host28.calls.empty());
    EXPECT_EQ(host28.calls.back(), "InitStatusInfo 1");
    FakeBusHost host16;
    EditPanelConsole mixer16(host16, 0);
    mixer16.LoadButtonBus(kEditMixer);
    EXPECT_TRUE(host16.CallsOf("InitStatusInfo").empty());
}

TEST(EditPanel, UsbAndRtaButtons)
{
    FakeBusHost host;
    EditPanelConsole panel(host, 1);
    panel.LabelUSB_Click();
    EXPECT_TRUE(host.usbOpen);
    EXPECT_TRUE(panel.Look().usbLit);
    panel.LabelUSB_Click(); // open: only to the front
    EXPECT_EQ(host.CallsOf("ShowUsbWindow").size(), 2u);
    EXPECT_TRUE(panel.Look().usbLit);

    // With no RTA window to open, the click must leave the button dark; the lamp follows the
    // window and not the click.
    host.rtaWindowExists = false;
    panel.LabelRTA_Click();
    EXPECT_FALSE(host.rtaOpen);
    EXPECT_FALSE(panel.Look().rtaLit);
    host.rtaWindowExists = true;
    panel.LabelRTA_Click();
    EXPECT_TRUE(host.rtaOpen);
    panel.PaintRtaButton(false);
    EXPECT_FALSE(panel.Look().rtaLit);
}

TEST(BusPanel, ALinkedEffectPairLightsBothAndStoresItsFirstView)
{
    FakeBusHost host;
    host.UseFamily(1);
    BusPanelConsole panel(host, 1);
    // Bit 1 links FX2 with FX6, whose views are 8 and 12 here.
    host.image->DeviceState28[0].EfxLinkMask = 0x02;
    // The second member is pressed first, so the stored 8 can come only from the pairing and not
    // from an earlier press of 8.
    for (int pressed : {12, 8}) {
        host.Clear();
        panel.LoadButtonBus(pressed);
        EXPECT_EQ(host.views[0], 8);
        for (int i = 0; i < 15; ++i)
            EXPECT_EQ(panel.Look().lit[static_cast<size_t>(i)], i == 8 || i == 12) << i;
        EXPECT_EQ(host.calls, (std::vector<std::string>{"InitFrmInputMix 1", "InitFrmBusEfx 1", "InitFrmFaderSelect 1"}));
    }
    // With the link gone the same key stores its own view, 12, and lights alone.
    host.image->DeviceState28[0].EfxLinkMask = 0;
    panel.LoadButtonBus(12);
    EXPECT_EQ(host.views[0], 12);
    EXPECT_EQ(std::count(panel.Look().lit.begin(), panel.Look().lit.end(), true), 1);

    // Indexes that are no view of the family change nothing.
    host.Clear();
    // These lie just outside the family's fifteen views, 0 to 14.
    for (int index : {-1, 15}) {
        panel.LoadButtonBus(index);
        EXPECT_EQ(host.views[0], 12);
    }
    // The family 0 panel works on the same host. It refuses 9 although that is within family 1's
    // range, then takes 7, which shows that the limit depends on the panel's family.
    BusPanelConsole panel16(host, 0);
    panel16.LoadButtonBus(9);
    EXPECT_TRUE(host.calls.empty());
    panel16.LoadButtonBus(7);
    EXPECT_EQ(host.views[0], 7);
}

TEST(BusPanel, PageButtonAndConfig)
{
    FakeBusHost host;
    BusPanelConsole panel(host, 1);
    // A scroll that is neither page's start goes to page 1 on the first press; from 0 the next
    // press moves on by 16 strips.
    host.stripScroll = 5;
    panel.PageButton_MouseDown();
    EXPECT_EQ(host.stripScroll, 0);
    EXPECT_EQ(panel.Look().pageCaption, "Pg. 1/2");
    panel.PageButton_MouseDown();
    EXPECT_EQ(host.stripScroll, 16);
    EXPECT_EQ(panel.Look().pageCaption, "Pg. 2/2");

    bool litWhileOpen = false;
    // The callback overwrites the value at each repaint, so it ends up true only if the last
    // repaint came while the button was lit. The light has to be set before the editor opens and
    // cleared after it returns.
    panel.SetRepaint([&] { litWhileOpen = panel.Look().configLit; });
    // Starts from 1, the effect page's mode, so the 0 in the logged call must come from this
    // panel.
    host.orderEditorMode = 1;
    panel.ConfigButton_MouseDown();
    EXPECT_TRUE(litWhileOpen);
    EXPECT_FALSE(panel.Look().configLit);
    EXPECT_EQ(host.CallsOf("ShowOrderEditor"), (std::vector<std::string>{"ShowOrderEditor 0"}));
}

TEST(FamilySelector, RefusesWhileOnLineOrWhileWindowsAreOpen)
{
    // Each warning is answered with Ok from code, so the refusals can run through without a user.
    ScopedPromptAnswers answers([](const PromptRecord&) { return PromptAnswer::Ok; });
    const struct {
        bool rta, usb;
        const char* warning;
    } refusals[] = {{true, true, "Before to continue, please close the RTA and USB window"},
                    {true, false, "Before to continue, please close the RTA window"},
                    {false, true, "Before to continue, please close the USB window"}};
    for (const auto& r : refusals) {
        FakeBusHost host;
        host.rtaOpen = r.rta;
        host.usbOpen = r.usb;
        LabelSelectMixer_Click(host, 1);
        const auto& history = qz::ui::PromptService::instance().history();
        ASSERT_FALSE(history.empty());
        EXPECT_EQ(history.back().text, QString::fromLatin1(r.warning));
        EXPECT_EQ(history.back().title, QStringLiteral("Warning"));
        EXPECT_EQ(history.back().icon, qz::ui::PromptIcon::Warning);
        EXPECT_TRUE(host.calls.empty());
        // A refusal comes before any change: the family stays as it was and no form is set up.
        EXPECT_EQ(host.image->SelectedFamily, qz::MixerFamily::Family16);
    }
    // The history already holds the three warnings, so the two silent refusals below are checked
    // against this count and not against zero.
    const size_t boxes = qz::ui::PromptService::instance().history().size();
    FakeBusHost host;
    LabelSelectMixer_Click(host, 0); // already shown
    // A nonzero entry counts as on line. It sits at index 7, so a check of the first entry alone
    // would miss it.
    host.image->DeviceTable[7].Connected = -1;
    LabelSelectMixer_Click(host, 1); // a mixer on line
    EXPECT_TRUE(host.calls.empty());
    EXPECT_EQ(qz::ui::PromptService::instance().history().size(), boxes);

    host.image->DeviceTable[7].Connected = 0;
    LabelSelectMixer_Click(host, 1);
    EXPECT_EQ(host.image->SelectedFamily, qz::MixerFamily::Family28);
    EXPECT_EQ(host.status.SelectorFill[1], qz::kActiveOrange);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"InitFamilyForms 1"}));
}

TEST(OrderEditor, SwappingPairsBlinksApplyAndWritesBothOrders)
{
    qz::test::TempFolder folder;
    FakeBusHost host;
    host.startFolder = folder / "";
    OrderEditorConsole editor(host);
    editor.Form_Load();
    // Position 6 (pair 3, channels 5 and 6) takes "CH 1-2".
    editor.LabelInChn_Click(5);
    EXPECT_TRUE(editor.Look().inputLit[4]);
    EXPECT_TRUE(editor.Look().inputLit[5]);
    // The argument is the pair wanted, from 0. Pairs 0 and 2 change places, so the labels, which
    // count from 1, read 5, 6, 3, 4, 1, 2.
    editor.SetNewPosition(0);
    editor.MenuClosed();
    EXPECT_EQ(editor.Look().inputLabel[0], 5);
    EXPECT_EQ(editor.Look().inputLabel[5], 2);

    // Each tick flips the light while the order differs from the one in use; the button stays
    // enabled through the dark half too.
    editor.Timer1_Timer();
    EXPECT_TRUE(editor.Look().applyLit);
    EXPECT_TRUE(editor.Look().applyEnabled);
    editor.Timer1_Timer();
    EXPECT_FALSE(editor.Look().applyLit);
    EXPECT_TRUE(editor.Look().applyEnabled);

    EXPECT_TRUE(editor.Apply());
    EXPECT_EQ(host.order.input[0], 4);
    std::ifstream file(folder / "InpBusPos.pos", std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    std::vector<uint8_t> expected;
    const std::vector<int> input{4, 5, 2, 3, 0, 1};
    // The file holds 38 numbers of two bytes, low byte first: 30 input positions, then 8 effect
    // positions, both counted from 0. Entry 31, for example, is effect position 1, stored as 1 and
    // 0.
    for (int i = 0; i < 38; ++i) {
        const int value = i < 6 ? input[static_cast<size_t>(i)] : (i < 30 ? i : i - 30);
        expected.push_back(static_cast<uint8_t>(value));
        expected.push_back(0);
    }
    EXPECT_EQ(bytes, expected);
}

TEST(OrderEditor, EffectPageSwapsAndSwappingBackStopsTheBlink)
{
    qz::test::TempFolder folder;
    FakeBusHost host;
    host.startFolder = folder / "";
    host.orderEditorMode = 1;
    OrderEditorConsole editor(host);
    editor.Form_Load();
    EXPECT_TRUE(editor.Look().effectPage);
    editor.LabelEfxChn_Click(7);
    editor.SetNewEfxPosition(0);
    EXPECT_EQ(editor.Look().efxLabel, (std::array<int, 8>{8, 2, 3, 4, 5, 6, 7, 1}));
    // Position 8 now holds FX1 and asks for FX8. The argument names the effect, not a position, so
    // FX8 is fetched from position 1 and the starting order is back, with nothing left to apply.
    editor.LabelEfxChn_Click(7);
    editor.SetNewEfxPosition(7);
    editor.Timer1_Timer();
    EXPECT_FALSE(editor.Look().applyEnabled);
    EXPECT_FALSE(editor.Look().applyLit);

    editor.LabelEfxChn_Click(0);
    editor.SetNewEfxPosition(7);
    EXPECT_TRUE(editor.Apply());
    EXPECT_EQ(host.order.efx[0], 7);
    // Applying from the effect page places only the return strips again; the input strips are left
    // alone.
    EXPECT_EQ(host.CallsOf("PlaceReturnStrips").size(), 1u);
    EXPECT_TRUE(host.CallsOf("ApplyInputStripOrder").empty());
}

TEST(OrderEditor, AFailedWriteWarnsAndKeepsTheOrderLive)
{
    ScopedPromptAnswers answers([](const PromptRecord&) { return PromptAnswer::Ok; });
    qz::test::TempFolder folder;
    // A folder under the file's name makes opening it for writing fail.
    std::filesystem::create_directory(folder / "InpBusPos.pos");
    FakeBusHost host;
    host.startFolder = folder / "";
    OrderEditorConsole editor(host);
    editor.Form_Load();
    editor.LabelInChn_Click(2);
    editor.SetNewPosition(0);
    EXPECT_FALSE(editor.Apply());
    // The new order is in use although Apply reported failure: position 3 took pair 0, so channel
    // index 2 now comes first.
    EXPECT_EQ(host.order.input[0], 2);
    const auto& history = qz::ui::PromptService::instance().history();
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].text, QStringLiteral("The strip order could not be written."));
    EXPECT_EQ(history[0].title, QStringLiteral("Warning"));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "InpBusPos.pos"));
}
