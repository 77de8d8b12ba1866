#pragma once

#include <optional>

#include "platform/physics/collider.h"

namespace aisle::bullet {

/// Where one volume comes nearest to another, or meets it on its way.
struct Contact {
  float distance = 0;
  Vec3 point{};   ///< On the other volume.
  Vec3 normal{};  ///< Out of the other volume.
};

Bounds Grown(const Bounds& bounds, float margin);
/// Equal but for rounding.
bool Alike(const Pose& a, const Pose& b);
bool Alike(const Volume& a, const Volume& b);

/// The distance is negative when they overlap.
Contact Separation(const Volume& volume, const Volume& other);
/// By more than touching.
bool Overlap(const Volume& volume, const Volume& other);
/// How far `moving` can go before it is within `gap` of `other`. Zero if it already is, and is heading closer.
std::optional<Contact> Sweep(Volume moving, Vec3 direction, float length, const Volume& other, float gap = 0);
/// A ray, or a sphere along it. Nothing when it starts inside.
std::optional<Contact> Cast(const Ray& ray, float radius, float length, const Volume& other);

}  // namespace aisle::bullet
