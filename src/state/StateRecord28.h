/*
 * Defines the records of the 28-channel family for two device memory maps, which share one list of
 * fields and differ only at the tail. The shared list comes first in both structs, so a given
 * field has the same offset in each, and an old record can be turned into a current one by copying
 * the common bytes and setting the rest to defaults. StatePacking.cpp relies on this split twice:
 * it cuts the field table by field count when unpacking, and cuts the record by byte count when
 * converting. The two counts must therefore describe the same boundary, byte 3055.
 */
#pragma once
// The 28-channel family's copy of the mix block (device addresses 256..3359), also the layout
// of .q28 preset files and of "FactoryPreset28.ini"; and the record of the old, shorter memory
// map of firmware 0.0.0 to 0.0.7 (device addresses 256..3311, old 3056-byte .q28 files).

#include "state/RecordField.h"

#include <array>
#include <cstddef>

// X(Name, RecordOffset, A, B, Coding): the one table of the family, in two parts. The first
// part is common to both memory maps; the second exists only in the current map.
#define QZ_STATE28_FIELDS_BOTH_MAPS(X) \
  X(InName, 0, 32, 8, "8 ANSI characters per channel, space-padded") \
  X(InMicLineMask, 256, 4, 0, "source switch per channel, bit set = the alternative source: MIC on the mic-capable channels (the channel editor names the sources of the others); the gain law of InGainSens follows it") \
  X(InPhantomMask, 260, 2, 0, "+48 V per channel, bit set = on; family 0 channels 0..7 in one byte, family 1 channels 0..15 in two") \
  X(InLinkMask, 262, 2, 0, "LinkedPair p (channels 2p and 2p+1) linked when bit p is set; family 0 pairs 0..7, family 1 pairs 0..14 of 16 bits") \
  X(InPhaseMask, 264, 4, 0, "polarity per channel, bit set = inverted") \
  X(InGainSens, 268, 32, 0, "gain code 0..72: dB = code/2 + 10 while the channel is mic-capable and its InMicLineMask bit is set, else code/2 - 18") \
  X(InMuteMask, 300, 4, 0, "MUTE per channel, bit set = muted") \
  X(InFader, 304, 32, 0, "FaderCode 0..191") \
  X(InPan, 336, 32, 0, "pan 0..60, 30 = centre (texts: PanText)") \
  X(InMutePstMask, 368, 4, 0, "PST MUTE (member of the mute preset) per channel, bit set = on") \
  X(InDlyMsHi, 372, 32, 0, "delay whole milliseconds, high byte") \
  X(InDlyMsLo, 404, 32, 0, "delay whole milliseconds, low byte") \
  X(InDlyFrac, 436, 32, 0, "delay twentieths of a millisecond 0..19; delay = (Hi*256 + Lo) + Frac*0.05 ms, 0..15 ms") \
  X(InNGThr, 468, 32, 0, "bits 0-6 threshold code 0..6 (shown code*5 - 80 dBFS); bit 7 set = gate off") \
  X(InNGAtk, 500, 32, 0, "attack, index 0..28 into AtkRelText (ms)") \
  X(InNGRel, 532, 32, 0, "release, index 0..28 into AtkRelText (ms)") \
  X(InNGHold, 564, 32, 0, "hold 0..200, ms = value*50") \
  X(InEqMorphMask, 596, 4, 0, "EQ Morph per channel, bit set = on") \
  X(InEqBypMask, 600, 4, 0, "EQ switch per channel, bit set = EQ off") \
  X(InEqType, 604, 32, 4, "band type 0 'Peak', 1 'Hi-Shv', 2 'Lo-Shv'; bands 0..3") \
  X(InEqFreqHi, 732, 32, 4, "band frequency high byte; Hz = Hi*256 + Lo, 20..20000") \
  X(InEqFreqLo, 860, 32, 4, "band frequency low byte") \
  X(InEqQ, 988, 32, 4, "Q code 0..197, Q = 0.3 + 0.1*code") \
  X(InEqGain, 1116, 32, 4, "bits 0-6 gain code 0..48 (dB = code/2 - 12, 24 = 0 dB); bit 7 set = band bypassed") \
  X(InEqMorphGain, 1244, 32, 4, "second gain set used while EQ Morph is on; coding of InEqGain") \
  X(InHPMask, 1372, 4, 0, "high-pass per channel, bit set = on") \
  X(InHPFreqHi, 1376, 32, 0, "high-pass frequency high byte; Hz = Hi*256 + Lo, 20..20000") \
  X(InHPFreqLo, 1408, 32, 0, "high-pass frequency low byte") \
  X(InCmpThr, 1440, 32, 0, "compressor threshold code 0..150, dBFS = code/5 - 30") \
  X(InCmpRatio, 1472, 32, 0, "bits 0-6 ratio index 0..31 (CmpRatioText); bit 7 set = compressor off") \
  X(InCmpKnee, 1504, 32, 0, "knee 0..100 %") \
  X(InCmpRel, 1536, 32, 0, "release index 0..29 into CmpReleaseSec") \
  X(InCmpAtk, 1568, 32, 0, "attack index 0..50 into CmpAttackMs") \
  X(FbkOffMask, 1600, 0, 0, "input feedback eliminators: bit 0 set = eliminator 1 off, bit 1 set = eliminator 2 off") \
  X(FbkFreqDisp, 1601, 2, 0, "frequency displacement of eliminator 1 / 2: 0..12, Hz = 2 + 0.5*value") \
  X(FbkSrcChn, 1603, 2, 0, "source channel of eliminator 1 / 2: channel + 1, 0 = none") \
  X(EfxSendPaflMask, 1605, 8, 2, "per effect bus a 16-bit SwitchMask of the channels' effect-send pick-off: bit set = AFL, clear = PFL (family 1: channels 0..15)") \
  X(EfxSend, 1621, 8, 16, "send level to the effect bus 0..131 (131 = 0 dB, FaderCode law); 16 channel entries in both families") \
  X(AuxSendPaflMask, 1749, 6, 4, "per aux bus a SwitchMask of the channels' aux-send pick-off: bit set = AFL, clear = PFL") \
  X(AuxSend, 1773, 6, 32, "send level to the aux bus 0..131 (131 = 0 dB)") \
  X(InSoloPaflMask, 1965, 4, 0, "solo pick-off per channel: bit set = AFL, clear = PFL") \
  X(InSoloMask, 1969, 4, 0, "SOLO per channel, bit set = solo OFF") \
  X(EfxName, 1973, 8, 8, "8 ANSI characters per effect bus, space-padded") \
  X(EfxMasterMuteMask, 2037, 0, 0, "effect bus master MUTE, bit fx set = muted") \
  X(EfxMaster, 2038, 8, 0, "effect bus master fader, FaderCode 0..191") \
  X(EfxLinkMask, 2046, 0, 0, "EfxPair link: bit k set = FX(k+1) and FX(k+5) linked, k = 0..3") \
  X(EfxRtnMuteMask, 2047, 0, 0, "effect return MUTE on the main bus, bit fx set = muted") \
  X(EfxRtn, 2048, 8, 0, "effect return level to the main bus 0..131") \
  X(EfxRtnPan, 2056, 8, 0, "effect return pan 0..60, 30 = centre") \
  X(EfxRtnAuxMuteMask, 2064, 6, 0, "effect return MUTE on the aux bus, bit fx set = muted") \
  X(EfxRtnAux, 2070, 6, 8, "effect return level to the aux bus 0..131") \
  X(EfxSoloMask, 2118, 0, 0, "effect SOLO, bit fx set = solo OFF") \
  X(RecordName, 2119, 8, 0, "8 ANSI characters; no screen shows or edits it") \
  X(MainMasterMute, 2127, 0, 0, "main master MUTE, bit 0 set = muted") \
  X(MainPhase, 2128, 0, 0, "main polarity: written 3 when inverted, 0 when normal; read through bit 0") \
  X(MainMaster, 2129, 0, 0, "main master fader, FaderCode 0..191") \
  X(MainOutMute, 2130, 0, 0, "main output MUTE, bit 0 set = muted") \
  X(MainOut, 2131, 2, 0, "main output faders, side 0 = L, 1 = R; FaderCode 0..191") \
  X(MainOutLink, 2133, 0, 0, "main output LINK, 1 = L and R linked") \
  X(MainEqByp, 2134, 0, 0, "main EQ switch: written 3 when off, 0 when on; read through bit 0") \
  X(MainEqType, 2135, 8, 0, "bands 0..7; coding of InEqType") \
  X(MainEqFreqHi, 2143, 8, 0, "coding of InEqFreqHi") \
  X(MainEqFreqLo, 2151, 8, 0, "coding of InEqFreqLo") \
  X(MainEqQ, 2159, 8, 0, "coding of InEqQ") \
  X(MainEqGain, 2167, 8, 0, "coding of InEqGain") \
  X(MainGeqByp, 2175, 0, 0, "main graphic EQ switch: written 3 when bypassed, 0 when on; read through bit 0") \
  X(MainGeq, 2176, 31, 0, "graphic EQ bands 0..30, gain code, dB = code/2 - 12") \
  X(MainHPType, 2207, 0, 0, "high-pass type 0..6: 'Bypass', '-6dB/Oct BW', '-12dB/Oct BW', '-12dB/Oct LR', '-18dB/Oct BW', '-24dB/Oct BW', '-24dB/Oct LR'") \
  X(MainHPFreqHi, 2208, 0, 0, "high-pass frequency high byte; Hz = Hi*256 + Lo") \
  X(MainHPFreqLo, 2209, 0, 0, "high-pass frequency low byte") \
  X(MainLPType, 2210, 0, 0, "low-pass type 0..6, list of MainHPType") \
  X(MainLPFreqHi, 2211, 0, 0, "low-pass frequency high byte") \
  X(MainLPFreqLo, 2212, 0, 0, "low-pass frequency low byte") \
  X(MainCmpThr, 2213, 0, 0, "coding of InCmpThr") \
  X(MainCmpRatio, 2214, 0, 0, "coding of InCmpRatio (bit 7 set = off)") \
  X(MainCmpKnee, 2215, 0, 0, "coding of InCmpKnee") \
  X(MainCmpRel, 2216, 0, 0, "coding of InCmpRel") \
  X(MainCmpAtk, 2217, 0, 0, "coding of InCmpAtk") \
  X(MainDlyMsHi, 2218, 0, 0, "delay whole ms high byte") \
  X(MainDlyMsLo, 2219, 0, 0, "delay whole ms low byte") \
  X(MainDlyFrac, 2220, 0, 0, "delay twentieths 0..19; delay = (Hi*256 + Lo) + Frac*0.05 ms, 0..150 ms") \
  X(MainDlf, 2221, 0, 0, "DYN FILTER switch, bit 0 set = off") \
  X(MainDlfLoBoost, 2222, 0, 0, "DYN FILTER Lo-Boost 0..100 %") \
  X(MainDlfHiBoost, 2223, 0, 0, "DYN FILTER Hi-Boost 0..100 %") \
  X(MainFbkOff, 2224, 0, 0, "main feedback eliminator, 1 = off") \
  X(MainFbkFreqDisp, 2225, 0, 0, "main eliminator frequency displacement 0..12, Hz = 2 + 0.5*value") \
  X(AuxName, 2226, 6, 8, "8 ANSI characters per aux bus, space-padded") \
  X(AuxReserved, 2274, 0, 0, "reserved") \
  X(AuxMasterMuteMask, 2275, 0, 0, "aux master MUTE, bit aux set = muted") \
  X(AuxPhaseMask, 2276, 0, 0, "aux polarity, bit aux set = inverted") \
  X(AuxMaster, 2277, 6, 0, "aux master fader, FaderCode 0..191") \
  X(AuxOutMuteMask, 2283, 0, 0, "aux output MUTE, bit aux set = muted") \
  X(AuxOut, 2284, 6, 0, "aux output level, FaderCode 0..191") \
  X(AuxEqBypMask, 2290, 0, 0, "aux EQ switch, bit aux set = EQ off") \
  X(AuxEqType, 2291, 6, 3, "bands 0..2; coding of InEqType") \
  X(AuxEqFreqHi, 2309, 6, 3, "coding of InEqFreqHi") \
  X(AuxEqFreqLo, 2327, 6, 3, "coding of InEqFreqLo") \
  X(AuxEqQ, 2345, 6, 3, "coding of InEqQ") \
  X(AuxEqGain, 2363, 6, 3, "coding of InEqGain") \
  X(AuxGeqBypMask, 2381, 0, 0, "aux graphic EQ switch, bit aux set = bypassed") \
  X(AuxGeq, 2382, 6, 31, "graphic EQ bands 0..30, dB = code/2 - 12") \
  X(AuxHPType, 2568, 6, 0, "list of MainHPType") \
  X(AuxHPFreqHi, 2574, 6, 0, "high-pass frequency high byte; Hz = Hi*256 + Lo") \
  X(AuxHPFreqLo, 2580, 6, 0, "high-pass frequency low byte") \
  X(AuxLPType, 2586, 6, 0, "list of MainHPType") \
  X(AuxLPFreqHi, 2592, 6, 0, "low-pass frequency high byte; Hz = Hi*256 + Lo") \
  X(AuxLPFreqLo, 2598, 6, 0, "low-pass frequency low byte") \
  X(AuxCmpThr, 2604, 6, 0, "coding of InCmpThr") \
  X(AuxCmpRatio, 2610, 6, 0, "coding of InCmpRatio") \
  X(AuxCmpKnee, 2616, 6, 0, "coding of InCmpKnee") \
  X(AuxCmpRel, 2622, 6, 0, "coding of InCmpRel") \
  X(AuxCmpAtk, 2628, 6, 0, "coding of InCmpAtk") \
  X(AuxDlyMsHi, 2634, 6, 0, "delay whole ms high byte") \
  X(AuxDlyMsLo, 2640, 6, 0, "delay whole ms low byte") \
  X(AuxDlyFrac, 2646, 6, 0, "twentieths 0..19; delay = (Hi*256 + Lo) + Frac*0.05 ms") \
  X(AuxFbkOffMask, 2652, 0, 0, "aux feedback eliminators, bit aux set = off") \
  X(AuxFbkFreqDisp, 2653, 6, 0, "frequency displacement 0..12, Hz = 2 + 0.5*value") \
  X(MonMute, 2659, 0, 0, "monitor MUTE, bit 0 set = muted") \
  X(MonFaderL, 2660, 0, 0, "monitor fader 0 (L), FaderCode 0..191") \
  X(MonToAux, 2661, 0, 0, "monitor to aux: 0 'None', 1 'L/R to Aux3/4' (family 1 'L/R to Aux5/6'), 2 'L+R Aux4' (family 1 'L+R Aux6')") \
  X(MonSrc, 2662, 0, 0, "monitor source option index: family 0 0..9 ('Main LR Out' .. 'Aux 4 Bus'), family 1 0..13") \
  X(InMuteGroupMask, 2663, 4, 4, "per mute group 0..3 a channel SwitchMask of its members") \
  X(EfxRtnMuteGroupMask, 2679, 4, 0, "effect returns on the main bus in the mute group, bit fx") \
  X(EfxRtnAuxMuteGroupMask, 2683, 6, 4, "effect returns on the aux bus in the mute group, bit fx") \
  X(EfxMasterMuteGroupMask, 2707, 4, 0, "effect bus masters in the mute group, bit fx") \
  X(AuxMasterMuteGroupMask, 2711, 4, 0, "aux masters in the mute group, bit aux") \
  X(MuteGroupOnMask, 2715, 0, 0, "active mute groups, bit g set = group g on") \
  X(DcaMask, 2716, 4, 4, "per DCA 0..3 a channel SwitchMask of its members") \
  X(DcaFader, 2732, 4, 0, "DCA fader, FaderCode 0..191") \
  X(DcaMuteMask, 2736, 0, 0, "DCA MUTE, bit dca set = muted") \
  X(DcaSoloMask, 2737, 0, 0, "DCA SOLO, bit dca set = solo OFF") \
  X(DuckerOn, 2738, 0, 0, "ducker switch, 1 = on") \
  X(DuckerPriorityMask, 2739, 4, 0, "channel SwitchMask of the priority channels, bit set = priority") \
  X(DuckerRel, 2743, 0, 0, "release index 0..28 into AtkRelText") \
  X(DuckerAtk, 2744, 0, 0, "attack index 0..28 into AtkRelText") \
  X(DuckerHold, 2745, 0, 0, "hold 0..99, ms = 10*value + 10") \
  X(DuckerThr, 2746, 0, 0, "threshold 0..44, dBFS = value - 56") \
  X(DuckerAtt, 2747, 32, 0, "attenuation per channel 0..80, dB = value - 80") \
  X(AutoMixOn, 2779, 0, 0, "automixer switch, 1 = on") \
  X(AutoMixMask, 2780, 2, 0, "automixer channels, bit set = on (family 0 channels 0..7, family 1 channels 0..15)") \
  X(AutoMixReserved1, 2782, 0, 0, "reserved") \
  X(AutoMixReserved2, 2783, 0, 0, "reserved") \
  X(AutoMixReserved3, 2784, 0, 0, "reserved") \
  X(AutoMixChnReserved, 2785, 16, 0, "reserved, one byte per automixer channel (8 / 16)") \
  X(AutoMixReserved4, 2801, 0, 0, "reserved") \
  X(AutoMixReserved5, 2802, 0, 0, "reserved") \
  X(EfxEqBypMask, 2803, 0, 0, "effect EQ switch, bit fx set = EQ off") \
  X(Efx1HPType, 2804, 2, 0, "FX1 (reverb) high-pass type 0..2: 'Bypass', '-6dB/Oct', '-12dB/Oct'") \
  X(Efx1HPFreqHi, 2806, 2, 0, "FX1 high-pass frequency high byte; Hz = Hi*256 + Lo") \
  X(Efx1HPFreqLo, 2808, 2, 0, "FX1 high-pass frequency low byte") \
  X(Efx1EqGain, 2810, 2, 4, "FX1 EQ bands 0..3, coding of InEqGain") \
  X(Efx1EqFreqHi, 2818, 2, 4, "FX1 EQ band frequency high byte") \
  X(Efx1EqFreqLo, 2826, 2, 4, "FX1 EQ band frequency low byte") \
  X(Efx1EqQ, 2834, 2, 4, "FX1 EQ band Q code, coding of InEqQ") \
  X(RevDensity, 2842, 2, 0, "reverb Density 0..100 %") \
  X(RevPreDlyMs, 2844, 2, 0, "reverb Pre Delay whole ms 0..125") \
  X(RevDecayIdx, 2846, 2, 0, "reverb Decay, index 0..31 into RevDecay") \
  X(DlyMsLo, 2848, 2, 0, "FX2 (delay) time whole ms low byte; time = (DlyMsHi*256 + DlyMsLo) + DlyFrac*0.05 ms, 0..680 ms") \
  X(DlyFbk, 2850, 2, 0, "delay Feedback 0..100 %") \
  X(Efx2HPType, 2852, 2, 0, "FX2 high-pass type 0..2, list of Efx1HPType") \
  X(Efx2HPFreqHi, 2854, 2, 0, "FX2 high-pass frequency high byte; Hz = Hi*256 + Lo") \
  X(Efx2HPFreqLo, 2856, 2, 0, "FX2 high-pass frequency low byte") \
  X(Efx2LPType, 2858, 2, 0, "FX2 low-pass type 0..2") \
  X(Efx2LPFreqHi, 2860, 2, 0, "FX2 low-pass frequency high byte; Hz = Hi*256 + Lo") \
  X(Efx2LPFreqLo, 2862, 2, 0, "FX2 low-pass frequency low byte") \
  X(Efx2EqGain, 2864, 2, 0, "FX2 one-band EQ, coding of InEqGain") \
  X(Efx2EqFreqHi, 2866, 2, 0, "FX2 EQ frequency high byte; Hz = Hi*256 + Lo") \
  X(Efx2EqFreqLo, 2868, 2, 0, "FX2 EQ frequency low byte") \
  X(Efx2EqQ, 2870, 2, 0, "coding of InEqQ") \
  X(Efx3HPType, 2872, 2, 0, "FX3 (modulation) high-pass type 0..2") \
  X(Efx3HPFreqHi, 2874, 2, 0, "FX3 high-pass frequency high byte; Hz = Hi*256 + Lo") \
  X(Efx3HPFreqLo, 2876, 2, 0, "FX3 high-pass frequency low byte") \
  X(Efx3LPType, 2878, 2, 0, "FX3 low-pass type 0..2") \
  X(Efx3LPFreqHi, 2880, 2, 0, "FX3 low-pass frequency high byte; Hz = Hi*256 + Lo") \
  X(Efx3LPFreqLo, 2882, 2, 0, "FX3 low-pass frequency low byte") \
  X(Efx3EqGain, 2884, 2, 0, "FX3 one-band EQ, coding of InEqGain") \
  X(Efx3EqFreqHi, 2886, 2, 0, "FX3 EQ frequency high byte; Hz = Hi*256 + Lo") \
  X(Efx3EqFreqLo, 2888, 2, 0, "FX3 EQ frequency low byte") \
  X(Efx3EqQ, 2890, 2, 0, "coding of InEqQ") \
  X(ModType, 2892, 2, 0, "modulation type 0..6: 'CHORUS', 'FLANGER', 'PHASER', 'TREMOLO', 'CHORUS + TREMOLO', 'FLANGER + TREMOLO', 'PHASER + TREMOLO'") \
  X(ModTable, 2894, 2, 0, "chorus/flanger LFO: 0 'Sine', 1 'Look-Up Table'") \
  X(ModRateLo, 2896, 2, 0, "chorus/flanger rate low byte; step = Hi*256 + Lo, 0..799, Hz = 0.01 + 0.01*step") \
  X(ModFbk, 2898, 2, 0, "flanger Feedback 0..100 %") \
  X(PhaserTable, 2900, 2, 0, "phaser LFO: 0 'Sine', 1 'Look-Up Table'") \
  X(PhaserRateLo, 2902, 2, 0, "phaser rate low byte (law of ModRateLo)") \
  X(PhaserFbk, 2904, 2, 0, "phaser Feedback 0..100 %") \
  X(ModAmp, 2906, 2, 0, "modulation amplitude 0..100 %") \
  X(TremoloRateLo, 2908, 2, 0, "tremolo rate low byte (law of ModRateLo)") \
  X(ModReserved, 2910, 2, 0, "reserved") \
  X(RoomType, 2912, 2, 0, "FX4 (room) type: 0 'Small Room', 1 'Mid Room', 2 'Large Room'") \
  X(RoomDecayIdx, 2914, 2, 0, "room Decay, index into SmallRoomDecay / MidRoomDecay / LargeRoomDecay by RoomType") \
  X(MonFaderR, 2916, 0, 0, "monitor fader 1 (R), FaderCode 0..191 (a scalar in both families)") \
  X(MonLink, 2917, 0, 0, "monitor LINK, 1 = both monitor faders linked (a scalar in both families)") \
  X(DlyMsHi, 2918, 2, 0, "delay time whole ms high byte") \
  X(DlyFrac, 2920, 2, 0, "delay time twentieths of a ms 0..19") \
  X(RevPreDlyFrac, 2922, 2, 0, "reverb Pre Delay twentieths of a ms 0..19") \
  X(RevPar5, 2924, 2, 0, "fifth data byte of the reverb command: stored from received commands and sent back unchanged, never edited") \
  X(RoomPar3, 2926, 2, 0, "third data byte of the room command: stored from received commands, never edited") \
  X(ModRateHi, 2928, 2, 0, "chorus/flanger rate high byte") \
  X(PhaserRateHi, 2930, 2, 0, "phaser rate high byte") \
  X(TremoloRateHi, 2932, 2, 0, "tremolo rate high byte") \
  X(DcaName, 2934, 4, 8, "8 ANSI characters per DCA, space-padded") \
  X(InSoloGroupMask, 2966, 4, 4, "per solo group 0..3 a channel SwitchMask of its members") \
  X(EfxSoloGroupMask, 2982, 4, 0, "effects in the solo group, bit fx") \
  X(SoloGroupOnMask, 2986, 0, 0, "active solo groups, bit g set = group g on") \
  X(CurPresetName, 2987, 16, 0, "name of the current state, 16 ANSI characters, space-padded") \
  X(ReservedA, 3003, 32, 0, "reserved") \
  X(ReservedB28, 3035, 8, 0, "reserved") \
  X(ReservedC28, 3043, 4, 0, "reserved") \
  X(ReservedD28, 3047, 0, 0, "reserved") \
  X(ReservedE28, 3048, 0, 0, "reserved") \
  X(ReservedF28, 3049, 6, 0, "reserved") \

