/*
 * Lists the product's fields for reflection; the getters that ask the reward are not among them.
 */
#include "meta/market/product.h"

#include "engine/graphics/sprite.h"
#include "engine/reflection/describe.h"

REGISTER_TYPE(Product) {
    FIELD(Id);
    FIELD(Name);
    FIELD(Description);
    FIELD(Rarity);
    FIELD(Currency);
    FIELD(Area);
    FIELD(Price);
    FIELD(Icon);
    FIELD(IsSale);
    FIELD(Reward);
}
