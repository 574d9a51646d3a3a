// The equaliser's part of the output screens: the band rows with EQ Enable (and EQ Flat on the
// main bus), the high- and low-pass filters, the graphic EQ's buttons and the response graph
// with its handles.
#include "screens/outputs/HandleCursor.h"
#include "screens/outputs/OutputBusScreen.h"
#include "screens/outputs/OutputScreenParts.h"
#include "screens/outputs/ResponseGraphView.h"

#include "platform/ui/GraphHandle.h"
#include "platform/ui/KitStyle.h"
#include "platform/ui/PictureSwitch.h"
#include "platform/ui/PromptService.h"
#include "platform/ui/QtText.h"
#include "platform/ui/ShapeSwitch.h"
#include "platform/ui/ValueField.h"
#include "state/ValueLaws.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace qz::outputs {

namespace {

using ui::SetTwipsGeometry;
using ui::TwipsRect;

// Where the blocks lie: the main screen has the room right of its dynamic filter; the aux
// screen also the room under its eliminator. All of it stays within the page's height, and the
// blocks at the right end a pixel short of the page's edge: rounding could otherwise put that
// edge a pixel inside them and cut the level labels and the graphic EQ's border.
struct EqLayout {
    // Each rectangle is left, top, width, height in twips, in the screen's own frame. Index 0 of
    // filters is the high-pass block and index 1 the low-pass one, the same numbering BuildFilter
    // and the console use.
    TwipsRect bands;
    TwipsRect graph;
    std::array<TwipsRect, 2> filters;
    TwipsRect graphicEq;
    // Level labels' (LblAmpGraph) tops and frequency labels' (LblFreqGraph) top, in the graph's
    // frame.
    std::array<double, 7> levelLabelTops;
    double frequencyLabelTop;
};

// The tables are function-level statics, so the returned reference stays valid for as long as the
// screen needs it. Any bus other than Main gets the aux layout.
const EqLayout& LayoutOf(OutputBus bus)
{
    // The right-hand blocks share one edge: the graph ends at 12400 + 6585 = 18985 and the graphic
    // EQ at 15050 + 3935 = 18985. Widening one means checking the other, and the aux graph below,
    // which ends at 18985 too.
    static const EqLayout kMain{{8200, 100, 4150, 3550},
                                {12400, 100, 6585, 2760},
                                {TwipsRect{12400, 2880, 2600, 600}, TwipsRect{12400, 3500, 2600, 600}},
                                {15050, 2880, 3935, 600},
                                {50, 380, 760, 1180, 1580, 1980, 2340},
                                2520};
    // The filters stand one above the other over the band block: the second ends at 750 + 600 =
    // 1350 and the bands start at 1750. The graph reaches down to 3460, just above the graphic EQ
    // at 3500.
    static const EqLayout kAux{{5850, 1750, 4150, 1850},
                               {10850, 100, 8135, 3360},
                               {TwipsRect{8200, 100, 2600, 600}, TwipsRect{8200, 750, 2600, 600}},
                               {10850, 3500, 3950, 600},
                               {50, 462, 980, 1500, 1980, 2500, 2960},
                               3120};
    return bus == OutputBus::Main ? kMain : kAux;
}

// The controls of the filter and graphic-EQ blocks, under their captions.
constexpr double kBlockFieldTop = 285;

// Band rows: "EQ n", type, gain, frequency, Q, bypass.
constexpr double kRowTop = 320;
// The pitch has to stay larger than the row height, or neighbouring row frames would overlap. Band
// 0 starts at 320 and band 1 at 660, while row 0 ends at 650.
constexpr double kRowPitch = 340;
constexpr double kRowHeight = 330;
// The column lefts below are measured in the block so that captions and fields can share them. A
// child of a row frame needs this inset taken off first: the type field's 420 becomes 400 inside
// the row.
constexpr double kRowInset = 20;
constexpr double kTypeLeft = 420;
constexpr double kGainLeft = 1310;
constexpr double kFreqLeft = 2085;
constexpr double kQLeft = 2745;
constexpr double kBypassLeft = 3520;

// The curve of the main bus is red, of an aux bus yellow.
QColor CurveColour(OutputBus bus)
{
    return bus == OutputBus::Main ? QColor(255, 0, 0) : QColor(255, 255, 0);
}

} // namespace

