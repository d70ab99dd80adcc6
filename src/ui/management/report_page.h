// The top of the management pop-up's report: what the next game hour brings in and costs.
#pragma once

#include "ui/management/management_page.h"

namespace marrowfen {

class ReportPage final : public ManagementPage {
public:
    void Refresh() override;
};

}  // namespace marrowfen
