/*
 * Runs the analyser window: a timer polls the host for band levels while the analyser is on, and
 * the decoded levels are painted as bars over a grid. Menu choices write the host's shared
 * analyser state and then send a setup command, while the Set methods update the same state and
 * menus without sending. Zoom, shift and resizing all pass through SetZoomShift, which keeps the
 * dB labels, the buttons and the plot in step. Form_Load runs on showing and starts the polling;
 * Form_Unload stops it and switches the analyser off.
 */
#include "screens/output_eq/FrmMonitorRTA.h"

#include "platform/ui/FittedLabel.h"
#include "platform/ui/Twips.h"
#include "screens/output_eq/AnalyserSettings.h"
#include "screens/output_eq/RtaAxisLabels.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include <cmath>

namespace qz::output_eq {

namespace {

constexpr int kPollIntervalMs = 80;
constexpr int kStartZoom = 1;
constexpr int kStartShift = kRtaHighestShift;
constexpr double kPlotLeft = 600.0;
constexpr double kPlotTop = 120.0;
constexpr double kLabelHeight = 225.0;
constexpr double kYLabelLeft = 5.0;
constexpr double kYLabelWidth = 540.0;
// Room on each side of a frequency label's text.
constexpr double kXLabelPad = 45.0;
constexpr double kMinWidth = 4695.0;
constexpr double kMinHeight = 3705.0;
constexpr double kStartWidth = 9600.0;
constexpr double kStartHeight = 5400.0;
constexpr double kButtonSide = 300.0;
const QColor kPlotBack(32, 32, 32);
const QColor kGridColour(80, 80, 80);
const QColor kBarColour(255, 128, 0);
const QColor kLabelColour(192, 192, 192);

constexpr std::array<double, 5> kXLabelHz = {20, 100, 1000, 10000, 20000};
// The frequency labels by importance: the ends of the axis, then the decades between.
constexpr std::array<size_t, 5> kXLabelRank = {0, 4, 2, 1, 3};

// An entry's place in this list is also the source number stored and sent, so the order matters.
// The shorter menu uses the first ten entries and ends at Aux4.
const char* const kChannelCaptions[] = {"Monitor Left", "Monitor Right", "Monitor Left+Right", "Main Left",
                                        "Main Right",   "Main Left+Right", "Aux1", "Aux2", "Aux3", "Aux4",
                                        "Aux5",         "Aux6"};
constexpr int kChannelItems16 = 10;
constexpr int kChannelItems28 = 12;
const QString kNoChannelCaption = QStringLiteral("RTA: please select a channel");

QString SamplesTitle(int index)
{
    return QStringLiteral("Samples = ") + QString::number(kRtaSampleCounts[static_cast<size_t>(index)]);
}

void DrawLines(QPainter& painter, const std::vector<RtaLine>& lines)
{
    for (const RtaLine& l : lines)
        painter.drawLine(QPointF(l.x1, l.y1), QPointF(l.x2, l.y2));
}

} // namespace

// Draws in twips from the scale alone, so the caller's painter only needs its origin at the plot's
// corner. With null levels just the background and grid appear.
void PaintRtaPlot(QPainter& painter, const RtaScale& scale, const RtaLevels* levels)
{
    const double w = scale.PlotWidth();
    const double h = scale.PlotHeight();
    painter.save();
    // One twip becomes 1 / kTwipsPerPixel of a pixel, which lets the line lists stay in twips. The
    // save and restore around it keep this scaling from the caller.
    painter.scale(1.0 / ui::kTwipsPerPixel, 1.0 / ui::kTwipsPerPixel);
    painter.fillRect(QRectF(0, 0, w, h), kPlotBack);
    painter.setClipRect(QRectF(0, 0, w, h));
    // A pen of width 0 stays one pixel wide whatever the painter's scaling; a width of 1 would be
    // scaled down with the twips.
    painter.setPen(QPen(kGridColour, 0));
    DrawLines(painter, RtaGridLines(scale));
    if (levels != nullptr) {
        painter.setPen(QPen(kBarColour, 0));
        DrawLines(painter, RtaBarLines(scale, *levels));
    }
    painter.restore();
}

// The plot picture PictureF: paints from the window's state and hands the mouse to it.
class RtaPlotView : public QWidget {
public:
    explicit RtaPlotView(FrmMonitorRTA& window) : QWidget(&window), window_(window)
    {
        // PaintRtaPlot fills the whole plot itself, so Qt need not erase the background before
        // each paint, which would flicker at the polling rate.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        PaintRtaPlot(painter, window_.scale_, window_.hasLevels_ ? &window_.levels_ : nullptr);
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        window_.PlotPressed(e->button() == Qt::LeftButton, ui::PixelsToTwips(e->position().x()),
                            ui::PixelsToTwips(e->position().y()), e->globalPosition().toPoint());
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        // A move event carries no button of its own, so the held buttons are tested instead.
        if (e->buttons() & Qt::LeftButton)
            window_.PlotMoved(ui::PixelsToTwips(e->position().x()), ui::PixelsToTwips(e->position().y()));
    }
    void mouseReleaseEvent(QMouseEvent* e) override { window_.PlotReleased(e->button() == Qt::LeftButton); }

private:
    FrmMonitorRTA& window_;
};

// A null timer is replaced by an event-loop one, so timer_ can be used without checks. The central
// widget must exist before BuildControls, which places everything in it. The timer gets its
// handler here but starts only in Form_Load.
FrmMonitorRTA::FrmMonitorRTA(RtaHost& host, std::unique_ptr<ui::TickTimer> timer, QWidget* parent)
    : ClosingWindow(parent), host_(host), timer_(timer ? std::move(timer) : ui::MakeEventLoopTimer())
{
    setWindowFlag(Qt::Window);
    setWindowTitle(QStringLiteral("RTA"));
    setCentralWidget(new QWidget(this));
    BuildMenus();
    BuildControls();
    timer_->setHandler([this] { TimerSpectrum_Timer(); });
    // Rounded up so that the minimum in pixels never falls below the minimum in twips.
    setMinimumSize(static_cast<int>(std::ceil(ui::TwipsToPixels(kMinWidth))),
                   static_cast<int>(std::ceil(ui::TwipsToPixels(kMinHeight))));
    resize(static_cast<int>(ui::TwipsToPixels(kStartWidth)), static_cast<int>(ui::TwipsToPixels(kStartHeight)));
}

// The handler holds this window's pointer, so ticking must end before the members go.
FrmMonitorRTA::~FrmMonitorRTA() { timer_->stop(); }

QWidget* FrmMonitorRTA::Plot() const { return pictureF_; }

// Family 1 has the longer list and every other value uses the shorter one. An item outside the
// list gives null, which callers must check.
QAction* FrmMonitorRTA::ChannelItem(int family, int item) const
{
    const std::vector<QAction*>& items = family == 1 ? channelMode28_ : channelMode_;
    return item >= 0 && item < static_cast<int>(items.size()) ? items[static_cast<size_t>(item)] : nullptr;
}

void FrmMonitorRTA::BuildMenus()
{
    QMenu* fileMenu = menuBar()->addMenu(QStringLiteral("File"));
    connect(fileMenu->addAction(QStringLiteral("Close RTA window")), &QAction::triggered, this, [this] { close(); });

    zoomMenu_ = menuBar()->addMenu(QStringLiteral("Zoom"));
    zoomXYAxisF_ = zoomMenu_->addAction(QStringLiteral("View Zoom"));
    zoomXYAxisF_->setCheckable(true);
    connect(zoomXYAxisF_, &QAction::triggered, this, [this] { ZoomXYAxisF_Click(); });
    connect(zoomMenu_->addAction(QStringLiteral("Zoom to Original")), &QAction::triggered, this,
            [this] { ZoomtoOriginalF_Click(); });

    // Builds both channel menus, one per family; Form_Load shows the one that fits. Each action
    // captures its own k, so the click handler receives the source number directly.
    const auto channels = [this](std::vector<QAction*>& items, int count) {
        QMenu* menu = menuBar()->addMenu(QStringLiteral("Channel"));
        for (int k = 0; k < count; ++k) {
            QAction* item = menu->addAction(QString::fromLatin1(kChannelCaptions[k]));
            item->setCheckable(true);
            connect(item, &QAction::triggered, this, [this, k] { ChannelMode_Click(k); });
            items.push_back(item);
        }
        return menu;
    };
    channelSelect_ = channels(channelMode_, kChannelItems16);
    channelSelect28_ = channels(channelMode28_, kChannelItems28);

    samplesWindow_ = menuBar()->addMenu(SamplesTitle(0));
    for (int k = 0; k <= kHighestSamplesIndex; ++k) {
        QAction* item = samplesWindow_->addAction(QString::number(kRtaSampleCounts[static_cast<size_t>(k)]));
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, [this, k] { SamplesWlen_Click(k); });
        samplesWlen_.push_back(item);
    }
}

