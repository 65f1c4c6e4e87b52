// The undo and redo steps of the open track. The history keeps a shadow copy
// of the track data as of the last step; after an edit it compares the data
// with the shadow, region by region, and keeps only the byte ranges that
// changed, with their old bytes. Undoing a step swaps those bytes with the
// document's (so the step then holds what redo needs), redoing swaps them
// back. A one-sector edit costs kilobytes; a GP2 import what it changed.
//
// Only what a track file carries is edit data: the save history strings and
// their count, which saving rewrites, are left out, and so are the padding
// bytes of the records and the part of each jam slot the texture loader
// fills (changes there are taken into the shadow, never recorded).
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/document/edit_path.h"

namespace quill {

struct TrackData;

// The bound of the history: at most this many steps, and at most this many
// bytes kept in all steps together (the newest step is always kept). The
// oldest steps go first.
inline constexpr size_t kMaxUndoSteps = 200;
inline constexpr size_t kMaxUndoBytes = size_t(128) << 20;

class UndoHistory {
public:
    UndoHistory();
    ~UndoHistory();
    UndoHistory(const UndoHistory&) = delete;
    UndoHistory& operator=(const UndoHistory&) = delete;

    // Drops every step and takes the data as it is now as the shadow.
    // `clean`: whether the data as it is now is the saved state.
    void Reset(const TrackData& track, bool clean);

    // One step being recorded: the changed ranges with their old bytes.
    struct Step {
        struct Range {
            uint16_t region;
            uint32_t offset;
            uint32_t length;
        };
        std::string name;
        EditFocus focus;
        std::vector<Range> ranges;
        std::vector<uint8_t> bytes;  // the ranges' bytes, in range order
        size_t MemoryBytes() const;
        // Whether the step changed a jam slot's name (the texture cache is
        // then stale).
        bool ChangesJamNames() const;
    };

    // Compares the data with the shadow and appends what differs to `step`
    // (old bytes), bringing the shadow up to date. With `onlyDerived` only
    // the regions the derived values live in (information table, camera word
    // count) are compared.
    void Collect(TrackData& track, Step& step, bool onlyDerived = false);
    // Takes changes made outside the edit path into the shadow without
    // recording them, so that the next step holds only its own edit and a
    // failed edit puts back only what it changed.
    void Absorb(const TrackData& track);
    // Where the edit data differs from the shadow ("m_trackSectors[12]"),
    // comparing only the bytes a step would record; "" when nowhere. Before
    // an edit any difference reached the data by another road.
    std::string FirstDifference(const TrackData& track) const;
    // Puts the bytes of a collected (not pushed) step back into the data and
    // the shadow: what an edit that failed changed is undone this way.
    void Revert(TrackData& track, Step& step);
    // Adds a collected step after the current one; redo steps are dropped.
    void Push(Step step);

    bool CanUndo() const { return m_position > 0; }
    bool CanRedo() const { return m_position < m_steps.size(); }
    std::string UndoName() const;
    std::string RedoName() const;
    // Swap the step's bytes into the data; return its focus.
    EditFocus Undo(TrackData& track);
    EditFocus Redo(TrackData& track);

    // Whether the data stands where it was last saved.
    bool AtCleanPoint() const { return m_cleanPosition == static_cast<long>(m_position); }
    void MarkClean(const TrackData& track);

    size_t StepCount() const { return m_steps.size(); }
    size_t MemoryBytes() const { return m_memoryBytes; }

private:
    void Swap(TrackData& track, Step& step, bool backwards);
    void Trim();

    std::unique_ptr<TrackData> m_shadow;
    std::deque<Step> m_steps;
    size_t m_position = 0;     // steps before it are done, from it on undone
    long m_cleanPosition = 0;  // position of the saved state; -1 when no longer reachable
    size_t m_memoryBytes = 0;
};

}  // namespace quill
