// The GP2 import over a small GP3 document, on arbitrary bytes: reading,
// conversion and removal must never read or write outside an array.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "core/document/document_editor.h"
#include "core/document/gp2_import.h"
#include "core/document/quillandrix_doc.h"
#include "core/document/settings_store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static quill::MemorySettingsStore settings;
    static std::unique_ptr<quill::CQuillandrixDoc> doc = [] {
        auto d = std::make_unique<quill::CQuillandrixDoc>(settings);
        d->OnNewDocument();
        return d;
    }();
    doc->OnNewDocument();
    quill::DocumentEditor editor(*doc);
    quill::ImportGp2Bytes(editor, std::span<const uint8_t>(data, size));
    return 0;
}
