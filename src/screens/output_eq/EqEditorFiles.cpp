// The output EQ editor's graphic-EQ files: save the bus's switch and 31 bands, load them back
// into the record, the controls, the graph and the mixer.
#include "screens/output_eq/EqEditorConsole.h"

#include "platform/ui/FileDialogService.h"
#include "platform/ui/PromptService.h"
#include "screens/outputs/OutputHost.h"
#include "setup/WaitCursor.h"
#include "state/ChannelMask.h"

namespace qz::output_eq {

namespace {

constexpr int kCmdGeqBypass = 11;

// The dialog both editors and both directions share: it starts in StartFolder/PresetGeq, or
// with the file chosen last selected. Empty when the user cancelled.
std::filesystem::path ChooseFile(EqEditorHost& host, ui::FileDialogMode mode)
{
    const std::string& last = host.GeqFileName();
    const std::filesystem::path start = last.empty() ? host.StartFolder() / "PresetGeq" : std::filesystem::path(last);
    const ui::FileDialogRequest request{mode, QString::fromStdString(start.string()),
                                        QStringLiteral("file program (*.Gmp)"), QStringLiteral("Gmp")};
    const QString chosen = ui::FileDialogService::instance().choose(request);
    if (chosen.isEmpty())
        return {};
    host.GeqFileName() = chosen.toStdString();
    return std::filesystem::path(chosen.toStdString());
}

void Warn(const char* text, const char* title)
{
    ui::PromptService::instance().tell(QString::fromLatin1(text), QString::fromLatin1(title), ui::PromptIcon::Warning);
}

} // namespace

GmpContent EqEditorConsole::ContentFromRecord()
{
    GmpContent content;
    const outputs::BusFields f = Fields();
    content.switchByte = f.geqOffBit < 0 ? At(f.geqOff) : static_cast<uint8_t>(GeqBypassed() ? 1 : 0);
    for (int band = 0; band < kGeqBandCount; ++band)
        content.codes[static_cast<size_t>(band)] = GeqCode(band);
    return content;
}

void EqEditorConsole::SaveGEQToPC()
{
    const std::filesystem::path file = ChooseFile(host_, ui::FileDialogMode::Save);
    if (file.empty() || !Valid())
        return;
    if (!WriteGmpFile(file, ContentFromRecord()))
        Warn("Can't save file. Please change file name", "Save GEQ");
}

void EqEditorConsole::StoreFile(const GmpContent& content)
{
    const WaitCursor busy;
    const outputs::BusFields f = Fields();
    uint8_t& stored = At(f.geqOff);
    if (f.geqOffBit < 0)
        stored = GmpMainOff(content.switchByte) ? 3 : 0;
    else
        stored = static_cast<uint8_t>(SetMaskBit(stored, f.geqOffBit, GmpAuxOff(content.switchByte)));
    for (int band = 0; band < kGeqBandCount; ++band)
        GeqCode(band) = content.codes[static_cast<size_t>(band)];
}

// The file is read and checked whole before anything is stored; then every band is shown,
// stored and sent, and last the switch.
void EqEditorConsole::LoadGEQFromPC()
{
    const std::filesystem::path file = ChooseFile(host_, ui::FileDialogMode::Open);
    if (file.empty())
        return;
    GmpContent content;
    switch (ReadGmpFile(file, content)) {
    case GmpReadStatus::Missing: Warn(" File not found. Try again.", " Error"); return;
    case GmpReadStatus::BadFormat: Warn("Can't Load file. Format wrong", "Load GEQ"); return;
    case GmpReadStatus::Failed: return;
    case GmpReadStatus::Loaded: break;
    }
    if (!Valid())
        return;
    StoreFile(content);
    SetPositionsFromRecord();
    OutputHost& outputs = host_.Outputs();
    for (int band = 0; band < kGeqBandCount; ++band) {
        outputs.EqSendEnabled() = 1;
        ApplyGeqBand(band, true);
    }
    Grafica_InitfiltroGeq();
    AfterGeqSwitch();
    const bool off = GeqBypassed();
    if (Send(kCmdGeqBypass, off ? 1 : 0) == -1)
        return;
    if (instance_.bus == outputs::OutputBus::Main)
        host_.PrintMasterGeqByp();
}

} // namespace qz::output_eq
