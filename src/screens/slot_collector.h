// Gathers the places of a screen's panels that the back key closes while the screen is
// put together: each feature's widgets (or what its Attach function returns) pass through
// Add as they are made, so a new panel is one line and cannot miss the popup controller.
//
//   SlotCollector places;
//   const client::SettingsWidgets settings = places.Add(client::BuildSettingsPanel(panels));
//   screen.Attach<client::PopupController>(client::PanelsByPlace(places.slots()), exit);
//
// Threads: UI thread only.
#pragma once

#include "client/foundation/panel_slots.h"

namespace screens {

class SlotCollector {
 public:
  // Keeps the places `feature` fills (its `slots()`, or its `slots` when it is an Attach
  // function's result) and hands the feature back.
  template <typename Feature>
  Feature Add(Feature feature) {
    if constexpr (requires { feature.slots(); }) {
      Append(feature.slots());
    } else {
      Append(feature.slots);
    }
    return feature;
  }

  const client::PanelSlots& slots() const { return slots_; }

 private:
  void Append(const client::PanelSlots& filled) {
    slots_.insert(slots_.end(), filled.begin(), filled.end());
  }

  client::PanelSlots slots_;
};

}  // namespace screens
