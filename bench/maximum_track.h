// The largest track the document holds, shaped so that the layout fills its
// own capacities too and every layer has something to draw: what the
// benchmarks of the editor's views measure.
#pragma once

#include <QTemporaryDir>
#include <initializer_list>
#include <memory>
#include <string>

#include "core/document/quillandrix_doc.h"
#include "core/document/settings_store.h"
#include "fixtures/track_file_builder.h"

namespace quill::bench {

inline void AddCommand(TrackSector& sector, uint8_t code, std::initializer_list<uint16_t> args) {
    if (sector.commandCount >= kMaxCommandsPerSector) return;
    TrackCommand& c = sector.commands[sector.commandCount++];
    c = TrackCommand{};
    c.code = code;
    int i = 0;
    for (uint16_t a : args) c.args[i++] = a;
}

// The file of every capacity, then shaped so that the layout fills its own
// capacities too and every layer has something to draw.
inline std::unique_ptr<CQuillandrixDoc> MaximumTrack(MemorySettingsStore& settings) {
    auto doc = std::make_unique<CQuillandrixDoc>(settings);
    doc->OnNewDocument();
    QTemporaryDir dir;
    const std::string path = dir.filePath("max.dat").toStdString();
    if (!fixtures::WriteBytesToFile(path, fixtures::BuildTrackBytes(fixtures::MaximalTrackSpec())) ||
        !doc->OnOpenDocument(path).ok)
        return nullptr;
    for (int i = 0; i < doc->m_trackSectorCount; ++i) {
        TrackSector& s = doc->m_trackSectors[i];
        s.length = 4;                                // 500 x 4 = the 2000 units the map lays out
        s.curvature = int16_t(i % 3 == 0 ? 98 : 0);  // one closed loop round the map
        s.kerbSignFlags = 0x0C;
        s.roadSignFlags = uint8_t(i % 9 == 0 ? 0x30 : 0);
        s.leftVerge = s.rightVerge = 20;
        if (i % 5 < 2) {  // 200 ribbon structures
            AddCommand(s, 0xAF, {1, 16384, 16384});
            AddCommand(s, 0xEE,
                       {0, 256, 0, 384, 0, 512, 0, 640, 0, 768, 0, 256, 0, 384, 0, 512, 0, 640, 0, 768});
        }
    }
    AddCommand(doc->m_trackSectors[3], 0x86, {});
    for (int i = 0; i < doc->m_pitSectorCount; ++i) {
        TrackSector& s = doc->m_pitSectors[i];
        s.length = 10;  // 1000 pit units, beside half the track
        s.curvature = int16_t(i % 3 == 0 ? 98 : 0);
        s.kerbSignFlags = 0x0C;
        AddCommand(s, 0xC0, {2, 16384});
        AddCommand(s, 0xEE, {0, 256, 0, 384, 0, 512, 0, 640, 0, 768});
    }
    for (int i = 0; i < doc->m_cameraCount; ++i) {
        Camera& c = doc->m_cameras[i];
        c.words[0] = uint16_t(i * 6);
        c.words[1] = 512;
        c.words[5] = uint16_t(i * 6 + 3);
    }
    doc->m_showTrackSectors = doc->m_showCrossSections = doc->m_showPitSectors = doc->m_showCcSectors = 1;
    doc->m_showFences = doc->m_showKerbs = doc->m_showSectorNumbers = doc->m_showScenery = 1;
    doc->m_showScenery2 = doc->m_showCameras = doc->m_showBumps = 1;
    doc->m_noticeToggleCommands = 0;  // every ribbon drawn
    return doc;
}

}  // namespace quill::bench
