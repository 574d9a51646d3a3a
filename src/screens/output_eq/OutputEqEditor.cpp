/*
 * Builds the modal dialog for the graphic and parametric EQ of one bus and keeps its widgets in
 * step with an EqEditorConsole, which holds the state. The constructor lays out the sections from
 * the instance's rectangles and connects the controls. A user's gesture goes to the console or to
 * its Peq() or Panel() part, and Sync then copies their looks back into the widgets; most calls
 * from outside take the same path. Form_Load or InitLoadFormExternal has to run before the strip
 * captions, the window title and the enabled state are right.
 */
#include "screens/output_eq/OutputEqEditor.h"

#include "platform/ui/GraphHandle.h"
#include "platform/ui/KitStyle.h"
#include "platform/ui/NumberText.h"
#include "platform/ui/PictureSwitch.h"
#include "platform/ui/QtText.h"
#include "platform/ui/ShapeSwitch.h"
#include "platform/ui/ValueField.h"
#include "platform/ui/VerticalFader.h"
#include "screens/output_eq/AnalyserSettings.h"
#include "screens/outputs/HandleCursor.h"
#include "screens/outputs/OutputHost.h"
#include "screens/outputs/OutputScreenParts.h"
#include "state/LookupTables.h"
#include "state/ValueLaws.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPainter>

namespace qz::output_eq {

using outputs::Caption;
using outputs::MakeFrequencyField;
using outputs::ShapeButton;
using ui::SetTwipsGeometry;
using ui::TwipsRect;

namespace {

const QColor kSectionColour(88, 88, 90);
const QColor kGraphBack(32, 32, 32);
const QColor kGridColour(80, 80, 80);
const QColor kCurveColour(255, 255, 0);
const QColor kMarkerColour(255, 128, 0);
constexpr double kFieldHeight = 285;
// The fader knob's top runs from 480 twips (+12 dB) to 2920 twips (-12 dB) in its strip.
constexpr double kKnobTopHighest = 480;
// Over 48 steps the run is 2440 / 48, about 50.8 twips a step. Position 24 therefore puts the
// knob's top at 1700, halfway down, which is 0 dB.
constexpr double kKnobTopLowest = 2920;

// Makes a value field with the dialog's common key set. Range, typed range and the conversion from
// typed value to code are left to the caller, because they differ from field to field.
ui::ValueField* Field(QWidget* parent, const char* name, const TwipsRect& rect)
{
    auto* field = new ui::ValueField(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setKeySet(ui::KeySet::A);
    SetTwipsGeometry(field, rect);
    return field;
}

} // namespace

// The drawing surface Picture1(0): the editors' grid and the curve of both sums.
class EditorGraphView : public QWidget {
public:
    // Keeps only a reference to the console and asks it for grid and curve at each paint. No copy
    // can go stale, so a plain update() is enough to show a new curve.
    EditorGraphView(EqEditorConsole& console, QWidget* parent) : QWidget(parent), console_(console)
    {
        // With this attribute Qt does not erase the background first, so paintEvent has to cover
        // the whole widget itself. Its fillRect does that; without it old curves would remain
        // visible.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setObjectName(QStringLiteral("Picture1"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // Done before the switch to twips, because rect() is in pixels.
        painter.fillRect(rect(), kGraphBack);
        ui::UseTwipsCoordinates(painter);
        QPen pen(kGridColour, 1.0);
        // A cosmetic pen keeps its width in pixels whatever the painter's scale. Otherwise the 1.0
        // here and the 2.0 set later for the curve would be widths in twips.
        pen.setCosmetic(true);
        painter.setPen(pen);
        QVector<QLineF> lines;
        for (const GraphLine& l : EditorGridLines(console_.Geometry()))
            lines.push_back(QLineF(l.x1, l.y1, l.x2, l.y2));
        painter.drawLines(lines);
        const std::vector<GraphPoint> points = console_.CurvePoints();
        lines.clear();
        // Joins each point to the one before it, so n points give n - 1 lines. Starting at 1 also
        // makes an empty or single-point curve draw nothing, without computing size() - 1 on an
        // unsigned value.
        for (size_t h = 1; h < points.size(); ++h)
            lines.push_back(QLineF(points[h].x, points[h].y, points[h - 1].x, points[h - 1].y));
        pen.setColor(kCurveColour);
        pen.setWidthF(2.0);
        painter.setPen(pen);
        painter.drawLines(lines);
    }

private:
    EqEditorConsole& console_;
};

// The order of the build calls matters for stacking: the analyser panel and the graph section take
// the same rectangle, and Qt puts the later sibling on top. With the panel built first, the graph
// is in front until SyncRta decides.
OutputEqEditor::OutputEqEditor(EqEditorHost& host, const EqEditorInstance& instance, QWidget* parent)
    : ClosingDialog(parent), console_(host, instance)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);
    const QSize size = TwipsRect{0, 0, instance.clientWidth, instance.clientHeight}.toPixels().size();
    // The fixed size clips the content widget, which is twice as wide, so whatever lies right of
    // clientWidth stays out of sight.
    setFixedSize(size);
    // The hidden frames lie beyond the right edge, inside the content all the same.
    content_ = new QWidget(this);
    SetTwipsGeometry(content_, {0, 0, 2 * instance.clientWidth, instance.clientHeight});

