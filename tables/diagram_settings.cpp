/*
 * Builds the start settings; the defaults come first because the converter's values derive from
 * them.
 */
#include "tables/diagram_settings.h"

#include "model/converter.h"

namespace kvantolab {

DiagramSettings DefaultDiagramSettings() {
    DiagramSettings settings;
    SetModelDefaults(settings.model);
    DeriveConverterValues(settings.model);
    return settings;
}

} // namespace kvantolab