void FrmMonitorRTA::BuildControls()
{
    QWidget* client = centralWidget();
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, kPlotBack);
    palette.setColor(QPalette::WindowText, kLabelColour);
    client->setPalette(palette);
    client->setAutoFillBackground(true);

    pictureF_ = new RtaPlotView(*this);
    // The view is constructed as a child of the window and moved here into the client area, where
    // its coordinates and the labels' share one origin.
    pictureF_->setParent(client);
    ui::SetTwipsGeometry(pictureF_, {kPlotLeft, kPlotTop, scale_.PlotWidth(), scale_.PlotHeight()});

    for (size_t i = 0; i < ylabels_.size(); ++i) {
        ylabels_[i] = new ui::FittedLabel({}, client);
        ylabels_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ylabels_[i]->setTextFormat(Qt::PlainText);
    }
    const char* const xcaptions[] = {"20Hz", "100Hz", "1kHz", "10kHz", "20kHz"};
    for (size_t i = 0; i < xlabels_.size(); ++i) {
        xlabels_[i] = new ui::FittedLabel(QString::fromLatin1(xcaptions[i]), client);
        xlabels_[i]->setAlignment(Qt::AlignCenter);
    }

    lblFreqGain_ = new QLabel(pictureF_);
    lblFreqGain_->setTextFormat(Qt::PlainText);
    lblFreqGain_->setStyleSheet(QStringLiteral("background: rgb(255, 255, 225); color: black;"));
    lblFreqGain_->hide();

    for (QLabel*& image : showCursor_)
        image = new QLabel(pictureF_);

    frameFZoom_ = new QWidget(pictureF_);
    // Buttons sit side by side in slots of 300 twips: slot 3 starts at 900, and the five together
    // fill the panel's 1500.
    const auto button = [this](const char* caption, int slot) {
        auto* b = new QPushButton(QString::fromUtf8(caption), frameFZoom_);
        ui::SetTwipsGeometry(b, {slot * kButtonSide, 0, kButtonSide, kButtonSide});
        return b;
    };
    // The array places are the indexes the click handlers expect: zoom 0 is in and 1 is out, shift
    // 0 is down and 1 is up.
    imgFZoom_ = {button("+", 0), button("\u2212", 1)};
    imgFShift_ = {button("\u25BC", 2), button("\u25B2", 3)};
    imgFShiftReset_ = button("0", 4);
    ui::ResizeTwips(frameFZoom_, 5 * kButtonSide, kButtonSide);
    for (int i = 0; i < 2; ++i) {
        connect(imgFZoom_[static_cast<size_t>(i)], &QPushButton::clicked, this, [this, i] { ImgFZoom_Click(i); });
        connect(imgFShift_[static_cast<size_t>(i)], &QPushButton::clicked, this, [this, i] { ImgFShift_Click(i); });
    }
    connect(imgFShiftReset_, &QPushButton::clicked, this, [this] { ImgFShiftReset_Click(); });
}

