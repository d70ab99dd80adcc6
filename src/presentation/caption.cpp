// A Caption fills the Text on its node from the text table, once, when it is created. Only content
// names it: { type = "Caption", key = "text_6" }.
#include "data/config/text_manager.h"
#include "engine/content/fields.h"
#include "engine/widgets/text.h"

namespace marrowfen {
namespace {

class Caption final : public Component {
public:
    static void Describe(Fields<Caption>& fields) { fields.Field("key", &Caption::_key); }

private:
    void OnCreate() override { GetNode().Get<Text>().SetText(TextManager::GetString(_key)); }

    std::string _key;
};

}  // namespace

MARROWFEN_COMPONENT(Caption);

}  // namespace marrowfen
