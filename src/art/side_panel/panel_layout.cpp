/*
 * Reads a panel colour as column 0 of the row numbered by `which`.
 */
#include "art/side_panel/panel_layout.h"

#include "art/side_panel/side_panel_data.h"

namespace zel::art::side_panel {

Colour panelColour(PanelColour which) { return data::panel_colours.colour(static_cast<int>(which), 0); }

} // namespace zel::art::side_panel