// The window can be shown again after being hidden, so loading is guarded by loaded_. Form_Unload
// clears it, and the next showing then loads afresh.
void FrmMonitorRTA::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!loaded_)
        Form_Load();
}

// Puts the window and the host's analyser state back to the start: off, source 0, no channel
// checked. Polling starts last, when the scale and controls are ready.
void FrmMonitorRTA::Form_Load()
{
    loaded_ = true;
    TrelmMonitorInit();
    const bool big = host_.SelectedFamily() == 1;
    channelSelect_->menuAction()->setVisible(!big);
    channelSelect28_->menuAction()->setVisible(big);
    host_.RtaOn() = false;
    host_.RtaSource() = 0;
    host_.RtaFromEditor() = false;
    setWindowTitle(kNoChannelCaption);
    // A new load starts with no item checked.
    CheckOnly(channelMode_, -1);
    CheckOnly(channelMode28_, -1);
    CheckOnly(samplesWlen_, -1);
    int& samples = host_.RtaSamplesIndex();
    // The reference writes the limited value back to the host. It must be in range before
    // SetSamplesTitle uses it as a table index.
    samples = std::clamp(samples, 0, kHighestSamplesIndex);
    SetSamplesTitle(samples);
    for (QLabel* image : showCursor_)
        ui::MoveTwips(image, 50, 50);
    // TrelmMonitorInit replaced the scale with a new one, so the plot's real size has to be given
    // to it again.
    Form_Resize();
    timer_->start(kPollIntervalMs);
}

