#pragma once

// The legends of the views (layout/legend_rows.h) as the window holds them: each with the
// window's check box of its view.

#include "layout/legend_rows.h"
#include "ui/form1.h"
#include "ui/widgets/check_box.h"

namespace kvantolab {

// The window's check box of a legend's view.
TCheckBox* LegendBox(const TForm1& form, const Legend& legend);

} // namespace kvantolab
