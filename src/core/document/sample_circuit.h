// The sample circuit "Quillandrix Park": a made-up, plausible closed circuit
// of about 4.4 km with curves both ways, a hill, a pit lane along the start
// straight, a computer-car line, cameras, scenery, kerbs, object shapes and
// setups, magic data with bumps, a jam list and an information table.
// Everything is invented here; nothing comes from the game. It is both the
// track File > New starts from and the sample the build writes to samples/.
#pragma once

namespace quill {

class CQuillandrixDoc;

// Fills a document (reset first) with the sample circuit. The layout of its
// track closes: the last sector ends where the first begins, at its heading.
// The document is left untitled and unmodified, with a fresh history.
void BuildSampleCircuit(CQuillandrixDoc& doc);

// The parts of the sample that do not shape the circuit (cameras, shapes,
// setups, magic data, bumps, jams, information); BuildSampleCircuit calls it.
void AddSampleContent(CQuillandrixDoc& doc);

}  // namespace quill
