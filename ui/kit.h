#pragma once

// All that a screen's source file needs of the kit, except for the controls in ui/controls/.
// Headers include only "ui/tree/component.h". docs/ui-kit.md is the guide.

#include "ui/animation/animated.h"
#include "ui/animation/entrances.h"
#include "ui/basic/box.h"
#include "ui/basic/effects.h"
#include "ui/basic/text.h"
#include "ui/input/gestures.h"
#include "ui/input/message.h"
#include "ui/input/pressable.h"
#include "ui/layout/flex.h"
#include "ui/layout/scaffold.h"
#include "ui/layout/sizing.h"
#include "ui/layout/stack.h"
#include "ui/layout/wrap.h"
#include "ui/navigation/hero.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/open_container.h"
#include "ui/scroll/lazy_list.h"
#include "ui/scroll/page_view.h"
#include "ui/scroll/parked_float.h"
#include "ui/scroll/scroll_view.h"
#include "ui/theme/icons.h"
#include "ui/tree/environment.h"
#include "ui/tree/watch.h"
