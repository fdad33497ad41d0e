#pragma once
#include <QString>
#include <array>

// The fifteen trolling locations and what their scene and water are like. Shared by the tackle box
// (water temperature for the lure colours) and the trolling screen (the scene it builds).

// `vesi`: calm water (picture v1) or rapids (v2).
enum class Water { Calm, Rapids };

struct Location
{
    const char *name;         // UTF-8, the Finnish name a save keeps (a marked wording)
    int temperature;          // °C
    int leftShore;            // shore picture under the angler, m1..m9 as 1..9; 0 = none (the sea)
    int farShore;             // shore picture on the right, 1..9; 0 = open water
    int farShoreLeft;         // where the far shore begins, twips
    int sceneWidth;           // twips
    int depthBase;            // water depth: this plus a draw of 1..100, or exactly this at the sea
    bool depthDrawn;          // false: the depth is depthBase as it stands
    Water water;
    bool boat;                // the angler sits in a boat (the sea)
};

namespace Locations {

constexpr int kCount = 15;
constexpr int kWideScene = 10665;
constexpr int kNarrowScene = 7550;
constexpr int kFarShoreLeft = 8170;

// In the order the next competition's place is drawn from: "Meri" first, "Kaisla Poukama" last.
const std::array<Location, kCount> &all();
// The location with this exact name, or nullptr.
const Location *find(const QString &name);
// Water temperature in whole degrees; 10 for a name not in the table.
int temperature(const QString &name);

} // namespace Locations
