/*
 * Ends lives: the cell outlasts its Referable until the last handle goes.
 */
#include "platform/ref.h"

namespace aisle {

void detail::LifeFlag::Release() {
  if (--m_Cell->holders == 0) delete m_Cell;
}

Referable::Referable() { m_Flag.m_Cell = new detail::LifeFlag::Cell; }

Referable::~Referable() { ExpireRefs(); }

}  // namespace aisle
