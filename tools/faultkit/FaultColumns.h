#pragma once
// The faults a mixer or the network can bring (the columns of the fault matrix): one fault each,
// armed on the simulated mixer for an exchange's command code.

#include "qzsim/Simulator.h"

#include <string>

namespace qz::faults {

enum class Column {
    NoAnswer,
    AllZeroAnswer,
    NoEndByte,
    PartialAnswer,
    LinkClosed,
    AnswerAfterTimeout,
    ForeignId,
    ReconnectionRefused,
    AcceptedAfterAttempts,
};

inline constexpr Column kColumns[] = {
    Column::NoAnswer,   Column::AllZeroAnswer,      Column::NoEndByte,           Column::PartialAnswer,
    Column::LinkClosed, Column::AnswerAfterTimeout, Column::ForeignId,           Column::ReconnectionRefused,
    Column::AcceptedAfterAttempts,
};

inline const char* ColumnName(Column c)
{
    switch (c) {
    case Column::NoAnswer: return "no answer";
    case Column::AllZeroAnswer: return "all-zero answer";
    case Column::NoEndByte: return "no end byte";
    case Column::PartialAnswer: return "partial answer";
    case Column::LinkClosed: return "link closed";
    case Column::AnswerAfterTimeout: return "answer after the time-out";
    case Column::ForeignId: return "another client's id";
    case Column::ReconnectionRefused: return "reconnection refused";
    case Column::AcceptedAfterAttempts: return "reconnection accepted after 3 failed attempts";
    }
    return "?";
}

// The failed reconnection attempts before the mixer takes connections again.
inline constexpr int kFailedOpensBeforeAccept = 3;
inline constexpr uint8_t kOtherClientId = 0x7E;

// The fault of the column on the `after`-th next answer (counted from 0) of the row's code. Every
// fault but "no end byte" hits once: the exchange that meets it decides the cell. A missing end
// byte stays, so a memory read meets it on every repetition. A refused reconnection comes from
// the mixer that closes the link at the fault and takes no connection from then on. The answer
// after the time-out is held back by the mixer, which says so (Simulator::AnswerWithheld): for a
// client whose waits end at that word, however slow the machine.
inline qzsim::Fault FaultOf(Column c, int after)
{
    using qzsim::FaultKind;
    qzsim::Fault fault;
    fault.times = 1;
    fault.after = after;
    switch (c) {
    case Column::NoAnswer: fault.kind = FaultKind::NoAnswer; break;
    case Column::AllZeroAnswer: fault.kind = FaultKind::AllZeroAnswer; break;
    case Column::NoEndByte:
        fault.kind = FaultKind::NoEndByte;
        fault.times = -1;
        break;
    case Column::PartialAnswer:
        fault.kind = FaultKind::PartialAnswer;
        fault.partialBytes = 4;
        break;
    case Column::LinkClosed: fault.kind = FaultKind::CloseConnection; break;
    case Column::AnswerAfterTimeout: fault.kind = FaultKind::LateAnswer; break;
    case Column::ForeignId:
        fault.kind = FaultKind::ForeignId;
        fault.clientId = kOtherClientId;
        break;
    case Column::ReconnectionRefused:
    case Column::AcceptedAfterAttempts: fault.kind = FaultKind::CloseAndRefuse; break;
    }
    return fault;
}

// The same for a client that waits on the clock alone: the answer after the time-out comes
// 300 ms after its `receiveTimeoutMs`.
inline qzsim::Fault FaultOf(Column c, int after, int receiveTimeoutMs)
{
    qzsim::Fault fault = FaultOf(c, after);
    if (c == Column::AnswerAfterTimeout) {
        fault.kind = qzsim::FaultKind::Delay;
        fault.delayMs = receiveTimeoutMs + 300;
    }
    return fault;
}

}  // namespace qz::faults
