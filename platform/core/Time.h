#pragma once
// The run's clocks. The engine sets them at the start of each frame (see World.h for the frame order);
// components read them and set timeScale directly. During FixedUpdate and the physics step,
// deltaTime reads fixedDeltaTime.
namespace engine {

// The global time scale. Components set it directly (Time::timeScale = 0.4f); a change of value
// emits one transcript line, at once, naming the callback that made it.
class TimeScale {
public:
    constexpr TimeScale(float value) : value_(value) {}
    operator float() const { return value_; }
    TimeScale& operator=(float value);
    void Reset(float value) { value_ = value; }  // a new run: no transcript line

private:
    float value_;
};

struct Time {
    static inline float deltaTime = 0;           // game seconds of this frame (dt x timeScale)
    static inline float unscaledDeltaTime = 0;   // real seconds of this frame
    static inline float fixedDeltaTime = 0.02f;  // game seconds of one physics step
    static inline float time = 0;                // game seconds since the run started
    static inline float fixedTime = 0;           // game seconds at the current physics step
    static inline float unscaledTime = 0;        // real seconds since the run started
    static inline float realtimeSinceStartup = 0;
    static inline TimeScale timeScale{1};
    static inline int frameCount = 0;
    // Due times (scheduled operations, timed destroys, timed waits; kept on World's double clocks)
    // are reached this much early, allowing for the rounding of float delays and frame times.
    static constexpr double dueTolerance = 1e-5;
};

}  // namespace engine
