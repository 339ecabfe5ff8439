#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioEngine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextAtlas.h"

namespace testing_support {

constexpr float kFrameSlack = 2.5f / 60.0f;  // a chained step may land a frame or two later

// A probe of what a player would see, and the seconds after the reveal began when it first held.
using Probe = std::pair<std::string, std::function<bool()>>;
using Moments = std::map<std::string, float>;

// What every result screen's suite looks at, over the fixture it builds on (a level or a calendar of
// events): the nodes below the opened root, the sounds played, and the reveal watched frame by frame.
template <class Base>
class SettlementFixture : public Base {
protected:
    // Below the view's root: the level has stars of its own.
    engine::Node* node(const std::string& name) const { return this->findNode(name, m_root); }
    template <typename T>
    T* widget(const std::string& name) const {
        return this->template find<T>(name, m_root);
    }
    std::string shown(const std::string& label) const {
        auto* atlas = widget<engine::TextAtlas>(label);
        return atlas ? atlas->getString() : "<none>";
    }
    static int plays(const std::string& sound) {
        const auto& calls = engine::AudioEngine::calls();
        return static_cast<int>(
            std::count_if(calls.begin(), calls.end(), [&sound](const engine::AudioEngine::Call& c) {
                return c.operation == "play" && c.file.find(sound) != std::string::npos;
            }));
    }
    static bool hasParticle(engine::Node* node, const std::string& file) {
        for (engine::Node* child : node->getChildren()) {
            auto* particle = dynamic_cast<engine::ParticleSystem*>(child);
            if (particle && particle->getFile().find(file) != std::string::npos) return true;
        }
        return false;
    }
    // A missed star's crack mark on it.
    static bool hasMark(engine::Node* star) {
        for (engine::Node* child : star->getChildren())
            if (dynamic_cast<engine::Sprite*>(child)) return true;
        return false;
    }
    // What a lost level shows as it opens: the failure voice alone, the grey bar with its three grey stars
    // in place, and the no-star prize icon.
    void expectFailureLook() const {
        EXPECT_EQ(plays("voice/Fail_Page"), 1);
        EXPECT_EQ(plays("voice/upwin"), 0);
        EXPECT_EQ(widget<engine::ImageView>("ColourBar_Image")->getPictureName(),
                  "AllRes/Picture/Common/S189.png");
        for (const char* star : {"Star_Image1", "Star_Image2", "Star_Image3"}) {
            SCOPED_TRACE(star);
            EXPECT_TRUE(node(star)->isVisible());
            EXPECT_EQ(widget<engine::ImageView>(star)->getPictureName(), "AllRes/Picture/Common/S190.png");
        }
        EXPECT_EQ(widget<engine::ImageView>("PrizeIcon_Image3")->getPictureName(),
                  "AllRes/Picture/Common/S46.png");
    }
    // The reveal watched for seconds, frame by frame, from the frame it began.
    Moments watch(const std::vector<Probe>& probes, float seconds) {
        Moments first;
        const int frames = this->framesFor(seconds);
        for (int frame = 0; frame <= frames; ++frame) {
            for (const auto& [name, holds] : probes)
                if (!first.count(name) && holds()) first[name] = static_cast<float>(frame) / 60.0f;
            if (frame < frames) this->step();
        }
        return first;
    }
    static void expectMoments(const Moments& seen,
                              const std::vector<std::pair<std::string, float>>& expected) {
        for (const auto& [name, at] : expected) {
            SCOPED_TRACE(name);
            auto it = seen.find(name);
            ASSERT_NE(it, seen.end()) << "never seen";
            EXPECT_NEAR(it->second, at, kFrameSlack);
        }
    }

    engine::Node* m_root = nullptr;
};

}  // namespace testing_support
