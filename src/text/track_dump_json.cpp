/*
 * Builds the JSON form of `quill dump` from a loaded document. Each helper turns one list or block
 * into JSON, and TrackDumpJson puts them together into one object. Json is ordered_json, so the
 * order of the assignments at the end is the key order of the printed form. Several counts are
 * capped at their arrays' capacities before they bound a loop. The open's messages are added last.
 */
#include "text/track_dump_json.h"

#include <algorithm>

namespace quill::cli {

namespace {

// count comes in already capped by the caller; each sector's own command count is capped below.
Json SectorsJson(const TrackSector* sectors, int count, const CommandCatalogue& catalogue) {
    Json list = Json::array();
    for (int i = 0; i < count; ++i) {
        const TrackSector& s = sectors[i];
        Json commands = Json::array();
        // A commandCount above kMaxCommandsPerSector lists only that many commands.
        for (int k = 0; k < std::min<int>(s.commandCount, kMaxCommandsPerSector); ++k) {
            const TrackCommand& c = s.commands[k];
            // Each command shows as many args as the catalogue gives for its code in the file, so
            // the length of args depends on the code and on the catalogue passed in.
            commands.push_back(
                {{"code", c.code}, {"args", JsonArray(c.args, size_t(catalogue.ArgumentsInFile(c.code)))}});
        }
        list.push_back({{"length", s.length},
                        {"curvature", s.curvature},
                        {"height", s.height},
                        {"leftVerge", s.leftVerge},
                        {"rightVerge", s.rightVerge},
                        {"roadSignFlags", s.roadSignFlags},
                        {"kerbSignFlags", s.kerbSignFlags},
                        {"commands", std::move(commands)}});
    }
    return list;
}

Json ShapesJson(const CQuillandrixDoc& doc) {
    Json list = Json::array();
    for (int i = 0; i < doc.m_objectShapeCount; ++i) {
        const ObjectShape& s = doc.m_objectShapes[i];
        // dataHex covers at most kMaxShapeBytes even when byteLength is larger; byteLength itself
        // is printed as stored.
        size_t length = std::min<size_t>(s.byteLength, kMaxShapeBytes);
        list.push_back({{"originalIndex", s.originalIndex},
                        {"fileOffset", s.fileOffset},
                        {"byteLength", s.byteLength},
                        {"dataHex", HexString(s.data, length)}});
    }
    return list;
}

Json SetupsJson(const CQuillandrixDoc& doc) {
    Json list = Json::array();
    for (int i = 0; i < doc.m_objectSetupCount; ++i) {
        const ObjectSetup& s = doc.m_objectSetups[i];
        list.push_back({{"id1", s.id1},
                        {"detail", s.detail},
                        {"unk1", s.unk1},
                        {"y", s.y},
                        {"angleX", s.angleX},
                        {"id2", s.id2},
                        {"unk2", s.unk2},
                        {"height", s.height},
                        {"angleY", s.angleY}});
    }
    return list;
}

Json TrackHeaderJson(const TrackHeader& h) {
    // Only the first kerbColourCount colours appear, at most 8: a count of 5 prints five.
    size_t kerbs = std::min<size_t>(h.kerbColourCount, 8);
    return {{"startAngle", h.startAngle},
            {"startGradient", h.startGradient},
            {"startY", h.startY},
            {"startZ", h.startZ},
            {"startX", h.startX},
            {"startWidth", h.startWidth},
            {"pole", h.pole},
            {"flags", h.flags},
            {"beginRightVerge", h.beginRightVerge},
            {"beginLeftVerge", h.beginLeftVerge},
            {"kerbDefinitions", h.kerbDefinitions},
            {"kerbColourCount", h.kerbColourCount},
            {"kerbColours", JsonArray(h.kerbColours, kerbs)}};
}

Json CcLineJson(const CQuillandrixDoc& doc) {
    Json list = Json::array();
    for (int i = 0; i < doc.m_ccSectorCount; ++i) {
        const CcLineSector& s = doc.m_ccSectors[i];
        Json sector = {{"type", s.type},
                       {"length", s.length},
                       {"tightness", s.tightness},
                       {"sign1", s.sign1},
                       {"radius1", s.radius1}};
        // sign2 and radius2 appear only for two-curve sectors; track_json_set adds or removes them
        // when a sector's type is set.
        if (s.type == kCcSectorTwoCurves) {
            sector["sign2"] = s.sign2;
            sector["radius2"] = s.radius2;
        }
        list.push_back(std::move(sector));
    }
    return list;
}

Json MagicJson(const CQuillandrixDoc& doc) {
    // Without magic data the member is JSON null rather than absent, so the key keeps its place in
    // the form.
    if (!doc.m_hasMagicData) return nullptr;
    const MagicData& m = doc.m_magic;
    return {{"bytes", JsonArray(m.bytes, 10)},
            {"words", JsonArray(m.words, 33)},
            {"longs", JsonArray(m.longs, 4)},
            {"moreWords", JsonArray(m.moreWords, 44)}};
}

}  // namespace

Json TrackDumpJson(const CQuillandrixDoc& doc, const Outcome& outcome) {
    const SectionOffsets& o = doc.m_sectionOffsets;
    const CcLineHeader& cc = doc.m_ccLineHeader;
    Json bumps = Json::array();
    for (int i = 0; i < doc.m_bumpCount; ++i)
        bumps.push_back({{"position", doc.m_bumps[i].position}, {"value", doc.m_bumps[i].value}});
    // Each camera shows m_cameraWordCount words, capped at kCameraWords; the uncapped count is
    // also printed as cameraWordCount.
    size_t cameraWords = std::min<size_t>(doc.m_cameraWordCount, kCameraWords);
    Json cameras = Json::array();
    for (int i = 0; i < doc.m_cameraCount; ++i)
        cameras.push_back(JsonArray(doc.m_cameras[i].words, cameraWords));
    Json jams = Json::array();
    for (int i = 0; i < std::min<int>(doc.m_jamCount, kMaxJamFiles); ++i)
        jams.push_back(JsonFixedText(doc.m_jamFiles[i], kJamNameTextSize));
    Json info = Json::array();
    for (int i = 0; i < std::min<int>(doc.m_infoCount, kMaxInfoEntries); ++i)
        info.push_back({{"key", JsonFixedText(doc.m_info[i].key, kInfoTextSize)},
                        {"value", JsonFixedText(doc.m_info[i].value, kInfoTextSize)}});
    Json history = Json::array();
    // The history count is clamped to 0..kMaxHistoryStrings before it bounds the loop.
    for (int i = 0; i < std::clamp(doc.m_historyCount, 0, kMaxHistoryStrings); ++i)
        history.push_back(JsonText(doc.m_history[size_t(i)]));
    Json messages = Json::array();
    // The messages are decoded as Windows-1252 like the document's own texts.
    for (const std::string& m : outcome.messages) messages.push_back(JsonText(m));

    // Members are added in the form's documented order, and reordering these lines reorders the
    // printed form.
    Json out;
    out["fileHeaderWord0"] = doc.m_fileHeaderWord0;
    out["fileHeaderWord1"] = doc.m_fileHeaderWord1;
    out["sectionOffsets"] = {{"checksumOffset", o.checksumOffset},
                             {"objectSetupsOffset", o.objectSetupsOffset},
                             {"trackOffset", o.trackOffset},
                             {"magicOffset", o.magicOffset},
                             {"pitLaneOffset", o.pitLaneOffset}};
    out["fileChecksum"] = doc.m_fileChecksum;
    out["objectShapes"] = ShapesJson(doc);
    out["objectSetups"] = SetupsJson(doc);
    out["trackHeader"] = TrackHeaderJson(doc.m_trackHeader);
    // Track and pit sectors share SectorsJson and the document's command catalogue; each count is
    // capped at its list's capacity here.
    out["trackSectors"] = SectorsJson(
        doc.m_trackSectors, std::min<int>(doc.m_trackSectorCount, kMaxTrackSectors), doc.Commands());
    out["pitSectors"] =
        SectorsJson(doc.m_pitSectors, std::min<int>(doc.m_pitSectorCount, kMaxPitSectors), doc.Commands());
    out["ccLineHeader"] = {{"startX", cc.startX}, {"startXHigh", cc.startXHigh},
                           {"startY", cc.startY}, {"unk1", cc.unk1},
                           {"unk2", cc.unk2},     {"unk3", cc.unk3},
                           {"unk4", cc.unk4}};
    out["ccSectors"] = CcLineJson(doc);
    out["ccLinePadding"] = doc.m_ccLinePadding;
    // Printed as true or false, whatever number the document holds.
    out["hasMagicData"] = doc.m_hasMagicData != 0;
    out["magic"] = MagicJson(doc);
    out["bumps"] = std::move(bumps);
    out["cameraWordCount"] = doc.m_cameraWordCount;
    out["cameras"] = std::move(cameras);
    // The form has exactly 16 preJamBytes entries; no count from the document is involved.
    out["preJamBytes"] = JsonArray(doc.m_preJamBytes, 16);
    out["jamFiles"] = std::move(jams);
    out["info"] = std::move(info);
    // track_diff drops history and messages, along with sectionOffsets and fileChecksum, when it
    // compares two forms.
    out["history"] = std::move(history);
    out["messages"] = std::move(messages);
    return out;
}

}  // namespace quill::cli
