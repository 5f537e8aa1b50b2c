/*
 * Gives a test its own clock, asset files and scene nodes. Inline XML is first written to the
 * asset folder and then instantiated by its path. Content tables are changed there too, and take
 * effect on the reload.
 */
#include "support/EngineTest.h"

#include <fstream>

#include "data/Content.h"
#include "engine/ui/Canvas.h"

namespace kelvarin {

EngineTest::EngineTest() {
    Clock::Replace([this] { return unixTime; });
}

void EngineTest::AppendRows(const std::string& table, std::string_view rows) const {
    const std::string path = "Datas/Csv/" + table + ".csv";
    std::ifstream file(assetFolder / path);
    const std::string content{std::istreambuf_iterator<char>(file), {}};
    // Rows join straight onto the old text, so a table without a final newline would merge its
    // last row with the first new one.
    WriteAsset(path, content + std::string(rows));
    LoadContent();
}

void EngineTest::WriteAsset(const std::string& path, std::string_view content) const {
    std::filesystem::create_directories((assetFolder / path).parent_path());
    std::ofstream(assetFolder / path) << content;
}

Node& EngineTest::MakeUnder(Node& parent, std::string_view xml) {
    const std::string path = fmt::format("Made{}", ++_templates);
    WriteAsset(path + ".xml", xml);
    return Instantiate(path, parent);
}

Node& EngineTest::MakeUi(std::string_view xml) {
    if (!Canvas::Main()) Make("<Canvas/>");
    Node& node = MakeUnder(Canvas::Main()->GetNode(), xml);
    Canvas::UpdateLayout();
    return node;
}

}  // namespace kelvarin
