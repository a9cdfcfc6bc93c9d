/*
 * Passes the picture name to the initialiser inherited through Card.
 */
#include "table/OutCard.h"

OutCard* OutCard::outCardWithFrameName(const std::string& name) {
    return engine::createWith(new OutCard(),
                              [&](OutCard* c) { return c->initWithFrameName(name); });
}
