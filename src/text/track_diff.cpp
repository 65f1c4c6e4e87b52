#include "text/track_diff.h"

#include <algorithm>
#include <functional>
#include <map>

#include "text/json_fields.h"

namespace quill::cli {

namespace {

// Costs of the alignment, in thousandths: dropping or adding a record costs
// one, pairing two costs twice the share of their members that differ, so
// records that share most of their values pair up as a change.
constexpr int kGapCost = 1000;
constexpr int kDifferentScalarCost = 1500;
// Beyond this many cells the lists are paired by position (two unrelated tracks).
constexpr size_t kMaxAlignmentCells = size_t(4) << 20;

// The form without what is not the track's meaning, the information as an
// object by key ("info.Name", as `quill set` addresses it).
Json Comparable(const Json& form) {
    Json out = form;
    if (!out.is_object()) return out;
    for (const char* key : {"sectionOffsets", "fileChecksum", "history", "messages"}) out.erase(key);
    if (out.contains("objectShapes") && out["objectShapes"].is_array()) {
        for (Json& shape : out["objectShapes"]) {
            shape.erase("fileOffset");
            shape.erase("byteLength");  // dataHex says it
        }
    }
    if (out.contains("info") && out["info"].is_array()) {
        Json info = Json::object();
        for (const Json& entry : out["info"])
            if (entry.is_object() && entry.contains("key"))
                info[entry["key"].get<std::string>()] = entry.value("value", Json());
        out["info"] = std::move(info);
    }
    return out;
}

// Hashes of a record's parts: members by key for an object, elements for an array.
using Signature = std::map<std::string, size_t>;

Signature SignatureOf(const Json& value) {
    Signature signature;
    std::hash<std::string> hash;
    if (value.is_object()) {
        for (const auto& [key, member] : value.items()) signature[key] = hash(member.dump());
    } else if (value.is_array()) {
        for (size_t i = 0; i < value.size(); ++i) signature[std::to_string(i)] = hash(value[i].dump());
    }
    return signature;
}

int PairCost(const Json& x, const Json& y, const Signature& sx, const Signature& sy) {
    if (!x.is_structured() || !y.is_structured()) return x == y ? 0 : kDifferentScalarCost;
    size_t parts = 0, differ = 0;
    for (const auto& [key, h] : sx) {
        ++parts;
        auto it = sy.find(key);
        if (it == sy.end() || it->second != h) ++differ;
    }
    for (const auto& [key, h] : sy)
        if (!sx.count(key)) ++parts, ++differ;
    if (parts == 0) return 0;
    return int(2 * kGapCost * differ / parts);
}

class Differ {
public:
    explicit Differ(std::vector<TrackDifference>& out) : m_out(out) {}

    void Value(const Json& a, const Json& b, const std::string& pa, const std::string& pb) {
        if (a == b) return;
        if (a.is_object() && b.is_object()) {
            for (const auto& [key, member] : a.items()) {
                auto it = b.find(key);
                if (it != b.end())
                    Value(member, *it, MemberPath(pa, key), MemberPath(pb, key));
                else
                    Removed(MemberPath(pa, key), member);
            }
            for (const auto& [key, member] : b.items())
                if (!a.contains(key)) Inserted(MemberPath(pb, key), member);
        } else if (a.is_array() && b.is_array()) {
            if (IsRecordList(a) || IsRecordList(b))
                Align(a, b, pa, pb);
            else
                ByPosition(a, b, 0, 0, std::max(a.size(), b.size()), pa, pb);
        } else {
            m_out.push_back({TrackDifference::Kind::Changed, pa, pb == pa ? "" : pb, a, b});
        }
    }

private:
    // Lists of records or names are aligned; lists of numbers (argument
    // words, a camera's words, kerb colours) are compared place by place.
    static bool IsRecordList(const Json& list) {
        return std::any_of(list.begin(), list.end(),
                           [](const Json& e) { return e.is_structured() || e.is_string(); });
    }

    void Inserted(const std::string& path, const Json& value) {
        m_out.push_back({TrackDifference::Kind::Inserted, path, "", Json(), value});
    }
    void Removed(const std::string& path, const Json& value) {
        m_out.push_back({TrackDifference::Kind::Removed, path, "", value, Json()});
    }

    // Elements i.. of a and j.. of b paired by position, count steps.
    void ByPosition(const Json& a, const Json& b, size_t i, size_t j, size_t count, const std::string& pa,
                    const std::string& pb) {
        for (size_t k = 0; k < count; ++k) {
            const bool inA = i + k < a.size(), inB = j + k < b.size();
            if (inA && inB)
                Value(a[i + k], b[j + k], ElementPath(pa, i + k), ElementPath(pb, j + k));
            else if (inA)
                Removed(ElementPath(pa, i + k), a[i + k]);
            else if (inB)
                Inserted(ElementPath(pb, j + k), b[j + k]);
        }
    }

