#pragma once

namespace testing_support {

// The upgrade screen's layouts with every widget its code looks up, registered with the layout loader
// (replacing the catalogue's empty "GameShopMenu/GameShopMenu.csb"):
// - "GameShopMenu/GameShopMenu.csb", 1664 x 768, so that its points are the design area's once the view is
//   open: the screen panel "GameShopMenu" (title, Main at (200, 80), Next at (1450, 80), the frame pictures,
//   "Left_Panel" with the tabs "ShopMenuItem1" to 4 stacked from (180, 560) down by 120, "Right_Panel"
//   from (400, 100)) and "NavigationNode" (trophy button at (300, 720), the experience node, gold and
//   diamond "Add_Button"s at (900, 720) and (1300, 720), their digit labels).
// - "ShopMenu/ChapterMenu/ChapterList.csb": "Chapter_ListView", 1000 x 400 at (50, 60) of the right panel.
// - "ShopMenu/ChapterMenu/ChapterGroup.csb": "Group_Panel", 1000 x 150, five "Item_Button%d" 150 x 150 with
//   their marks, star frame, stars and digits.
// - "GameShopMenu/GameMaterialMenu.csb": "Material_ListView" (300 x 480 at (10, 20) of the right panel) and
//   the panel's widgets under "Bg_Image", with the rows "Attribute1" to 3 and "Attributepercent1" to 3 (nine
//   blocks each).
// - "ShopMenu/MaterialMenu/MaterialItem.csb": the list's "Item_Button", 223 x 90, with its marks and the four
//   level frames and dots.
void registerGameShopMenuLayouts();

}  // namespace testing_support
