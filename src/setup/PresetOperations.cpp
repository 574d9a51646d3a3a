/*
 * Runs the setup window's resync, factory recall, store and recall dialog, and preset files on the
 * PC, for the selected slot of the shared device image. The selected family picks the 28 or 16
 * variant of each transfer, pack and file call. With a connected mixer, its answer decides whether
 * an operation goes on to refresh names and screens; off-line, factory recall and file loading
 * work on the image alone. A failing step returns at once, so the steps behind it do not run.
 */
#include "setup/PresetOperations.h"

#include "link/DeviceSlots.h"
#include "link/LinkContext.h"
#include "link/MemoryTransfer.h"
#include "link/SendCommand.h"
#include "link/connect/ConnectContext.h"
#include "link/connect/ConnectScreens.h"
#include "link/connect/NameEdits.h"
#include "platform/ui/FileDialogService.h"
#include "platform/ui/PromptService.h"
#include "setup/FrmStore.h"
#include "setup/SetupContext.h"
#include "setup/WaitCursor.h"
#include "state/DeviceImage.h"
#include "state/NameTables.h"
#include "state/PresetFiles.h"
#include "state/SetupPacking.h"
#include "state/StatePacking.h"

#include <system_error>

namespace qz {

namespace {

using ui::PromptAnswer;
using ui::PromptButtons;
using ui::PromptIcon;
using ui::PromptService;

constexpr int kMainBusButton = 0;
constexpr int kMixerEditButton = 16;

int Slot(const SetupContext& ctx) { return ctx.Connect.Image.SelectedDevice; }
// The cast does no range check, and a negative slot would become a huge index. The file functions
// therefore test IsValidSlot before they index a record.
std::size_t Index(const SetupContext& ctx) { return static_cast<std::size_t>(Slot(ctx)); }
MixerFamily Family(const SetupContext& ctx) { return ctx.Connect.Image.SelectedFamily; }
bool Is28(const SetupContext& ctx) { return Family(ctx) == MixerFamily::Family28; }

// True means the user has already been told, so a caller just returns.
bool RefusedOffLine(const SetupContext& ctx, const char* title)
{
    if (SlotConnected(ctx.Connect.Image, Slot(ctx)))
        return false;
    PromptService::instance().tell(QStringLiteral("Function not available in Off-line mode"),
                                   QString::fromLatin1(title), PromptIcon::Information);
    return true;
}

bool UserAgrees(const char* text, const char* title)
{
    return PromptService::instance().ask(QString::fromLatin1(text), QString::fromLatin1(title),
                                         PromptIcon::Question, PromptButtons::YesNo) == PromptAnswer::Yes;
}

void ResetSelections(SetupContext& ctx)
{
    ConnectContext& c = ctx.Connect;
    c.SelectedBus[Index(ctx)] = 0;
    c.SelectedInput[Index(ctx)] = 0;
    c.SelectedAux[Index(ctx)] = 0;
}

// A status that has no message shows nothing, so callers may pass whatever status they got.
void TellFileStatus(PresetFileStatus status)
{
    if (const auto message = MessageForPresetFile(status))
        PromptService::instance().tell(QString::fromLatin1(message->text), QString::fromLatin1(message->title),
                                       PromptIcon::Warning);
}

// Used by the off-line factory recall; the connected path hands the screens to UnpackState
// instead.
void InitFactoryScreens(ConnectScreens& s, MixerFamily f)
{
    s.InitFrmEditFeeback(f);
    s.InitFrmInputMix(f);
    s.InitFrmBusEfx(f);
    s.InitFrmFaderSelect(f);
    s.InitFrmOutput(f);
    s.InitFrmMainOut(f);
    s.InitStatusInfo(f);
    s.InitInputParPageInputMix(f);
    s.InitFrmMaster(f);
    s.InitFrmAux(f);
    s.InitFrmEditEFX(f);
    s.InitFrmBus(f);
}

// The InitFactoryScreens sequence plus InitFrmBusGroup, InitFrmDucker and InitFrmFaderMonitor. A
// screen that depends on preset data may need its call in both lists.
void InitLoadedScreens(ConnectScreens& s, MixerFamily f)
{
    s.InitFrmEditFeeback(f);
    s.InitFrmInputMix(f);
    s.InitFrmBusEfx(f);
    s.InitFrmBusGroup(f);
    s.InitFrmFaderSelect(f);
    s.InitFrmOutput(f);
    s.InitFrmMainOut(f);
    s.InitStatusInfo(f);
    s.InitInputParPageInputMix(f);
    s.InitFrmMaster(f);
    s.InitFrmAux(f);
    s.InitFrmDucker(f);
    s.InitFrmFaderMonitor(f);
    s.InitFrmEditEFX(f);
    s.InitFrmBus(f);
}

// Where the preset dialogs start: the start folder's PresetMixer, made when it is missing. Given
// a folder that is not there, the dialog would open beside it with its name as the file name.
// When it cannot be made the engineer is told, and the dialog starts in the start folder.
QString PresetFolder(const SetupContext& ctx, const char* title)
{
    const std::filesystem::path& start = ctx.Connect.StartFolder;
    const std::filesystem::path presets = start / "PresetMixer";
    std::error_code error;
    // The result is ignored because an existing folder also returns false; the is_directory test
    // below decides. Passing the error code keeps both calls from throwing.
    std::filesystem::create_directory(presets, error);
    if (std::filesystem::is_directory(presets, error))
        return QString::fromStdString(presets.string());
    PromptService::instance().tell(QStringLiteral("Can't create folder PresetMixer. Please choose another folder"),
                                   QString::fromLatin1(title), PromptIcon::Warning);
    return QString::fromStdString(start.string());
}

void OpenFrmStore(SetupContext& ctx, QWidget* parent, int16_t recallMode, const char* offLineTitle)
{
    if (RefusedOffLine(ctx, offLineTitle))
        return;
    // Set before the dialog is built, since the dialog receives this context: 1 for recall, 0 for
    // store.
    ctx.PresetRecallMode = recallMode;
    FrmStore dialog(ctx, parent);
    dialog.exec();
}

}  // namespace

void UpdateGuiClick(SetupContext& ctx)
{
    // A resync that is already requested ends the click silently, while an off-line slot gets a
    // message.
    if (RefusedOffLine(ctx, "Update GUI") || ctx.Connect.Link.ResyncRequested)
        return;
    if (!UserAgrees("Are you sure?", "Update GUI"))
        return;
    const WaitCursor wait;
    ResyncFromDevice(ctx);
}

// Asks nothing and shows no wait cursor; UpdateGuiClick adds both. The selections go back to 0
// before the read, so they are reset even when the read fails.
void ResyncFromDevice(SetupContext& ctx)
{
    ConnectContext& c = ctx.Connect;
    const int slot = Slot(ctx);
    ResetSelections(ctx);
    if (Is28(ctx)) {
        // Unpacking works on the whole image, so a failed read stops here and the records keep
        // their previous contents.
        if (!ReadImage28(c.Link, slot))
            return;
        UnpackSetup28(c.Image, slot, c.Screens);
        UnpackState28(c.Image, slot, c.Screens);
        ReadPresetNames28(c.Link, slot);
    } else {
        if (!ReadImage16(c.Link, slot))
            return;
        UnpackSetup16(c.Image, slot, c.Screens);
        UnpackState16(c.Image, slot, c.Screens);
        ReadPresetNames16(c.Link, slot);
    }
    c.Screens.LoadEditButton(Family(ctx), kMixerEditButton);
    c.Screens.LoadBusButton(Family(ctx), kMainBusButton);
}

void SetDefaultClick(SetupContext& ctx)
{
    if (!UserAgrees("      Are you sure?", "Recall Factory Preset"))
        return;
    ConnectContext& c = ctx.Connect;
    const int slot = Slot(ctx);
    if (SlotConnected(c.Image, slot)) {
        // The mixer has to confirm the recall before its image is read back, otherwise the read
        // could bring the old settings.
        if (!Confirmed(ExchangeCommand(c.Link, slot, CmdFactoryRecall, {})))
            return;
        // Only a whole image is unpacked; a failed read leaves the records as they were.
        if (Is28(ctx) ? !ReadImage28(c.Link, slot) : !ReadImage16(c.Link, slot))
            return;
        // Only the state is unpacked; unlike ResyncFromDevice, this path does not call
        // UnpackSetup.
        if (Is28(ctx))
            UnpackState28(c.Image, slot, c.Screens);
        else
            UnpackState16(c.Image, slot, c.Screens);
    } else {
        // Off-line the factory preset comes from the start folder, and as no unpacking runs, the
        // screens are initialised explicitly afterwards.
        if (LoadFactoryPreset(c.Image, Family(ctx), slot, c.StartFolder) != PresetFileStatus::Ok)
            return;
        InitFactoryScreens(c.Screens, Family(ctx));
    }
    ShowCurrentPresetCaption(ctx.Connect, Slot(ctx), Family(ctx));
}

void RecallClick(SetupContext& ctx, QWidget* parent)
{
    OpenFrmStore(ctx, parent, 1, "Recall Configuration");
}

void StoreClick(SetupContext& ctx, QWidget* parent)
{
    OpenFrmStore(ctx, parent, 0, "Store Configuration");
}

void SavePresetToPC(SetupContext& ctx, QWidget* parent)
{
    const QString filter = Is28(ctx) ? QStringLiteral("file program(*.Q28)") : QStringLiteral("file program(*.Q16)");
    const QString extension = Is28(ctx) ? QStringLiteral("q28") : QStringLiteral("q16");
    // PresetFolder runs first and may show its own warning before the dialog opens. An empty
    // result saves nothing.
    const QString file = ui::FileDialogService::instance().choose(
        {ui::FileDialogMode::Save, PresetFolder(ctx, "Save current configuration to PC"), filter, extension}, parent);
    if (!file.isEmpty())
        SavePresetToFile(ctx, file.toStdString());
}

void LoadPresetFromPC(SetupContext& ctx, QWidget* parent)
{
    const QString filter = Is28(ctx) ? QStringLiteral("file program (*.Q28)") : QStringLiteral("file program (*.Q16)");
    const QString file = ui::FileDialogService::instance().choose(
        {ui::FileDialogMode::Open, PresetFolder(ctx, "Load Preset"), filter}, parent);
    if (!file.isEmpty())
        LoadPresetFromFile(ctx, file.toStdString());
}

bool SavePresetToFile(SetupContext& ctx, const std::filesystem::path& file)
{
    const DeviceImage& image = ctx.Connect.Image;
    if (!IsValidSlot(Slot(ctx)))
        return false;
    // Writes the state record as the image holds it; nothing is read from the mixer beforehand.
    const PresetFileStatus status = Is28(ctx) ? SavePresetFile28(file, image.DeviceState28[Index(ctx)])
                                              : SavePresetFile16(file, image.DeviceState16[Index(ctx)]);
    TellFileStatus(status);
    return status == PresetFileStatus::Ok;
}

bool LoadPresetFromFile(SetupContext& ctx, const std::filesystem::path& file)
{
    ConnectContext& c = ctx.Connect;
    DeviceImage& image = c.Image;
    const int slot = Slot(ctx);
    if (!IsValidSlot(slot))
        return false;
    const std::size_t index = Index(ctx);
    const bool is28 = Is28(ctx);

    PresetFileStatus status;
    if (is28) {
        // The file is read into a local record, and the slot's record is replaced only when the
        // status is Ok.
        StateRecord28 preset{};
        status = LoadPresetFile28(file, image, slot, preset);
        if (status == PresetFileStatus::Ok) {
            // The slot keeps its current preset name; the name stored in the file is dropped.
            preset.CurPresetName = image.DeviceState28[index].CurPresetName;
            image.DeviceState28[index] = preset;
        }
    } else {
        StateRecord16 preset{};
        status = LoadPresetFile16(file, preset);
        if (status == PresetFileStatus::Ok) {
            preset.CurPresetName = image.DeviceState16[index].CurPresetName;
            image.DeviceState16[index] = preset;
        }
    }
    if (status != PresetFileStatus::Ok) {
        TellFileStatus(status);
        return false;
    }

    {
        const WaitCursor wait;
        // Packing precedes the write so that the transfer carries the new preset, and
        // CmdApplyImage follows only a complete write. A false return from here leaves the preset
        // in the slot's record, with names and screens not refreshed.
        if (SlotConnected(image, slot)) {
            if (is28)
                PackState28(image, slot);
            else
                PackState16(image, slot);
            // A mixer holding only part of the image must not be told to take it over.
            if (is28 ? !WriteImage28(c.Link, slot) : !WriteImage16(c.Link, slot))
                return false;
            if (!Confirmed(ExchangeCommand(c.Link, slot, CmdApplyImage, {})))
                return false;
        }
        // Done for connected and off-line slots alike, and before the screens are initialised, so
        // that they find the names of the loaded preset.
        if (is28) {
            GetInputNames28(image, slot);
            GetAuxNames28(image, slot);
            GetFxNames28(image, slot);
            GetDeviceName28(image, slot);
            GetDcaNames28(image, slot);
        } else {
            GetInputNames16(image, slot);
            GetAuxNames16(image, slot);
            GetFxNames16(image, slot);
            GetDeviceName16(image, slot);
            GetDcaNames16(image, slot);
        }
    }
    const MixerFamily family = Family(ctx);
    InitLoadedScreens(c.Screens, family);
    // The selections are cleared before the bus and edit buttons are loaded, so the buttons start
    // from selection 0.
    ResetSelections(ctx);
    c.Screens.LoadBusButton(family, kMainBusButton);
    c.Screens.LoadEditButton(family, kMixerEditButton);
    // Limited to the 28 family, and to a slot whose InputParShown flag is set.
    if (is28 && image.InputParShown[index])
        c.Screens.InitFrmInputPar(family);
    return true;
}

}  // namespace qz
