#pragma once
// One simulated mixer of the QZ series, speaking the command protocol over TCP and sending
// announcements and forwarded messages over UDP, all on a thread of its own.
//
// Typical test use:
//     qzsim::SimConfig config;
//     config.family = 28;
//     config.modelCode = 16;
//     config.host = "127.0.0.2";           // any 127.x address
//     config.port = 0;                      // 0 = a free port, read back with Port()
//     config.forwardPort = listenerPort;    // where forwarded messages go
//     qzsim::Simulator sim(config);
//     ASSERT_TRUE(sim.Start());
//     ... link.OpenLink(0, "127.0.0.2", sim.Port(), 2000) ...
//     sim.WaitFor([&] { return sim.CountOf(qzsim::LogEntry::Kind::Ack) == 1; });
//
// Behaviour: every connection gets its own client id (1, 2, ... in order of connection; with
// SimConfig::keepsClientIds a link opened again from the same address keeps its earlier id), which
// the identify answer (command 0) reports and every other answer carries in byte 2. Every frame
// is answered with exactly the length the client waits for; the simulator then expects the
// one-byte acknowledgement 0x00. Commands 0, 1, 2, 3, 15, 16, 17, 22, 23, 26, 33, 34, 55 and 56
// are served, the parameter commands applied, and the USB stick commands 48 to 54 (see
// UsbStick); any other code gets a 13-byte answer and changes nothing. State-changing frames are
// applied and forwarded as 0xFF 0 0 0 0 + frame to every other connected client's address at
// `forwardPort`. Faults change only what is sent back: the frame is still applied and forwarded.
//
// All methods are thread-safe and may be called from any thread.

#include "qzsim/BootLoader.h"
#include "qzsim/SimTypes.h"

#include <QtGlobal>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QThread;

namespace qzsim {

class SimServer;
struct SimShared;
class UsbStick;

class Simulator {
public:
    explicit Simulator(SimConfig config);
    ~Simulator();
    Simulator(const Simulator&) = delete;
    Simulator& operator=(const Simulator&) = delete;

    // Binds host:port and starts serving on the simulator's thread; false when binding failed.
    bool Start();
    // Closes every connection and ends the thread; also done by the destructor.
    void Stop();
    // The TCP port actually bound (useful with config.port = 0).
    quint16 Port() const;
    const SimConfig& Config() const;

    // --- Memory -----------------------------------------------------------------------------
    // Size of the family's image: 2048 (16-channel) or 3360 (28-channel) bytes.
    int ImageSize() const;
    // The image, device addresses 0 .. ImageSize() - 1.
    std::vector<uint8_t> MemorySnapshot() const;
    // Any range, preset areas included (they start at 2048 x (n + 1) or 4096 x (n + 1)).
    std::vector<uint8_t> ReadMemory(int address, int count) const;
    uint8_t MemoryAt(int address) const;
    void WriteMemory(int address, const std::vector<uint8_t>& bytes);
    // What a factory recall (command 23) loads from now on: the mix block from address 256 in
    // device order (a shorter one leaves the rest of the block at 0). The memory itself stays.
    void SetFactoryMix(std::vector<uint8_t> mix);

    // --- Frame log ---------------------------------------------------------------------------
    std::vector<LogEntry> Log() const;
    void ClearLog();
    // Entries of one kind, and the frames (Kind::Frame) with a given command code.
    int CountOf(LogEntry::Kind kind) const;
    std::vector<LogEntry> FramesWithCode(int code) const;
    // Ids of the clients connected now, in order of connection.
    std::vector<int> ClientIds() const;
    // Waits until `condition` holds (checked whenever the log changes, and at least every
    // 20 ms) or the time-out passes; returns the last result of `condition`. The default bound
    // only matters on a loaded machine.
    bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 30000) const;