// Has to run before the first SyncEq, which uses the row frames, the switches, the slope lists and
// the graph without testing them for null. Only the EQ Flat button and the handles are tested
// there, since a bus may lack them.
void OutputBusScreen::BuildEqBlocks()
{
    const EqLayout& layout = LayoutOf(console_.Bus().bus);
    BuildEqBands(layout.bands);
    BuildGraph(layout.graph);
    for (int i : {0, 1})
        BuildFilter(i, layout.filters[static_cast<size_t>(i)]);
    BuildGraphicEq(layout.graphicEq);
}

void OutputBusScreen::BuildEqBands(const TwipsRect& rect)
{
    QFrame* block = Block(this, rect);
    Caption(QStringLiteral("Type"), block, {kTypeLeft + 20, 60, 850, 240});
    Caption(QStringLiteral("Gain [dB]"), block, {kGainLeft + 20, 60, 735, 240});
    Caption(QStringLiteral("Freq [Hz]"), block, {kFreqLeft + 20, 60, 620, 240});
    Caption(QStringLiteral("Q"), block, {kQLeft + 20, 60, 735, 240});
    Caption(QStringLiteral("Bypass"), block, {kBypassLeft + 20, 60, 520, 240});
    const int bands = console_.Bus().eqBands;
    for (int band = 0; band < bands; ++band)
        BuildEqBandRow(block, band, kRowTop + kRowPitch * band);

    // The switch line follows the last row, so it moves with the bus's band count. With three
    // bands, for example, it would lie at 320 + 3 * 340 + 110 = 1450.
    const double switchTop = kRowTop + kRowPitch * bands + 110;
    Caption(QStringLiteral("EQ Enable"), block, {60, switchTop + 30, 1000, 240}, 7, true);
    eqSwitch_ = ShapeButton(block, "LabelCheckEqByp", "OFF", {1060, switchTop, 615, 285});
    // The handler does not change the button itself. The console updates its look first and Sync
    // then carries that look to the widgets, so the order of the two calls matters; the other
    // handlers here follow the same pattern.
    connect(eqSwitch_, &ui::ShapeSwitch::clicked, this, [this] {
        console_.LabelCheckEqByp_Click();
        Sync();
    });
    // An aux bus gets no EQ Flat button. eqFlat_ then has to stay null, because SyncEq takes null
    // as the sign to skip it.
    if (console_.Bus().bus != OutputBus::Main)
        return;
    Caption(QStringLiteral("EQ Flat"), block, {2000, switchTop + 30, 800, 240}, 7, true);
    eqFlat_ = ShapeButton(block, "LabelEqFlat", "Flat", {2800, switchTop, 615, 285});
    connect(eqFlat_, &ui::ShapeSwitch::clicked, this, [this] {
        // Only an explicit Yes goes on. With any other answer the console is not called, so
        // neither the bands nor the look change.
        if (ui::PromptService::instance().ask(QStringLiteral("   Are you sur?"), QStringLiteral("EQ Flat"),
                                              ui::PromptIcon::Question, ui::PromptButtons::YesNo,
                                              this) != ui::PromptAnswer::Yes)
            return;
        console_.EqFlat();
        Sync();
    });
}

