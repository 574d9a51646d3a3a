#include "screens/channel/SourceChoices.h"

namespace qz::channel {

namespace {

// Model codes by position in the family: A, D, E. The 28-channel editor also takes the
// 16-channel codes as its own.
enum class Model { A, D, E, Unlisted };

Model ModelOf(int family, int code)
{
    if (family == 1 && code >= 16 && code <= 18)
        code -= 16;
    switch (code) {
    case 0: return Model::A;
    case 1: return Model::D;
    case 2: return Model::E;
    default: return Model::Unlisted;
    }
}

// The network inputs: analogue on A, DANTE on D, none on E.
std::string NetworkCaption(Model model)
{
    switch (model) {
    case Model::A: return "LINE";
    case Model::D: return "DANTE";
    default: return {};
    }
}

} // namespace

SourceChoices SourceChoicesOf(const InputParFamily& f, int channel, int modelCode)
{
    SourceChoices choices;
    const Model model = ModelOf(f.family, modelCode);
    switch (SourceClassOf(f, channel)) {
    case SourceClass::Mic: choices.caption = {"LINE", "MIC"}; break;
    case SourceClass::Line: choices.caption = {"LINE", ""}; break;
    case SourceClass::Network: choices.caption = {NetworkCaption(model), ""}; break;
    case SourceClass::Usb:
        if (f.family == 1)
            choices.caption = {channel % 2 == 0 ? "USB L" : "USB R", ""};
        else
            choices.caption = {NetworkCaption(model), (model == Model::A || model == Model::D) ? "USB" : ""};
        break;
    }
    for (int i = 0; i < 2; ++i) {
        choices.labelShown[static_cast<size_t>(i)] = !choices.caption[static_cast<size_t>(i)].empty();
        choices.shapeShown[static_cast<size_t>(i)] = choices.labelShown[static_cast<size_t>(i)];
    }
    const bool noChoiceModel = model == Model::E || model == Model::Unlisted;
    if (f.family == 0) {
        // The first shape always stands; the USB row of an E model keeps its second one too.
        choices.shapeShown[0] = true;
        if (SourceClassOf(f, channel) == SourceClass::Usb && noChoiceModel)
            choices.shapeShown[1] = true;
    } else {
        choices.shapeShown[0] = !(SourceClassOf(f, channel) == SourceClass::Network && noChoiceModel);
    }
    return choices;
}

std::optional<std::string> StripSourceCaptionOf(const InputParFamily& f, int channel, bool bitSet, int modelCode)
{
    switch (SourceClassOf(f, channel)) {
    case SourceClass::Mic: return bitSet ? "MIC" : "LINE";
    case SourceClass::Line: return "LINE";
    case SourceClass::Network: break;
    case SourceClass::Usb:
        if (f.family == 1)
            return channel % 2 == 0 ? "USB L" : "USB R";
        if (bitSet)
            return channel % 2 == 0 ? "USB L" : "USB R";
        if (modelCode == 2)
            return "USB";
        break;
    }
    // The network captions (and the 16-channel USB captions with the bit clear) by the codes
    // each family lists: 0 / 16 analogue, 1 / 17 DANTE.
    const int base = f.family == 1 ? 16 : 0;
    if (modelCode == base)
        return "LINE";
    if (modelCode == base + 1)
        return "DANTE";
    return std::nullopt;
}

} // namespace qz::channel
