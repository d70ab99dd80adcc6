// The management pop-up's page of the students' needs: how well each is met on average, with a
// short cut to the rooms that meet it.
#pragma once

#include <string>
#include <vector>

#include "core/constants/ids.h"
#include "ui/management/management_page.h"

namespace marrowfen {

class Sprite;

class NeedsPage final : public ManagementPage {
public:
    // The text keys and the pictures of one need's row.
    struct StudentPropertyDomain {
        static void Describe(Fields<StudentPropertyDomain>& fields);

        std::string mainProperty;
        // What a student is like at either end of the bar.
        std::string leftDesc;
        std::string rightDesc;
        std::string BtnDesc;
        Asset<Sprite> propertyIcon;
        Asset<Sprite> progressIcon;
    };

    static void Describe(Fields<NeedsPage>& fields);

    void Refresh() override;

private:
    void OnCreate() override;
    static void moveTargetRoom(RoomType type);

    std::vector<StudentPropertyDomain> studentPropertyDomains;
    // The rows, one for each of the above.
    std::vector<Ref<Node>> propertyContent;
};

}  // namespace marrowfen
