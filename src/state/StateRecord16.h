/*
 * Defines the 16-channel state record and the table that describes it, both generated from one
 * X-macro list. Expanding the list with different macros declares the members, counts them, builds
 * the constexpr field table and checks the offsets, so a change to one row reaches all of these
 * together. StatePacking.cpp hands the table and the record's bytes to PackFields and
 * UnpackFields, which move the fields to and from the device's memory image. The order of rows is
 * the order of bytes in memory and in preset files, so rows cannot be moved freely. Reserved bytes
 * have rows too.
 */
#pragma once
// The 16-channel family's copy of the mix block (device addresses 256..2047), also the layout
// of .q16 preset files and of "FactoryPreset.ini".

#include "state/RecordField.h"

#include <array>
#include <cstddef>

// X(Name, RecordOffset, A, B, Coding): the one table of the record. Shapes: A = 0 a single
// byte, B = 0 a row of A bytes, otherwise byte[A][B] stored first index fastest.
#define QZ_STATE16_FIELDS(X) \
  X(InName, 0, 16, 8, "8 ANSI characters per channel, space-padded") \
  X(InMicLineMask, 128, 2, 0, "source switch per channel, bit set = the alternative source: MIC on the mic-capable channels (the channel editor names the sources of the others); the gain law of InGainSens follows it") \
  X(InPhantomMask, 130, 0, 0, "+48 V per channel, bit set = on; family 0 channels 0..7 in one byte, family 1 channels 0..15 in two") \
  X(InLinkMask, 131, 0, 0, "LinkedPair p (channels 2p and 2p+1) linked when bit p is set; family 0 pairs 0..7, family 1 pairs 0..14 of 16 bits") \
  X(InPhaseMask, 132, 2, 0, "polarity per channel, bit set = inverted") \
  X(InGainSens, 134, 16, 0, "gain code 0..72: dB = code/2 + 10 while the channel is mic-capable and its InMicLineMask bit is set, else code/2 - 18; channels 0..11 are mic-capable") \
  X(InMuteMask, 150, 2, 0, "MUTE per channel, bit set = muted") \
  X(InFader, 152, 16, 0, "FaderCode 0..191") \
  X(InPan, 168, 16, 0, "pan 0..60, 30 = centre (texts: PanText)") \
  X(InMutePstMask, 184, 2, 0, "PST MUTE (member of the mute preset) per channel, bit set = on") \
  X(InDlyMsHi, 186, 16, 0, "delay whole milliseconds, high byte") \
  X(InDlyMsLo, 202, 16, 0, "delay whole milliseconds, low byte") \
  X(InDlyFrac, 218, 16, 0, "delay twentieths of a millisecond 0..19; delay = (Hi*256 + Lo) + Frac*0.05 ms, 0..15 ms") \
  X(InNGThr, 234, 16, 0, "bits 0-6 threshold code 0..6 (shown code*5 - 80 dBFS); bit 7 set = gate off") \
  X(InNGAtk, 250, 16, 0, "attack, index 0..28 into AtkRelText (ms)") \
  X(InNGRel, 266, 16, 0, "release, index 0..28 into AtkRelText (ms)") \
  X(InNGHold, 282, 16, 0, "hold 0..200, ms = value*50") \
  X(InEqMorphMask, 298, 2, 0, "EQ Morph per channel, bit set = on") \
  X(InEqBypMask, 300, 2, 0, "EQ switch per channel, bit set = EQ off") \
  X(InEqType, 302, 16, 4, "band type 0 'Peak', 1 'Hi-Shv', 2 'Lo-Shv'; bands 0..3") \
  X(InEqFreqHi, 366, 16, 4, "band frequency high byte; Hz = Hi*256 + Lo, 20..20000") \
  X(InEqFreqLo, 430, 16, 4, "band frequency low byte") \
  X(InEqQ, 494, 16, 4, "Q code 0..197, Q = 0.3 + 0.1*code") \
  X(InEqGain, 558, 16, 4, "bits 0-6 gain code 0..48 (dB = code/2 - 12, 24 = 0 dB); bit 7 set = band bypassed") \
  X(InEqMorphGain, 622, 16, 4, "second gain set used while EQ Morph is on; coding of InEqGain") \
  X(InHPMask, 686, 2, 0, "high-pass per channel, bit set = on") \
  X(InHPFreqHi, 688, 16, 0, "high-pass frequency high byte; Hz = Hi*256 + Lo, 20..20000") \
  X(InHPFreqLo, 704, 16, 0, "high-pass frequency low byte") \
  X(InCmpThr, 720, 16, 0, "compressor threshold code 0..150, dBFS = code/5 - 30") \
  X(InCmpRatio, 736, 16, 0, "bits 0-6 ratio index 0..31 (CmpRatioText); bit 7 set = compressor off") \
  X(InCmpKnee, 752, 16, 0, "knee 0..100 %") \
  X(InCmpRel, 768, 16, 0, "release index 0..29 into CmpReleaseSec") \
  X(InCmpAtk, 784, 16, 0, "attack index 0..50 into CmpAttackMs") \
  X(FbkOffMask, 800, 0, 0, "input feedback eliminators: bit 0 set = eliminator 1 off, bit 1 set = eliminator 2 off") \
  X(FbkFreqDisp, 801, 2, 0, "frequency displacement of eliminator 1 / 2: 0..12, Hz = 2 + 0.5*value") \
  X(FbkSrcChn, 803, 2, 0, "source channel of eliminator 1 / 2: channel + 1, 0 = none") \
  X(EfxSendPaflMask, 805, 4, 2, "per effect bus a 16-bit SwitchMask of the channels' effect-send pick-off: bit set = AFL, clear = PFL (family 1: channels 0..15)") \
  X(EfxSend, 813, 4, 16, "send level to the effect bus 0..131 (131 = 0 dB, FaderCode law); 16 channel entries in both families") \
  X(AuxSendPaflMask, 877, 4, 2, "per aux bus a SwitchMask of the channels' aux-send pick-off: bit set = AFL, clear = PFL") \
  X(AuxSend, 885, 4, 16, "send level to the aux bus 0..131 (131 = 0 dB)") \
  X(InSoloPaflMask, 949, 2, 0, "solo pick-off per channel: bit set = AFL, clear = PFL") \
  X(InSoloMask, 951, 2, 0, "SOLO per channel, bit set = solo OFF") \
  X(EfxName, 953, 4, 8, "8 ANSI characters per effect bus, space-padded") \
  X(EfxMasterMuteMask, 985, 0, 0, "effect bus master MUTE, bit fx set = muted") \
  X(EfxMaster, 986, 4, 0, "effect bus master fader, FaderCode 0..191") \
  X(EfxRtnMuteMask, 990, 0, 0, "effect return MUTE on the main bus, bit fx set = muted") \
  X(EfxRtn, 991, 4, 0, "effect return level to the main bus 0..131") \
  X(EfxRtnPan, 995, 4, 0, "effect return pan 0..60, 30 = centre") \
  X(EfxRtnAuxMuteMask, 999, 4, 0, "effect return MUTE on the aux bus, bit fx set = muted") \
  X(EfxRtnAux, 1003, 4, 4, "effect return level to the aux bus 0..131") \
  X(EfxSoloMask, 1019, 0, 0, "effect SOLO, bit fx set = solo OFF") \
  X(RecordName, 1020, 8, 0, "8 ANSI characters; no screen shows or edits it") \
  X(MainMasterMute, 1028, 0, 0, "main master MUTE, bit 0 set = muted") \
  X(MainPhase, 1029, 0, 0, "main polarity: written 3 when inverted, 0 when normal; read through bit 0") \
  X(MainMaster, 1030, 0, 0, "main master fader, FaderCode 0..191") \
  X(MainOutMute, 1031, 0, 0, "main output MUTE, bit 0 set = muted") \
  X(MainOut, 1032, 2, 0, "main output faders, side 0 = L, 1 = R; FaderCode 0..191") \
  X(MainOutLink, 1034, 0, 0, "main output LINK, 1 = L and R linked") \
  X(MainEqByp, 1035, 0, 0, "main EQ switch: written 3 when off, 0 when on; read through bit 0") \
  X(MainEqType, 1036, 8, 0, "bands 0..7; coding of InEqType") \
  X(MainEqFreqHi, 1044, 8, 0, "coding of InEqFreqHi") \
  X(MainEqFreqLo, 1052, 8, 0, "coding of InEqFreqLo") \
  X(MainEqQ, 1060, 8, 0, "coding of InEqQ") \
  X(MainEqGain, 1068, 8, 0, "coding of InEqGain") \
  X(MainGeqByp, 1076, 0, 0, "main graphic EQ switch: written 3 when bypassed, 0 when on; read through bit 0") \
  X(MainGeq, 1077, 31, 0, "graphic EQ bands 0..30, gain code, dB = code/2 - 12") \
  X(MainHPType, 1108, 0, 0, "high-pass type 0..6: 'Bypass', '-6dB/Oct BW', '-12dB/Oct BW', '-12dB/Oct LR', '-18dB/Oct BW', '-24dB/Oct BW', '-24dB/Oct LR'") \
  X(MainHPFreqHi, 1109, 0, 0, "high-pass frequency high byte; Hz = Hi*256 + Lo") \
  X(MainHPFreqLo, 1110, 0, 0, "high-pass frequency low byte") \
  X(MainLPType, 1111, 0, 0, "low-pass type 0..6, list of MainHPType") \
  X(MainLPFreqHi, 1112, 0, 0, "low-pass frequency high byte") \
  X(MainLPFreqLo, 1113, 0, 0, "low-pass frequency low byte") \
  X(MainCmpThr, 1114, 0, 0, "coding of InCmpThr") \
  X(MainCmpRatio, 1115, 0, 0, "coding of InCmpRatio (bit 7 set = off)") \
  X(MainCmpKnee, 1116, 0, 0, "coding of InCmpKnee") \
  X(MainCmpRel, 1117, 0, 0, "coding of InCmpRel") \
  X(MainCmpAtk, 1118, 0, 0, "coding of InCmpAtk") \
  X(MainDlyMsHi, 1119, 0, 0, "delay whole ms high byte") \
  X(MainDlyMsLo, 1120, 0, 0, "delay whole ms low byte") \
  X(MainDlyFrac, 1121, 0, 0, "delay twentieths 0..19; delay = (Hi*256 + Lo) + Frac*0.05 ms, 0..150 ms") \
  X(MainDlf, 1122, 0, 0, "DYN FILTER switch, bit 0 set = off") \
  X(MainDlfLoBoost, 1123, 0, 0, "DYN FILTER Lo-Boost 0..100 %") \
  X(MainDlfHiBoost, 1124, 0, 0, "DYN FILTER Hi-Boost 0..100 %") \
  X(MainFbkOff, 1125, 0, 0, "main feedback eliminator, 1 = off") \
  X(MainFbkFreqDisp, 1126, 0, 0, "main eliminator frequency displacement 0..12, Hz = 2 + 0.5*value") \
  X(AuxName, 1127, 4, 8, "8 ANSI characters per aux bus, space-padded") \
  X(AuxReserved, 1159, 0, 0, "reserved") \
  X(AuxMasterMuteMask, 1160, 0, 0, "aux master MUTE, bit aux set = muted") \
  X(AuxPhaseMask, 1161, 0, 0, "aux polarity, bit aux set = inverted") \
  X(AuxMaster, 1162, 4, 0, "aux master fader, FaderCode 0..191") \
  X(AuxOutMuteMask, 1166, 0, 0, "aux output MUTE, bit aux set = muted") \
  X(AuxOut, 1167, 4, 0, "aux output level, FaderCode 0..191") \
  X(AuxEqBypMask, 1171, 0, 0, "aux EQ switch, bit aux set = EQ off") \
  X(AuxEqType, 1172, 4, 3, "bands 0..2; coding of InEqType") \
  X(AuxEqFreqHi, 1184, 4, 3, "coding of InEqFreqHi") \
  X(AuxEqFreqLo, 1196, 4, 3, "coding of InEqFreqLo") \
  X(AuxEqQ, 1208, 4, 3, "coding of InEqQ") \
  X(AuxEqGain, 1220, 4, 3, "coding of InEqGain") \
  X(AuxGeqBypMask, 1232, 0, 0, "aux graphic EQ switch, bit aux set = bypassed") \
  X(AuxGeq, 1233, 4, 31, "graphic EQ bands 0..30, dB = code/2 - 12") \
  X(AuxHPType, 1357, 4, 0, "list of MainHPType") \
  X(AuxHPFreqHi, 1361, 4, 0, "high-pass frequency high byte; Hz = Hi*256 + Lo") \
  X(AuxHPFreqLo, 1365, 4, 0, "high-pass frequency low byte") \
  X(AuxLPType, 1369, 4, 0, "list of MainHPType") \
  X(AuxLPFreqHi, 1373, 4, 0, "low-pass frequency high byte; Hz = Hi*256 + Lo") \
  X(AuxLPFreqLo, 1377, 4, 0, "low-pass frequency low byte") \
  X(AuxCmpThr, 1381, 4, 0, "coding of InCmpThr") \
  X(AuxCmpRatio, 1385, 4, 0, "coding of InCmpRatio") \
  X(AuxCmpKnee, 1389, 4, 0, "coding of InCmpKnee") \
  X(AuxCmpRel, 1393, 4, 0, "coding of InCmpRel") \
  X(AuxCmpAtk, 1397, 4, 0, "coding of InCmpAtk") \
  X(AuxDlyMsHi, 1401, 4, 0, "delay whole ms high byte") \
  X(AuxDlyMsLo, 1405, 4, 0, "delay whole ms low byte") \
  X(AuxDlyFrac, 1409, 4, 0, "twentieths 0..19; delay = (Hi*256 + Lo) + Frac*0.05 ms") \
  X(AuxFbkOffMask, 1413, 0, 0, "aux feedback eliminators, bit aux set = off") \
  X(AuxFbkFreqDisp, 1414, 4, 0, "frequency displacement 0..12, Hz = 2 + 0.5*value") \
  X(MonMute, 1418, 0, 0, "monitor MUTE, bit 0 set = muted") \
  X(MonFaderL, 1419, 0, 0, "monitor fader 0 (L), FaderCode 0..191") \
  X(MonToAux, 1420, 0, 0, "monitor to aux: 0 'None', 1 'L/R to Aux3/4' (family 1 'L/R to Aux5/6'), 2 'L+R Aux4' (family 1 'L+R Aux6')") \
  X(MonSrc, 1421, 0, 0, "monitor source option index: family 0 0..9 ('Main LR Out' .. 'Aux 4 Bus'), family 1 0..13") \
  X(InMuteGroupMask, 1422, 4, 2, "per mute group 0..3 a channel SwitchMask of its members") \
  X(EfxRtnMuteGroupMask, 1430, 4, 0, "effect returns on the main bus in the mute group, bit fx") \
  X(EfxRtnAuxMuteGroupMask, 1434, 4, 4, "effect returns on the aux bus in the mute group, bit fx") \
  X(EfxMasterMuteGroupMask, 1450, 4, 0, "effect bus masters in the mute group, bit fx") \
  X(AuxMasterMuteGroupMask, 1454, 4, 0, "aux masters in the mute group, bit aux") \
  X(MuteGroupOnMask, 1458, 0, 0, "active mute groups, bit g set = group g on") \
  X(DcaMask, 1459, 4, 2, "per DCA 0..3 a channel SwitchMask of its members") \
  X(DcaFader, 1467, 4, 0, "DCA fader, FaderCode 0..191") \
  X(DcaMuteMask, 1471, 0, 0, "DCA MUTE, bit dca set = muted") \
  X(DcaSoloMask, 1472, 0, 0, "DCA SOLO, bit dca set = solo OFF") \
  X(DuckerOn, 1473, 0, 0, "ducker switch, 1 = on") \
  X(DuckerPriorityMask, 1474, 2, 0, "channel SwitchMask of the priority channels, bit set = priority") \
  X(DuckerRel, 1476, 0, 0, "release index 0..28 into AtkRelText") \
  X(DuckerAtk, 1477, 0, 0, "attack index 0..28 into AtkRelText") \
  X(DuckerHold, 1478, 0, 0, "hold 0..99, ms = 10*value + 10") \
  X(DuckerThr, 1479, 0, 0, "threshold 0..44, dBFS = value - 56") \
  X(DuckerAtt, 1480, 16, 0, "attenuation per channel 0..80, dB = value - 80") \
  X(AutoMixOn, 1496, 0, 0, "automixer switch, 1 = on") \
  X(AutoMixMask, 1497, 0, 0, "automixer channels, bit set = on (family 0 channels 0..7, family 1 channels 0..15)") \
  X(AutoMixReserved1, 1498, 0, 0, "reserved") \
  X(AutoMixReserved2, 1499, 0, 0, "reserved") \
  X(AutoMixReserved3, 1500, 0, 0, "reserved") \
  X(AutoMixChnReserved, 1501, 8, 0, "reserved, one byte per automixer channel (8 / 16)") \
  X(AutoMixReserved4, 1509, 0, 0, "reserved") \
  X(AutoMixReserved5, 1510, 0, 0, "reserved") \
  X(EfxEqBypMask, 1511, 0, 0, "effect EQ switch, bit fx set = EQ off") \
  X(Efx1HPType, 1512, 0, 0, "FX1 (reverb) high-pass type 0..2: 'Bypass', '-6dB/Oct', '-12dB/Oct'") \
  X(Efx1HPFreqHi, 1513, 0, 0, "FX1 high-pass frequency high byte; Hz = Hi*256 + Lo") \
  X(Efx1HPFreqLo, 1514, 0, 0, "FX1 high-pass frequency low byte") \
  X(Efx1EqGain, 1515, 4, 0, "FX1 EQ bands 0..3, coding of InEqGain") \
  X(Efx1EqFreqHi, 1519, 4, 0, "FX1 EQ band frequency high byte") \
  X(Efx1EqFreqLo, 1523, 4, 0, "FX1 EQ band frequency low byte") \
  X(Efx1EqQ, 1527, 4, 0, "FX1 EQ band Q code, coding of InEqQ") \
  X(RevDensity, 1531, 0, 0, "reverb Density 0..100 %") \
  X(RevPreDlyMs, 1532, 0, 0, "reverb Pre Delay whole ms 0..125") \
  X(RevDecayIdx, 1533, 0, 0, "reverb Decay, index 0..31 into RevDecay") \
  X(DlyMsLo, 1534, 0, 0, "FX2 (delay) time whole ms low byte; time = (DlyMsHi*256 + DlyMsLo) + DlyFrac*0.05 ms, 0..680 ms") \
  X(DlyFbk, 1535, 0, 0, "delay Feedback 0..100 %") \
  X(Efx2HPType, 1536, 0, 0, "FX2 high-pass type 0..2, list of Efx1HPType") \
  X(Efx2HPFreqHi, 1537, 0, 0, "FX2 high-pass frequency high byte; Hz = Hi*256 + Lo") \
  X(Efx2HPFreqLo, 1538, 0, 0, "FX2 high-pass frequency low byte") \
  X(Efx2LPType, 1539, 0, 0, "FX2 low-pass type 0..2") \
  X(Efx2LPFreqHi, 1540, 0, 0, "FX2 low-pass frequency high byte; Hz = Hi*256 + Lo") \
  X(Efx2LPFreqLo, 1541, 0, 0, "FX2 low-pass frequency low byte") \
  X(Efx2EqGain, 1542, 0, 0, "FX2 one-band EQ, coding of InEqGain") \
  X(Efx2EqFreqHi, 1543, 0, 0, "FX2 EQ frequency high byte; Hz = Hi*256 + Lo") \
  X(Efx2EqFreqLo, 1544, 0, 0, "FX2 EQ frequency low byte") \
  X(Efx2EqQ, 1545, 0, 0, "coding of InEqQ") \
  X(Efx3HPType, 1546, 0, 0, "FX3 (modulation) high-pass type 0..2") \
  X(Efx3HPFreqHi, 1547, 0, 0, "FX3 high-pass frequency high byte; Hz = Hi*256 + Lo") \
  X(Efx3HPFreqLo, 1548, 0, 0, "FX3 high-pass frequency low byte") \
  X(Efx3LPType, 1549, 0, 0, "FX3 low-pass type 0..2") \
  X(Efx3LPFreqHi, 1550, 0, 0, "FX3 low-pass frequency high byte; Hz = Hi*256 + Lo") \
  X(Efx3LPFreqLo, 1551, 0, 0, "FX3 low-pass frequency low byte") \
  X(Efx3EqGain, 1552, 0, 0, "FX3 one-band EQ, coding of InEqGain") \
  X(Efx3EqFreqHi, 1553, 0, 0, "FX3 EQ frequency high byte; Hz = Hi*256 + Lo") \
  X(Efx3EqFreqLo, 1554, 0, 0, "FX3 EQ frequency low byte") \
  X(Efx3EqQ, 1555, 0, 0, "coding of InEqQ") \
  X(ModType, 1556, 0, 0, "modulation type 0..6: 'CHORUS', 'FLANGER', 'PHASER', 'TREMOLO', 'CHORUS + TREMOLO', 'FLANGER + TREMOLO', 'PHASER + TREMOLO'") \
  X(ModTable, 1557, 0, 0, "chorus/flanger LFO: 0 'Sine', 1 'Look-Up Table'") \
  X(ModRateLo, 1558, 0, 0, "chorus/flanger rate low byte; step = Hi*256 + Lo, 0..799, Hz = 0.01 + 0.01*step") \
  X(ModFbk, 1559, 0, 0, "flanger Feedback 0..100 %") \
  X(PhaserTable, 1560, 0, 0, "phaser LFO: 0 'Sine', 1 'Look-Up Table'") \
  X(PhaserRateLo, 1561, 0, 0, "phaser rate low byte (law of ModRateLo)") \
  X(PhaserFbk, 1562, 0, 0, "phaser Feedback 0..100 %") \
  X(ModAmp, 1563, 0, 0, "modulation amplitude 0..100 %") \
  X(TremoloRateLo, 1564, 0, 0, "tremolo rate low byte (law of ModRateLo)") \
  X(ModReserved, 1565, 0, 0, "reserved") \
  X(RoomType, 1566, 0, 0, "FX4 (room) type: 0 'Small Room', 1 'Mid Room', 2 'Large Room'") \
  X(RoomDecayIdx, 1567, 0, 0, "room Decay, index into SmallRoomDecay / MidRoomDecay / LargeRoomDecay by RoomType") \
  X(MonFaderR, 1568, 0, 0, "monitor fader 1 (R), FaderCode 0..191 (a scalar in both families)") \
  X(MonLink, 1569, 0, 0, "monitor LINK, 1 = both monitor faders linked (a scalar in both families)") \
  X(DlyMsHi, 1570, 0, 0, "delay time whole ms high byte") \
  X(DlyFrac, 1571, 0, 0, "delay time twentieths of a ms 0..19") \
  X(RevPreDlyFrac, 1572, 0, 0, "reverb Pre Delay twentieths of a ms 0..19") \
  X(RevPar5, 1573, 0, 0, "fifth data byte of the reverb command: stored from received commands and sent back unchanged, never edited") \
  X(RoomPar3, 1574, 0, 0, "third data byte of the room command: stored from received commands, never edited") \
  X(ModRateHi, 1575, 0, 0, "chorus/flanger rate high byte") \
  X(PhaserRateHi, 1576, 0, 0, "phaser rate high byte") \
  X(TremoloRateHi, 1577, 0, 0, "tremolo rate high byte") \
  X(DcaName, 1578, 4, 8, "8 ANSI characters per DCA, space-padded") \
  X(InSoloGroupMask, 1610, 4, 2, "per solo group 0..3 a channel SwitchMask of its members") \
  X(EfxSoloGroupMask, 1618, 4, 0, "effects in the solo group, bit fx") \
  X(SoloGroupOnMask, 1622, 0, 0, "active solo groups, bit g set = group g on") \
  X(CurPresetName, 1623, 16, 0, "name of the current state, 16 ANSI characters, space-padded") \
  X(ReservedA, 1639, 30, 0, "reserved") \
  X(ReservedG, 1669, 37, 0, "reserved") \
  X(ReservedH, 1706, 0, 0, "reserved") \
  X(Efx1LPType, 1707, 0, 0, "FX1 low-pass type 0..2, list of Efx1HPType") \
  X(Efx1LPFreqHi, 1708, 0, 0, "FX1 low-pass frequency high byte; Hz = Hi*256 + Lo") \
  X(Efx1LPFreqLo, 1709, 0, 0, "FX1 low-pass frequency low byte") \
  X(ReservedTail16, 1710, 82, 0, "reserved") \