    BuildRtaPanel();
    BuildGraph();
    BuildFiles();
    for (int i : {0, 1})
        BuildFilter(i);
    BuildGeqSwitches();
    BuildPeqSwitches();
    for (int band = 0; band < instance.peqBands; ++band)
        BuildPeqRow(band);
    for (int band = 0; band < kGeqBandCount; ++band)
        BuildStrip(band);
    BuildHiddenFrames();
    setWindowTitle(Q(console_.Caption()));
}

OutputEqEditor::~OutputEqEditor() = default;

QWidget* OutputEqEditor::Picture1() const { return graph_; }

// Makes one coloured panel at a rectangle given in twips. Its parent is content_, so disabling
// content_ disables every section and the controls inside it.
QFrame* OutputEqEditor::Section(const TwipsRect& rect)
{
    auto* frame = new QFrame(content_);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, kSectionColour);
    frame->setPalette(palette);
    // Without this the frame would not paint its own palette colour and the dialog's black would
    // show through.
    frame->setAutoFillBackground(true);
    SetTwipsGeometry(frame, rect);
    return frame;
}

void OutputEqEditor::BuildGraph()
{
    const EqEditorInstance& instance = console_.Instance();
    graphFrame_ = Section(instance.graphFrame);
    graphFrame_->setObjectName(QStringLiteral("FrameGraphic"));
    graph_ = new EditorGraphView(console_, graphFrame_);
    SetTwipsGeometry(graph_, {kEditorGraphLeft, kEditorGraphTop, kEditorGraphWidth, kEditorGraphHeight});

    // A column of level labels on each side of the surface, each in the room between the surface
    // and the frame's edge: laid over the surface's edge, it would hide their signs. The right
    // ones start a pixel clear of it.
    static const char* const kLevels[] = {"+30", "+20", "+10", " 0", "-10", "-20", "-30"};
    const double rightLeft = kEditorGraphLeft + kEditorGraphWidth + ui::kTwipsPerPixel;
    const std::array<TwipsRect, 2> columns = {TwipsRect{0, 0, kEditorGraphLeft, 240},
                                              TwipsRect{rightLeft, 0, instance.graphFrame.width - rightLeft, 240}};
    for (size_t k = 0; k < 7; ++k) {
        for (const TwipsRect& column : columns) {
            QLabel* label = Caption(QString::fromLatin1(kLevels[k]), graphFrame_,
                                    {column.left, kEditorDbLabelTops[k], column.width, column.height});
            label->setObjectName(QStringLiteral("LblAmpGraph"));
            ui::UseTextColour(label, ui::kGraphScaleText);
        }
    }
    static const char* const kFrequencies[] = {"20Hz", "100Hz", "1 kHz", "10 kHz", "20 kHz"};
    // Taken from the same geometry as the grid lines, so that the labels follow the grid if the
    // geometry changes.
    const std::array<double, 5> lefts = EditorFrequencyLabelLefts(console_.Geometry());
    for (size_t k = 0; k < 5; ++k) {
        QLabel* label = Caption(QString::fromLatin1(kFrequencies[k]), graphFrame_, {lefts[k], 4320, 700, 240});
        label->setObjectName(QStringLiteral("LblFreqGraph"));
        ui::UseTextColour(label, ui::kGraphScaleText);
    }

    // One marker for each graphic-EQ band. The loop variable is captured by value, since the
    // handlers run long after the loop has ended.
    for (int band = 0; band < kGeqBandCount; ++band) {
        auto* marker = new ui::GraphHandle(kMarkerColour, graph_);
        marker->setObjectName(QStringLiteral("Label5G"));
        marker->setToolTip(QString::number(band + 1));
        markers_[static_cast<size_t>(band)] = marker;
        connect(marker, &ui::GraphHandle::pressed, this, [this, band] { console_.Label5G_MouseDown(band); });
        // The horizontal position is dropped: a marker belongs to a fixed band, so a drag can
        // change only its gain. Sync then moves the marker to where the console has put it, not to
        // where the mouse is.
        connect(marker, &ui::GraphHandle::moved, this, [this, band](double, double y) {
            console_.Label5G_MouseMove(band, y);
            Sync();
        });
        connect(marker, &ui::GraphHandle::released, this, [this, band] {
            console_.Label5G_MouseUp(band);
            Sync();
        });
    }
    const std::vector<QColor> colours = outputs::EqHandleColours(instance.bus);
    // The number of colours for this bus decides how many parametric handles exist, and it must
    // not exceed the size of handles_. These handles pass on both x and y. SyncPeq skips slots
    // that hold no handle.
    for (size_t h = 0; h < colours.size(); ++h) {
        auto* handle = new ui::GraphHandle(colours[h], graph_);
        handle->setObjectName(QStringLiteral("Label5"));
        handle->setCursor(outputs::HandleCursor());
        handles_[h] = handle;
        const int index = static_cast<int>(h);
        connect(handle, &ui::GraphHandle::pressed, this, [this, index] { console_.Peq().Label5_MouseDown(index); });
        connect(handle, &ui::GraphHandle::moved, this, [this, index](double x, double y) {
            console_.Peq().Label5_MouseMove(index, x, y);
            Sync();
        });
        connect(handle, &ui::GraphHandle::released, this, [this, index] {
            console_.Peq().Label5_MouseUp(index);
            Sync();
        });
    }
}

