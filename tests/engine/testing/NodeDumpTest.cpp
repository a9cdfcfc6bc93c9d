/*
 * Checks the JSON dump of a node tree and the lookups by name, path and type. The dump is compared
 * as a whole string, which fixes the key order, number format and indentation as well as the
 * values. A small node class supplies its own type name and an extra property, to show that both
 * hooks reach the output.
 */
#include <gtest/gtest.h>

#include "base/Json.h"
#include "engine/scene/LayerColor.h"
#include "engine/testing/NodeDump.h"
#include "engine/testing/NodeQuery.h"
#include "tests/support/SceneFixture.h"

using namespace engine;

namespace {

using NodeDumpTest = SceneFixture;

class Layer_Win : public Node {
  public:
    ENGINE_CREATE_FUNC(Layer_Win)
    const char* typeName() const override { return "Layer_Win"; }
    // The first three bytes are one valid UTF-8 character, while 0xFF can never occur in UTF-8.
    // The dump has to replace it so that the output stays readable as JSON.
    void dumpProperties(mjjson::Json& node) const override { node["text"] = "\xE8\x83\xA1\xFF"; }
};

TEST_F(NodeDumpTest, DumpGivesClassNamesGeometryHooksAndChildrenInDrawOrder) {
    Node* root = Layer_Win::create();
    root->setName("win");
    root->setPosition(10, 20);
    root->setContentSize({100, 50});
    // Anchor and scale shape the expected worldBox: half of 100 by 50, doubled, is (100, 50), so
    // the corner is at (10 - 100, 20 - 50) = (-90, -30) and the size is 200 by 100.
    root->setAnchorPoint({0.5f, 0.5f});
    root->setScale(2);
    auto* back = LayerColor::create(Color4B(1, 2, 3, 128), 4, 4);
    // The "tag" key appears only for this node; the root, which has none set, gets no such line.
    back->setTag(7);
    // Hidden nodes are still dumped, with "visible" false.
    back->setVisible(false);
    root->addChild(back, -1);
    EXPECT_EQ(dumpNodeTree(root), R"({
  "type": "Layer_Win",
  "name": "win",
  "visible": true,
  "position": [
    10,
    20
  ],
  "size": [
    100,
    50
  ],
  "anchor": [
    0.5,
    0.5
  ],
  "scale": [
    2,
    2
  ],
  "rotation": 0,
  "zOrder": 0,
  "opacity": 255,
  "worldBox": [
    -90,
    -30,
    200,
    100
  ],
  "text": "胡�",
  "children": [
    {
      "type": "LayerColor",
      "name": "",
      "tag": 7,
      "visible": false,
      "position": [
        0,
        0
      ],
      "size": [
        4,
        4
      ],
      "anchor": [
        0,
        0
      ],
      "scale": [
        1,
        1
      ],
      "rotation": 0,
      "zOrder": -1,
      "opacity": 128,
      "worldBox": [
        -90,
        -30,
        8,
        8
      ],
      "color": [
        1,
        2,
        3
      ],
      "children": []
    }
  ]
}
)");
    EXPECT_EQ(dumpNodeTree(nullptr), "null\n");
}

TEST_F(NodeDumpTest, FindsByNamePathAndType) {
    Node* root = Node::create();
    Node* panel = Layer_Win::create();
    panel->setName("panel");
    Node* close = Node::create();
    close->setName("close");
    panel->addChild(close);
    root->addChild(panel);
    Node* other = Layer_Win::create();
    other->setName("close");
    root->addChild(other, 5);
    // The panel at z 0 comes before the other node at z 5, so the search goes down into it and
    // meets its child first.
    EXPECT_EQ(findNodeByName(root, "close"), close) << "depth first, in draw order";
    EXPECT_EQ(findNodeByPath(root, "panel/close"), close);
    // A path step matches direct children only, so the "close" inside the panel is passed over.
    EXPECT_EQ(findNodeByPath(root, "close"), other);
    EXPECT_EQ(findNodeByPath(root, "panel/nothing"), nullptr);
    EXPECT_EQ(findNodesByType(root, "Layer_Win"), (std::vector<Node*>{panel, other}));
}

}  // namespace