// These seven rows fill bytes 3055..3103, 49 in all, and an image of the old map has no values for
// them. SetCurrentMapDefaults names them one by one, so a row added here needs a line there as
// well; without it, unpacking an old map would leave the field as it was, and PackOldState28 would
// pack a byte that was never set. Efx1LPFreqHi and Efx1LPFreqLo hold two values each, with entry i
// of both making one frequency.
#define QZ_STATE28_FIELDS_CURRENT_MAP(X) \
  X(ReservedG, 3055, 37, 0, "reserved") \
  X(ReservedH, 3092, 0, 0, "reserved") \
  X(Efx1LPType, 3093, 2, 0, "FX1 low-pass type 0..2, list of Efx1HPType") \
  X(Efx1LPFreqHi, 3095, 2, 0, "FX1 low-pass frequency high byte; Hz = Hi*256 + Lo") \
  X(Efx1LPFreqLo, 3097, 2, 0, "FX1 low-pass frequency low byte") \
  X(ReservedI28, 3099, 0, 0, "reserved") \
  X(ReservedJ28, 3100, 4, 0, "reserved") \

// The order of the two parts matters. The current-only rows have to follow the common ones,
// because the field views in StatePacking.cpp take the first kBothMapsFieldCount28 entries as
// common and the remainder as current-only, and because the common rows would otherwise start 49
// bytes later than in the old record.
#define QZ_STATE28_FIELDS(X) QZ_STATE28_FIELDS_BOTH_MAPS(X) QZ_STATE28_FIELDS_CURRENT_MAP(X)