// Fills the slot of bandRows_ for this band, wires its controls to the console and registers its
// fields with their looks. The handlers copy the band number and the field pointers they need,
// because the local references and the field helper are gone once the row is built.
void OutputBusScreen::BuildEqBandRow(QWidget* block, int band, double top)
{
    BandRow& row = bandRows_[static_cast<size_t>(band)];
    const EqBandLook& look = console_.Look().bands[static_cast<size_t>(band)];
    row.frame = new QFrame(block);
    row.frame->setObjectName(QStringLiteral("FrameEq4"));
    SetTwipsGeometry(row.frame, {kRowInset, top, 4100, kRowHeight});
    // Columns are given in the block; the row lies kRowInset inside it.
    const auto field = [&](const char* name, double left, double width) {
        return NewField(row.frame, name, left - kRowInset, 20, width);
    };
    Caption(QStringLiteral("EQ %1").arg(band + 1), row.frame, {20, 40, 380, 240}, 7, true);

    // The type's name stands where a label would show it; it takes no typing.
    row.type = field("UDEqType", kTypeLeft, 850);
    row.type->textBox()->setReadOnly(true);
    row.type->textBox()->setFocusPolicy(Qt::NoFocus);
    row.gain = field("TxtEqGain", kGainLeft, 735);
    row.freq = field("TxtEqFreq", kFreqLeft, 620);
    row.q = field("TxtEqQ", kQLeft, 735);
    MakeBandFields(row.type, row.gain, row.q);
    MakeFrequencyField(row.freq);
    // The callback asks the console when it is called, not while the row is built, so it gives the
    // frequency stored at that moment.
    row.freq->setDragRestore([this, band] { return QString::number(console_.StoredBandFrequency(band)); });

    row.bypass = OnOffSwitch(row.frame, "ImageCheckEqSByp", kBypassLeft - kRowInset, 20);

    // These three fields report a numeric code and can share one handler. The frequency is left
    // out because it is applied as text, through textApplied below.
    const std::pair<ui::ValueField*, OutputConsole::EqCode> codes[] = {{row.type, OutputConsole::EqCode::Type},
                                                                       {row.gain, OutputConsole::EqCode::Gain},
                                                                       {row.q, OutputConsole::EqCode::Q}};
    for (const auto& [codeField, which] : codes) {
        // The init-capture gives the handler its own copy of the code's kind; a reference into the
        // local table would dangle after this method returns.
        connect(codeField, &ui::ValueField::userChanged, this, [this, band, which = which](int code) {
            console_.EqCodeChanged(band, which, code);
            Sync();
        });
    }
    connect(row.freq, &ui::ValueField::textApplied, this, [this, band, freq = row.freq] {
        console_.TxtEqFreq_Apply(band, freq->text().toStdString());
        Sync();
    });
    connect(row.bypass, &ui::PictureSwitch::clicked, this, [this, band] {
        console_.ImageCheckEqSByp_Click(band);
        Sync();
    });
    // The pairs hold pointers into the console's own look, not copies, so later changes to it are
    // seen through them. They are usable only while the console lives and its look stays in place.
    for (auto [shownField, shownLook] : {std::pair{row.type, &look.type}, std::pair{row.gain, &look.gain},
                                         std::pair{row.freq, &look.freq}, std::pair{row.q, &look.q}})
        fields_.push_back({shownField, shownLook});
}

void OutputBusScreen::BuildFilter(int i, const TwipsRect& rect)
{
    QFrame* block = Block(this, rect);
    Caption(QString::fromLatin1(i == 0 ? "HP Filter" : "LP Filter"), block, {80, 30, 700, 240}, 7, true);
    Caption(QStringLiteral("Slope/Type"), block, {820, 40, 800, 240});
    Caption(QStringLiteral("Freq [Hz]"), block, {1720, 40, 800, 240});

    auto* slope = new QComboBox(block);
    slope->setObjectName(QStringLiteral("ComboHpLP"));
    slope->setFont(ui::KitFont(7));
    // An entry's position in the list is the slope number handed to the console, so the order of
    // kSlopeNames carries meaning and cannot be rearranged for display alone.
    for (const char* entry : kSlopeNames)
        slope->addItem(QString::fromLatin1(entry));
    SetTwipsGeometry(slope, {80, kBlockFieldTop, 1560, 285});
    filterSlope_[static_cast<size_t>(i)] = slope;
    // QComboBox emits activated only for a choice by the user. When SyncEq selects an entry with
    // setCurrentIndex, this handler does not run, so a shown value is not taken for an edit and
    // applied again.
    connect(slope, &QComboBox::activated, this, [this, i](int index) {
        console_.ComboHpLP_Click(i, index);
        Sync();
    });

    ui::ValueField* freq = NewField(block, "TxtHpLpF", 1720, kBlockFieldTop, 800);
    MakeFrequencyField(freq);
    freq->setDragRestore([this, i] { return QString::number(console_.StoredFilterFrequency(i)); });
    filterFreq_[static_cast<size_t>(i)] = freq;
    // A typed value redraws the curve at once. A drag step passes false, which leaves the curve as
    // it is until dragFinished calls TxtHpLpF_MouseUp, so a drag does not recompute it at each
    // step.
    connect(freq, &ui::ValueField::textApplied, this, [this, i, freq](ui::ValueField::Gesture gesture) {
        console_.TxtHpLpF_Apply(i, freq->text().toStdString(), gesture == ui::ValueField::Gesture::Typed);
        Sync();
    });
    connect(freq, &ui::ValueField::dragFinished, this, [this, i] {
        console_.TxtHpLpF_MouseUp(i);
        Sync();
    });
    fields_.push_back({freq, &console_.Look().filters[static_cast<size_t>(i)].freq});
}