void OutputEqEditor::BuildFiles()
{
    QFrame* frame = Section(console_.Instance().filesFrame);
    frame->setObjectName(QStringLiteral("Frame2"));
    Caption(QStringLiteral("Save GEQ"), frame, {100, 60, 900, 240});
    Caption(QStringLiteral("Load GEQ"), frame, {1050, 60, 900, 240});
    save_ = ShapeButton(frame, "ImageSave", "SAVE", {100, 330, 800, 285});
    load_ = ShapeButton(frame, "ImageLoad", "LOAD", {1050, 330, 800, 285});
    connect(save_, &ui::ShapeSwitch::clicked, this, [this] { console_.SaveGEQToPC(); });
    // Loading is followed by Sync so that the gains read from the file reach the strips and the
    // curve; saving needs no such step.
    connect(load_, &ui::ShapeSwitch::clicked, this, [this] {
        console_.LoadGEQFromPC();
        Sync();
    });
}

// Builds the high-pass section for i = 0 and the low-pass section for i = 1. The same index picks
// the frame, the widgets' array slots and the filter in the console's look.
void OutputEqEditor::BuildFilter(int i)
{
    QFrame* frame = Section(console_.Instance().filterFrame[static_cast<size_t>(i)]);
    frame->setObjectName(QStringLiteral("Frame280"));
    Caption(QString::fromLatin1(i == 0 ? "HP Filter" : "LP Filter"), frame, {80, 30, 1200, 240}, 7, true);
    Caption(QStringLiteral("Slope/Type"), frame, {80, 270, 1000, 240});
    auto* slope = new QComboBox(frame);
    slope->setObjectName(QStringLiteral("ComboHpLP"));
    slope->setFont(ui::KitFont(7));
    for (const char* entry : outputs::kSlopeNames)
        slope->addItem(QString::fromLatin1(entry));
    SetTwipsGeometry(slope, {80, 500, 1835, kFieldHeight});
    filterSlope_[static_cast<size_t>(i)] = slope;
    // QComboBox emits activated only for a choice made by the user. The setCurrentIndex call in
    // SyncPeq therefore does not come back here as a new command.
    connect(slope, &QComboBox::activated, this, [this, i](int index) {
        console_.Peq().ComboHpLP_Click(i, index);
        Sync();
    });
    Caption(QStringLiteral("Freq [Hz]"), frame, {80, 790, 800, 240});
    ui::ValueField* freq = Field(frame, "TxtHpLpF", {900, 760, 1015, kFieldHeight});
    MakeFrequencyField(freq);
    // The text to restore is built from the frequency the console has stored, not from what the
    // field shows at that moment.
    freq->setDragRestore([this, i] { return QString::number(console_.Peq().StoredFilterFrequency(i)); });
    filterFreq_[static_cast<size_t>(i)] = freq;
    // The console is told whether the text was typed or came from another gesture. The end of a
    // drag is reported separately through dragFinished.
    connect(freq, &ui::ValueField::textApplied, this, [this, i, freq](ui::ValueField::Gesture gesture) {
        console_.Peq().TxtHpLpF_Apply(i, freq->text().toStdString(), gesture == ui::ValueField::Gesture::Typed);
        Sync();
    });
    connect(freq, &ui::ValueField::dragFinished, this, [this, i] {
        console_.Peq().TxtHpLpF_MouseUp(i);
        Sync();
    });
    // Stores a pointer into the console's look, so Look() has to keep returning the same object,
    // with its entries in place, for as long as fields_ is used.
    fields_.push_back({freq, &console_.Peq().Look().filters[static_cast<size_t>(i)].freq});
}

