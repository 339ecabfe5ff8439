#pragma once

namespace engine {
class LayoutBuilder;
}  // namespace engine

namespace testing_support {

// The widgets of the Thanksgiving and corn screens with code of their own: the two start prompts (title,
// text, close, back and "Start_Button" at (300, 100) holding its face and badge with the count), the pack
// offer (title picture, three packs in a row, each with its amounts, bonus picture and buy button) and the
// two pause menus (title, close, both sound rows, main, resume and the two game buttons, each holding its
// face and badge with the count), the Christmas start prompt (no back button), pack offer (four packs),
// pause menu (one game button) and both result screens, and the two Thanksgiving result screens (the
// level's with its star bar, number lines, button row, tip and "tip" animation; the corn game's with its
// title, two number lines and button row). Nothing for another layout.
void addEventViewWidgets(engine::LayoutBuilder& layout);

}  // namespace testing_support
