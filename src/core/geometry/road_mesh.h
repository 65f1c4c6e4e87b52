// The circuit as triangles and lines for the 3-D view, built from the layout
// and the track: the road surface per unit with its verges at the heights of
// the vertical arc, kerbs in blocks, walls where a sector shows them, the pit
// lane, the start line, the computer-car line above the road and the cameras
// as poles. Coordinates are the layout's (track units, y downwards on the
// map) with z the height; the view turns them into its own frame.
//
// Banking: a "Track Banking" command (0xAD) tilts the road about its centre
// line by its third argument read as an angle word (360/65536 degree, at most
// 60 degrees either way), positive raising the right-hand side. The tilt
// moves from the lane's previous banking to the new one over the command's
// transition length (its second argument) in units from the start of its
// sector, and holds until the next banking command of the lane; round the
// lap (a lane that ends where it starts), the lane starts with the banking
// its last command sets. This is the
// editor's preview, not the game's renderer.
#pragma once

#include <cstdint>
#include <vector>

#include "core/geometry/track_layout.h"

namespace quill {

// What a vertex is, for its colour: the view keeps the palette.
enum MeshColour : uint8_t {
    kMeshRoad,
    kMeshVerge,
    kMeshKerbGrey,
    kMeshKerbRed,
    kMeshKerbBlue,
    kMeshWall,
    kMeshPitRoad,
    kMeshPitVerge,
    kMeshStartLine,
    kMeshCcLine,
    kMeshCamera,
    kMeshColourCount
};

struct MeshVertex {
    float x = 0, y = 0, z = 0;
    uint8_t colour = kMeshRoad;
    uint8_t side = 0;  // 0 the centre line, 1 left of it, 2 right
    uint16_t unused = 0;
};

struct IndexRange {
    uint32_t first = 0;  // into RoadMesh::triangles
    uint32_t count = 0;
};

struct RoadMesh {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> triangles;  // three indices a triangle
    std::vector<uint32_t> lines;      // two indices a line
    // The surface (road and verges) of each sector in `triangles`, by sector:
    // what the view draws again to highlight a selection, and what a pick hits.
    std::vector<IndexRange> trackSectors, pitSectors;
    // The centre-line vertex at each unit boundary of a lane (0 .. unit count).
    std::vector<uint32_t> trackCentre, pitCentre;

    void Clear();
};

// Builds the mesh into `mesh`, reusing its storage.
void BuildRoadMesh(const TrackData& track, const TrackLayout& layout, RoadMesh& mesh);

// The sector whose surface a ray meets first: kind is kCategoryTrackSector or
// kCategoryPitSector, -1 when the ray meets no road. `distance` is along the
// ray, in lengths of `direction`.
struct RoadPick {
    int kind = -1;
    int sector = -1;
    double distance = 0.0;
};
RoadPick PickRoad(const RoadMesh& mesh, const double origin[3], const double direction[3]);

// The banking of every unit boundary of a lane (degrees, positive raising
// the right side), 0 .. unitCount; what the mesh tilts each cross-section by.
// A lap starts with the banking it ends with, any other lane level.
std::vector<double> LaneBanking(const TrackSector* sectors, const SectorLayout* laid, int sectorCount,
                                int unitCount, bool lap);

}  // namespace quill
