// The session and the shared routines, for the forms that use a little of each.
#pragma once

#include "foundation/routines/amounts.h"
#include "foundation/routines/calendar.h"
#include "foundation/routines/conditions.h"
#include "foundation/routines/copying.h"
#include "foundation/routines/grids.h"
#include "foundation/routines/lists.h"
#include "foundation/routines/messages.h"
#include "foundation/routines/numbering.h"
#include "foundation/routines/queries.h"
#include "foundation/routines/rows.h"
#include "foundation/routines/settings_store.h"
#include "foundation/routines/texts.h"
#include "foundation/session.h"
