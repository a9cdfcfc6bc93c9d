// The enlarged copy of the latest discard beside its seat.
#pragma once

#include <string>

#include "table/Card.h"

class OutCard : public Card {
  public:
    // Created hidden.
    static OutCard* outCardWithFrameName(const std::string& name);

    const char* typeName() const override { return "OutCard"; }

  protected:
    OutCard() = default;
};
