// The engine's own formats: JSON, raw LZF blocks and XML.
#include "FuzzTarget.h"

#include "Engine/Core/Json.h"
#include "Engine/Services/Data/Lzf.h"
#include "Engine/Services/Data/Xml.h"

using namespace Engine;

// Whatever parses must write out as text that parses, and writes out the same again.
FUZZ_TARGET(json, bytes) {
    Json json;
    try {
        json = Json::Parse(bytes);
    } catch (const JsonError&) {
        return;
    }
    const std::string written = json.Write();
    Fuzz::Expect(Json::Parse(written).Write() == written, "written JSON does not read back the same");
    (void)json.Write(4);
}

FUZZ_TARGET(lzf, bytes) {
    // Kept small, so that a block claiming a huge size is rejected rather than filling the memory.
    (void)Lzf::Decompress(bytes, size_t{1} << 20);
    const std::optional<std::string> back = Lzf::Decompress(Lzf::Compress(bytes), bytes.size());
    Fuzz::Expect(back == std::string(bytes), "compressed bytes do not come back the same");
}

FUZZ_TARGET(xml, bytes) {
    const std::optional<XmlNode> node = XmlNode::Parse(bytes);
    if (node) Fuzz::Expect(XmlNode::Parse(node->Write()).has_value(), "written XML does not read back");
}
