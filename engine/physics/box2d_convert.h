// Conversions between the engine's values and Box2D's, for the physics sources only.
#pragma once

#include <box2d/box2d.h>

#include <cstdint>

#include "engine/base/math.h"
#include "engine/physics/pose.h"
#include "engine/base/object.h"

namespace eng::physics {

inline b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 fromB2(b2Vec2 v) { return {v.x, v.y}; }

// A body's place and angle (radians).
inline Pose poseOf(const b2Body& body) { return {fromB2(body.GetPosition()), body.GetAngle()}; }

// Fixture user data holds the collider's id, never a pointer to it (the browser
// build's Box2D is set up with 64-bit user data, where a pointer has 32 bits).
using UserDataWord = decltype(b2FixtureUserData::pointer);
static_assert(sizeof(UserDataWord) >= sizeof(uint64_t), "fixture user data must hold a whole ObjectId");
inline UserDataWord packId(ObjectId id) { return (static_cast<UserDataWord>(id.index) << 32) | id.generation; }
inline ObjectId unpackId(UserDataWord packed) {
    return {static_cast<uint32_t>(packed >> 32), static_cast<uint32_t>(packed & 0xffffffffu)};
}

}  // namespace eng::physics