void OutputEqEditor::BuildGeqSwitches()
{
    const EqEditorInstance& instance = console_.Instance();
    QFrame* bypass = Section(instance.geqSwitchFrame);
    bypass->setObjectName(QStringLiteral("FrameByp"));
    Caption(QStringLiteral("GEQ Enable"), bypass, {100, 60, 1300, 240}, 7, true);
    geqSwitch_ = ShapeButton(bypass, "LabelCheckGeqByp", "OFF", {100, 360, 800, kFieldHeight});
    connect(geqSwitch_, &ui::ShapeSwitch::clicked, this, [this] {
        console_.LabelCheckGeqByp_Click();
        Sync();
    });
    QFrame* flat = Section(instance.geqFlatFrame);
    flat->setObjectName(QStringLiteral("FrameFlat"));
    Caption(QStringLiteral("GEQ Flat"), flat, {100, 60, 1300, 240}, 7, true);
    geqFlat_ = ShapeButton(flat, "LabelGEqFlat", "Flat", {100, 360, 800, kFieldHeight});
    connect(geqFlat_, &ui::ShapeSwitch::clicked, this, [this] {
        console_.LabelGEqFlat_Click();
        Sync();
    });
}

void OutputEqEditor::BuildPeqSwitches()
{
    const EqEditorInstance& instance = console_.Instance();
    QFrame* frame = Section(instance.peqSwitchFrame);
    frame->setObjectName(QStringLiteral("Frame10"));
    Caption(QString::fromLatin1(instance.peqSwitchCaption), frame, {100, 60, 1300, 240}, 7, true);
    peqSwitch_ = ShapeButton(frame, "LabelCheckEqByp", "OFF", {100, 400, 800, kFieldHeight});
    connect(peqSwitch_, &ui::ShapeSwitch::clicked, this, [this] {
        console_.Peq().LabelCheckEqByp_Click();
        Sync();
    });
    // An instance without a flat button ends here and leaves peqFlat_ null, which is why SyncPeq
    // tests it. Anything added for all instances has to go above this line.
    if (!instance.peqFlat)
        return;
    QFrame* flat = Section(instance.peqFlatFrame);
    flat->setObjectName(QStringLiteral("Frame9"));
    Caption(QStringLiteral("PEQ Flat"), flat, {100, 60, 1300, 240}, 7, true);
    peqFlat_ = ShapeButton(flat, "LabelEqFlat", "Flat", {100, 400, 800, kFieldHeight});
    connect(peqFlat_, &ui::ShapeSwitch::clicked, this, [this] {
        console_.LabelEqFlat_Click();
        Sync();
    });
}

