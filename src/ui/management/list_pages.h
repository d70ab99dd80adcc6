// The management pop-up's four lists: the buildings to buy and, under the report, what the
// buildings and the bedrooms earn and what the staff cost.
#pragma once

#include "ui/management/management_page.h"

namespace marrowfen {

class ListPage : public ManagementPage {
public:
    static void Describe(Fields<ListPage>& fields);

protected:
    // What the rows under the report have in common.
    void FillLedgerRow(RowView row, const std::string& money, std::function<void()> destination);

    RowList _items;
};

class NewBuildingsPage final : public ListPage {
public:
    void Refresh() override;
};

class BuildingIncomesPage final : public ListPage {
public:
    void Refresh() override;
};

class BedroomIncomesPage final : public ListPage {
public:
    void Refresh() override;
};

class WagesPage final : public ListPage {
public:
    static void Describe(Fields<WagesPage>& fields);

    void Refresh() override;

private:
    // Shown in place of an empty list.
    Ref<Node> _nobody;
};

}  // namespace marrowfen
