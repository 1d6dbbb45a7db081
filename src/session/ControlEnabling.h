#pragma once

class QWidget;

namespace zentro::session {

// Enables or disables the input controls inside a container, its nested containers
// first, in child order:
// - line edits (plain or data-bound) stay enabled and become read-only when disabling,
//   so their text can still be selected and copied;
// - other text edits, buttons of every kind (push, speed, radio, check), combo boxes,
//   date and number spin boxes and grids (item views) are enabled or disabled;
// - anything else (labels, panels, group boxes) is left as it is, and only searched
//   for controls inside it.
// Compound controls are handled as a whole: their inner parts (a spin box's edit, a
// grid's scroll bars) are never touched. Separate windows owned by the container are
// not part of it.
void HabilitaControles(QWidget* container, bool enable);

}  // namespace zentro::session