// Builds the row for one parametric band: four fields and a bypass switch. The band must be below
// both the instance's peqBands and the size of rows_, since neither is checked here.
void OutputEqEditor::BuildPeqRow(int band)
{
    Row& row = rows_[static_cast<size_t>(band)];
    const TwipsRect rect = console_.Instance().PeqBandFrame(band);
    row.frame = Section(rect);
    row.frame->setObjectName(QStringLiteral("FrameEq4"));
    Caption(QStringLiteral("PEQ %1").arg(band + 1), row.frame, {80, 40, 800, 240}, 7, true);
    Caption(QStringLiteral("Type"), row.frame, {80, 330, 800, 240});
    Caption(QStringLiteral("Gain"), row.frame, {920, 330, 800, 240});
    Caption(QStringLiteral("Freq"), row.frame, {1760, 330, 800, 240});
    Caption(QStringLiteral("Q"), row.frame, {2600, 330, 800, 240});
    // Measured from the bottom, so the fields stay 60 twips above the frame's lower edge whatever
    // its height. A frame of 1000 twips would give 1000 - 285 - 60 = 655.
    const double top = rect.height - kFieldHeight - 60;
    row.type = Field(row.frame, "UDEqType", {80, top, 800, kFieldHeight});
    row.gain = Field(row.frame, "TxtEqGain", {920, top, 800, kFieldHeight});
    row.freq = Field(row.frame, "TxtEqFreq", {1760, top, 800, kFieldHeight});
    row.q = Field(row.frame, "TxtEqQ", {2600, top, 900, kFieldHeight});
    outputs::MakeBandFields(row.type, row.gain, row.q);
    MakeFrequencyField(row.freq);
    row.freq->setDragRestore([this, band] { return QString::number(console_.Peq().StoredBandFrequency(band)); });
    row.bypass = outputs::OnOffSwitch(row.frame, "ImageCheckEqSByp", 2960, 40);

    using Code = outputs::OutputConsole::EqCode;
    const std::pair<ui::ValueField*, Code> codes[] = {{row.type, Code::Type}, {row.gain, Code::Gain}, {row.q, Code::Q}};
    // Type, gain and Q report a numeric code and share one handler, told apart by the captured
    // code kind. It is copied because the local array is gone when the signal arrives. The
    // frequency is applied as text instead and has its own connection.
    for (const auto& [field, which] : codes) {
        connect(field, &ui::ValueField::userChanged, this, [this, band, which = which](int code) {
            console_.Peq().EqCodeChanged(band, which, code);
            Sync();
        });
    }
    connect(row.freq, &ui::ValueField::textApplied, this, [this, band, freq = row.freq] {
        console_.Peq().TxtEqFreq_Apply(band, freq->text().toStdString());
        Sync();
    });
    connect(row.bypass, &ui::PictureSwitch::clicked, this, [this, band] {
        console_.Peq().ImageCheckEqSByp_Click(band);
        Sync();
    });
    // Registers the four fields with the part of the look that each one shows, so that SyncPeq can
    // refresh them in one loop. The pointers carry the same lifetime rule as those of the filter
    // frequencies.
    const outputs::EqBandLook& look = console_.Peq().Look().bands[static_cast<size_t>(band)];
    for (auto [field, shown] : {std::pair{row.type, &look.type}, std::pair{row.gain, &look.gain},
                                std::pair{row.freq, &look.freq}, std::pair{row.q, &look.q}})
        fields_.push_back({field, shown});
}

// Builds one graphic-EQ strip, whose knob and text field both control the same gain. The caption
// is a dash until SetBandCaptions fills it on loading.
void OutputEqEditor::BuildStrip(int band)
{
    Strip& strip = strips_[static_cast<size_t>(band)];
    strip.frame = Section(console_.Instance().GeqBandFrame(band));
    strip.frame->setObjectName(QStringLiteral("FrameInput"));
    strip.caption = Caption(QStringLiteral("-"), strip.frame, {0, 60, 555, 240}, 6);
    strip.caption->setAlignment(Qt::AlignCenter);
    strip.knob = new ui::VerticalFader(strip.frame);
    strip.knob->setObjectName(QStringLiteral("ImgGEQGain"));
    strip.knob->setSteps(48);
    strip.knob->setKnobSize(375, 300);
    strip.knob->setTravel(90, kKnobTopHighest, kKnobTopLowest);
    strip.knob->setDoubleClickPosition(24);
    // Set before the signal is connected, so this starting position cannot reach Slider2_Change as
    // if the user had moved the knob.
    strip.knob->setPosition(24);
    connect(strip.knob, &ui::TravelKnob::userMoved, this, [this, band](int position) {
        console_.Slider2_Change(band, position);
        Sync();
    });
    strip.gain = Field(strip.frame, "TxtGeqGain", {20, 3700, 515, kFieldHeight});
    strip.gain->setRange(0, 48);
    strip.gain->setArrowsVisible(false);
    strip.gain->setDragEnabled(false);
    // Typed text is in dB while the field's own range is in codes, so SearchEqGain converts
    // between them. On the scale dB = code / 2 - 12, the typed limits -12 and 12 match codes 0 and
    // 48, and 3 dB is code 30.
    strip.gain->setTypedRange(-12, 12);
    strip.gain->setCodeForValue([](double db) { return SearchEqGain(db); });
    connect(strip.gain, &ui::ValueField::userChanged, this, [this, band](int code) {
        console_.TxtGeqGain_Enter(band, code);
        Sync();
    });
}

