/*
 * Checks how fed touch events become the list of touches seen in each frame, and how a touch can
 * stand in for the mouse. Events wait in the feed until a frame applies them, so each step feeds,
 * runs Frames and then reads. A touch begins, moves or rests, and is listed for one last frame
 * when it ends. Its index can change as others end; the finger id stays the same.
 */
#include "InputFixture.h"

namespace inputtest {
namespace {

using TP = TouchPhase;

// The index is the place in the list and the finger is the id given by the feed. GetTouch throws
// for an index outside the list, so callers check the count first where it may have changed.
void ExpectTouch(int index, int finger, TP phase, Vector2 position, Vector2 delta) {
    SCOPED_TRACE("touch " + std::to_string(index));
    const Touch t = Input::GetTouch(index);
    EXPECT_EQ(t.fingerId, finger);
    EXPECT_EQ(t.phase, phase);
    EXPECT_EQ(t.position, position);
    EXPECT_EQ(t.deltaPosition, delta);
}

TEST_F(InputTest, TouchGoesThroughItsPhasesOverFrames) {
    InputFeed::Touch(TP::Began, 7, 100, 200);
    EXPECT_EQ(Input::touchCount(), 0) << "seen only from the next frame";
    Frames();
    ASSERT_EQ(Input::touchCount(), 1);
    ExpectTouch(0, 7, TP::Began, {100, 200}, {0, 0});

    Frames();  // no event: the finger rests
    ExpectTouch(0, 7, TP::Stationary, {100, 200}, {0, 0});

    InputFeed::Touch(TP::Moved, 7, 110, 190);
    InputFeed::Touch(TP::Moved, 7, 130, 180);  // moves in one frame add up
    Frames();
    // The delta runs from the position of the last frame, not from the last event: (130, 180) -
    // (100, 200) = (30, -20).
    ExpectTouch(0, 7, TP::Moved, {130, 180}, {30, -20});

    Frames();
    ExpectTouch(0, 7, TP::Stationary, {130, 180}, {0, 0});

    InputFeed::Touch(TP::Ended, 7, 135, 180);
    Frames();
    // The end event carries a position too, and its last movement of 5 still counts.
    ExpectTouch(0, 7, TP::Ended, {135, 180}, {5, 0});

    Frames();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, LaterTouchesMoveDownWhenAnEarlierOneEnds) {
    InputFeed::Touch(TP::Began, 1, 10, 10);
    InputFeed::Touch(TP::Began, 2, 20, 20);
    Frames();
    ASSERT_EQ(Input::touchCount(), 2);
    InputFeed::Touch(TP::Ended, 1, 10, 10);
    InputFeed::Touch(TP::Moved, 2, 25, 20);
    Frames();
    ASSERT_EQ(Input::touchCount(), 2) << "an ended touch is still listed in its last frame";
    ExpectTouch(0, 1, TP::Ended, {10, 10}, {0, 0});
    ExpectTouch(1, 2, TP::Moved, {25, 20}, {5, 0});
    Frames();
    ASSERT_EQ(Input::touchCount(), 1);
    // Finger 2 has moved from index 1 to 0, so a touch has to be followed by its finger id.
    ExpectTouch(0, 2, TP::Stationary, {25, 20}, {0, 0});
}

TEST_F(InputTest, EventsAfterABeganOrAnEndWaitForTheNextFrame) {
    // A tap queued between two frames still shows Began, then Ended; the same finger put down again
    // at once starts a new touch after that.
    InputFeed::Touch(TP::Began, 0, 50, 50);
    // Began has a frame to itself, so this move waits for the next one. There it merges with the
    // end into a single Ended touch with a delta of 10.
    InputFeed::Touch(TP::Moved, 0, 60, 50);
    InputFeed::Touch(TP::Ended, 0, 60, 50);
    InputFeed::Touch(TP::Began, 0, 1, 1);
    InputFeed::Touch(TP::Began, 3, 5, 5);  // another finger is not held back
    Frames();
    ASSERT_EQ(Input::touchCount(), 2);
    ExpectTouch(0, 0, TP::Began, {50, 50}, {0, 0});
    ExpectTouch(1, 3, TP::Began, {5, 5}, {0, 0});
    Frames();
    ExpectTouch(0, 0, TP::Ended, {60, 50}, {10, 0});
    ExpectTouch(1, 3, TP::Stationary, {5, 5}, {0, 0});
    Frames();
    ASSERT_EQ(Input::touchCount(), 2);
    // Finger 0 began again as a new touch and joined the end of the list, so finger 3 now comes
    // first.
    ExpectTouch(0, 3, TP::Stationary, {5, 5}, {0, 0});
    ExpectTouch(1, 0, TP::Began, {1, 1}, {0, 0});
}

TEST_F(InputTest, LenientFeedOfUnknownFingers) {
    // Ending a finger that is not down leaves no touch behind, so only finger 4 is listed.
    InputFeed::Touch(TP::Ended, 9, 1, 1);  // nothing to end
    InputFeed::Touch(TP::Moved, 4, 30, 40);  // a move of an unknown finger begins a touch
    Frames();
    ASSERT_EQ(Input::touchCount(), 1);
    ExpectTouch(0, 4, TP::Began, {30, 40}, {0, 0});
    InputFeed::Touch(TP::Canceled, 4, 30, 40);
    Frames();
    ExpectTouch(0, 4, TP::Canceled, {30, 40}, {0, 0});
    Frames();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, GetTouchOutOfRangeThrows) {
    // No touch is down, so even index 0 is outside the list.
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
    EXPECT_THROW(Input::GetTouch(-1), std::out_of_range);
}

TEST_F(InputTest, TouchesDriveTheMouseWhenSimulated) {
    ASSERT_TRUE(Input::simulateMouseWithTouches()) << "on by default";
    InputFeed::Touch(TP::Began, 0, 40, 60);
    Frames();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(40, 60, 0));
    InputFeed::Touch(TP::Moved, 0, 50, 60);
    Frames();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    // The mouse axis is a tenth of the finger's movement of 10 pixels.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 1.f);
    InputFeed::Touch(TP::Ended, 0, 50, 60);
    Frames();
    // The release shows in the same frame as the end of the touch and is gone one frame later.
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    Frames();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));

    // With simulation off the touch at (70, 80) presses no button, and the mouse stays where its
    // own event put it.
    Input::SetSimulateMouseWithTouches(false);
    InputFeed::MousePosition(5, 5);
    InputFeed::Touch(TP::Began, 1, 70, 80);
    Frames();
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(5, 5, 0));
}

}  // namespace
}  // namespace inputtest
