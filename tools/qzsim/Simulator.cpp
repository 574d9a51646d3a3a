/*
 * Lets a test or main thread drive one simulated mixer that runs on its own thread. Control takes
 * two paths: state such as memory, log and faults is read or changed directly under the shared
 * mutex, while socket work is posted to the server object and waited for. The server exists only
 * between a successful Start and Stop; outside that span the posted calls do nothing, but the
 * shared state stays usable. Because the posted calls block, making one from the simulator's own
 * thread would deadlock.
 */
#include "qzsim/Simulator.h"

#include "qzsim/SimServer.h"
#include "qzsim/SimShared.h"

#include <QThread>
#include <chrono>

namespace qzsim {

// The shared state is built here, not in Start, so memory, faults and scenes can be prepared
// before the mixer listens, and they survive a Stop followed by another Start.
Simulator::Simulator(SimConfig config) : shared_(std::make_unique<SimShared>(std::move(config))) {}

Simulator::~Simulator() { Stop(); }

bool Simulator::Start()
{
    if (thread_) {
        return true;
    }
    thread_ = std::make_unique<QThread>();
    thread_->setObjectName(QStringLiteral("qzsim ") + shared_->config.host);
    server_ = new SimServer(*shared_);
    // Moved before Listen runs, so that whatever Listen creates belongs to the simulator's thread.
    // A QObject can only be moved from the thread it currently lives in, so this has to happen
    // here.
    server_->moveToThread(thread_.get());
    thread_->start();
    bool ok = false;
    // The lambda runs in the new thread's event loop; a call posted before that loop is up stays
    // queued until it starts.
    QMetaObject::invokeMethod(
        server_, [this] { return server_->Listen(); }, Qt::BlockingQueuedConnection, &ok);
    if (!ok) {
        // Tears down the server and thread again, which leaves thread_ empty so that a later Start
        // makes a fresh attempt instead of returning true at once.
        Stop();
        return false;
    }
    QMetaObject::invokeMethod(
        server_, [this] { return server_->Port(); }, Qt::BlockingQueuedConnection, &port_);
    return true;
}

void Simulator::Stop()
{
    if (!thread_) {
        return;
    }
    // The order matters: shutting down and deleting both need a running event loop, so quit comes
    // after them, and wait must return before the QThread object may be destroyed.
    QMetaObject::invokeMethod(server_, [this] { server_->Shutdown(); }, Qt::BlockingQueuedConnection);
    // Deleted on its own thread, which still runs the deferred deletions of its sockets.
    QMetaObject::invokeMethod(server_, [this] { delete server_; }, Qt::BlockingQueuedConnection);
    server_ = nullptr;
    thread_->quit();
    thread_->wait();
    thread_.reset();
}

quint16 Simulator::Port() const { return port_; }
const SimConfig& Simulator::Config() const { return shared_->config; }

int Simulator::ImageSize() const { return shared_->memory.ImageSize(); }

// Takes no lock itself, since ReadMemory locks the mutex and it is not recursive.
std::vector<uint8_t> Simulator::MemorySnapshot() const { return ReadMemory(0, ImageSize()); }

std::vector<uint8_t> Simulator::ReadMemory(int address, int count) const
{
    const std::lock_guard lock(shared_->mutex);
    return shared_->memory.Read(address, count);
}

uint8_t Simulator::MemoryAt(int address) const
{
    const std::lock_guard lock(shared_->mutex);
    return shared_->memory.At(address);
}

void Simulator::WriteMemory(int address, const std::vector<uint8_t>& bytes)
{
    const std::lock_guard lock(shared_->mutex);
    shared_->memory.Write(address, bytes.data(), bytes.size());
}

void Simulator::SetFactoryMix(std::vector<uint8_t> mix)
{
    const std::lock_guard lock(shared_->mutex);
    shared_->memory.SetFactoryMix(std::move(mix));
}

std::vector<LogEntry> Simulator::Log() const
{
    const std::lock_guard lock(shared_->mutex);
    return shared_->log;
}

void Simulator::ClearLog()
{
    const std::lock_guard lock(shared_->mutex);
    shared_->log.clear();
}

int Simulator::CountOf(LogEntry::Kind kind) const
{
    const std::lock_guard lock(shared_->mutex);
    int count = 0;
    for (const LogEntry& entry : shared_->log) {
        count += entry.kind == kind ? 1 : 0;
    }
    return count;
}

std::vector<LogEntry> Simulator::FramesWithCode(int code) const
{
    const std::lock_guard lock(shared_->mutex);
    std::vector<LogEntry> frames;
    for (const LogEntry& entry : shared_->log) {
        // The command code is byte 3 of a frame, so the size is tested first. Boot-loader messages
        // have a kind of their own and are not matched.
        if (entry.kind == LogEntry::Kind::Frame && entry.bytes.size() > 3 && entry.bytes[3] == code) {
            frames.push_back(entry);
        }
    }
    return frames;
}

std::vector<int> Simulator::ClientIds() const
{
    const std::lock_guard lock(shared_->mutex);
    return shared_->clients;
}

// The condition is called without the mutex, because it typically calls CountOf or Log, which lock
// it themselves.
bool Simulator::WaitFor(const std::function<bool()>& condition, int timeoutMs) const
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (true) {
        if (condition()) {
            return true;
        }
        std::unique_lock lock(shared_->mutex);
        const uint64_t seen = shared_->generation;
        if (std::chrono::steady_clock::now() >= deadline) {
            // Released before the last check for the same reason; that check catches a change made
            // just before the deadline.
            lock.unlock();
            return condition();
        }
        // A change logged between the check of the condition and the reading of `seen` does not
        // wake this wait, so the 20 ms limit bounds how long it can go unnoticed.
        shared_->changed.wait_for(lock, std::chrono::milliseconds(20),
                                  [&] { return shared_->generation != seen; });
    }
}