// Beyond the right edge, never seen: the value holders ("Edit Main"), the analyser switch, the
// View switch and an empty frame.
void OutputEqEditor::BuildHiddenFrames()
{
    const double left = console_.Instance().clientWidth + 200;
    // The first frame starts 200 twips past the client area. Each is 2000 wide and the step is
    // 2200, so 200 twips separate neighbours.
    for (size_t k = 0; k < hidden_.size(); ++k)
        hidden_[k] = Section({left + 2200.0 * static_cast<double>(k), 60, 2000, 900});
    Caption(QStringLiteral("Edit Main"), hidden_[0], {60, 60, 1500, 240});
    rtaSwitch_ = ShapeButton(hidden_[1], "ImageRTAEn", "RTA", {60, 360, 800, kFieldHeight});
    rtaLabel_ = Caption(QStringLiteral("RTA Enabled"), hidden_[1], {900, 380, 1000, 240});
    connect(rtaSwitch_, &ui::ShapeSwitch::clicked, this, [this] {
        console_.Panel().ImageRTAEn_Click();
        Sync();
    });
    ShapeButton(hidden_[2], "LabelViewGraph", "View", {60, 360, 800, kFieldHeight});
}

// The analyser panel behind the graph: pink-noise level, microphone level and samples.
void OutputEqEditor::BuildRtaPanel()
{
    // Uses the graph's own rectangle, so only one of the two sections can be seen at a time;
    // SyncRta chooses which.
    rtaFrame_ = Section(console_.Instance().graphFrame);
    rtaFrame_->setObjectName(QStringLiteral("FrameRTAGraph"));
    Caption(QStringLiteral("P. Noise Level [dBfs]"), rtaFrame_, {300, 300, 2000, 240});
    Caption(QStringLiteral("Mic Level"), rtaFrame_, {300, 1000, 2000, 240});
    Caption(QStringLiteral("Samples"), rtaFrame_, {300, 1700, 2000, 240});
    // Shares the left edge, size and lower limit of 0 among the three fields. The typed range and
    // conversion are set afterwards, because typed values are in real units (dBfs, dB, a sample
    // count) while the range counts codes.
    const auto field = [&](const char* name, double top, int highest) {
        ui::ValueField* f = Field(rtaFrame_, name, {300, top, 1200, kFieldHeight});
        f->setRange(0, highest);
        return f;
    };
    ui::ValueField* noise = field("TextPNoiseLev", 560, kHighestPNoiseCode);
    noise->setTypedRange(-30, 0);
    noise->setCodeForValue([](double dbfs) { return PNoiseCode(dbfs); });
    ui::ValueField* mic = field("TextMicLev", 1260, kHighestMicLevCode);
    mic->setTypedRange(-18, 18);
    mic->setCodeForValue([](double db) { return CalcMicLevCode(db); });
    ui::ValueField* samples = field("TextSamples", 1960, kHighestSamplesIndex);
    samples->setTypedRange(2048, 32768);
    samples->setCodeForValue([](double count) { return SamplesIndexOf(count); });
    // SyncRta pairs these fields with the look's values by position, so the order noise, mic,
    // samples has to be the same in both places.
    rtaFields_ = {noise, mic, samples};
    connect(noise, &ui::ValueField::userChanged, this, [this](int code) {
        console_.Panel().PNoiseChanged(code);
        Sync();
    });
    connect(mic, &ui::ValueField::userChanged, this, [this](int code) {
        console_.Panel().MicChanged(code);
        Sync();
    });
    connect(samples, &ui::ValueField::userChanged, this, [this](int code) {
        console_.Panel().SamplesChanged(code);
        Sync();
    });
}

