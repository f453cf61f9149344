#include "AdsTestSupport.h"

#include "platform/ads/Attribution.h"
#include "platform/ads/InWorldAds.h"
#include "platform/core/GameObject.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/RenderingTypes.h"

namespace adstest {
namespace {

using Lines = std::vector<std::string>;

TEST_F(AdsTest, InWorldSdkFollowsItsCallsAndForgetsThemAtARunStart) {
    // The fixture registers the core and advert types but not the rendering types, which the
    // Camera below belongs to.
    RegisterRenderingTypes();
    Ref<Camera> camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
    InWorldAds::SetGdprConsent(true);
    InWorldAds::Init();
    InWorldAds::SetMainCamera(camera);
    Attribution::Start();
    EXPECT_TRUE(InWorldAds::initialized());
    EXPECT_TRUE(InWorldAds::gdprConsent());
    EXPECT_EQ(InWorldAds::mainCamera(), camera);
    EXPECT_EQ(Attribution::starts(), 1);

    InWorldAds::Terminate();
    EXPECT_FALSE(InWorldAds::initialized());
    // An empty camera counts as a change too, which makes two with the one set above, and is
    // traced as "none".
    InWorldAds::SetMainCamera({});
    EXPECT_EQ(InWorldAds::cameraChanges(), 2);
    EXPECT_EQ(ads, (Lines{"in-world ads GDPR consent true", "in-world ads initialised",
                          "in-world ads camera Main Camera", "attribution SDK started", "in-world ads terminated",
                          "in-world ads camera none"}));

    // Initialised again after Terminate, so that the false expected below comes from the run start
    // and not from the earlier call.
    InWorldAds::Init();
    World::Current().BeginRun();
    EXPECT_FALSE(InWorldAds::initialized());
    EXPECT_FALSE(InWorldAds::gdprConsent());
    EXPECT_EQ(InWorldAds::cameraChanges(), 0);
    EXPECT_EQ(Attribution::starts(), 0);
}

}  // namespace
}  // namespace adstest
