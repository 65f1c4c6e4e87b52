// A document made in memory for the layout tests, with a layout beside it.
#pragma once

#include <cmath>
#include <initializer_list>
#include <memory>

#include "core/document/quillandrix_doc.h"
#include "core/document/settings_store.h"
#include "core/geometry/track_layout.h"

namespace quill::layout_test {

// Settings is declared before doc, so it is built first and is ready when it is passed to the
// document's constructor.
struct LayoutFixture {
    MemorySettingsStore settings;
    std::unique_ptr<CQuillandrixDoc> doc = std::make_unique<CQuillandrixDoc>(settings);
    std::unique_ptr<TrackLayout> layout = std::make_unique<TrackLayout>();

    // Every test starts from a new document, and sectors and commands are added after this call.
    LayoutFixture() { doc->OnNewDocument(); }

    // Appends at index m_trackSectorCount and then increments it, so sectors lie in the order they
    // were added.
    TrackSector& AddSector(int length, int curvature = 0, int height = 0) {
        return Add(doc->m_trackSectors[doc->m_trackSectorCount++], length, curvature, height);
    }
    TrackSector& AddPitSector(int length, int curvature = 0, int height = 0) {
        return Add(doc->m_pitSectors[doc->m_pitSectorCount++], length, curvature, height);
    }
    // Clears the slot, then copies args into args[0], args[1] and so on in list order; for example
    // {0, 1024} sets args[0]=0 and args[1]=1024, and later args keep their defaults.
    static TrackCommand& AddCommand(TrackSector& sector, uint8_t code,
                                    std::initializer_list<uint16_t> args = {}) {
        TrackCommand& command = sector.commands[sector.commandCount++];
        command = TrackCommand{};
        command.code = code;
        int i = 0;
        for (uint16_t a : args) command.args[i++] = a;
        return command;
    }
    // Lays the track out and stores what the edit path stores from a layout:
    // the unit count and "LengthMeters".
    TrackLayout& Compute() {
        // The layout is computed before the unit count and length are copied from it, so calling
        // this again after an edit refreshes both.
        layout->ComputeLayout(*doc);
        doc->m_layoutUnitCount = layout->m_trackUnitCount;
        StoreLengthMeters(*doc, *layout);
        return *layout;
    }

private:
    // Resets the whole slot so nothing from earlier use is left; length is cast to uint8_t, so
    // callers keep it within 0..255.
    static TrackSector& Add(TrackSector& sector, int length, int curvature, int height) {
        sector = TrackSector{};
        sector.length = static_cast<uint8_t>(length);
        sector.curvature = static_cast<int16_t>(curvature);
        sector.height = static_cast<int16_t>(height);
        return sector;
    }
};

// Plain distance in the x-y plane: (0,0) to (3,4) is 5.
inline double Distance(LayoutPoint a, LayoutPoint b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace quill::layout_test