void FrmMonitorRTA::TrelmMonitorInit()
{
    // Hidden only in the menu bar; the same menu still opens from the plot in PlotPressed.
    zoomMenu_->menuAction()->setVisible(false);
    scale_ = RtaScale();
    zoomXYAxisF_->setChecked(true);
    frameFZoom_->show();
    hasLevels_ = false;
    SetZoomShift(kStartZoom, kStartShift);
}

void FrmMonitorRTA::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

// Order matters: the scale gets the new size before the axis labels are placed, since their
// positions come from it.
void FrmMonitorRTA::Form_Resize()
{
    if (isMinimized() || centralWidget() == nullptr)
        return;
    lblFreqGain_->hide();
    const QWidget* client = centralWidget();
    const double clientWidth = ui::PixelsToTwips(client->width());
    // A client 9600 wide leaves 9600 - 620 = 8980 for the plot. The lower limits keep width and
    // height above zero in a very small window.
    const double w = std::max(clientWidth - (kPlotLeft + 20.0), 2.0 * kButtonSide);
    const double h = std::max(ui::PixelsToTwips(client->height()) - (kLabelHeight + kPlotTop + 4.0), 6.0);
    ui::ResizeTwips(pictureF_, w, h);
    scale_.SetPlotSize(w, h);
    PlaceAxisLabels();
    // Keeps the panel 60 twips from the plot's right edge: at a width of 8980 it starts at 8980 -
    // 1500 - 60 = 7420.
    ui::MoveTwips(frameFZoom_, w - 5 * kButtonSide - 60.0, 60.0);
    // Zoom and shift stay as they are; the call refreshes the labels and buttons and repaints at
    // the new size.
    SetZoomShift(scale_.ZoomLevel(), scale_.Shift());
}

void FrmMonitorRTA::PlaceAxisLabels()
{
    const double clientWidth = ui::PixelsToTwips(centralWidget()->width());
    const double h = scale_.PlotHeight();
    // The dB labels first, each centred on its level line in the column left of the plot; then
    // the frequency labels below the plot, between its left edge and the window's right edge.
    std::vector<ui::TwipsRect> boxes;
    std::vector<QLabel*> labels;
    for (size_t i = 0; i < ylabels_.size(); ++i) {
        // The plot height is divided into six steps, so label 0 is centred on the top edge and
        // label 6 on the bottom edge.
        boxes.push_back({kYLabelLeft, kPlotTop + static_cast<double>(i) * h / 6.0 - kLabelHeight / 2.0, kYLabelWidth,
                         kLabelHeight});
        labels.push_back(ylabels_[i]);
    }
    for (size_t i : kXLabelRank) {
        QLabel* label = xlabels_[i];
        const double width = ui::PixelsToTwips(QFontMetricsF(label->font()).horizontalAdvance(label->text())) +
                             2.0 * kXLabelPad;
        const double left = CentredLeft(kPlotLeft + scale_.X(kXLabelHz[i]), width, kPlotLeft, clientWidth);
        boxes.push_back({left, kPlotTop + h + 6.0, width, kLabelHeight});
        labels.push_back(label);
    }
    // Boxes and labels were added in the same order, so flag k belongs to label k. Labels without
    // room are hidden but still positioned, ready for the next resize.
    const std::vector<bool> shown = KeepApart(boxes);
    for (size_t k = 0; k < labels.size(); ++k) {
        ui::SetTwipsGeometry(labels[k], boxes[k]);
        labels[k]->setVisible(shown[k]);
    }
}

// The one way to change the view. If the scale refuses the pair, labels, buttons and plot are left
// untouched.
void FrmMonitorRTA::SetZoomShift(int zoom, int shift)
{
    if (!scale_.SetZoomShift(zoom, shift))
        return;
    PrintYLabels();
    UpdateZoomButtons();
    PrintMonitorPlot();
}

void FrmMonitorRTA::PrintYLabels()
{
    const auto labels = scale_.YLabels();
    for (size_t i = 0; i < labels.size(); ++i)
        ylabels_[i]->setText(QString::fromStdString(labels[i]));
}