void OutputBusScreen::BuildGraphicEq(const TwipsRect& rect)
{
    QFrame* block = Block(this, rect);
    Caption(QStringLiteral("GRAPHIC EQ"), block, {80, 30, 1500, 240}, 7, true);
    // The OFF caption is only a starting text; SyncEq sets it from the look. View and EDIT keep
    // their captions and show their state by being lit.
    geqSwitch_ = ShapeButton(block, "LabelCheckGeqByp", "OFF", {80, kBlockFieldTop, 615, 285});
    viewGraph_ = ShapeButton(block, "LabelViewGraph", "View", {800, kBlockFieldTop, 615, 285});
    geqEdit_ = ShapeButton(block, "LabelGeqEdit", "EDIT", {1520, kBlockFieldTop, 615, 285});
    connect(geqSwitch_, &ui::ShapeSwitch::clicked, this, [this] {
        console_.LabelCheckGeqByp_Click();
        Sync();
    });
    connect(viewGraph_, &ui::ShapeSwitch::clicked, this, [this] {
        console_.LabelViewGraph_Click();
        Sync();
    });
    connect(geqEdit_, &ui::ShapeSwitch::clicked, this, [this] { GeqEdit_Click(); });
}

// Builds a frame that holds the drawing surface and its scale labels. The handles are children of
// the surface, so their positions are relative to it and not to the frame.
void OutputBusScreen::BuildGraph(const TwipsRect& rect)
{
    const OutputBus bus = console_.Bus().bus;
    const EqLayout& layout = LayoutOf(bus);
    auto* frame = new QWidget(this);
    SetTwipsGeometry(frame, rect);
    // The view gets a function instead of points and can ask for the current curve when it needs
    // it; nothing has to be pushed to it when a curve changes.
    graph_ = new ResponseGraphView(console_.Geometry(), CurveColour(bus), [this] { return console_.GraphPoints(); },
                                   frame);
    graph_->setObjectName(QStringLiteral("Picture1"));
    ui::MoveTwips(graph_, 60, 60);

    // The level labels fill the room right of the surface, a pixel clear of it: laid over its
    // edge, the surface would hide their minus signs.
    static const char* const kLevels[] = {"+30", "+20", "+10", " 0", "-10", "-20", "-30"};
    // Read only after the surface has been created and moved, since the labels start from its
    // actual right edge. Their width is whatever the frame has left beyond that.
    const double levelLeft = ui::TwipsGeometry(graph_).right() + ui::kTwipsPerPixel;
    for (size_t k = 0; k < 7; ++k) {
        QLabel* label = Caption(QString::fromLatin1(kLevels[k]), frame,
                                {levelLeft, layout.levelLabelTops[k], rect.width - levelLeft, 240});
        label->setObjectName(QStringLiteral("LblAmpGraph"));
        ui::UseTextColour(label, ui::kGraphScaleText);
    }
    static const char* const kFrequencies[] = {"20Hz", "100Hz", "1k", "10k", "20k"};
    const std::array<double, 5> lefts = FrequencyLabelLefts(console_.Geometry());
    // The width is cut to what remains in the frame: a label at 6100 in the main bus's 6585 wide
    // frame would get 485 instead of 600.
    for (size_t k = 0; k < 5; ++k) {
        // The last one ends at the frame's edge.
        QLabel* label = Caption(QString::fromLatin1(kFrequencies[k]), frame,
                                {lefts[k], layout.frequencyLabelTop, std::min(600.0, rect.width - lefts[k]), 240});
        label->setObjectName(QStringLiteral("LblFreqGraph"));
        ui::UseTextColour(label, ui::kGraphScaleText);
    }

    // The number of colours decides how many handles the bus has, and a handle's position in this
    // list is the index the console receives. handles_ must have room for them; entries beyond
    // them stay null and are skipped by SyncEq.
    const std::vector<QColor> colours = EqHandleColours(bus);
    for (size_t h = 0; h < colours.size(); ++h) {
        auto* handle = new ui::GraphHandle(colours[h], graph_);
        handle->setObjectName(QStringLiteral("Label5"));
        handle->setCursor(HandleCursor());
        handles_[h] = handle;
        const int index = static_cast<int>(h);
        // A press is only noted by the console, so no Sync follows; moves and the release each
        // bring the widgets up to date.
        connect(handle, &ui::GraphHandle::pressed, this, [this, index] { console_.Label5_MouseDown(index); });
        connect(handle, &ui::GraphHandle::moved, this, [this, index](double x, double y) {
            console_.Label5_MouseMove(index, x, y);
            Sync();
        });
        connect(handle, &ui::GraphHandle::released, this, [this, index] {
            console_.Label5_MouseUp(index);
            Sync();
        });
    }
}

