#pragma once

#include <string>

#include "platform/rendering/material.h"
#include "platform/rendering/mesh.h"

namespace aisle::art {

enum class Package { Carton, Gable, Bag, Bottle, Spray, Can, Jar, Tub, Book, Fruit, Root, Bunch };
constexpr auto NamesOf(Package) {
  return std::array{"Carton", "Gable", "Bag", "Bottle", "Spray", "Can", "Jar", "Tub", "Book", "Fruit", "Root", "Bunch"};
}

/// All that it takes to make a product's model, label and icon.
struct ProductLook {
  std::string brand;
  std::string name;
  std::string picture;  ///< One emoji.
  Package package = Package::Carton;
  Vec3 size;       ///< Metres. The model stands on its origin, with its label towards -Z.
  Color color;     ///< Of the label, or of the skin of loose produce.
  Color accent;    ///< Of the brand's band and the lid, or of leaves.
  Color contents;  ///< What shows through a bottle or a jar.
};

struct ProductModel {
  MeshPtr mesh;
  MeshPtr farMesh;  ///< Null when the mesh is simple enough for any distance.
  MaterialPtr material;
  Sprite icon;
};

ProductModel MakeProductModel(const ProductLook& look);

}  // namespace aisle::art
