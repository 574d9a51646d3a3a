// The USB window's controls and where they sit (twips), and the family's source page.
#include "usb/FrmUSB.h"

#include "platform/ui/KitStyle.h"
#include "platform/ui/ShapeSwitch.h"
#include "platform/ui/Twips.h"
#include "usb/UsbGrid.h"
#include "usb/UsbImageButton.h"
#include "usb/UsbMeterColumn.h"
#include "usb/UsbWindowHost.h"
#include "usb/UsbWindowParts.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>

namespace qz::usb {

namespace {

// Positions are twips within the parent. The bands stack with 60 between them: path 60 to 480,
// playback 540 to 1800, recording 1860 to 3960, grid from 4020. Only the grid's top is derived, so
// changing another band's height means moving the tops below it by hand.
constexpr double kLeft = 120;
constexpr double kPathTop = 60;
constexpr double kPathHeight = 420;
constexpr double kPlayTop = 540;
constexpr double kPlayHeight = 1260;
constexpr double kPlaylistWidth = 3105;
constexpr double kPlayTimeWidth = 2535;
constexpr double kRecTop = 1860;
constexpr double kRecHeight = 2100;
constexpr double kGridTop = kRecTop + kRecHeight + 60;
// Follows from the panels left of it in the recording band, 60 apart: REC ends at 2640, FILE SPAN
// at 4140, the meters at 4920. Widening one of them moves this too.
constexpr double kSourceLeft = 4980;
constexpr double kPageTop = 660;
constexpr double kCheckLeft = 600;
constexpr double kCheckPitch = 300;
constexpr double kCheckSide = 255;
// Tops of the REC L and REC R rows on a source page. A 255-high check in the first row ends at
// 555, clear of the second.
constexpr double kSideRowTop[2] = {300, 660};
// Check boxes for the larger family are built once and the surplus hidden by LayOutFamily. Must
// stay within 32, the index step between the left and right rows, and within the 30 slots of
// channelNumbers_.
constexpr int kMaxChannels = 30;

// The spacing is part of the layout: LayOutFamily splits these on spaces and measures where each
// name falls, so a bus name cannot contain a space.
constexpr const char* kBusCaption16 = "Main    Aux1    Aux2    Aux3    Aux4    Mon";
constexpr const char* kBusCaption28 = "Main    Aux1    Aux2    Aux3    Aux4    Aux5    Aux6    Mon";
// The list index goes to ComboFileSpan_Click as it is, so order matters: index 0 is 10 min, index
// 11 is 120 min.
constexpr const char* kSpanItems[] = {"10 min", "20 min", "30 min", "40 min", "50 min",  "60 min",
                                      "70 min", "80 min", "90 min", "100 min", "110 min", "120 min"};

// The button belongs to its parent widget, which deletes it; the window's members only point to
// it.
UsbImageButton* Button(QWidget* parent, UsbPicture picture, const ui::TwipsRect& rect)
{
    auto* button = new UsbImageButton(picture, parent);
    ui::SetTwipsGeometry(button, rect);
    return button;
}

}  // namespace

// BuildSourcePanel must follow BuildRecording, because it puts its frame inside frameRec_.
void FrmUSB::BuildControls()
{
    ui::UseDarkPanel(this);
    setWindowTitle(QStringLiteral("USB"));
    BuildPathAndGrid();
    BuildPlayback();
    BuildPlaylistPanel();
    BuildRecording();
    BuildSourcePanel();
    // Created last, so it stacks above the other panels when shown. The explicit hide below keeps
    // it from appearing along with the window.
    frameWait_ = UsbPanel(this, {0, 0, 3600, 600});
    UsbCaption(frameWait_, QStringLiteral("Please wait............"), {240, 150, 3120, 300}, 10, true);
    frameWait_->hide();
}

void FrmUSB::BuildPathAndGrid()
{
    framePath_ = UsbPanel(this, {kLeft, kPathTop, 10750, kPathHeight});
    imageLeave_ = Button(framePath_, UsbPicture::Leave, {60, 60, 360, 300});
    imageLeave_->setCursor(Qt::PointingHandCursor);
    connect(imageLeave_, &UsbImageButton::clicked, this, &FrmUSB::ImageLeave_Click);
    // An empty label beneath the path, with no ground of its own: the path's field shows.
    labelPath1_ = UsbCaption(framePath_, QString(), {480, 45, 9930, 330});
    // Created after labelPath1_, which it overlaps almost wholly, so that it is drawn on top.
    labelPath_ = UsbField(framePath_, {500, 60, 9930, 300});

    grid_ = new UsbGrid({{"Name", 5000, Qt::AlignLeft | Qt::AlignVCenter},
                         {"Size", 1500, Qt::AlignCenter},
                         {"Duration", 1500, Qt::AlignCenter},
                         {"Date", 1500, Qt::AlignCenter}},
                        this);
    grid_->setObjectName(QStringLiteral("MSFlexGrid1"));
    ui::SetTwipsGeometry(grid_, {kLeft, kGridTop, 10750, 3000});
    connect(grid_, &QTableWidget::cellDoubleClicked, this, [this](int, int) { MSFlexGrid1_DblClick(); });
}

void FrmUSB::BuildPlayback()
{
    framePlay_ = UsbPanel(this, {kLeft, kPlayTop, 7650, kPlayHeight});
    UsbCaption(framePlay_, QStringLiteral("PLAYBACK"), {60, 30, 1500, 240}, 8, true);
    labelNameFilePlay_ = UsbField(framePlay_, {60, 300, 4900, 270});
    // The transport buttons step by 600 (540 wide, 60 apart); the loop button stands 240 clear of
    // them, at 2640.
    imageRewind_ = Button(framePlay_, UsbPicture::Rewind, {60, 660, 540, 480});
    imagePlay_ = Button(framePlay_, UsbPicture::Play, {660, 660, 540, 480});
    imagePause_ = Button(framePlay_, UsbPicture::Pause, {1260, 660, 540, 480});
    imageForward_ = Button(framePlay_, UsbPicture::Forward, {1860, 660, 540, 480});
    imageLoop_ = Button(framePlay_, UsbPicture::Loop, {2640, 660, 540, 480});
    connect(imageRewind_, &UsbImageButton::clicked, this, &FrmUSB::ImageRewind_Click);
    connect(imagePlay_, &UsbImageButton::clicked, this, &FrmUSB::ImagePlay_Click);
    connect(imagePause_, &UsbImageButton::clicked, this, &FrmUSB::ImagePause_Click);
    connect(imageForward_, &UsbImageButton::clicked, this, &FrmUSB::ImageForward_Click);
    connect(imageLoop_, &UsbImageButton::clicked, this, &FrmUSB::ImageLoop_Click);

    framePlayTime_ = UsbPanel(framePlay_, {5095, 240, kPlayTimeWidth, 960});
    UsbCaption(framePlayTime_, QStringLiteral("Elapsed Time"), {60, 120, 1140, 270});
    labelElapTimeP_ = UsbField(framePlayTime_, {1200, 120, 1260, 270});
    UsbCaption(framePlayTime_, QStringLiteral("Total Time"), {60, 540, 1140, 270});
    labelTotalTime_ = UsbField(framePlayTime_, {1200, 540, 1260, 270});
}

void FrmUSB::BuildPlaylistPanel()
{
    framePlaylist_ = UsbPanel(this, {7765, kPlayTop, kPlaylistWidth, kPlayHeight});
    UsbCaption(framePlaylist_, QStringLiteral("PLAYLIST"), {60, 30, 1500, 240}, 8, true);
    const char* captions[] = {"EDIT", "VIEW", "NEW"};
    // Lefts are 120, 1110 and 2100, the last button ending at 2970 inside the 3105 panel. The
    // index is captured by value because the click comes long after the loop has ended; it tells
    // the handler EDIT (0), VIEW (1) or NEW (2).
    for (int i = 0; i < 3; ++i) {
        auto* button = new ui::ShapeSwitch(QString::fromLatin1(captions[i]), framePlaylist_);
        ui::SetTwipsGeometry(button, {120 + 990.0 * i, 600, 870, 360});
        connect(button, &ui::ShapeSwitch::clicked, this, [this, i] { LabelCommandPlayList_Click(i); });
        playlistButtons_[static_cast<std::size_t>(i)] = button;
    }
}

void FrmUSB::BuildRecording()
{
    frameRec_ = UsbPanel(this, {kLeft, kRecTop, 10750, kRecHeight});
    UsbCaption(frameRec_, QStringLiteral("RECORDING"), {60, 30, 1500, 240}, 8, true);

    QFrame* rec = UsbPanel(frameRec_, {60, 300, 2580, 1740});
    UsbCaption(rec, QStringLiteral("REC"), {60, 30, 600, 240}, 8, true);
    imageRec_ = Button(rec, UsbPicture::Rec, {60, 330, 540, 480});
    connect(imageRec_, &UsbImageButton::clicked, this, &FrmUSB::ImageRec_Click);
    labelNameFileRec_ = UsbField(rec, {660, 435, 1860, 270});
    // The captions keep clear of the time fields, which are as wide as a time.
    frameRecTime_ = UsbPanel(rec, {60, 900, 2460, 780});
    UsbCaption(frameRecTime_, QStringLiteral("Elapsed Time"), {60, 90, 1170, 270});
    labelElapTimeR_ = UsbField(frameRecTime_, {1260, 90, 1140, 270});
    UsbCaption(frameRecTime_, QStringLiteral("Remaining Time"), {60, 420, 1170, 270});
    labelRemTime_ = UsbField(frameRecTime_, {1260, 420, 1140, 270});

    QFrame* span = UsbPanel(frameRec_, {2700, 300, 1440, 900});
    UsbCaption(span, QStringLiteral("FILE SPAN"), {60, 30, 1300, 240}, 8, true);
    comboFileSpan_ = new QComboBox(span);
    ui::UseDarkList(comboFileSpan_);
    for (const char* item : kSpanItems)
        comboFileSpan_->addItem(QString::fromLatin1(item));
    ui::SetTwipsGeometry(comboFileSpan_, {90, 390, 1260, 330});
    // activated fires only for a choice by the user, so setting the combo's index from code does
    // not call the handler as if a new span had been picked.
    connect(comboFileSpan_, &QComboBox::activated, this, &FrmUSB::ComboFileSpan_Click);

    QFrame* meterFrame = UsbPanel(frameRec_, {4200, 300, 720, 1740});
    // Slot 0 is the left meter and slot 1 the right. The columns are only moved, not sized, so
    // they keep the size they give themselves.
    for (int i = 0; i < 2; ++i) {
        auto* meter = new UsbMeterColumn(meterFrame);
        ui::MoveTwips(meter, 90 + 300.0 * i, 0);
        meters_[static_cast<std::size_t>(i)] = meter;
        UsbCaption(meterFrame, QString::fromLatin1(i == 0 ? "L" : "R"), {120 + 300.0 * i, 1440, 240, 240});
    }
}

void FrmUSB::BuildSourcePanel()
{
    frameSource_ = UsbPanel(frameRec_, {kSourceLeft, 300, 5595, 1740});
    UsbCaption(frameSource_, QStringLiteral("SOURCE"), {60, 30, 1200, 240}, 8, true);
    const char* captions[] = {"INPUT", "OUTPUT", "PRE GEQ"};
    for (int i = 0; i < 3; ++i) {
        auto* button = new ui::ShapeSwitch(QString::fromLatin1(captions[i]), frameSource_);
        ui::SetTwipsGeometry(button, {1320 + 1200.0 * i, 30, 1080, 300});
        connect(button, &ui::ShapeSwitch::clicked, this, [this, i] { LabelButtonSrcType_Click(i); });
        typeButtons_[static_cast<std::size_t>(i)] = button;
        // The three pages lie on the same spot, one per type button, so only one should be visible
        // at a time. They start at 360, just under the buttons, which end at 330, and reach the
        // frame's bottom at 360 + 1380 = 1740.
        pages_[static_cast<std::size_t>(i)] = UsbPanel(frameSource_, {0, kPageTop - 300, 5595, 1380});
    }
    for (QFrame* page : pages_)
        for (int side = 0; side < 2; ++side)
            UsbCaption(page, QString::fromLatin1(side == 0 ? "REC L" : "REC R"), {60, kSideRowTop[side], 540, kCheckSide});

    QFrame* inputs = pages_[kSourceInput];
    for (int c = 0; c < kMaxChannels; ++c) {
        const double left = kCheckLeft + kCheckPitch * c;
        QLabel* number = UsbCaption(inputs, QString::number(c + 1), {left - 30, 30, kCheckPitch, 240}, 6);
        number->setAlignment(Qt::AlignCenter);
        channelNumbers_[static_cast<std::size_t>(c)] = number;
        for (int side = 0; side < 2; ++side) {
            // Left checks take indices 0 to 29 and right checks 32 to 61: channel 5 has 4 and 36.
            // Slots 30 and 31 stay null, so code walking inputChecks_ must skip them.
            const int index = side * 32 + c;
            UsbImageButton* check = Button(inputs, UsbPicture::Check, {left, kSideRowTop[side], kCheckSide, kCheckSide});
            connect(check, &UsbImageButton::clicked, this, [this, index] { ImageCheckCh_Click(index); });
            inputChecks_[static_cast<std::size_t>(index)] = check;
        }
    }
    // Both bus pages are built alike; page - 1 maps pages 1 and 2 to caption slots 0 and 1.
    for (int page : {kSourceOutput, kSourcePreGeq}) {
        QFrame* frame = pages_[static_cast<std::size_t>(page)];
        busCaptions_[static_cast<std::size_t>(page - 1)] = UsbCaption(frame, QString(), {kCheckLeft, 30, 8900, 240});
        auto& checks = page == kSourceOutput ? outChecks_ : preGeqChecks_;
        for (int index = 0; index < kBusChecks; ++index) {
            // Indices 0 to 7 are the REC L row and those from 8 the REC R row, so index 10 is the
            // third bus on the right. The left of 0 is provisional: LayOutFamily places the checks
            // once the caption is known.
            UsbImageButton* check = Button(frame, UsbPicture::Check, {0, kSideRowTop[index / 8], kCheckSide, kCheckSide});
            connect(check, &UsbImageButton::clicked, this, [this, page, index] {
                page == kSourceOutput ? ImageCheckOut_Click(index) : ImageCheckPreGEQ_Click(index);
            });
            checks[static_cast<std::size_t>(index)] = check;
        }
    }
}

// The source page of the family: its width, the channels and buses it offers, and the bus
// checks placed under the names of the caption.
void FrmUSB::LayOutFamily(int family)
{
    // Any family other than 1, including the initial 0, gets the 16-channel layout.
    const bool f28 = family == 1;
    const int channels = f28 ? 30 : 16;
    const int buses = f28 ? 8 : 6;
    // The widths leave room for the last channel check: with 30 channels it ends at 600 + 300 * 29
    // + 255 = 9555, with 16 at 5355.
    const double pageWidth = f28 ? 9615 : 5595;
    // The wide frame ends at 4980 + 9780 = 14760 in frameRec_, which clips its children, so that
    // panel must be at least as wide to show it whole.
    ui::ResizeTwips(frameSource_, f28 ? 9780 : 5595, ui::TwipsGeometry(frameSource_).height);
    for (QFrame* page : pages_)
        ui::ResizeTwips(page, pageWidth, ui::TwipsGeometry(page).height);
    for (int c = 0; c < kMaxChannels; ++c) {
        const bool shown = c < channels;
        channelNumbers_[static_cast<std::size_t>(c)]->setVisible(shown);
        inputChecks_[static_cast<std::size_t>(c)]->setVisible(shown);
        inputChecks_[static_cast<std::size_t>(32 + c)]->setVisible(shown);
    }
    const QString caption = QString::fromLatin1(f28 ? kBusCaption28 : kBusCaption16);
    const QStringList names = caption.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int page : {kSourceOutput, kSourcePreGeq}) {
        QLabel* label = busCaptions_[static_cast<std::size_t>(page - 1)];
        label->setText(caption);
        const QFontMetrics metrics(label->font());
        auto& checks = page == kSourceOutput ? outChecks_ : preGeqChecks_;
        int from = 0;
        // Runs over all eight slots, not just the family's buses, so that checks left visible by
        // the other family are hidden. A slot without a name keeps centre 0, which is harmless
        // only while buses equals the number of names in the caption.
        for (int bus = 0; bus < 8; ++bus) {
            double centre = 0;
            if (bus < names.size()) {
                // Searching on from the end of the previous name keeps the matches in order: Main
                // is found at 0 and moves from to 4, then Aux1 is found at 8 and moves it to 12.
                from = static_cast<int>(caption.indexOf(names[bus], from));
                const int width = metrics.horizontalAdvance(names[bus]);
                // The centre is the pixel width of the text before the name plus half the name,
                // converted to twips and offset by the label's left. It depends on the label's
                // font, so a font change needs this layout run again.
                centre = kCheckLeft + ui::PixelsToTwips(metrics.horizontalAdvance(caption.left(from)) + width / 2.0);
                from += static_cast<int>(names[bus].size());
            }
            for (int side = 0; side < 2; ++side) {
                UsbImageButton* check = checks[static_cast<std::size_t>(side * 8 + bus)];
                ui::MoveTwips(check, centre - kCheckSide / 2, kSideRowTop[side]);
                check->setVisible(bus < buses);
            }
        }
    }
}

}  // namespace qz::usb