namespace qz {

// Neighbouring bytes of a two-dimensional field belong to different channels or buses, not to one
// name or one set of bands. In InEqType channel c, band b is at 302 + 16*b + c, so channel 5, band
// 2 gives 339. In InName character k of channel c is at 16*k + c: channel 3 owns bytes 3, 19, 35
// and on to 115, so a name cannot be copied as one run of eight. The first index is not always the
// channel: EfxSend counts buses first, so bus 2, channel 5 is at 813 + 4*5 + 2 = 835.
struct StateRecord16 {
    // Halves of one value are separate members: 1000 Hz is 3 in InEqFreqHi and 232 in InEqFreqLo
    // (3*256 + 232), and they need not be neighbours, as DlyMsLo at 1534 and DlyMsHi at 1570 show.
    // Some bytes hold a switch in bit 7: InEqGain 152 is code 24, 0 dB, with the band bypassed, so
    // an edit of the code has to keep that bit. InMuteMask is set for muted but InSoloMask is set
    // for solo off, so a record cleared to zero has every solo on, pans at 0 instead of 30 and EQ
    // gains at -12 dB.
    QZ_STATE16_FIELDS(QZ_DECLARE_FIELD)
};

// The last row starts at 1710 and is 82 bytes long, which gives 1792, and a block of that size
// from device address 256 ends at 2047. The number is written out instead of taken from sizeof, so
// the assertion after it compares the struct with something independent. The total has to stay put
// because the block and the preset files are this long. Room for a new field comes from
// ReservedTail16: two bytes added at 1710 leave the tail at 1712 with 80 bytes, and 1712 + 80 is
// 1792 again.
inline constexpr std::size_t kStateRecord16Size = 1792;
// Guards what the offset checks further down cannot see, the length of the last row. If
// ReservedTail16 became 81 bytes, each field would still start where the table says, but the
// struct would shrink to 1791 and this line would stop the build. It also rules out padding at the
// end, so each byte of the record belongs to a row. A total alone is not enough, though: one row
// made longer by a byte and a later one made shorter by a byte leave 1792 unchanged while the
// fields between them move, and the offset checks catch that.
static_assert(sizeof(StateRecord16) == kStateRecord16Size);

// Holds one entry per row in row order, and is what PackStateRecord16 and UnpackStateRecord16 pass
// on; a byte without a row would never reach the image or come back from it. The array length is
// built by expanding the same list after a leading 0, so the number of entries follows the list
// with no count to keep up to date. The outer braces open the std::array and the inner ones the
// plain array inside it. Being constexpr, the table is computed while compiling, so code that runs
// during static initialisation can already read it.
inline constexpr std::array<FieldInfo, 0 QZ_STATE16_FIELDS(QZ_COUNT_FIELD)> kStateFields16{
    {QZ_STATE16_FIELDS(QZ_MIX_FIELD_INFO)}};

// Turns a row into an assertion that the offset computed by the compiler equals the one written in
// the row. A and B are not used here, yet a wrong shape still shows up, because it moves what
// follows: with InPan 17 bytes long instead of 16, InMutePstMask would land on 185 while its row
// says 184. The message is the field's name, and in that case the first one reported belongs to
// the row after the wrong one. The semicolon is part of the macro, since the rows expand one after
// another with nothing between them.
#define QZ_CHECK_STATE16_OFFSET(Name, Offset, A, B, Coding) \
    static_assert(offsetof(StateRecord16, Name) == (Offset), #Name);
// Passing these checks proves that struct and table agree, not that the layout is still the one
// used by the device and by saved presets. Swapping InFader with InPan, both 16 bytes, and giving
// them each other's offsets would compile, but a fader code of 150 in an existing file would then
// be read as a pan position, far beyond 0..60. Treat the written offsets as a file format. They
// also hold for this family alone: StateRecord28 has fields of the same names with other shapes,
// such as InPhantomMask, one byte here and two there.
QZ_STATE16_FIELDS(QZ_CHECK_STATE16_OFFSET)
#undef QZ_CHECK_STATE16_OFFSET

}  // namespace qz
