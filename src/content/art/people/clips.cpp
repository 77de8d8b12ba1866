/*
 * Builds the key-framed moves of the figures' skeleton and keeps each in the cache under its name.
 * Most begin with Stance, which sets arms and hips at rest, and then lay their own tracks over it.
 * The reaches share one arm movement, ReachWith, and time legs and back so that the body is in
 * place when the hand closes. The bend is split over BendReach, BentReach and StandUp, which meet
 * in one pose and so can follow each other without a jump. Only the reaches raise events.
 */
#include "content/art/people/clips.h"

#include "content/art/kit/cache.h"

namespace aisle::art::clips {
namespace {

using Keys = std::vector<AnimationClip::Key>;

// Two equal keys keep a bone still between them: Hold({3, 0, 0}, 1) is 3 at 0 s and 3 at 1 s. Pass
// the clip's own length, so that the track spans all of it.
Keys Hold(Vec3 value, float seconds) { return {{0, value}, {seconds, value}}; }

/// Arms a little away from the body, feet a little apart: how everyone stands when a clip says nothing else.
AnimationClip Stance(std::string name, float seconds, AnimationClip::Mode mode = AnimationClip::Mode::Once) {
  AnimationClip clip(std::move(name), seconds, mode);
  // The gestures that play once start and end their arm tracks on these same values, 5 or -5 at
  // the shoulders and -8 at the elbows. Change them here and those keys have to follow, or the
  // arms no longer come back to rest.
  clip.Turn("ShoulderL", Hold({0, 0, -5}, seconds))
      .Turn("ShoulderR", Hold({0, 0, 5}, seconds))
      .Turn("ElbowL", Hold({-8, 0, 0}, seconds))
      .Turn("ElbowR", Hold({-8, 0, 0}, seconds))
      .Turn("HipL", Hold({0, 0, -2}, seconds))
      .Turn("HipR", Hold({0, 0, 2}, seconds));
  return clip;
}

// Takes a function and not a finished clip, so that no keys need to be put together for a clip
// that is already there. The name is the cache key, so no two clips may share one.
template <class Make>
const AnimationClipPtr& Clip(std::string_view name, Make make) {
  return Cached(name, [&] { return MakeClip(make()); });
}

// The squat of a low reach: hips down and back, so that the feet stay where they stand.
constexpr Vec3 kSquatHips{0, -0.33f, -0.19f};
// Hip, knee and foot add up to nothing, -70 + 100 - 30 = 0, which keeps the sole level. Whoever
// changes one angle has to make up for it in another and fit kSquatHips again, or the feet leave
// their place.
constexpr Vec3 kSquatHip{-70, 0, 0};
constexpr Vec3 kSquatKnee{100, 0, 0};
constexpr Vec3 kSquatFoot{-30, 0, 0};
// The bend of a middle-low reach.
constexpr Vec3 kBendHips{0, -0.08f, -0.07f};
// Level soles again: -28 + 45 - 17 = 0. BendReach ends on these values, BentReach holds them and
// StandUp starts from them.
constexpr Vec3 kBendHip{-28, 0, 0};
constexpr Vec3 kBendKnee{45, 0, 0};
constexpr Vec3 kBendFoot{-17, 0, 0};
constexpr Vec3 kBendSpine{38, 0, 0};

// Holds the end pose of BendReach from the first moment to the last. The head's -25 is written out
// here, in BendReach and in StandUp, and must be the same in all three.
void Bent(AnimationClip& clip, float seconds) {
  clip.Move("Hips", Hold(kBendHips, seconds))
      .Turn("HipL", Hold(kBendHip, seconds))
      .Turn("HipR", Hold(kBendHip, seconds))
      .Turn("KneeL", Hold(kBendKnee, seconds))
      .Turn("KneeR", Hold(kBendKnee, seconds))
      .Turn("FootL", Hold(kBendFoot, seconds))
      .Turn("FootR", Hold(kBendFoot, seconds))
      .Turn("Spine", Hold(kBendSpine, seconds))
      .Turn("Head", Hold({-25, 0, 0}, seconds));
}

/// The right arm out to `reach`, back to the chest, and down to the bag, with the three moments on the way.
void ReachWith(AnimationClip& clip, Vec3 reach, float elbowAtReach, float t0, float length) {
  // With t0 = 0 and length = 1.5 the arm is out at 0.45 s, the hand closes at 0.675 s, reaches the
  // chest at 1.08 s and lets go at 1.2 s. The clip must last at least until t0 + length.
  const float out = t0 + 0.3f * length;
  const float grab = t0 + 0.45f * length;
  const float back = t0 + 0.72f * length;
  const float end = t0 + length;
  // elbowAtReach is a positive bend, negated here: 10 gives -10 with the arm out and -20 at the
  // grab.
  clip.Turn("ShoulderR",
            {{t0, {0, 0, 5}}, {out, reach}, {grab, reach + Vec3(4, 0, 0)}, {back, {-35, 20, 0}}, {end, {0, 0, 5}}})
      .Turn("ElbowR", {{t0, {-8, 0, 0}},
                       {out, {-elbowAtReach, 0, 0}},
                       {grab, {-elbowAtReach - 10, 0, 0}},
                       {back, {-85, 0, 0}},
                       {end, {-8, 0, 0}}})
      .Turn("HandR", {{t0, {}}, {out, {-15, 0, 0}}, {grab, {10, 0, 0}}, {end, {}}})
      .Raise(grab, "HoldItem")
      .Raise(back + 0.08f * length, "ReleaseItem");
}

}  // namespace

const AnimationClipPtr& Idle() {
  return Clip("idle", [] {
    const auto loop = AnimationClip::Mode::Loop;
    AnimationClip clip = Stance("Idle", 4, loop);
    // Each track ends on the value it began with, or the loop would jump every 4 s. Chest turns by
    // -1.5 while Spine turns by 1.5, so the two cancel out.
    clip.Turn("Spine", {{0, {}}, {2, {1.5f, 0, 0}}, {4, {}}})
        .Turn("Chest", {{0, {}}, {2, {-1.5f, 1, 0}}, {4, {}}})
        .Turn("Head", {{0, {}}, {1.4f, {2, 5, 0}}, {2.8f, {0, -3, 1}}, {4, {}}})
        .Turn("ShoulderL", {{0, {0, 0, -5}}, {2, {1, 0, -6.5f}}, {4, {0, 0, -5}}})
        .Turn("ShoulderR", {{0, {0, 0, 5}}, {2, {1, 0, 6.5f}}, {4, {0, 0, 5}}})
        .Move("Hips", {{0, {}}, {2, {0.006f, -0.004f, 0}}, {4, {}}});
    return clip;
  });
}

const AnimationClipPtr& Walk() {
  return Clip("walk", [] {
    AnimationClip clip = Stance("Walk", 1, AnimationClip::Mode::Loop);
    // Right and left do the same half a second apart: KneeL is at 58 at 0.7 s, KneeR at 0.2 s. A
    // change to one side needs the same change on the other, shifted by 0.5 s. Hips, chest and
    // head turn by 5, -8 and 3 at the start, which adds up to 0 and keeps the face straight ahead;
    // Spine's 3 and the head's -3 do the same for the lean.
    clip.Turn("HipL", {{0, {-24, 0, -1}}, {0.5f, {20, 0, -1}}, {1, {-24, 0, -1}}})
        .Turn("HipR", {{0, {20, 0, 1}}, {0.5f, {-24, 0, 1}}, {1, {20, 0, 1}}})
        .Turn("KneeL", {{0, {6, 0, 0}},
                        {0.25f, {10, 0, 0}},
                        {0.5f, {14, 0, 0}},
                        {0.7f, {58, 0, 0}},
                        {0.88f, {22, 0, 0}},
                        {1, {6, 0, 0}}})
        .Turn("KneeR", {{0, {14, 0, 0}},
                        {0.2f, {58, 0, 0}},
                        {0.38f, {22, 0, 0}},
                        {0.5f, {6, 0, 0}},
                        {0.75f, {10, 0, 0}},
                        {1, {14, 0, 0}}})
        .Turn("FootL", {{0, {-12, 0, 0}}, {0.15f, {0, 0, 0}}, {0.5f, {18, 0, 0}}, {0.7f, {5, 0, 0}}, {1, {-12, 0, 0}}})
        .Turn("FootR", {{0, {18, 0, 0}}, {0.2f, {5, 0, 0}}, {0.5f, {-12, 0, 0}}, {0.65f, {0, 0, 0}}, {1, {18, 0, 0}}})
        .Turn("ShoulderL", {{0, {18, 0, -6}}, {0.5f, {-18, 0, -6}}, {1, {18, 0, -6}}})
        .Turn("ShoulderR", {{0, {-18, 0, 6}}, {0.5f, {18, 0, 6}}, {1, {-18, 0, 6}}})
        .Turn("ElbowL", {{0, {-8, 0, 0}}, {0.5f, {-26, 0, 0}}, {1, {-8, 0, 0}}})
        .Turn("ElbowR", {{0, {-26, 0, 0}}, {0.5f, {-8, 0, 0}}, {1, {-26, 0, 0}}})
        .Move("Hips", {{0, {}}, {0.25f, {0, 0.022f, 0}}, {0.5f, {}}, {0.75f, {0, 0.022f, 0}}, {1, {}}})
        .Turn("Hips", {{0, {0, 5, 0}}, {0.5f, {0, -5, 0}}, {1, {0, 5, 0}}})
        .Turn("Spine", Hold({3, 0, 0}, 1))
        .Turn("Chest", {{0, {0, -8, 0}}, {0.5f, {0, 8, 0}}, {1, {0, -8, 0}}})
        .Turn("Head", {{0, {-3, 3, 0}}, {0.5f, {-3, -3, 0}}, {1, {-3, 3, 0}}});
    return clip;
  });
}

const AnimationClipPtr& LookAround() {
  return Clip("look around", [] {
    AnimationClip clip = Stance("LookAround", 2.6f);
    // Head and chest share their key times, and the chest goes a little over a quarter as far: -12
    // to the head's -42.
    clip.Turn(
            "Head",
            {{0, {}}, {0.6f, {-10, -42, 0}}, {1.2f, {-8, -40, 0}}, {1.9f, {4, 36, 0}}, {2.3f, {4, 34, 0}}, {2.6f, {}}})
        .Turn("Chest",
              {{0, {}}, {0.6f, {0, -12, 0}}, {1.2f, {0, -12, 0}}, {1.9f, {0, 10, 0}}, {2.3f, {0, 10, 0}}, {2.6f, {}}})
        .Turn("ShoulderR", {{0, {0, 0, 5}}, {0.8f, {-20, 0, 8}}, {1.8f, {-20, 0, 8}}, {2.6f, {0, 0, 5}}})
        .Turn("ElbowR", {{0, {-8, 0, 0}}, {0.8f, {-110, 0, 0}}, {1.8f, {-110, 0, 0}}, {2.6f, {-8, 0, 0}}});
    return clip;
  });
}

const AnimationClipPtr& Refuse() {
  return Clip("refuse", [] {
    AnimationClip clip = Stance("Refuse", 1.8f);
    // The shake dies down, -18, 16, -14, 10, and is over at 1.5 s. The arms are mirrored by the
    // sign of z alone.
    clip.Turn("Head",
              {{0, {}}, {0.3f, {0, -18, 0}}, {0.6f, {0, 16, 0}}, {0.9f, {0, -14, 0}}, {1.2f, {0, 10, 0}}, {1.5f, {}}})
        .Turn("Spine", {{0, {}}, {0.4f, {-5, 0, 0}}, {1.3f, {-5, 0, 0}}, {1.8f, {}}})
        .Turn("ShoulderR", {{0, {0, 0, 5}}, {0.4f, {-30, 0, 22}}, {1.3f, {-30, 0, 22}}, {1.8f, {0, 0, 5}}})
        .Turn("ElbowR", {{0, {-8, 0, 0}}, {0.4f, {-75, 0, 0}}, {1.3f, {-75, 0, 0}}, {1.8f, {-8, 0, 0}}})
        .Turn("ShoulderL", {{0, {0, 0, -5}}, {0.4f, {-30, 0, -22}}, {1.3f, {-30, 0, -22}}, {1.8f, {0, 0, -5}}})
        .Turn("ElbowL", {{0, {-8, 0, 0}}, {0.4f, {-75, 0, 0}}, {1.3f, {-75, 0, 0}}, {1.8f, {-8, 0, 0}}});
    return clip;
  });
}

const AnimationClipPtr& ReachHigh() {
  return Clip("reach high", [] {
    AnimationClip clip = Stance("ReachHigh", 1.6f);
    ReachWith(clip, {-150, 0, 0}, 10, 0, 1.5f);
    // Hips and feet stay raised from 0.5 to 0.8 s, around the grab at 0.675 s. Both tracks need
    // the same times, since the lift of the hips belongs to the turn of the feet.
    clip.Turn("Head", {{0, {}}, {0.5f, {-22, 0, 0}}, {1.1f, {0, 0, 0}}, {1.6f, {}}})
        .Turn("Spine", {{0, {}}, {0.5f, {-4, 0, 0}}, {1.1f, {}}, {1.6f, {}}})
        .Move("Hips", {{0, {}}, {0.5f, {0, 0.03f, 0}}, {0.8f, {0, 0.03f, 0}}, {1.1f, {}}, {1.6f, {}}})
        .Turn("FootL", {{0, {}}, {0.5f, {20, 0, 0}}, {0.8f, {20, 0, 0}}, {1.1f, {}}, {1.6f, {}}})
        .Turn("FootR", {{0, {}}, {0.5f, {20, 0, 0}}, {0.8f, {20, 0, 0}}, {1.1f, {}}, {1.6f, {}}})
        .Raise(1.6f, "AnimationFinished");
    return clip;
  });
}

const AnimationClipPtr& ReachMiddle() {
  return Clip("reach middle", [] {
    AnimationClip clip = Stance("ReachMiddle", 1.6f);
    ReachWith(clip, {-82, 0, 0}, 12, 0, 1.5f);
    // The lean is complete at 0.45 s, just as the arm is out, and lasts past the grab at 0.675 s.
    clip.Turn("Spine", {{0, {}}, {0.45f, {9, 0, 0}}, {0.75f, {9, 0, 0}}, {1.1f, {}}, {1.6f, {}}})
        .Turn("Head", {{0, {}}, {0.45f, {10, 0, 0}}, {1.1f, {}}, {1.6f, {}}})
        .Raise(1.6f, "AnimationFinished");
    return clip;
  });
}

const AnimationClipPtr& ReachLow() {
  return Clip("reach low", [] {
    AnimationClip clip = Stance("ReachLow", 2.2f);
    // Down by 0.6 s, held until 1.4 s, up at 2 s. The track of the hips below repeats these times
    // by hand; were they to differ, the feet would slide.
    const auto squat = [&clip](std::string node, Vec3 pose) {
      clip.Turn(std::move(node), {{0, {}}, {0.6f, pose}, {1.4f, pose}, {2.0f, {}}, {2.2f, {}}});
    };
    squat("HipL", kSquatHip);
    squat("HipR", kSquatHip);
    squat("KneeL", kSquatKnee);
    squat("KneeR", kSquatKnee);
    squat("FootL", kSquatFoot);
    squat("FootR", kSquatFoot);
    squat("Spine", {30, 0, 0});
    squat("Head", {-20, 0, 0});
    clip.Move("Hips", {{0, {}}, {0.6f, kSquatHips}, {1.4f, kSquatHips}, {2.0f, {}}, {2.2f, {}}});
    // Begun at 0.3 s, the arm closes its hand at 0.975 s, well within the squat, and lets go at
    // 1.5 s, when the body is already rising.
    ReachWith(clip, {-60, 0, 0}, 10, 0.3f, 1.5f);
    clip.Raise(2.2f, "AnimationFinished");
    return clip;
  });
}

const AnimationClipPtr& BendReach() {
  return Clip("bend reach", [] {
    AnimationClip clip = Stance("BendReach", 1.9f);
    const auto bend = [&clip](std::string node, Vec3 pose) {
      // No key leads back up: the last one, at the clip's end, still has the full pose for
      // BentReach or StandUp to take over.
      clip.Turn(std::move(node), {{0, {}}, {0.5f, pose}, {1.9f, pose}});
    };
    bend("HipL", kBendHip);
    bend("HipR", kBendHip);
    bend("KneeL", kBendKnee);
    bend("KneeR", kBendKnee);
    bend("FootL", kBendFoot);
    bend("FootR", kBendFoot);
    bend("Spine", kBendSpine);
    bend("Head", {-25, 0, 0});
    clip.Move("Hips", {{0, {}}, {0.5f, kBendHips}, {1.9f, kBendHips}});
    ReachWith(clip, {-55, 0, 0}, 8, 0.3f, 1.5f);
    clip.Raise(1.9f, "AnimationFinished");
    return clip;
  });
}

const AnimationClipPtr& BentReach() {
  return Clip("bent reach", [] {
    AnimationClip clip = Stance("BentReach", 1.5f);
    Bent(clip, 1.5f);
    // The body is already down, so the arm starts at once and its move fills the whole clip.
    ReachWith(clip, {-55, 0, 0}, 8, 0, 1.5f);
    clip.Raise(1.5f, "AnimationFinished");
    return clip;
  });
}

const AnimationClipPtr& StandUp() {
  return Clip("stand up", [] {
    AnimationClip clip = Stance("StandUp", 0.6f);
    // The bend backwards, from the full pose to none. No event marks the end of this clip, so
    // nothing may wait for "AnimationFinished" here.
    const auto rise = [&clip](std::string node, Vec3 pose) { clip.Turn(std::move(node), {{0, pose}, {0.6f, {}}}); };
    rise("HipL", kBendHip);
    rise("HipR", kBendHip);
    rise("KneeL", kBendKnee);
    rise("KneeR", kBendKnee);
    rise("FootL", kBendFoot);
    rise("FootR", kBendFoot);
    rise("Spine", kBendSpine);
    rise("Head", {-25, 0, 0});
    clip.Move("Hips", {{0, kBendHips}, {0.6f, {}}});
    return clip;
  });
}

const AnimationClipPtr& Scan() {
  return Clip("scan", [] {
    AnimationClip clip = Stance("Scan", 0.9f);
    clip.Turn("ShoulderR", {{0, {0, 0, 5}}, {0.3f, {-60, -25, 0}}, {0.6f, {-55, 15, 0}}, {0.9f, {0, 0, 5}}})
        .Turn("ElbowR", {{0, {-8, 0, 0}}, {0.3f, {-45, 0, 0}}, {0.6f, {-40, 0, 0}}, {0.9f, {-8, 0, 0}}})
        .Turn("Chest", {{0, {}}, {0.3f, {0, -10, 0}}, {0.6f, {0, 8, 0}}, {0.9f, {}}})
        .Turn("Head", {{0, {}}, {0.3f, {15, -10, 0}}, {0.6f, {15, 5, 0}}, {0.9f, {}}});
    return clip;
  });
}

const AnimationClipPtr& TakePayment() {
  return Clip("take payment", [] {
    AnimationClip clip = Stance("TakePayment", 1.2f);
    // The arm stays out from 0.4 to 0.7 s while only the elbow moves on, from -10 to -20.
    clip.Turn("ShoulderR", {{0, {0, 0, 5}}, {0.4f, {-65, 0, -4}}, {0.7f, {-65, 0, -4}}, {1.2f, {0, 0, 5}}})
        .Turn("ElbowR", {{0, {-8, 0, 0}}, {0.4f, {-10, 0, 0}}, {0.7f, {-20, 0, 0}}, {1.2f, {-8, 0, 0}}})
        .Turn("HandR", {{0, {}}, {0.4f, {60, 0, 0}}, {0.7f, {60, 0, 0}}, {1.2f, {}}});
    return clip;
  });
}

const AnimationClipPtr& HandOver() {
  return Clip("hand over", [] {
    // Made without Stance, so that it has tracks for the right arm alone; Stance would pin the
    // other arm and the hips as well.
    AnimationClip clip("HandOver", 0.5f);
    clip.Turn("ShoulderR", {{0, {0, 0, 5}}, {0.5f, {-62, 0, -3}}})
        .Turn("ElbowR", {{0, {-8, 0, 0}}, {0.5f, {-4, 0, 0}}});
    return clip;
  });
}

const AnimationClipPtr& CarryBag() {
  return Clip("carry bag", [] {
    // Touches the left arm only and so shares no bone with HandOver, while CarryBox takes both
    // arms.
    AnimationClip clip("CarryBag", 0.3f);
    clip.Turn("ShoulderL", {{0, {0, 0, -5}}, {0.3f, {4, 0, -11}}})
        .Turn("ElbowL", {{0, {-8, 0, 0}}, {0.3f, {-14, 0, 0}}});
    return clip;
  });
}

const AnimationClipPtr& CarryBox() {
  return Clip("carry box", [] {
    AnimationClip clip("CarryBox", 0.35f);
    clip.Turn("ShoulderL", {{0, {0, 0, -5}}, {0.35f, {-55, 0, 6}}})
        .Turn("ShoulderR", {{0, {0, 0, 5}}, {0.35f, {-55, 0, -6}}})
        .Turn("ElbowL", {{0, {-8, 0, 0}}, {0.35f, {-38, 0, 0}}})
        .Turn("ElbowR", {{0, {-8, 0, 0}}, {0.35f, {-38, 0, 0}}});
    return clip;
  });
}

}  // namespace aisle::art::clips