void OutputEqEditor::SetBandCaptions()
{
    for (int band = 0; band < kGeqBandCount; ++band)
        strips_[static_cast<size_t>(band)].caption->setText(QString::fromLatin1(kGeqBandText[static_cast<size_t>(band)]));
}

// The console loads first, because Valid() and Caption() are read for the state after loading. The
// enabled state and title are set directly, since Sync returns early when no change is reported
// and does not handle them anyway. An invalid console leaves all sections disabled.
void OutputEqEditor::Form_Load()
{
    SetBandCaptions();
    console_.Form_Load();
    content_->setEnabled(console_.Valid());
    setWindowTitle(Q(console_.Caption()));
    Sync();
}

// Runs the same steps as Form_Load for a load started from outside; only the console call differs.
void OutputEqEditor::InitLoadFormExternal()
{
    SetBandCaptions();
    console_.InitLoadFormExternal();
    content_->setEnabled(console_.Valid());
    setWindowTitle(Q(console_.Caption()));
    Sync();
}

void OutputEqEditor::LoadParametricFilter(int band)
{
    console_.LoadParametricFilter(band);
    Sync();
}

void OutputEqEditor::Grafica_filtro_Geq(int band)
{
    console_.Grafica_filtro_Geq(band);
    Sync();
}

void OutputEqEditor::GeqBypfromExternal()
{
    console_.GeqBypfromExternal();
    Sync();
}

void OutputEqEditor::GEqFlatfromExternal()
{
    console_.GEqFlatfromExternal();
    Sync();
}

// Forwards without a Sync, so the strip and marker are brought up to date by a later call that
// does sync.
void OutputEqEditor::SetSlider(int band, int position) { console_.SetSlider(band, position); }

void OutputEqEditor::EqFlatfromExternal()
{
    console_.Peq().EqFlatfromExternal();
    Sync();
}

void OutputEqEditor::ShowReceivedBand(int band)
{
    console_.Peq().ShowReceivedBand(band);
    Sync();
}

void OutputEqEditor::ShowReceivedFilter(int i)
{
    console_.Peq().ShowReceivedFilter(i);
    Sync();
}

void OutputEqEditor::LoadHPLPExternal(int i)
{
    console_.Peq().LoadHPLPExternal(i);
    Sync();
}

void OutputEqEditor::Grafica_filtro(int band)
{
    console_.Peq().BandCurve(band);
    Sync();
}

void OutputEqEditor::graf_bp(int i)
{
    console_.Peq().FilterCurve(i);
    Sync();
}

// The parametric part is given the aux index by the console here, so callers pass only the band.
void OutputEqEditor::LoadEqFilter(int band)
{
    console_.Peq().LoadEqFilter(console_.AuxIndex(), band);
    Sync();
}

void OutputEqEditor::LoadHPLP(int i)
{
    console_.Peq().LoadHPLP(i);
    Sync();
}

void OutputEqEditor::Form_Unload() { console_.Form_Unload(); }

// Copies the looks into the widgets if the console reports a change, and otherwise returns at
// once, which keeps repeated calls cheap. A reported change refreshes all three parts, whichever
// of them it came from.
void OutputEqEditor::Sync()
{
    if (!console_.TakeChanged())
        return;
    SyncGeq();
    SyncPeq();
    SyncRta();
}