    // --- Faults ------------------------------------------------------------------------------
    // The fault hits frames of `code` (fault.times of them, or all with -1) until cleared. An answer
    // "after the time-out" is a Delay longer than the client waits; "another client's id" is
    // ForeignId.
    void SetFault(int code, Fault fault);
    // Ends every fault, the foreign-id run and dropped forwarding included.
    void ClearFaults();
    // Whether the link from the client's port `clientPort` waits in vain: the mixer has read its
    // last request and sends no more of the answer (none, no more of a partial one, or a late one
    // held back), until the next request on the link. Tests end the client's wait on this, not on
    // the clock. The number of that request on the link (frames and loader messages from 1), so
    // that a client that sends again on the link knows whether it was read; 0 while none is
    // withheld.
    int WithheldRequest(quint16 clientPort) const;
    // Whether the link from the client's port `clientPort` waits in vain for more of an answer
    // the mixer sent whole, given the bytes the client has sent on it and those it has received
    // (read or not): the mixer has read every byte sent and dealt with it, withholds nothing and
    // owes no delayed or late answer, and the client holds every byte of the answers sent. So a
    // client that miscounts an answer's length ends its wait, never on the clock, while a fault
    // the mixer plants still meets the client's time-out where no word of it is taken.
    bool AnswerSentWhole(quint16 clientPort, uint64_t clientSent, uint64_t clientReceived) const;
    // Sends the answers held back as late ones (FaultKind::LateAnswer) on the links that stand.
    void SendLateAnswers();
    // The next `answers` answers (all with -1, none with 0) carry `foreignId` in byte 2 instead
    // of the client's id; identify answers are not affected.
    void SetForeignClientId(int answers, uint8_t foreignId);
    // While set, nothing is forwarded to the client with this id (its link stays open).
    void SetForwardingDropped(int clientId, bool dropped);
    // "Last writer" policy, off by default: while on, every answer but the identify answer
    // carries the id of the client whose frame last changed the memory (its own id until one did).
    void SetLastWriterIds(bool on);
    // While set, the listening socket is closed, so new connections are refused; open links stay.
    void SetRefuseConnections(bool refuse);
    // How the boot loader (SimConfig::bootloader) misbehaves until set back to None.
    void SetLoaderFault(LoaderFault fault);
    // What happens to the boot loader's answers to loader messages, counted as SetFault counts
    // frames (`after`, `times`); replaced by the next call, ended by ClearFaults.
    void SetLoaderAnswerFault(Fault fault);
    // True until a firmware image of the simulator's family was taken.
    bool InBootLoader() const;

    // --- Meters and announcements ------------------------------------------------------------
    // Meter data blocks answered to command 26 in turn (see MeterScene); empty = silence.
    void SetMeterScene(std::vector<std::vector<uint8_t>> blocks);
    // Band levels (31 bytes, 69 = 0 dB) the analyser answers to command 34 while command 33
    // has switched it on; zeros while it is off.
    void SetAnalyserLevels(std::vector<uint8_t> levels);
    // Sets of band levels answered in turn, one per poll (see AnalyserScene).
    void SetAnalyserScene(const std::vector<std::vector<uint8_t>>& scene);
    // What the last command 33 set.
    bool AnalyserOn() const;
    int AnalyserSource() const;
    // Sends one announcement to every configured target now.
    void AnnounceNow();

    // --- USB stick ---------------------------------------------------------------------------
    // Runs `use` on the stick (a demo stick at start) while no frame is being answered: tests
    // change its contents, faults and clock, or play and record from the mixer's panel.
    void WithUsbStick(const std::function<void(UsbStick&)>& use);

    // --- Other clients -----------------------------------------------------------------------
    // Applies a command frame as a client without a link here would send it (its id in byte 2,
    // logged as that client's frame) and forwards it to every connected client.
    void InjectFrame(const std::vector<uint8_t>& frame);

private:
    std::unique_ptr<SimShared> shared_;
    std::unique_ptr<QThread> thread_;
    SimServer* server_ = nullptr;
    quint16 port_ = 0;
};

// Model names and their codes: QZ16A/D/E = 0/1/2, QZ28A/D/E = 16/17/18; -1 for an unknown name.
int ModelCodeOf(const QString& modelName);

}  // namespace qzsim