// The old map ends with one byte that nothing reads.
#define QZ_OLD_STATE28_FIELDS(X) \
    QZ_STATE28_FIELDS_BOTH_MAPS(X) X(OldReservedTail28, 3055, 0, 0, "reserved")

namespace qz {

// A step in the second index moves by the length of the first dimension, 32 bytes in the channel
// tables and 6 in the aux ones. Channel 5, band 2 of InEqType is at 604 + 2*32 + 5 = 673; aux 2,
// channel 10 of AuxSend is at 1773 + 10*6 + 2 = 1835. EfxSend has 16 channel entries, not 32, so a
// loop over all channels must stop early there: channel 16 would start at 1621 + 16*8 = 1749,
// which is AuxSendPaflMask.
struct StateRecord28 {
    // From Efx1HPType to TremoloRateHi the effect parameters have a first dimension of 2, one
    // entry for each of two effects of a kind, such as FX1 and FX5; band 3 of the second one in
    // Efx1EqGain is at 2810 + 3*2 + 1 = 2817. MonFaderR and MonLink sit among them at 2916 and
    // 2917 but are single bytes, so code that loops over the pairs must leave them out.
    // EfxLinkMask pairs effects the same way: bit 0 set links FX1 and FX5.
    QZ_STATE28_FIELDS(QZ_DECLARE_FIELD)
};

// A type of its own, so an old record cannot be passed where a current one is expected; the way
// across is PackOldState28. It holds the same fields as StateRecord28 up to ReservedF28 and then
// one closing byte.
struct OldStateRecord28 {
    // OldReservedTail28 falls on byte 3055, the place of the first ReservedG byte in the current
    // record. The two are unrelated, so the conversion copies only up to byte 3054 and leaves the
    // tail out.
    QZ_OLD_STATE28_FIELDS(QZ_DECLARE_FIELD)
};

// The sum of 3055 common bytes and 49 current-only ones; from device address 256 the block ends at
// 256 + 3104 - 1 = 3359. A new field has to be carved out of a reserved row for this total to
// hold.
inline constexpr std::size_t kStateRecord28Size = 3104;
// One tail byte stands where the current record has 49, hence 48 less than kStateRecord28Size.
// Using the current size with an old record would run 48 bytes past its end.
inline constexpr std::size_t kOldStateRecord28Size = 3056;
// Record bytes 0..3054 are laid out alike in both maps.
inline constexpr std::size_t kBothMapsRecord28Size = 3055;
// ReservedJ28 is the last field, so no offset check sees its length; 3100 + 4 = 3104 is confirmed
// here. Together with the offset checks this also shows that there is no padding, so work on the
// record's bytes touches nothing but fields.
static_assert(sizeof(StateRecord28) == kStateRecord28Size);
// The first fields of the family's table, up to ReservedF28, are those of both maps.
inline constexpr std::size_t kBothMapsFieldCount28 = 0 QZ_STATE28_FIELDS_BOTH_MAPS(QZ_COUNT_FIELD);
// With a one-byte tail, a size of 3056 means that the common rows end after byte 3054, which is
// what kBothMapsRecord28Size has to say as well. A byte added to a common row would fail here and
// in the current record's assertion, and both sizes, that constant and the later offsets would
// have to change together.
static_assert(sizeof(OldStateRecord28) == kOldStateRecord28Size);

// PackStateRecord28 uses the whole table even for a record that came from the old map, so the
// image is always written in the current form. UnpackStateRecord28 uses it in two pieces. The
// entry at index kBothMapsFieldCount28 is ReservedG, the first current-only field, and the entries
// before it run in row order from InName to ReservedF28. Sorting or regrouping the rows would put
// fields on the wrong side of that border.
inline constexpr std::array<FieldInfo, 0 QZ_STATE28_FIELDS(QZ_COUNT_FIELD)> kStateFields28{
    {QZ_STATE28_FIELDS(QZ_MIX_FIELD_INFO)}};
// One entry longer than the common part, the extra one being OldReservedTail28. The conversion in
// StatePacking.cpp does not go through this table: it copies record bytes and then packs with
// kStateFields28, so its result is in the current map's device order and not in the old one's.
inline constexpr std::array<FieldInfo, 0 QZ_OLD_STATE28_FIELDS(QZ_COUNT_FIELD)> kOldStateFields28{
    {QZ_OLD_STATE28_FIELDS(QZ_MIX_FIELD_INFO)}};

// Ties the written offset to the real one in StateRecord28 and names the field when they differ.
// If AuxName had 7 buses instead of 6, it would grow by 8 bytes and AuxReserved would be at 2282
// instead of 2274, with the fields after it shifted as well.
#define QZ_CHECK_STATE28_OFFSET(Name, Offset, A, B, Coding) \
    static_assert(offsetof(StateRecord28, Name) == (Offset), #Name);
// Separate from the macro before it because the struct is named inside. The common rows go through
// both macros with the same written offsets, and that proves the two structs agree on where each
// common field starts, as the byte copy in PackOldState28 needs.
#define QZ_CHECK_OLD_STATE28_OFFSET(Name, Offset, A, B, Coding) \
    static_assert(offsetof(OldStateRecord28, Name) == (Offset), #Name);
// OldReservedTail28 and ReservedG are each checked against 3055, so the common part is shown to
// end at the same byte in both records. The checks cannot tell whether a byte kept its meaning:
// two common rows of equal size can trade places, offsets included, and still compile, and
// existing .q28 files of both lengths would then be misread.
QZ_STATE28_FIELDS(QZ_CHECK_STATE28_OFFSET)
QZ_OLD_STATE28_FIELDS(QZ_CHECK_OLD_STATE28_OFFSET)
#undef QZ_CHECK_STATE28_OFFSET
#undef QZ_CHECK_OLD_STATE28_OFFSET

}  // namespace qz