// Copies the equaliser part of the look to the widgets, in that direction only. It runs after each
// edit and each drag step, so the slope lists, handles and graph are touched only where they
// differ from the look.
void OutputBusScreen::SyncEq()
{
    const OutputLook& look = console_.Look();
    for (int band = 0; band < console_.Bus().eqBands; ++band) {
        const BandRow& row = bandRows_[static_cast<size_t>(band)];
        const EqBandLook& shown = look.bands[static_cast<size_t>(band)];
        row.frame->setEnabled(shown.frameEnabled);
        // The switch is on while the band is in use, hence the inversion of the look's bypassed
        // flag.
        row.bypass->setOn(!shown.bypassed);
    }
    eqSwitch_->setActive(look.eqOn);
    eqSwitch_->setCaption(QString::fromLatin1(look.eqOn ? "ON" : "OFF"));
    if (eqFlat_ != nullptr) {
        eqFlat_->setEnabled(look.flatEnabled);
        eqFlat_->setActive(look.flatLit);
    }
    for (size_t i = 0; i < 2; ++i) {
        if (filterSlope_[i]->currentIndex() != outputs::ShownSlope(look.filters[i]))
            filterSlope_[i]->setCurrentIndex(outputs::ShownSlope(look.filters[i]));
    }
    geqSwitch_->setActive(look.geqOn);
    geqSwitch_->setCaption(QString::fromLatin1(look.geqOn ? "ON" : "OFF"));
    viewGraph_->setActive(look.viewLit);
    geqEdit_->setActive(look.editLit);

    for (size_t h = 0; h < handles_.size(); ++h) {
        ui::GraphHandle* handle = handles_[h];
        if (handle == nullptr)
            continue;
        const HandleLook& shown = look.handles[h];
        const ui::TwipsRect at = ui::TwipsGeometry(handle);
        if (at.left != shown.left || at.top != shown.top)
            ui::MoveTwips(handle, shown.left, shown.top);
        // The two are equal exactly when they disagree: hidden but wanted, or shown but unwanted.
        // isHidden is used because isVisible is also false while a parent is hidden, which would
        // make each handle look hidden before the screen is shown.
        if (handle->isHidden() == shown.visible)
            handle->setVisible(shown.visible);
    }
    // The graph is repainted only when the look's drawing value differs from the one last shown,
    // so a Sync after an unrelated edit costs no redraw. update() merely schedules the paint, and
    // several calls before it merge into one.
    if (graphDrawingsShown_ != look.graphDrawings) {
        graphDrawingsShown_ = look.graphDrawings;
        graph_->update();
    }
}

// The EDIT button stays lit while the editor is shown.
void OutputBusScreen::GeqEdit_Click()
{
    // The first Sync has to come before the editor opens, or the button would not be lit behind
    // it. ShowGeqEditor must return only once the editor is closed, because GeqEditorClosed
    // follows straight away and the second Sync shows the result.
    console_.OpenGeqEditor();
    Sync();
    host_.ShowGeqEditor(console_.Bus().bus);
    console_.GeqEditorClosed();
    Sync();
}

// This and the forwarders below let other code change the console and still have the widgets
// follow. Calling the console directly would alter the look but leave the screen as it was until
// the next Sync.
void OutputBusScreen::ShowReceivedBand(int band)
{
    console_.ShowReceivedBand(band);
    Sync();
}

void OutputBusScreen::ShowReceivedFilter(int i)
{
    console_.ShowReceivedFilter(i);
    Sync();
}

// Takes the filter's values from its controls, so those must be right before the call. For a value
// that came from the device, LoadHPLPExternal is the one to use.
void OutputBusScreen::LoadHPLP(int i)
{
    console_.LoadHPLP(i);
    Sync();
}

void OutputBusScreen::LoadHPLPExternal(int i)
{
    console_.LoadHPLPExternal(i);
    Sync();
}

void OutputBusScreen::PrintCheckGeqByp()
{
    console_.PrintCheckGeqByp();
    Sync();
}

void OutputBusScreen::GeqBypfromExternal()
{
    console_.GeqBypfromExternal();
    Sync();
}

void OutputBusScreen::EqFlatfromExternal()
{
    console_.EqFlatfromExternal();
    Sync();
}

void OutputBusScreen::CalcFDT_filtro_Geq_External(int band)
{
    console_.CalcFDT_filtro_Geq_External(band);
    Sync();
}

// One Sync is enough here, since the console finishes all bands and both filters before the
// widgets are touched.
void OutputBusScreen::ReloadEqAndFilters()
{
    console_.ReloadEqAndFilters();
    Sync();
}

} // namespace qz::outputs