// Brings the strips, markers and graphic-EQ switches in line with the look. With the EQ off, the
// strips are disabled and their markers hidden.
void OutputEqEditor::SyncGeq()
{
    const EqEditorLook& look = console_.Look();
    for (size_t band = 0; band < strips_.size(); ++band) {
        Strip& strip = strips_[band];
        const GeqBandLook& shown = look.geq[band];
        strip.frame->setEnabled(look.geqOn);
        if (strip.knob->position() != shown.position)
            strip.knob->setPosition(shown.position);
        // The text is written only when the console's write count has moved. A Sync caused by
        // another control thus leaves alone whatever the user has half typed in this field.
        if (strip.textWrites != shown.textWrites) {
            strip.textWrites = shown.textWrites;
            strip.gain->setText(Q(shown.gainText));
        }
        ui::GraphHandle* marker = markers_[band];
        ui::MoveTwips(marker, shown.marker.left, shown.marker.top);
        marker->setVisible(look.geqOn);
    }
    geqSwitch_->setActive(look.geqOn);
    geqSwitch_->setCaption(QString::fromLatin1(look.geqOn ? "ON" : "OFF"));
    // Disables the whole section around the button, so that its caption is greyed too.
    geqFlat_->parentWidget()->setEnabled(look.geqOn);
    geqFlat_->setActive(look.geqFlatLit);
    // Both curve counters are compared as one sum, so a new drawing from either part triggers one
    // repaint: 4 + 7 = 11 becomes 12 if either adds one. This holds as long as neither counter
    // goes down.
    if (graphDrawingsShown_ != look.graphDrawings + console_.Peq().Look().graphDrawings) {
        graphDrawingsShown_ = look.graphDrawings + console_.Peq().Look().graphDrawings;
        graph_->update();
    }
}

// Brings the parametric rows, filters and handles in line with the look. The registered fields are
// refreshed first through their stored pointers.
void OutputEqEditor::SyncPeq()
{
    const outputs::OutputLook& look = console_.Peq().Look();
    for (outputs::ShownField& shown : fields_)
        shown.Sync();
    for (int band = 0; band < console_.Instance().peqBands; ++band) {
        const Row& row = rows_[static_cast<size_t>(band)];
        const outputs::EqBandLook& shown = look.bands[static_cast<size_t>(band)];
        row.frame->setEnabled(shown.frameEnabled);
        // The switch shows the band as active, the look stores it as bypassed, hence the negation.
        row.bypass->setOn(!shown.bypassed);
    }
    peqSwitch_->setActive(look.eqOn);
    peqSwitch_->setCaption(QString::fromLatin1(look.eqOn ? "ON" : "OFF"));
    if (peqFlat_ != nullptr) {
        peqFlat_->setEnabled(look.flatEnabled);
        peqFlat_->setActive(look.flatLit);
    }
    for (size_t i = 0; i < 2; ++i) {
        if (filterSlope_[i]->currentIndex() != outputs::ShownSlope(look.filters[i]))
            filterSlope_[i]->setCurrentIndex(outputs::ShownSlope(look.filters[i]));
    }
    for (size_t h = 0; h < handles_.size(); ++h) {
        ui::GraphHandle* handle = handles_[h];
        if (handle == nullptr)
            continue;
        // Position and visibility both come from the look, so a handle that the user is dragging
        // also ends up where the console allows it.
        const outputs::HandleLook& shown = look.handles[h];
        ui::MoveTwips(handle, shown.left, shown.top);
        handle->setVisible(shown.visible);
    }
}

// Shows either the graph or the analyser panel, and updates the panel's three fields.
void OutputEqEditor::SyncRta()
{
    const RtaPanelLook& look = console_.Panel().Look();
    rtaSwitch_->setVisible(look.switchVisible);
    rtaLabel_->setVisible(look.switchVisible);
    rtaLabel_->setText(Q(look.label));
    // Hiding one section and showing the other goes together with raising the visible one, since
    // both occupy the same rectangle.
    rtaFrame_->setVisible(!look.graphInFront);
    graphFrame_->setVisible(look.graphInFront);
    (look.graphInFront ? graphFrame_ : rtaFrame_)->raise();
    // Pairs each code with its text in the order of rtaFields_. The texts are held by pointer into
    // the look, which is enough for the length of this call.
    const std::array<std::pair<int, const std::string*>, 3> shown = {
        std::pair{look.pNoise, &look.pNoiseText}, std::pair{look.mic, &look.micText},
        std::pair{look.samples, &look.samplesText}};
    for (size_t k = 0; k < rtaFields_.size(); ++k) {
        if (rtaFields_[k]->code() != shown[k].first)
            rtaFields_[k]->setCode(shown[k].first);
        // Compared after the code has been set, so the look's text has the last word over anything
        // setCode may have left in the field.
        if (rtaFields_[k]->text() != Q(*shown[k].second))
            rtaFields_[k]->setText(Q(*shown[k].second));
    }
}

} // namespace qz::output_eq