void FrmMonitorRTA::UpdateZoomButtons()
{
    imgFZoom_[0]->setEnabled(scale_.CanZoomIn());
    imgFZoom_[1]->setEnabled(scale_.CanZoomOut());
    imgFShift_[0]->setEnabled(scale_.CanShiftDown());
    imgFShift_[1]->setEnabled(scale_.CanShiftUp());
}

void FrmMonitorRTA::PrintMonitorPlot() { pictureF_->update(); }

// While the analyser is off a tick only renews the interval, and the last picture stays.
void FrmMonitorRTA::TimerSpectrum_Timer()
{
    if (host_.RtaOn()) {
        std::array<uint8_t, kRtaBands> bytes{};
        switch (host_.PollLevels(bytes)) {
        // No new levels leaves the old bars standing, whereas a lost connection draws every band
        // at the silent level.
        case RtaPollResult::NoLevels: return;
        case RtaPollResult::NotConnected: levels_.fill(kRtaSilentDb); break;
        case RtaPollResult::Levels: levels_ = DecodeRtaLevels(bytes); break;
        }
        hasLevels_ = true;
        PrintMonitorPlot();
    }
    timer_->setInterval(kPollIntervalMs);
}

// A missing setup byte counts as samples index 0.
uint8_t FrmMonitorRTA::SamplesByte()
{
    const uint8_t* byte = host_.SetupByte(kSetupRtaSamples);
    return byte != nullptr ? *byte : 0;
}

// The fromEditor flag is read from the host at this moment, so callers set RtaFromEditor before
// calling.
void FrmMonitorRTA::SendSetup(bool on, int source, uint8_t samples)
{
    RtaSetup setup;
    setup.fromEditor = host_.RtaFromEditor();
    setup.on = on;
    setup.source = source;
    setup.samples = samples;
    host_.SendCommand(kRtaSetupCode, RtaSetupArgs(setup));
}

// Passing -1 unchecks everything. In Qt setChecked does not emit triggered, so the click handlers
// are not run again from here.
void FrmMonitorRTA::CheckOnly(const std::vector<QAction*>& items, int item)
{
    for (size_t k = 0; k < items.size(); ++k)
        items[k]->setChecked(static_cast<int>(k) == item);
}

QString FrmMonitorRTA::ChannelCaption(int family, int item) const
{
    const QAction* action = ChannelItem(family, item);
    return action != nullptr ? action->text() : QString();
}

void FrmMonitorRTA::ChannelMode_Click(int item)
{
    // The family comes from the menu that is visible, the one the user clicked in, not from the
    // host's present selection.
    const int family = channelSelect28_->menuAction()->isVisible() ? 1 : 0;
    if (ChannelItem(family, item) == nullptr)
        return;
    // Clicking a checked item makes Qt uncheck it first; this puts the mark back, so choosing the
    // current channel again keeps it checked.
    CheckOnly(family == 1 ? channelMode28_ : channelMode_, item);
    host_.RtaSource() = static_cast<int16_t>(item);
    setWindowTitle(QStringLiteral("RTA: ") + ChannelCaption(family, item));
    host_.RtaOn() = true;
    host_.RtaFromEditor() = false;
    SendSetup(true, item, SamplesByte());
}

void FrmMonitorRTA::SetSamplesTitle(int index)
{
    samplesWindow_->setTitle(SamplesTitle(index));
}

void FrmMonitorRTA::SamplesWlen_Click(int item)
{
    if (item < 0 || item > kHighestSamplesIndex)
        return;
    host_.RtaSamplesIndex() = item;
    SetSamplesTitle(item);
    CheckOnly(samplesWlen_, item);
    // The record is updated where the byte exists. The command below carries the item itself, so
    // it is right even without that byte.
    if (uint8_t* byte = host_.SetupByte(kSetupRtaSamples))
        *byte = static_cast<uint8_t>(item);
    host_.RtaFromEditor() = false;
    SendSetup(host_.RtaOn(), host_.RtaSource(), static_cast<uint8_t>(item));
}

