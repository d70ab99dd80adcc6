/*
 * Describes colour and tap catching as fields; tint and greyness are left to code.
 */
#include "engine/widgets/graphic.h"

#include "engine/content/fields.h"

namespace marrowfen {

void Graphic::Describe(Fields<Graphic>& fields) {
    fields.Field("color", &Graphic::_color);
    fields.Field("catchesTaps", &Graphic::_catchesTaps);
}

}  // namespace marrowfen
