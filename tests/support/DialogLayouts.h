#pragma once

namespace engine {
class LayoutBuilder;
}  // namespace engine

namespace testing_support {

// The widgets of the small dialogs of the map: the rating prompt, the quit confirmation, the about dialog,
// the settings with their two sound rows, the redeem-code dialog and the real-name reward and tip. Nothing
// for another layout.
void addDialogWidgets(engine::LayoutBuilder& layout);

}  // namespace testing_support
