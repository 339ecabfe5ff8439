#pragma once

#include <string>

#include "ui/BaseView.h"
#include "ui/ViewArgs.h"

namespace engine {
class ImageView;
class ListView;
}  // namespace engine

// The sushi restaurant's recipe book: [shop id]. One item of the layout's list per dish, each with the
// dish's picture and name and the ingredients it is made of, every ingredient at the picture of its raw
// material's owned level, or the placeholder while that material is not owned. Read-only: it saves and
// buys nothing. It moves the first tutorial on twice: its opening during "Gt4_1_10" completes "Gt4_1_11",
// its close button during "Gt4_1_12_1" completes "Gt4_1_13" before the book closes; the back key closes it
// without either. Its closing posts "Event_ChangeFinishRecipesState" and nothing else.
class Recipes : public BaseView {
public:
    static constexpr const char* kLayout = "Recipes/RecipesView.csb";
    static constexpr const char* kPlaceholder = "AllRes/Picture/Common/ssf187.png";
    static constexpr int kMostIngredients = 5;

    struct Dish {
        int foodId;
        const char* picture;
    };
    // Item k of the list shows dish k.
    static constexpr Dish kDishes[] = {
        {4380, "AllRes/Picture/Gameshop/4/ssf34.png"}, {4381, "AllRes/Picture/Gameshop/4/ssf37.png"},
        {4382, "AllRes/Picture/Gameshop/4/ssf35.png"}, {4383, "AllRes/Picture/Gameshop/4/ssf33.png"},
        {4384, "AllRes/Picture/Gameshop/4/ssf38.png"}, {4385, "AllRes/Picture/Gameshop/4/ssf30.png"},
        {4386, "AllRes/Picture/Gameshop/4/ssf31.png"}, {4387, "AllRes/Picture/Gameshop/4/ssf36.png"},
        {4388, "AllRes/Picture/Gameshop/4/ssf32.png"},
    };

    static engine::Node* createWithVec(ViewArgs values);
    bool initwithWithVec(engine::Node* root, const ViewArgs& values);
    std::string getDescription() const override { return "Recipes"; }

    void registerEventDispatcher() override {}
    void ShowCallback() override {}
    void CloseCallBack() override;

    // Fills the items, then takes the opening step of the tutorial.
    void setUpUIWithData();
    void setupwithGuide();
    void closeBtnGuide();

    int getShopId() const { return m_nshopid; }

private:
    void setUpDish(engine::Node* item, const Dish& dish);
    void setUpIngredient(engine::ImageView* image, int ingredientId);

    int m_nshopid = 0;
    engine::Node* m_prootnode = nullptr;
    engine::ListView* m_precipeslistview = nullptr;
};
