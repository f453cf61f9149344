/*
 * Drives an agent by destination over frames of 1/60 s and checks its position, velocity and
 * remaining distance against speed times time. One test follows an unhindered walk to its end, the
 * other interrupts it by stopping, disabling and a stopping distance.
 */
#include "PhysicsTestSupport.h"

#include "platform/physics/NavMeshAgent.h"

namespace phystest {
namespace {

NavMeshAgent& Agent(const std::string& name, float speed) {
    GameObject& go = *GameObject::Create(name);
    NavMeshAgent& agent = *go.AddComponent<NavMeshAgent>();
    agent.speed = speed;
    return agent;
}

TEST_F(PhysicsTest, AnAgentWalksStraightToItsDestinationAndStopsThere) {
    NavMeshAgent& agent = Agent("Cat", 2);
    EXPECT_EQ(agent.remainingDistance(), 0);
    agent.SetDestination(Vector3(3, 0, 4));  // 5 away
    Frames(60);
    // 60 frames are 1 s, so speed 2 covers 2 of the 5 units along (0.6, 0, 0.8), which leaves 3.
    EXPECT_LT(Distance(agent.transform().position(), Vector3(1.2f, 0, 1.6f)), 1e-3f);
    EXPECT_LT(Distance(agent.velocity, Vector3(1.2f, 0, 1.6f)), 1e-3f);
    EXPECT_NEAR(agent.remainingDistance(), 3, 1e-3f);
    EXPECT_LT(Distance(agent.transform().forward(), Vector3(0.6f, 0, 0.8f)), 1e-3f);

    Frames(100);
    // 100 more frames could cover 3.33, but only 3 remain: the last move ends exactly on the
    // destination.
    EXPECT_EQ(agent.transform().position(), Vector3(3, 0, 4));
    EXPECT_EQ(agent.velocity, Vector3(0));
    EXPECT_EQ(agent.remainingDistance(), 0);
    EXPECT_TRUE(agent.hasPath());
}

TEST_F(PhysicsTest, AnAgentHoldsStillWhenStoppedDisabledOrCloseEnough) {
    NavMeshAgent& agent = Agent("Monster", 6);
    agent.SetDestination(Vector3(10, 0, 0));
    agent.Stop();
    Frames(30);
    EXPECT_EQ(agent.transform().position(), Vector3(0));
    EXPECT_EQ(agent.velocity, Vector3(0));
    // Stopping keeps the destination, so Resume needs no new one.
    EXPECT_EQ(agent.destination(), Vector3(10, 0, 0));

    agent.Resume();
    Frames(30);
    EXPECT_NEAR(agent.transform().position().x, 3, 1e-3f);
    agent.SetEnabled(false);
    Frames(30);
    EXPECT_NEAR(agent.transform().position().x, 3, 1e-3f);
    EXPECT_EQ(agent.velocity, Vector3(0));

    agent.SetEnabled(true);
    agent.stoppingDistance = 2;
    Frames(120);
    // 120 frames at speed 6 would reach past 10; the agent halts 2 short of it, at 8.
    EXPECT_NEAR(agent.transform().position().x, 8, 1e-3f);
    EXPECT_NEAR(agent.remainingDistance(), 2, 1e-3f);
    EXPECT_EQ(agent.velocity, Vector3(0));
}

}  // namespace
}  // namespace phystest