// Follows a change made elsewhere: state, title and check mark are updated but no setup is sent.
// Values outside the selected family's list, or an on other than 0 or 1, are ignored. Switching
// off also sets the source to 0.
void FrmMonitorRTA::SetChannelMode(int source, int on)
{
    const int family = host_.SelectedFamily();
    const int items = family == 1 ? kChannelItems28 : kChannelItems16;
    if ((on != 0 && on != 1) || (family != 0 && family != 1) || source < 0 || source >= items)
        return;
    host_.RtaOn() = on == 1;
    host_.RtaSource() = static_cast<int16_t>(on == 1 ? source : 0);
    if (on == 1) {
        setWindowTitle(QStringLiteral("RTA: ") + ChannelCaption(family, source));
        CheckOnly(family == 1 ? channelMode28_ : channelMode_, source);
    } else {
        setWindowTitle(kNoChannelCaption);
    }
    host_.RtaFromEditor() = false;
}

// The same updates as SamplesWlen_Click, but without sending a setup command.
void FrmMonitorRTA::SetSamplesWlen(int index)
{
    if (index < 0 || index > kHighestSamplesIndex)
        return;
    host_.RtaSamplesIndex() = index;
    CheckOnly(samplesWlen_, index);
    SetSamplesTitle(index);
    if (uint8_t* byte = host_.SetupByte(kSetupRtaSamples))
        *byte = static_cast<uint8_t>(index);
    host_.RtaFromEditor() = false;
}

// Qt has already flipped the check mark when triggered arrives, so the panel just follows it.
void FrmMonitorRTA::ZoomXYAxisF_Click() { frameFZoom_->setVisible(zoomXYAxisF_->isChecked()); }

void FrmMonitorRTA::ZoomtoOriginalF_Click() { SetZoomShift(kStartZoom, kStartShift); }

// The limits are tested again here so that a call from code, not only from an enabled button,
// stays within the zoom range.
void FrmMonitorRTA::ImgFZoom_Click(int index)
{
    if (index == 0 && scale_.CanZoomIn())
        SetZoomShift(scale_.ZoomLevel() + 1, scale_.Shift());
    else if (index == 1 && scale_.CanZoomOut())
        SetZoomShift(scale_.ZoomLevel() - 1, scale_.Shift());
}

void FrmMonitorRTA::ImgFShift_Click(int index)
{
    if (index == 1 && scale_.CanShiftUp())
        SetZoomShift(scale_.ZoomLevel(), scale_.Shift() + 1);
    else if (index == 0 && scale_.CanShiftDown())
        SetZoomShift(scale_.ZoomLevel(), scale_.Shift() - 1);
}

void FrmMonitorRTA::ImgFShiftReset_Click() { SetZoomShift(kStartZoom, kStartShift); }

void FrmMonitorRTA::PlotPressed(bool left, double x, double y, QPoint global)
{
    // Any button but the left opens the zoom menu at the screen position and starts no readout.
    if (!left) {
        zoomMenu_->popup(global);
        return;
    }
    lblFreqGain_->show();
    lblFreqGain_->raise();
    ShowReadout(x, y);
    readoutActive_ = true;
    pictureF_->setCursor(Qt::CrossCursor);
}

void FrmMonitorRTA::PlotMoved(double x, double y)
{
    // The readout follows the mouse only after a left press on the plot has started it.
    if (readoutActive_)
        ShowReadout(x, y);
}

void FrmMonitorRTA::ShowReadout(double x, double y)
{
    lblFreqGain_->setText(QString::fromStdString(scale_.Readout(x, y)));
    // The label must take the size of its new text before it is measured, because PlaceReadout
    // works with that width and height.
    lblFreqGain_->adjustSize();
    const ui::TwipsRect now = ui::TwipsGeometry(lblFreqGain_);
    const ReadoutPlace place =
        PlaceReadout(scale_, x, y, now.width, now.height, {now.left, now.top});
    ui::MoveTwips(lblFreqGain_, place.left, place.top);
}

void FrmMonitorRTA::PlotReleased(bool left)
{
    // Releasing another button must not end a readout the left button still holds.
    if (!left)
        return;
    readoutActive_ = false;
    lblFreqGain_->hide();
    pictureF_->unsetCursor();
}

// Does its work once per load; a second call finds loaded_ false and returns without sending.
void FrmMonitorRTA::Form_Unload()
{
    if (!loaded_)
        return;
    timer_->stop();
    loaded_ = false;
    host_.RtaOn() = false;
    // The mixer is told to stop with the source and samples unchanged. RtaFromEditor also goes out
    // as it stands.
    SendSetup(false, host_.RtaSource(), SamplesByte());
    host_.PaintRtaButtonIdle();
    host_.RtaWindowOpen() = false;
}

} // namespace qz::output_eq
