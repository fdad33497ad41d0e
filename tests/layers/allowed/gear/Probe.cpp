// __has_include("competition/Series.h") in a comment probes nothing,
/* nor __has_include(<hub/Hub.h>) here */
const char *text = "__has_include(\"app/GameRoot.h\")";
#if defined(__has_include) && __has_include(<optional>) && __has_inc\
lude("core/Game.h")
#include <optional>
#endif