void Simulator::SetFault(int code, Fault fault)
{
    const std::lock_guard lock(shared_->mutex);
    // A count of 0 must not be stored: CountDown only ends a fault whose count is above 0, so a
    // stored 0 would hit without end, just like -1.
    if (fault.kind == FaultKind::None || fault.times == 0) {
        shared_->faults.erase(code);
    } else {
        shared_->faults[code] = fault;
    }
}

void Simulator::ClearFaults()
{
    const std::lock_guard lock(shared_->mutex);
    shared_->faults.clear();
    shared_->loaderAnswerFault = {};
    shared_->foreignAnswers = 0;
    shared_->forwardingDropped.clear();
}

int Simulator::WithheldRequest(quint16 clientPort) const
{
    const std::lock_guard lock(shared_->mutex);
    const auto it = shared_->withheld.find(clientPort);
    // Requests on a link are numbered from 1, which leaves 0 free to mean that nothing is
    // withheld.
    return it == shared_->withheld.end() ? 0 : it->second;
}

bool Simulator::AnswerSentWhole(quint16 clientPort, uint64_t clientSent, uint64_t clientReceived) const
{
    const std::lock_guard lock(shared_->mutex);
    const auto it = shared_->carried.find(clientPort);
    if (it == shared_->carried.end() || shared_->withheld.count(clientPort) != 0) {
        return false;
    }
    const SimShared::Carried& carried = it->second;
    // Both totals must match exactly. With 14 bytes read and 13 sent, a client reporting 14 and 13
    // gets true; one reporting 12 received gets false, as a byte is still on its way.
    return !carried.answerDue && carried.read == clientSent && carried.sent == clientReceived;
}

void Simulator::SendLateAnswers()
{
    if (server_ != nullptr) {
        QMetaObject::invokeMethod(server_, [this] { server_->SendLateAnswers(); }, Qt::BlockingQueuedConnection);
    }
}

void Simulator::SetForwardingDropped(int clientId, bool dropped)
{
    const std::lock_guard lock(shared_->mutex);
    if (dropped) {
        shared_->forwardingDropped.insert(clientId);
    } else {
        shared_->forwardingDropped.erase(clientId);
    }
}

void Simulator::SetLastWriterIds(bool on)
{
    const std::lock_guard lock(shared_->mutex);
    shared_->lastWriterIds = on;
}

void Simulator::SetForeignClientId(int answers, uint8_t foreignId)
{
    const std::lock_guard lock(shared_->mutex);
    shared_->foreignAnswers = answers;
    shared_->foreignId = foreignId;
}

void Simulator::SetRefuseConnections(bool refuse)
{
    if (server_ != nullptr) {
        QMetaObject::invokeMethod(
            server_, [this, refuse] { server_->SetRefuseConnections(refuse); },
            Qt::BlockingQueuedConnection);
    }
}

void Simulator::SetMeterScene(std::vector<std::vector<uint8_t>> blocks)
{
    const std::lock_guard lock(shared_->mutex);
    shared_->meters.Set(std::move(blocks));
}

void Simulator::SetAnalyserLevels(std::vector<uint8_t> levels)
{
    const std::lock_guard lock(shared_->mutex);
    shared_->analyser.SetLevels(levels);
}

void Simulator::SetAnalyserScene(const std::vector<std::vector<uint8_t>>& scene)
{
    const std::lock_guard lock(shared_->mutex);
    shared_->analyser.Set(scene);
}

bool Simulator::AnalyserOn() const
{
    const std::lock_guard lock(shared_->mutex);
    return shared_->analyser.On();
}

int Simulator::AnalyserSource() const
{
    const std::lock_guard lock(shared_->mutex);
    return shared_->analyser.Source();
}

void Simulator::AnnounceNow()
{
    if (server_ != nullptr) {
        QMetaObject::invokeMethod(server_, [this] { server_->Announce(); },
                                  Qt::BlockingQueuedConnection);
    }
}

void Simulator::InjectFrame(const std::vector<uint8_t>& frame)
{
    // Four bytes are the least that hold the client id (byte 2) and the command code (byte 3); a
    // shorter frame is dropped silently.
    if (server_ != nullptr && frame.size() >= 4) {
        QMetaObject::invokeMethod(server_, [this, frame] { server_->Inject(frame); },
                                  Qt::BlockingQueuedConnection);
    }
}

int ModelCodeOf(const QString& modelName)
{
    static const struct {
        const char* name;
        int code;
    } kModels[] = {{"QZ16A", 0}, {"QZ16D", 1}, {"QZ16E", 2}, {"QZ28A", 16}, {"QZ28D", 17}, {"QZ28E", 18}};
    for (const auto& model : kModels) {
        // Compares the whole name, ignoring case: "qz28d" gives 17, while "QZ28" matches nothing
        // and gives -1.
        if (modelName.compare(QLatin1String(model.name), Qt::CaseInsensitive) == 0) {
            return model.code;
        }
    }
    return -1;
}

void Simulator::WithUsbStick(const std::function<void(UsbStick&)>& use)
{
    const std::lock_guard lock(shared_->mutex);
    // The callback runs with the mutex held, so it must not call Simulator methods that lock it or
    // wait for the simulator's thread.
    use(shared_->processor.Usb());
}

}  // namespace qzsim
