/*
 * Turns short declarations into the rows the refresh engine runs, and holds the view tests and
 * repaint sequences that row actions share. Each RowBuilder call resolves its field names through
 * RecordField and appends one row, so the order of the calls becomes the table order. Replay packs
 * values the way a received message carries them, which lets a refresh go through the same leaves
 * as a received command.
 */
#include "sync/RefreshRowKit.h"

#include "link/ScopedFlag.h"
#include "state/DeviceImage.h"
#include "sync/RefreshHost.h"
#include "sync/SyncTexts.h"

namespace qz::sync {

// Views are numbered 0 for the inputs, then the auxes, then the effects, so firstEffectView is aux
// + 1: 6 + 1 = 7 and 4 + 1 = 5. Any family other than 1 gets the second set.
FamilyCounts CountsOf(int family)
{
    if (family == 1)
        return {30, 6, 8, 15, 16, 4, 7};
    return {16, 4, 4, 8, 8, 2, 5};
}

bool EditorShown(RefreshCall& c)
{
    return c.host.Image().InputParShown[static_cast<std::size_t>(c.slot)];
}

bool EditorShowsChannel(RefreshCall& c, int ch)
{
    return EditorShown(c) && c.host.SelectedInput(c.slot) == ch;
}

bool AuxShown(RefreshCall& c, int aux)
{
    return c.host.AuxShown(c.slot) && c.host.SelectedAux(c.slot) == aux;
}

// At most eight values fit, in [4] to [11]; a ninth would be overwritten by F7 and a tenth would
// run past the array. Replay({0, 5, 1}) gives [4]=0, [5]=5, [6]=1 and zeros up to [11].
RefreshPayload Replay(std::initializer_list<int> fromTarget)
{
    RefreshPayload payload{};
    std::size_t k = 4;
    for (int a : fromTarget)
        payload[k++] = static_cast<uint8_t>(a);
    payload[12] = 0xF7;
    return payload;
}

void GeqBandSteps(RefreshCall& c, EqEditor editor, bool editorOpen, int band, int code)
{
    if (editorOpen) {
        {
            const ScopedFlag setting(c.host.ControlsBeingSet());
            // The slider runs opposite to the stored code: code 0 puts it at 48, code 48 at 0.
            c.host.GeqSlider(editor, band, 48 - code);
        }
        c.host.EqSendEnabled() = 0;
        c.host.LoadParametricFilter(editor, band);
        c.host.Grafica_filtro_Geq(editor, band);
        return;
    }
    const OutputPage page = editor == EqEditor::Main ? OutputPage::Master : OutputPage::Aux;
    c.host.CalcFDT_filtro_Geq_External(page, band);
    c.host.OutputGraficaFiltro(page, 0);
}

void OutputFilterSteps(RefreshCall& c, OutputPage page, int filter, int hi, int lo, int type)
{
    const std::string frequency = FrequencyText(hi, lo);
    {
        const ScopedFlag setting(c.host.ControlsBeingSet());
        c.host.OutputHpLpControls(page, filter, frequency, type);
    }
    c.host.LoadHPLPExternal(page, filter);
    const bool master = page == OutputPage::Master;
    // The page is done by now; its editor is a separate window and is touched only while open.
    if (!(master ? c.host.EditOutWindowOpen() : c.host.EditAuxGraphWindowOpen()))
        return;
    const EqEditor editor = master ? EqEditor::Main : EqEditor::Aux;
    {
        const ScopedFlag setting(c.host.ControlsBeingSet());
        c.host.EqEditorHpLpControls(editor, filter, frequency, type);
    }
    c.host.EqEditorLoadHPLP(editor, filter);
    c.host.EqEditorGrafBp(editor, filter);
}

std::vector<const FieldInfo*> RowBuilder::Fields(std::initializer_list<std::string_view> names) const
{
    std::vector<const FieldInfo*> fields;
    for (std::string_view name : names)
        fields.push_back(&RecordField(family_, name));
    return fields;
}

void RowBuilder::Bytes(std::initializer_list<std::string_view> names, RowAction action)
{
    rows.push_back({Form::Bytes, Fields(names), true, action});
}

void RowBuilder::Mask(std::string_view name, bool copy, int bits, RowAction action)
{
    RefreshRow row{Form::Mask, Fields({name}), copy, action};
    row.count = bits;
    rows.push_back(std::move(row));
}

void RowBuilder::WholeMask(std::string_view name, RowAction action)
{
    RefreshRow row{Form::Mask, Fields({name}), true, action};
    row.whole = true;
    rows.push_back(std::move(row));
}

void RowBuilder::ByteMasks(std::string_view name, bool copy, int bits, RowAction action)
{
    RefreshRow row{Form::Mask, Fields({name}), copy, action};
    row.count = bits;
    row.byteMasks = true;
    rows.push_back(std::move(row));
}

void RowBuilder::Element(std::initializer_list<std::string_view> names, bool copy, int count, RowAction action, int inner)
{
    RefreshRow row{Form::Element, Fields(names), copy, action};
    row.count = count;
    row.inner = inner;
    rows.push_back(std::move(row));
}

void RowBuilder::Group(std::initializer_list<std::string_view> names, bool copy, RowAction action)
{
    rows.push_back({Form::Group, Fields(names), copy, action});
}

// Copy is off, so the action must do its own comparing and see to the storing.
void RowBuilder::Custom(std::initializer_list<std::string_view> names, RowAction action)
{
    rows.push_back({Form::Custom, Fields(names), false, action});
}

}  // namespace qz::sync