    void Align(const Json& a, const Json& b, const std::string& pa, const std::string& pb) {
        // Equal heads and tails need no alignment.
        size_t head = 0;
        while (head < a.size() && head < b.size() && a[head] == b[head]) ++head;
        size_t tail = 0;
        while (tail < a.size() - head && tail < b.size() - head &&
               a[a.size() - 1 - tail] == b[b.size() - 1 - tail])
            ++tail;
        const size_t n = a.size() - head - tail, m = b.size() - head - tail;
        if ((n + 1) * (m + 1) > kMaxAlignmentCells) {
            ByPosition(a, b, head, head, std::max(n, m), pa, pb);
            return;
        }
        std::vector<Signature> sa(n), sb(m);
        for (size_t i = 0; i < n; ++i) sa[i] = SignatureOf(a[head + i]);
        for (size_t j = 0; j < m; ++j) sb[j] = SignatureOf(b[head + j]);
        // cost[i][j]: aligning the last n - i of a with the last m - j of b.
        const size_t width = m + 1;
        std::vector<int> cost((n + 1) * width, 0);
        auto at = [&](size_t i, size_t j) -> int& { return cost[i * width + j]; };
        for (size_t i = n + 1; i-- > 0;) {
            for (size_t j = m + 1; j-- > 0;) {
                if (i == n && j == m) continue;
                int best = INT32_MAX;
                if (i < n && j < m)
                    best = at(i + 1, j + 1) + PairCost(a[head + i], b[head + j], sa[i], sb[j]);
                if (i < n) best = std::min(best, at(i + 1, j) + kGapCost);
                if (j < m) best = std::min(best, at(i, j + 1) + kGapCost);
                at(i, j) = best;
            }
        }
        size_t i = 0, j = 0;
        while (i < n || j < m) {
            // Prefer a pair, then a removal, on equal costs.
            if (i < n && j < m &&
                at(i, j) == at(i + 1, j + 1) + PairCost(a[head + i], b[head + j], sa[i], sb[j])) {
                Value(a[head + i], b[head + j], ElementPath(pa, head + i), ElementPath(pb, head + j));
                ++i, ++j;
            } else if (i < n && at(i, j) == at(i + 1, j) + kGapCost) {
                Removed(ElementPath(pa, head + i), a[head + i]);
                ++i;
            } else {
                Inserted(ElementPath(pb, head + j), b[head + j]);
                ++j;
            }
        }
    }

    std::vector<TrackDifference>& m_out;
};

// A value for a line of text: compact JSON, long ones cut.
std::string Shown(const Json& value) {
    constexpr size_t kShown = 200;
    std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (text.size() <= kShown) return text;
    size_t cut = kShown;
    while (cut > 0 && (uint8_t(text[cut]) & 0xC0) == 0x80) --cut;
    return text.substr(0, cut) + "...";
}

}  // namespace

std::vector<TrackDifference> DiffTrackForms(const Json& a, const Json& b) {
    std::vector<TrackDifference> out;
    Differ(out).Value(Comparable(a), Comparable(b), "", "");
    return out;
}

std::string DifferenceLine(const TrackDifference& d) {
    switch (d.kind) {
        case TrackDifference::Kind::Inserted:
            return d.path + ": inserted " + Shown(d.b);
        case TrackDifference::Kind::Removed:
            return d.path + ": removed " + Shown(d.a);
        case TrackDifference::Kind::Changed:
            break;
    }
    return d.path + (d.pathB.empty() ? "" : " (B: " + d.pathB + ")") + ": " + Shown(d.a) + " -> " +
           Shown(d.b);
}

Json DifferencesJson(const std::vector<TrackDifference>& differences) {
    Json list = Json::array();
    for (const TrackDifference& d : differences) {
        Json entry;
        switch (d.kind) {
            case TrackDifference::Kind::Changed:
                entry["kind"] = "changed";
                break;
            case TrackDifference::Kind::Inserted:
                entry["kind"] = "inserted";
                break;
            case TrackDifference::Kind::Removed:
                entry["kind"] = "removed";
                break;
        }
        entry["path"] = d.path;
        if (!d.pathB.empty()) entry["pathB"] = d.pathB;
        if (d.kind != TrackDifference::Kind::Inserted) entry["a"] = d.a;
        if (d.kind != TrackDifference::Kind::Removed) entry["b"] = d.b;
        list.push_back(std::move(entry));
    }
    Json out;
    out["equal"] = differences.empty();
    out["differences"] = std::move(list);
    return out;
}

}  // namespace quill::cli
